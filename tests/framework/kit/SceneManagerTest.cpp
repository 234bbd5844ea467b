/*
 * Loads and unloads packed scenes through the scene manager and checks its cache entries against
 * the engine's own scenes and the bundle reference counts. Each request carries a success and a
 * failure callback that write to one list, so a test sees which ran, in what order and how often.
 * Answers come in later frames, never inside the call, so tests step frames before reading them.
 * Failed or late scenes must leave no cache entry, no scene and no bundle reference behind.
 */
#include "engine/assets/SceneLoader.h"
#include "engine/scene/SceneWorld.h"
#include "framework/kit/AssetBundleManager.h"
#include "framework/kit/SceneManager.h"
#include "tests/framework/kit/ResourceFixture.h"

#include <filesystem>

using game::AssetBundleManager;
using game::SceneManager;

namespace {

// The data includes the inputs for failure: Bad.scene names an unknown component, "scene_empty"
// holds no scene at all, and "scene_needy" depends on "gone", which one test deletes from disk.
const std::map<std::string, std::string> kFiles = {
    {"bundles.json", R"({"bundles": {"scene_level": {"folders": ["Assets/Main/Scenes"]},
                                     "scene_empty": {"folders": ["Assets/Main/Empty"]},
                                     "scene_needy": {"folders": ["Assets/Main/Needy"],
                                                     "dependencies": ["gone"]},
                                     "gone": {"folders": ["Assets/Main/Gone"]}}})"},
    {"Assets/Main/Needy/Level_5.scene", R"({"roots": [{"name": "NeedyGround"}]})"},
    {"Assets/Main/Gone/Thing.json", R"({})"},
    {"Assets/Main/Scenes/Level_1.scene",
     R"({"roots": [{"name": "Ground"}, {"name": "Spawns", "children": [{"name": "PlayerSpawn"}]}]})"},
    {"Assets/Main/Scenes/Home_Login.scene", R"({"roots": [{"name": "Backdrop"}]})"},
    {"Assets/Main/Scenes/Bad.scene",
     R"({"roots": [{"name": "X", "components": [{"type": "Nope"}]}]})"},
    {"Assets/Main/Empty/Readme.json", R"({})"},
};

class SceneManagerTest : public testsupport::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        Start(kFiles);
        sm = SceneManager::Instance();
    }
    // Collects the answers of one request or several. The callbacks keep a reference to it, so it
    // must outlive the requests it was given to.
    struct Result {
        std::vector<std::string> calls;
        std::string last() const { return calls.empty() ? "" : calls.back(); }
    };
    game::SceneCallback Ok(Result& r) {
        return [&r](const std::string& name, const std::any&) { r.calls.push_back("ok " + name); };
    }
    game::SceneCallback Fail(Result& r) {
        return
            [&r](const std::string& name, const std::any&) { r.calls.push_back("fail " + name); };
    }
    SceneManager* sm = nullptr;
};

}  // namespace

