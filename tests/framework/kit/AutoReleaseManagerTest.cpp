/*
 * Covers AutoReleaseManager, which loads templates, hands out pooled copies and ties each copy's
 * asset reference to the life of the object that owns it. Asynchronous loads finish in later
 * frames and report through callbacks; a periodic check then gives back the references of owners
 * that are gone, and an unreferenced Once entry leaves the cache after a further wait. The tests
 * follow this path by stepping frames and seconds and reading refCount under the cache key.
 */
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "tests/framework/kit/ResourceFixture.h"

using engine::Handle;
using engine::SceneObject;
using engine::Template;
using game::AutoReleaseManager;
using game::MemeryHold;

namespace {

// Broken.prefab exists but has a number where the component list belongs, so its path is found and
// still yields no template.
const std::map<std::string, std::string> kFiles = {
    {"Assets/Main/Fx/Spark.prefab", R"({"name": "Spark", "children": [{"name": "Glow"}]})"},
    {"Assets/Main/Fx/Broken.prefab", R"({"name": "Broken", "components": 5})"},
    {"Assets/Main/Fx/Note.json", R"({"n": 1})"},
};
const char* kSpark = "Assets/Main/Fx/Spark.prefab";
// Cache keys join the path, the lower-cased folder with underscores and the type name by @; the
// same pattern gives Note.json@assets_main_fx@TextAsset further down.
const char* kSparkKey = "Assets/Main/Fx/Spark.prefab@assets_main_fx@Template";

class AutoReleaseTest : public testsupport::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        Start(kFiles);
        arm = AutoReleaseManager::Instance();
    }
    SceneObject* SpawnAsync(const char* path, engine::Transform* parent = nullptr) {
        SceneObject* got = nullptr;
        bool called = false;
        auto cb = [&](SceneObject* copy, const std::any&) {
            got = copy;
            called = true;
        };
        if (parent)
            arm->LoadSceneObjectAsync(path, parent, cb);
        else
            arm->LoadSceneObjectAsync(path, cb);
        // The callback must not run inside the call, even when the template is already cached as
        // on a second spawn, so callers can finish their own setup first.
        EXPECT_FALSE(called);
        FramesUntil([&] { return called; });
        return got;
    }
    AutoReleaseManager* arm = nullptr;
};

}  // namespace

TEST_F(AutoReleaseTest, ACopyByPathArrivesLaterAndItsTemplateGoesWithIt) {
    SceneObject* copy = SpawnAsync(kSpark);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Spark(Spawn)");
    EXPECT_NE(copy->transform().Find("Glow"), nullptr);
    EXPECT_EQ(rm->FindCache(kSparkKey)->refCount, 1);

    // Destroyed: the reference goes within about 1 s of real time, even while paused.
    engine::Time::SetTimeScale(0);
    SceneObject::Destroy(copy);
    Seconds(0.5f);
    EXPECT_EQ(rm->FindCache(kSparkKey)->refCount, 1);
    Seconds(1.5f);
    EXPECT_EQ(rm->FindCache(kSparkKey)->refCount, 0);
    EXPECT_EQ(arm->OwnerCount(), 0);
    engine::Time::SetTimeScale(1);
    // A Once template then leaves about 60 s later.
    Seconds(58);
    // The reference went between 0.5 and 2 s after Destroy, so 58 to 59.5 s have passed since
    // then, short of 60. Three more seconds make it 61 to 62.5, past the limit wherever the check
    // fell.
    EXPECT_NE(rm->FindCache(kSparkKey), nullptr);
    Seconds(3);
    EXPECT_EQ(rm->FindCache(kSparkKey), nullptr);
}

TEST_F(AutoReleaseTest, AReusedCopyKeepsOneReference) {
    SceneObject* copy = SpawnAsync(kSpark);
    ASSERT_NE(copy, nullptr);
    game::SceneObjectPool::Recycle(copy);
    SceneObject* again = SpawnAsync(kSpark);
    EXPECT_EQ(again, copy);  // the pool handed the same object out
    // The copy's new life has a new handle, so the reference of its last life goes with the
    // next check of dead owners, like any owner that is gone.
    Seconds(1.5f);
    EXPECT_EQ(rm->FindCache(kSparkKey)->refCount, 1);
    EXPECT_EQ(arm->OwnerCount(), 1);
}

TEST_F(AutoReleaseTest, SynchronousCopiesNeedTheTemplateCached) {
    EXPECT_EQ(arm->LoadSceneObject(kSpark), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning,
                                      "Assets/Main/Fx/Spark.prefab@assets_main_fx not loaded"));
    bool present = false;
    arm->PreloadAsset<Template>(
        kSpark, [&](bool ok) { present = ok; }, MemeryHold::Normal);
    FramesUntil([&] { return present; });
    // Preloading caches the template without an owner, so the count is 0 until a copy is made.
    EXPECT_EQ(rm->FindCache(kSparkKey)->refCount, 0);
    SceneObject* copy = arm->LoadSceneObject(kSpark);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(rm->FindCache(kSparkKey)->refCount, 1);
    Template* templ = game::SceneObjectPool::GetTemplate(copy);
    ASSERT_NE(templ, nullptr);
    EXPECT_EQ(game::SceneObjectPool::CountPooled(templ), 0);  // the one pre-made copy went out
}

TEST_F(AutoReleaseTest, AlwaysPreloadOutlivesItsLastReference) {
    bool present = false;
    arm->PreloadAsset(
        "Assets/Main/Fx/Note.json", "TextAsset", [&](bool ok) { present = ok; },
        MemeryHold::Always);
    FramesUntil([&] { return present; });
    engine::TextAsset* note = nullptr;
    rm->LoadAssetAsync<engine::TextAsset>("Assets/Main/Fx/Note.json",
                                          [&](engine::TextAsset* t, const std::any&) { note = t; });
    FramesUntil([&] { return note != nullptr; });
    rm->UnloadAsset(note);
    // Twice the roughly 60 s after which an unreferenced Once template leaves, followed by an
    // explicit unload at Normal; an Always entry has to survive both.
    Seconds(120);
    rm->UnloadUnusedAssets(MemeryHold::Normal);
    EXPECT_NE(rm->FindCache("Assets/Main/Fx/Note.json@assets_main_fx@TextAsset"), nullptr);
}

TEST_F(AutoReleaseTest, FailuresAndVanishedParents) {
    // A broken template: null copy, nothing left referenced.
    EXPECT_EQ(SpawnAsync("Assets/Main/Fx/Broken.prefab"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "There is no asset with name"));
    EXPECT_EQ(SpawnAsync("Assets/Main/Fx/Nope.prefab"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "Cannot find asset path: Assets/Main/Fx/Nope.prefab"));

    // The parent dies before the template arrives: no copy, the reference is given back.
    SceneObject* parent = SceneObject::Create("Holder");
    bool called = false;
    // A non-null marker, never dereferenced: it lets the final check tell a callback that
    // delivered null from one that left got untouched.
    SceneObject* got = reinterpret_cast<SceneObject*>(1);
    arm->LoadSceneObjectAsync(kSpark, &parent->transform(), [&](SceneObject* c, const std::any&) {
        got = c;
        called = true;
    });
    SceneObject::Destroy(parent);
    FramesUntil([&] { return called; });
    EXPECT_EQ(got, nullptr);
    // The entry itself is still cached; only its reference is gone.
    EXPECT_EQ(rm->FindCache(kSparkKey)->refCount, 0);
}
