/*
 * Takes two one-root scenes from an open bundle through an additive load, a single load and an
 * unload, checking which objects live on and in which order the listeners are called. Scenes are
 * found by short name, so the bundle that holds them must be opened first. Every operation moves
 * forward only when the runtime is stepped.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::TestApp;

TEST(SceneLoader, LoadsFromOpenBundlesWithEventsModesAndHeldActivation) {
    Runtime::Get().Reset();
    TestApp app(std::map<std::string, std::string>{
        {"Assets/Main/Scenes/A.scene", R"({"roots": [{"name": "A_Root"}]})"},
        {"Assets/Main/Scenes/B.scene", R"({"roots": [{"name": "B_Root"}]})"}});
    std::string error;
    ASSERT_NE(AssetBundle::LoadFromFile(app.bundles() + "/assets_main_scenes", error), nullptr);
    std::vector<std::string> events;
    // Both listeners hold the local events vector by reference, so they must not be called once
    // this function has returned.
    SceneLoader::AddSceneLoadedListener([&](const Scene& s, LoadSceneMode m) {
        events.push_back("loaded " + s.name +
                         (m == LoadSceneMode::Single ? " single" : " additive"));
    });
    SceneLoader::AddSceneUnloadedListener(
        [&](const Scene& s) { events.push_back("unloaded " + s.name); });

    SceneObject* kept = SceneObject::Create("Kept");
    SceneWorld::Get().DontDestroyOnLoad(kept);
    Handle<SceneObject> keptHandle(kept);
    // Loose belongs to the starting scene and should die with it, while Kept is exempt. Handles
    // are used because a raw pointer could not be asked after the object is destroyed.
    Handle<SceneObject> loose(SceneObject::Create("Loose"));

    auto a = SceneLoader::LoadSceneAsync("A", LoadSceneMode::Additive);
    // Must be set before the first Step, since one frame is enough to finish a load, as B shows
    // below. While it is false, progress waits at 0.9 however many frames pass.
    a->allowSceneActivation = false;
    Runtime::Get().StepFrames(3);
    EXPECT_FALSE(a->isDone());
    EXPECT_FLOAT_EQ(a->progress(), 0.9f);
    a->allowSceneActivation = true;
    Runtime::Get().Step(0.016f);
    ASSERT_TRUE(a->isDone());
    EXPECT_TRUE(loose.IsAlive());
    EXPECT_NE(SceneWorld::Get().Find("A_Root"), nullptr);

    auto b = SceneLoader::LoadSceneAsync("B", LoadSceneMode::Single);
    Runtime::Get().Step(0.016f);
    ASSERT_TRUE(b->isDone());
    EXPECT_FALSE(loose.IsAlive());
    EXPECT_TRUE(keptHandle.IsAlive());
    EXPECT_EQ(SceneWorld::Get().Find("A_Root"), nullptr);
    EXPECT_EQ(SceneLoader::GetActiveScene()->name, "B");
    EXPECT_EQ(SceneLoader::sceneCount(), 1);
    // The starting scene, Main, counts as loaded and is reported too. A single load unloads the
    // old scenes first and announces the new one last.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded A additive", "unloaded Main", "unloaded A",
                                                "loaded B single"}));

    // A scene that is not loaded gives a null operation, not one that fails later.
    EXPECT_EQ(SceneLoader::UnloadSceneAsync("Nope"), nullptr);
    auto unload = SceneLoader::UnloadSceneAsync("B");
    ASSERT_NE(unload, nullptr);
    Runtime::Get().Step(0.016f);
    EXPECT_EQ(events.back(), "unloaded B");
    Runtime::Get().Reset();
}