TEST_F(SceneManagerTest, AdditiveLoadAndUnloadWithCallbacksAndTheActiveScene) {
    // Noted before the load, because the active scene changes and the old one can then be found
    // only by its id.
    const int mainScene = engine::SceneWorld::Get().ActiveScene();
    Result r;
    // The last two arguments choose an additive load and activation as soon as the scene is ready.
    // Other tests pass false for one of them.
    sm->LoadSceneAsync("Assets/Main/Scenes/Level_1.scene", Ok(r), Fail(r), true, true);
    EXPECT_TRUE(r.calls.empty());
    FramesUntil([&] { return !r.calls.empty(); });
    EXPECT_EQ(r.last(), "ok Level_1");
    ASSERT_NE(sm->ActiveScene(), nullptr);
    EXPECT_EQ(sm->ActiveScene()->name, "Level_1");
    EXPECT_EQ(engine::SceneLoader::GetActiveScene()->name, "Level_1");
    EXPECT_NE(engine::SceneWorld::Get().Find("Spawns/PlayerSpawn"), nullptr);
    EXPECT_NE(engine::SceneWorld::Get().GetScene(mainScene), nullptr);  // additive kept it
    EXPECT_EQ(AssetBundleManager::ReferenceCount("scene_level"), 1);
    game::SceneCache* cache = nullptr;
    ASSERT_TRUE(sm->FindSceneCache("Level_1", cache));
    EXPECT_EQ(cache->mode, engine::LoadSceneMode::Additive);
    EXPECT_EQ(cache->assetbundleVariant, "scene_level");

    // A second load only logs.
    Result again;
    // Uses a result of its own, which is checked only at the end of the test, after many frames,
    // so a late callback would be noticed too.
    sm->LoadSceneAsync("Assets/Main/Scenes/Level_1.scene", Ok(again), Fail(again), true, true);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Level_1 has been loaded"));
    EXPECT_EQ(sm->LoadingCount(), 0);

    sm->UnloadScene("Level_1", Ok(r), Fail(r));
    // The load already left one entry in the list, so the unload's answer is the second.
    FramesUntil([&] { return r.calls.size() == 2; });
    EXPECT_EQ(r.last(), "ok Level_1");
    EXPECT_EQ(engine::SceneWorld::Get().Find("Ground"), nullptr);
    EXPECT_FALSE(sm->FindSceneCache("Level_1", cache));
    EXPECT_EQ(AssetBundleManager::ReferenceCount("scene_level"), 0);
    // With the loaded scene gone, the manager must fall back to a scene that still exists and
    // agree with the engine on its id.
    ASSERT_NE(sm->ActiveScene(), nullptr);
    EXPECT_EQ(sm->ActiveScene()->id, engine::SceneWorld::Get().ActiveScene());
    EXPECT_TRUE(again.calls.empty());
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsKeptObjects) {
    // A plain object in the current scene, not marked to be kept. The handle tells later whether
    // the single load destroyed it.
    engine::SceneObject* loose = engine::SceneObject::Create("Loose");
    engine::Handle<engine::SceneObject> looseHandle(loose);
    Result r;
    sm->LoadSceneAsync("Assets/Main/Scenes/Home_Login.scene", Ok(r), Fail(r), false, true);
    FramesUntil([&] { return !r.calls.empty(); });
    EXPECT_EQ(r.last(), "ok Home_Login");
    EXPECT_FALSE(looseHandle.IsAlive());
    EXPECT_TRUE(SceneManager::HasInstance());  // services are kept across loads
    EXPECT_EQ(engine::SceneLoader::GetActiveScene()->name, "Home_Login");
}

TEST_F(SceneManagerTest, HeldBackActivationWaits) {
    Result r;
    sm->LoadSceneAsync("Assets/Main/Scenes/Level_1.scene", Ok(r), Fail(r), true, false);
    // Ten frames are enough for the load to reach the point where it waits. Progress stops at 0.9
    // because the last step is the activation itself.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(r.calls.empty());
    game::SceneCache* cache = nullptr;
    ASSERT_TRUE(sm->FindSceneCache("Level_1", cache));
    EXPECT_FLOAT_EQ(cache->progress, 0.9f);
    EXPECT_FALSE(cache->active);
    sm->AllowSceneActivation("Level_1");
    FramesUntil([&] { return !r.calls.empty(); });
    EXPECT_EQ(r.last(), "ok Level_1");
}

