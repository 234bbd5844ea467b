/*
 * Tests how an entity gets its scene object from a template that loads in the background. The
 * request returns at once; some frames later a copy is made, given the entity's position, bound to
 * it, and then the callback runs. An entity may be destroyed and its memory reused while the load
 * is under way, and the late copy must then go back to its pool. The fixture serves the template
 * files from a map of texts, so no real assets are needed.
 */
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/entity/EntityManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "tests/framework/kit/ResourceFixture.h"

using namespace game;

namespace {

// Paths to file contents. Hero names its controller by path, so both entries must agree. The path
// Missing.prefab, used in the last test, is left out on purpose.
const std::map<std::string, std::string> kFiles = {
    {"Assets/Main/Role/Hero.prefab",
     R"({"name": "Hero", "children": [{"name": "Model", "components": [
         {"type": "Animator", "fields": {"controller": "Assets/Main/Anim/Hero.controller"}}]}]})"},
    {"Assets/Main/Anim/Hero.controller",
     R"({"parameters": [{"name": "death", "type": "Bool"}], "defaultState": "Idle",
         "states": [{"name": "Idle", "loop": true}, {"name": "Die"}],
         "transitions": [{"from": "Any", "to": "Die",
                          "conditions": [{"parameter": "death", "mode": "If"}]}]})"},
    {"Assets/Main/Role/Zombie.prefab", R"({"name": "Zombie"})"},
};

class EntityTemplateTest : public testsupport::ResourceFixture {
protected:
    void SetUp() override {
        // The base goes first, and the animation types are registered before Start, so the type
        // name Animator in the template is known by the time a copy is built.
        ResourceFixture::SetUp();
        engine::RegisterAnimComponents();
        Start(kFiles);
    }
};

}  // namespace

TEST_F(EntityTemplateTest, ACopyArrivesLaterWithTheCachedPoseAndIsBound) {
    Entity* hero = Entity::Create("hero");
    // Set while there is no object; the copy has to take over this cached position when it
    // arrives.
    hero->SetPosition({3, 0, 4});
    int calls = 0;
    // The callback refers to locals of this test, so the test waits for it below before going on.
    // The 9 at the end is handed through to the callback as std::any.
    hero->LoadSceneObject(
        "Assets/Main/Role/Hero.prefab", nullptr,
        [&](Entity* e, const std::any& u) {
            EXPECT_EQ(e, hero);
            EXPECT_EQ(std::any_cast<int>(u), 9);
            ++calls;
        },
        9);
    EXPECT_EQ(hero->sceneObject(), nullptr) << "never inside the call that asked";
    // Asserted, since the lines below use the object that comes with the callback.
    ASSERT_TRUE(FramesUntil([&] { return calls == 1; }));
    ASSERT_NE(hero->sceneObject(), nullptr);
    EXPECT_EQ(hero->name, "Hero") << "(Spawn) left out";
    EXPECT_EQ(hero->sceneObject()->transform().position(), glm::vec3(3, 0, 4));
    Entity* found = nullptr;
    EXPECT_TRUE(EntityManager::Instance()->TryGetEntity(hero->sceneObject(), found));
    EXPECT_EQ(found, hero);
    // The model's animator found its controller in the loaded bundles.
    ASSERT_NE(hero->animator(), nullptr);
    EXPECT_TRUE(hero->animator()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The transition from Any to Die has death as its condition and is taken in the next frame, so
    // one frame has to run before the state is read.
    hero->animator()->SetBool("death", true);
    Frame();
    EXPECT_TRUE(hero->animator()->GetCurrentAnimatorStateInfo(0).IsName("Die"));

    // Destroying hands the copy back to its template's pool.
    engine::SceneObject* copy = hero->sceneObject();
    // The copy's pointer was saved above, as the entity gives up its object here. Destroy has no
    // delay, so the copy is back in the pool at once.
    hero->Destroy();
    EXPECT_TRUE(SceneObjectPool::IsSpawned(copy) == false);
    EXPECT_FALSE(copy->activeSelf()) << "idle in the pool, not destroyed";
}

// An entity that dies before its template arrives may already have been handed out again by
// the pool: the copy must not bind onto the new occupant. The GUID taken at the request decides.
TEST_F(EntityTemplateTest, LateCopyNeverBindsOntoTheEntityThatReusedThePooledObject) {
    Entity* zombie = Entity::Create("zombie-1");
    int calls = 0;
    zombie->LoadSceneObject("Assets/Main/Role/Zombie.prefab", nullptr,
                            [&](Entity*, const std::any&) { ++calls; });
    // Destroyed in the same frame as the request, before the load can finish.
    zombie->Destroy();
    Entity* next = Entity::Create("zombie-2");
    // Asserted because the test proves nothing unless the second entity sits at the same address
    // as the first.
    ASSERT_EQ(next, zombie) << "the pool hands out the same object";
    // Leaves time for the load to finish, so that the checks below see its outcome and not a load
    // still under way.
    Seconds(1);
    EXPECT_EQ(next->sceneObject(), nullptr);
    // The request belonged to the first life, so its callback does not run for the second.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::SceneWorld::Get().Find("Zombie(Spawn)"), nullptr) << "copy recycled";

    // A template that cannot be loaded is logged with its path. The callback does not run and the
    // entity stays without an object.
    next->LoadSceneObject("Assets/Main/Role/Missing.prefab", nullptr,
                          [&](Entity*, const std::any&) { ++calls; });
    // The result is not used, as the next check looks for the full message anyway.
    FramesUntil([] { return engine::Log::Contains(engine::LogLevel::Error, "Load Error"); });
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "Load Error: Assets/Main/Role/Missing.prefab"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(next->sceneObject(), nullptr);
}
