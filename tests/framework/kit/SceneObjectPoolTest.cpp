/*
 * Drives the template pool through filling, spawning, recycling and expiry, then checks a few
 * scene-object helpers. The pool is reached through static calls that take the template, so its
 * counts are asked per template and a test needs no pool object of its own. A copy moves between
 * the pooled and the spawned count, and a Handle taken beforehand tells whether a recycled copy
 * was put back or destroyed. Expiry depends on stepped frames, so that test steps the runtime
 * itself.
 */
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneWorld.h"
#include "framework/kit/SceneObjectExtensions.h"
#include "framework/kit/SceneObjectPool.h"

#include <gtest/gtest.h>

using engine::Handle;
using engine::SceneObject;
using engine::Template;
using game::SceneObjectPool;

namespace {

// The runtime is reset both before and after a test, so objects and services from one test do not
// reach the next.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        // One test expects exactly one warning, so messages captured by earlier tests must be gone
        // before it starts.
        engine::Log::ClearCaptured();
        templ = Template::FromJson(
            "Box", engine::Json::parse(R"({"name": "Box", "children": [{"name": "Lid"}]})"));
    }
    void TearDown() override { engine::Runtime::Get().Reset(); }
    static void Frames(int n, float dt = 1.0f / 60.0f) { engine::Runtime::Get().StepFrames(n, dt); }
    // Owned here and handed to the pool as a raw pointer. It outlives the reset in TearDown,
    // because gtest destroys the fixture's members after TearDown has run.
    std::unique_ptr<Template> templ;
};

}  // namespace

TEST_F(PoolTest, CopiesWithoutAPoolAreNotTracked) {
    SceneObject* copy = SceneObjectPool::Spawn(templ.get());
    ASSERT_NE(copy, nullptr);
    // The suffix tells the two paths apart: a copy made without a pool ends in (Clone), one taken
    // from a pool in (Spawn).
    EXPECT_EQ(copy->name, "Box(Clone)");
    EXPECT_FALSE(SceneObjectPool::IsSpawned(copy));
    // Taken before the recycle, because afterwards the raw pointer may no longer be followed while
    // the handle can still be asked.
    Handle<SceneObject> h(copy);
    SceneObjectPool::Recycle(copy);
    EXPECT_FALSE(h.IsAlive());
    EXPECT_TRUE(engine::Log::Contains(
        engine::LogLevel::Warning,
        "Box(Clone) has been recycled or not in pooled, it will be destroyed"));
}

TEST_F(PoolTest, PoolsMakeSpawnAndTakeBack) {
    SceneObjectPool::CreatePool(templ.get(), 3);
    EXPECT_EQ(SceneObjectPool::CountPooled(templ.get()), 3);
    EXPECT_TRUE(templ->activeSelf());
    // A second CreatePool for a template that already has a pool changes nothing: the 3 copies
    // stay and the 5 asked for here are not added.
    SceneObjectPool::CreatePool(templ.get(), 5);
    EXPECT_EQ(SceneObjectPool::CountPooled(templ.get()), 3);

    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* a = SceneObjectPool::Spawn(templ.get(), &parent->transform(), glm::vec3(1, 2, 3));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "Box(Spawn)");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &parent->transform());
    EXPECT_EQ(a->transform().localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(SceneObjectPool::GetTemplate(a), templ.get());
    SceneObjectPool::Spawn(templ.get());
    SceneObject* c = SceneObjectPool::Spawn(templ.get(), glm::vec3(0, 0, 5), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(c->scene(), engine::SceneWorld::Get().ActiveScene());  // not kept across loads
    // The three spawns used up the three prepared copies, so the counts go from 0 spawned and 3
    // pooled to 3 and 0.
    EXPECT_EQ(SceneObjectPool::CountSpawned(templ.get()), 3);
    EXPECT_EQ(SceneObjectPool::CountPooled(templ.get()), 0);

    SceneObjectPool::RecycleAll(templ.get());
    EXPECT_EQ(SceneObjectPool::CountSpawned(templ.get()), 0);
    EXPECT_EQ(SceneObjectPool::CountPooled(templ.get()), 3);
    // Idle copies wait inactive under the pool's object.
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &SceneObjectPool::Instance()->sceneObject()->transform());
    EXPECT_EQ(a->scene(), engine::SceneWorld::KeepScene);
}