TEST_F(SceneManagerTest, FailuresRunInTheNextPass) {
    struct Case {
        const char* name;
        const char* path;
        const char* scene;
        const char* error;
        // When null, the case goes by path and so through the index. When set, the bundle is named
        // directly, which reaches failures that a path lookup would stop earlier.
        const char* bundle = nullptr;  // set: asked by bundle and scene name
    };
    const Case cases[] = {
        {"scene not in its bundle", "", "Level_9", "Scene 'Level_9' couldn't be loaded",
         "scene_empty"},
        {"bundle missing", "", "Level_8", "nowhere is not exist.", "nowhere"},
        {"path not in the index", "Assets/Main/Nowhere/Level_7.scene", "Level_7",
         "Cannot find asset path"},
        {"scene with an unknown component", "Assets/Main/Scenes/Bad.scene", "Bad",
         "unknown component type Nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::ClearCaptured();
        Result r;
        if (c.bundle)
            sm->InternalLoadSceneAsync(c.bundle, c.scene, Ok(r), Fail(r), true, true, {});
        else
            sm->LoadSceneAsync(c.path, Ok(r), Fail(r), true, true);
        FramesUntil([&] { return !r.calls.empty(); });
        EXPECT_EQ(r.last(), std::string("fail ") + c.scene);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.error));
        game::SceneCache* cache = nullptr;
        // The entry must go with the failure, or a later request for the scene would find it and
        // be turned away.
        EXPECT_FALSE(sm->FindSceneCache(c.scene, cache));
    }
    EXPECT_EQ(AssetBundleManager::ReferenceCount("scene_level"), 0);
    EXPECT_EQ(AssetBundleManager::ReferenceCount("scene_empty"), 0);
    EXPECT_EQ(engine::SceneLoader::GetSceneByName("Bad"), nullptr);  // no half scene stays
}

TEST_F(SceneManagerTest, ASceneArrivingAfterItsFailureWasReportedIsUnloaded) {
    // Deleting the dependency after start-up leaves it in the index but not on disk, so the
    // manager's load of "scene_needy" fails.
    std::filesystem::remove(app->bundles() + "/gone");
    // Something else holds the scene's bundle, so the engine still finds the scene in it.
    AssetBundleManager::LoadAssetBundle("scene_needy", false);
    Result r;
    sm->LoadSceneAsync("Assets/Main/Needy/Level_5.scene", Ok(r), Fail(r), true, true);
    FramesUntil([&] { return !r.calls.empty(); });
    EXPECT_EQ(r.last(), "fail Level_5");
    // The failure comes first and the engine's scene later. These extra frames give it time to
    // arrive, so the checks below cover its unloading and not merely its absence so far.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(r.calls.size(), 1u) << "no success after the failure";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Level_5 arrived after its load"));
    EXPECT_EQ(engine::SceneLoader::GetSceneByName("Level_5"), nullptr);
    EXPECT_EQ(engine::SceneWorld::Get().Find("NeedyGround"), nullptr);
    game::SceneCache* cache = nullptr;
    EXPECT_FALSE(sm->FindSceneCache("Level_5", cache));
    // Gives back the reference taken at the top of the test.
    AssetBundleManager::UnloadAssetBundle("scene_needy");
}

TEST_F(SceneManagerTest, UnloadOfAnUnknownSceneFailsLaterAndLeavesNothingBehind) {
    Result r;
    sm->UnloadScene("Level_1", Ok(r), Fail(r));
    EXPECT_TRUE(r.calls.empty());  // never inside the call
    // Asked while that failure is still due: refused, with no entry left behind.
    Result early;
    // Neither callback of this request ever runs, which the last line confirms after the later
    // load has finished.
    sm->LoadSceneAsync("Assets/Main/Scenes/Level_1.scene", Ok(early), Fail(early), true, true);
    game::SceneCache* cache = nullptr;
    EXPECT_FALSE(sm->FindSceneCache("Level_1", cache));
    Frame();
    EXPECT_EQ(r.last(), "fail Level_1");
    // Later the scene loads as usual.
    Result later;
    // Succeeds only because the reported failure cleared all trace of the scene; a leftover entry
    // would have refused this load as well.
    sm->LoadSceneAsync("Assets/Main/Scenes/Level_1.scene", Ok(later), Fail(later), true, true);
    FramesUntil([&] { return !later.calls.empty(); });
    EXPECT_EQ(later.last(), "ok Level_1");
    EXPECT_TRUE(early.calls.empty());
}