TEST_F(PoolTest, RecyclingTwiceDestroysAndTheNextSpawnSkipsIt) {
    SceneObjectPool::CreatePool(templ.get());
    SceneObject* copy = SceneObjectPool::Spawn(templ.get());
    Handle<SceneObject> h(copy);
    SceneObjectPool::Recycle(copy);
    EXPECT_TRUE(h.IsAlive());
    // The first recycle put it back; a stale caller recycles it again.
    SceneObjectPool::Recycle(copy);
    EXPECT_FALSE(h.IsAlive());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "has been recycled or not in pooled"),
              1);
    EXPECT_EQ(SceneObjectPool::CountPooled(templ.get()), 1);  // the dead entry stays listed
    // The one listed entry is dead, so this spawn drops it and makes a new copy: pooled goes from
    // 1 to 0 and spawned from 0 to 1.
    SceneObject* fresh = SceneObjectPool::Spawn(templ.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(SceneObjectPool::CountPooled(templ.get()), 0);
    EXPECT_EQ(SceneObjectPool::CountSpawned(templ.get()), 1);

    // A pool destroyed under handed-out copies: their recycling destroys them.
    SceneObjectPool::DestroyPooled(templ.get());
    Handle<SceneObject> f(fresh);
    SceneObjectPool::Recycle(fresh);
    EXPECT_FALSE(f.IsAlive());
}

TEST_F(PoolTest, IdleCopiesExpireAfterSixtySecondsOfRealTime) {
    SceneObjectPool::CreatePool(templ.get());
    SceneObject* copy = SceneObjectPool::Spawn(templ.get());
    Frames(1);  // the service starts its sweep
    Handle<SceneObject> h(copy);
    SceneObjectPool::Recycle(copy);
    engine::Time::SetTimeScale(0);  // real time only
    // 59 * 4 frames of 0.25 s make 59 s, one second short of the limit.
    Frames(59 * 4, 0.25f);
    EXPECT_TRUE(h.IsAlive());
    // Ten more frames add 2.5 s, 61.5 s in all, which leaves some slack for a sweep that does not
    // fall exactly on the sixtieth second.
    Frames(2 * 4 + 2, 0.25f);
    EXPECT_FALSE(h.IsAlive());
    EXPECT_EQ(SceneObjectPool::CountPooled(templ.get()), 1);  // listed until a spawn drops it
    // Reached even when an expectation above fails, since EXPECT does not leave the test.
    engine::Time::SetTimeScale(1);
}

TEST_F(PoolTest, SceneObjectHelpers) {
    struct Probe : engine::Component {};
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", &root->transform());
    SceneObject::Create("Grandchild", &child->transform());
    game::SceneObjectExtensions::SetLayer(root, 5);
    EXPECT_EQ(root->layer(), 5);
    // The layer set on the root must reach two levels down, not just the direct child.
    EXPECT_EQ(child->transform().GetChild(0)->sceneObject()->layer(), 5);

    Probe* p = game::SceneObjectExtensions::GetOrAddComponent<Probe>(root);
    p->SetEnabled(false);
    // With true as the second argument the existing component is returned and switched on again;
    // no second Probe is added.
    EXPECT_EQ(game::SceneObjectExtensions::GetOrAddComponent<Probe>(root, true), p);
    EXPECT_TRUE(p->enabled());
    EXPECT_FALSE(game::SceneObjectExtensions::IsNull(root));
    Handle<SceneObject> h(root);
    SceneObject::Destroy(root);
    // The destroyed object is asked about through the handle, since the raw pointer is no longer
    // valid to use.
    EXPECT_TRUE(game::SceneObjectExtensions::IsNull(h));
}
