/*
 * Loads bundles and assets through the static bundle manager, from an app's folders or a loopback
 * server, and checks reference counts, variants, fall-backs, error texts and pacing. A typical
 * test builds its content, starts the manager so that the manifest is there, asks for a bundle or
 * asset and steps frames until the operation is done. Being done also covers failure, so the
 * result or the error is checked afterwards. The manager's settings are static and outlast a
 * single call, so the runtime is reset around each test and changed variant lists are cleared.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/WorkBudget.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/AppPaths.h"
#include "framework/app/settings/AesEncrypt.h"
#include "framework/app/settings/AssetBundleConfig.h"
#include "framework/kit/AssetBundleManager.h"
#include "framework/kit/WebRequestManager.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using engine::LogLevel;
using game::AssetBundleManager;
using game::LoadMode;
using testsupport::LoopbackServer;
using testsupport::TestApp;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// "a" depends on "b" (named in bundles.json) and on "c" (its tree asset mentions a path of c).
Files Content() {
    // Hero.prefab and Hero.asset share a stem, so a load of "Hero" is settled by the type asked
    // for. The ui bundle has the variant hd and is known to the manifest as ui.hd.
    return {
        {"bundles.json", R"({"bundles": {
            "a": {"folders": ["Assets/Main/A"], "dependencies": ["b"]},
            "b": {"folders": ["Assets/Main/B"]},
            "c": {"folders": ["Assets/Main/C"]},
            "ui": {"folders": ["Assets/Main/UiHd"], "variant": "hd"},
            "ui_sd": {"folders": []}}})"},
        {"Assets/Main/A/Hero.prefab",
         R"({"name": "Hero", "children": [{"name": "Gun"}], "active": true})"},
        {"Assets/Main/A/Hero.asset", R"({"uses": "Assets/Main/C/Skin.json"})"},
        {"Assets/Main/B/Base.json", R"({"b": 1})"},
        {"Assets/Main/C/Skin.json", R"({"c": 1})"},
        {"Assets/Main/UiHd/Panel.prefab", R"({"name": "Panel"})"},
    };
}

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Log::ClearCaptured();
    }
    void TearDown() override { engine::Runtime::Get().Reset(); }

    static void Frame() { engine::Runtime::Get().Step(1.0f / 60.0f); }
    // Steps until done holds or maxFrames have passed, and returns whether it held. File and
    // network work needs real time while a step only advances simulated time, so each frame also
    // sleeps: 600 frames wait at least 0.12 seconds.
    template <typename F>
    static bool FramesUntil(F done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Asking once more lets a success in the very last frame count.
        return done();
    }
    // Starts the manager on the app and waits for the manifest.
    static bool StartManager(LoadMode mode = LoadMode::Local) {
        AssetBundleManager::loadMode = mode;
        AssetBundleManager::SetLocalAssetBundlePath("");
        manifestOp = AssetBundleManager::Initialize();
        FramesUntil([] { return manifestOp->IsDone(); });
        // A failed operation is done as well, so success is judged by whether a manifest is there.
        return AssetBundleManager::AssetBundleManifestObject() != nullptr;
    }
    // The caller owns the operation while the manager carries it through later frames, so it is
    // kept beyond StartManager.
    static inline std::unique_ptr<game::AssetBundleLoadManifestOperation> manifestOp;
};

}  // namespace

// The whole road: the index comes through the web queue from the streaming folder and
// decrypts; a bundle with dependencies loads by name, an asset comes out, both unload.
TEST_F(BundleTest, IndexThroughTheWebQueueThenABundleWithDependencies) {
    TestApp app(Content());
    std::optional<game::AssetBundleConfig> config;
    game::WebRequestManager::Instance()->Get(
        engine::AppPaths::streamingAssetsPath() + "/AssetBundleInfo.json",
        [&](engine::WebRequest* r, const std::any&) {
            // The callback may come before the request has finished. An early call is ignored, and
            // after an error config stays empty, so the wait below runs out and fails the test.
            if (!r->isDone() || !r->error().empty()) return;
            game::AesEncrypt aes(std::string(testsupport::kTestKey));
            // Decryption that fails gives no value, and config then stays empty too.
            auto plain = aes.Decrypt(r->data());
            if (plain)
                config = game::AssetBundleConfig::FromJson(game::AesEncrypt::ToString(*plain));
        });
    ASSERT_TRUE(FramesUntil([&] { return config.has_value(); }));
    config->Initialize();
    game::AssetBundleInfo info;
    ASSERT_TRUE(config->TryGet("Assets/Main/A/Hero.prefab", info));
    EXPECT_EQ(info.bundle, "a");

    ASSERT_TRUE(StartManager());
    auto op =
        AssetBundleManager::LoadAssetAsync(info.bundle, info.asset, engine::Template::kTypeName);
    // A progress of 1 therefore does not mean that the asset can be used; IsDone is what to wait
    // for.
    EXPECT_EQ(op->Progress(), 1.0f);  // the bundle is still loading
    ASSERT_TRUE(FramesUntil([&] { return op->IsDone(); }));
    EXPECT_TRUE(op->Error().empty()) << op->Error();
    auto* hero = op->GetAsset<engine::Template>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name, "Hero");
    // Loading a counts each of its dependencies once: b through the list in bundles.json, c
    // through the path inside Hero.asset.
    EXPECT_EQ(AssetBundleManager::ReferenceCount("a"), 1);
    EXPECT_EQ(AssetBundleManager::ReferenceCount("b"), 1);
    EXPECT_EQ(AssetBundleManager::ReferenceCount("c"), 1);

    // The handle does not keep the asset alive. It allows the question below after the unload,
    // when the plain hero pointer must no longer be used.
    engine::Handle<engine::Asset> kept(hero);
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_EQ(AssetBundleManager::ReferenceCount("a"), 0);
    EXPECT_EQ(AssetBundleManager::ReferenceCount("b"), 0);
    EXPECT_EQ(AssetBundleManager::ReferenceCount("c"), 0);
    EXPECT_FALSE(kept.IsAlive());                                    // unloaded with its objects
    EXPECT_EQ(AssetBundleManager::LoadedAssetBundles().size(), 1u);  // the manifest's
}

TEST_F(BundleTest, TwoLoadsBeforeArrivalShareOneFileLoad) {
    TestApp app(Content());
    ASSERT_TRUE(StartManager());
    AssetBundleManager::LoadAssetBundle("a");
    AssetBundleManager::LoadAssetBundle("a");
    // No frame has run since the two calls, so both came while the file was still on its way.
    EXPECT_TRUE(AssetBundleManager::IsLoading("a"));
    ASSERT_TRUE(FramesUntil([] { return !AssetBundleManager::IsLoading("a"); }));
    EXPECT_EQ(AssetBundleManager::ReferenceCount("a"), 2);
    // The second request also counts for the dependencies, although nothing new is read for it.
    // Counts of a and b thus move together, from 2 to 1 to 0, as the unloads follow.
    EXPECT_EQ(AssetBundleManager::ReferenceCount("b"), 2);
    EXPECT_EQ(AssetBundleManager::LoadedAssetBundles().at("a").name, "a");
    // The manifest sits in a bundle named after the platform, and it is listed among the loaded
    // bundles like any other.
    EXPECT_EQ(AssetBundleManager::LoadedAssetBundles().at("Android").name, "Android");
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_EQ(AssetBundleManager::ReferenceCount("a"), 1);
    EXPECT_EQ(AssetBundleManager::ReferenceCount("b"), 1);
    AssetBundleManager::UnloadAssetBundle("a");
    EXPECT_EQ(AssetBundleManager::ReferenceCount("b"), 0);
}

TEST_F(BundleTest, VariantRemapping) {
    TestApp app(Content());
    ASSERT_TRUE(StartManager());
    // Variants as the manifest lists them for one base name, in order.
    struct Case {
        const char* name;
        std::vector<std::string> active;
        const char* bundle;
        const char* expected;
        // Whether the choice is reported as ambiguous, which happens when variants exist but none
        // of them is active.
        bool warns;
    };
    // A name with variants gets one even when none is active: low is active, ui has only hd, and
    // the result is ui.hd with a warning. A name without variants gets the last active one
    // appended, so sd and hd turn fonts into fonts.hd. A name that already carries its variant
    // stays as it is.
    const Case cases[] = {
        {"only variant, not active", {"low"}, "ui", "ui.hd", true},
        {"active variant chosen", {"hd"}, "ui", "ui.hd", false},
        {"no variants, none active", {}, "fonts", "fonts", false},
        {"no variants, last active appended", {"sd", "hd"}, "fonts", "fonts.hd", false},
        {"already remapped", {"hd"}, "ui.hd", "ui.hd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or the warning of the first case would also be found in the later
        // ones.
        engine::Log::ClearCaptured();
        AssetBundleManager::ActiveVariants = c.active;
        EXPECT_EQ(AssetBundleManager::RemapVariantName(c.bundle), c.expected);
        EXPECT_EQ(engine::Log::Contains(LogLevel::Warning, "Ambigious asset bundle variant"),
                  c.warns);
    }
    // The list is static and would change the names that the next test loads.
    AssetBundleManager::ActiveVariants.clear();
}

TEST_F(BundleTest, VariantRankFollowsTheActiveList) {
    // sd then hd in the manifest; hd then sd active: hd wins by rank.
    TestApp app({{"bundles.json", R"({"bundles": {
                     "ui": {"folders": ["Assets/Main/Sd"], "variant": "sd"},
                     "uix": {"folders": ["Assets/Main/Hd"]}}})"},
                 {"Assets/Main/Sd/P.prefab", R"({"name": "P"})"}});
    ASSERT_TRUE(StartManager());
    engine::AssetBundleManifest* manifest = AssetBundleManager::AssetBundleManifestObject();
    ASSERT_NE(manifest, nullptr);
    std::string error;
    auto fake = engine::AssetBundleManifest::FromJson(
        engine::Json::parse(R"({"bundles": {}, "variants": ["ui.sd", "ui.hd", "plain"]})"), error);
    // Puts a hand-made manifest in place of the loaded one, to fix the order of the variants with
    // sd before hd. The entry "plain" has no dot and so no variant part, which brings the warning
    // below.
    AssetBundleManager::SetManifest(fake.get());
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Warning, "plain has no variant name"));
    AssetBundleManager::ActiveVariants = {"hd", "sd"};
    EXPECT_EQ(AssetBundleManager::RemapVariantName("ui"), "ui.hd");
    // With hd no longer active, the same manifest gives the sd bundle, so the choice follows the
    // active list and not the order in the manifest.
    AssetBundleManager::ActiveVariants = {"sd"};
    EXPECT_EQ(AssetBundleManager::RemapVariantName("ui"), "ui.sd");
    AssetBundleManager::ActiveVariants.clear();
}

TEST_F(BundleTest, LocalFolderFirstThenStreaming) {
    TestApp app(Content());
    // A newer "b" in the local folder wins; "a" is only in the streaming folder.
    TestApp newer({{"bundles.json", R"({"bundles": {"b": {"folders": ["Assets/Main/B"]}}})"},
                   {"Assets/Main/B/Newer.json", R"({"new": true})"}});
    // Two TestApps exist here, so the paths are set by hand to make the manager work on app and
    // not on newer.
    engine::AppPaths::Configure(app.app(), app.data());
    fs::create_directories(app.data() + "/AssetBundles");
    // Only b is copied to the data folder. The manifest and the other bundles have to come from
    // the streaming folder.
    fs::copy_file(newer.bundles() + "/b", app.data() + "/AssetBundles/b");
    ASSERT_TRUE(StartManager(LoadMode::Local));
    // Loading a brings in b as its dependency, so one request covers both folders.
    AssetBundleManager::LoadAssetBundle("a");
    ASSERT_TRUE(FramesUntil([] { return AssetBundleManager::ReferenceCount("a") == 1; }));
    std::string error;
    auto* b = AssetBundleManager::GetLoadedAssetBundle("b", error);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->m_AssetBundle->Contains("Newer.json"));
    // Newer.json and the lack of Base.json together show which of the two files named b was
    // opened.
    EXPECT_FALSE(b->m_AssetBundle->Contains("Base.json"));
    auto* a = AssetBundleManager::GetLoadedAssetBundle("a", error);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->m_AssetBundle->Contains("Hero.prefab"));
}

TEST_F(BundleTest, LocalFirstRetriesRemotelyWithTheSameCount) {
    TestApp app(Content());
    TestApp remote({{"bundles.json", R"({"bundles": {"late": {"folders": ["Assets/Main/L"]}}})"},
                    {"Assets/Main/L/Late.json", R"({"late": 1})"}});
    LoopbackServer server(remote.bundles());
    ASSERT_TRUE(server.Running());
    engine::AppPaths::Configure(app.app(), app.data());
    // The address is set before the manager starts, so that it is there when a local load fails.
    AssetBundleManager::BaseDownloadingURL = server.Url();
    ASSERT_TRUE(StartManager(LoadMode::LocalFirst));
    // "late" is in no local folder; both references survive the fall-back.
    AssetBundleManager::LoadAssetBundle("late");
    // This second request comes before a frame has run and so before the local attempt can fail.
    // The remote attempt has to take over a count of 2 and not start again at 1.
    AssetBundleManager::LoadAssetBundle("late");
    ASSERT_TRUE(FramesUntil([] { return AssetBundleManager::ReferenceCount("late") > 0; }));
    EXPECT_EQ(AssetBundleManager::ReferenceCount("late"), 2);
}

TEST_F(BundleTest, RemoteFirstFallsBackToLocal) {
    TestApp app(Content());
    engine::AppPaths::Configure(app.app(), app.data());
    // Nothing listens there.
    AssetBundleManager::BaseDownloadingURL =
        "http://127.0.0.1:" + std::to_string(LoopbackServer::FreePort());
    AssetBundleManager::loadMode = LoadMode::RemoteFirst;
    AssetBundleManager::SetLocalAssetBundlePath("");
    auto op = AssetBundleManager::Initialize();
    // The manifest itself takes the fall-back: the remote address gives nothing and the local file
    // is used. Since a failed operation also ends as done, the manifest is checked next.
    ASSERT_TRUE(FramesUntil([&] { return op->IsDone(); }));
    ASSERT_NE(AssetBundleManager::AssetBundleManifestObject(), nullptr) << op->Error();
    AssetBundleManager::LoadAssetBundle("b");
    ASSERT_TRUE(FramesUntil([] { return AssetBundleManager::ReferenceCount("b") == 1; }));
}

TEST_F(BundleTest, RemoteWithoutAddressFallsBackAndSaysSo) {
    TestApp app(Content());
    AssetBundleManager::loadMode = LoadMode::Remote;
    AssetBundleManager::SetLocalAssetBundlePath("");
    // An empty address is refused at once. The error is logged and the mode goes from Remote to
    // Local within this call, before a frame is stepped.
    AssetBundleManager::SetRemoteAssetBundleURL("");
    EXPECT_TRUE(engine::Log::Contains(
        LogLevel::Error, "[AssetBundleManager] Development Server URL could not be found."));
    EXPECT_EQ(AssetBundleManager::loadMode, LoadMode::Local);
}

// Each kind of bad input gives its logged error and leaves the manager usable.
TEST_F(BundleTest, BadInputTable) {
    struct Case {
        const char* name;
        // Damages the files on disk and has to run before the manager starts, since the manager
        // reads them from then on.
        std::function<void(TestApp&)> spoil;
        const char* bundle;  // what is loaded
        const char* error;   // in the load's error
    };
    const Case cases[] = {
        {"truncated zip",
         [](TestApp& app) {
             const std::string file = app.bundles() + "/b";
             const std::string bytes = TestApp::Read(file);
             // A zip keeps its directory at the end, so cutting the file in half loses the list of
             // its entries.
             TestApp::Write(file, bytes.substr(0, bytes.size() / 2));
         },
         "b", "b is not exist."},
        {"corrupt zip", [](TestApp& app) { TestApp::Write(app.bundles() + "/b", "PK garbage"); },
         "b", "b is not exist."},
        {"bundle missing from the manifest and the folder", [](TestApp&) {}, "nowhere",
         "nowhere is not exist."},
        {"dependency broken", [](TestApp& app) { TestApp::Write(app.bundles() + "/c", "x"); }, "a",
         "c is not exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each case does its own reset to start without
        // the bundles and errors of the one before.
        engine::Runtime::Get().Reset();
        engine::Log::ClearCaptured();
        TestApp app(Content());
        c.spoil(app);
        ASSERT_TRUE(StartManager());
        // The asset name need not exist, because the bundle fails before an asset is looked for.
        // In the last case the request is for a, while the error names its broken dependency c.
        auto op = AssetBundleManager::LoadAssetAsync(c.bundle, "Anything", "Object");
        ASSERT_TRUE(FramesUntil([&] { return op->IsDone(); }));
        EXPECT_NE(op->Error().find(c.error), std::string::npos) << op->Error();
        // A failed name is not retried until it is unloaded.
        AssetBundleManager::LoadAssetBundle(c.bundle);
        EXPECT_FALSE(AssetBundleManager::IsLoading(c.bundle));
        // Still usable: a sound bundle loads.
        auto fine = AssetBundleManager::LoadAssetAsync("ui", "Panel.prefab", "Template");
        ASSERT_TRUE(FramesUntil([&] { return fine->IsDone(); }));
        EXPECT_NE(fine->GetAsset(), nullptr) << fine->Error();
        // Two unloads answer the two requests made above, one for the asset and one for the
        // bundle.
        AssetBundleManager::UnloadAssetBundle(c.bundle);
        AssetBundleManager::UnloadAssetBundle(c.bundle);
    }
}

TEST_F(BundleTest, ManifestProblems) {
    struct Case {
        const char* name;
        std::function<void(TestApp&)> spoil;
        const char* error;
    };
    const Case cases[] = {
        {"manifest bundle without its asset",
         [](TestApp& app) {
             // Puts a sound bundle under the manifest's file name. The file opens, and the failure
             // comes one step later, when the manifest asset is not found in it.
             fs::copy_file(app.bundles() + "/b", app.bundles() + "/Android",
                           fs::copy_options::overwrite_existing);
         },
         "There is no asset with name \"AssetBundleManifest\" and type AssetBundleManifest"},
        {"manifest bundle missing", [](TestApp& app) { fs::remove(app.bundles() + "/Android"); },
         "Android is not exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime::Get().Reset();
        TestApp app(Content());
        c.spoil(app);
        AssetBundleManager::SetLocalAssetBundlePath("");
        auto op = AssetBundleManager::Initialize();
        ASSERT_TRUE(FramesUntil([&] { return op->IsDone(); }));
        EXPECT_NE(op->Error().find(c.error), std::string::npos) << op->Error();
        // A failed start leaves no manifest behind, which is the state the early load below needs.
        EXPECT_EQ(AssetBundleManager::AssetBundleManifestObject(), nullptr);
        // Loads before a manifest say what is missing and never finish.
        engine::Log::ClearCaptured();
        auto early = AssetBundleManager::LoadAssetAsync("a", "Hero", "Template");
        EXPECT_TRUE(engine::Log::Contains(LogLevel::Error,
                                          "[AssetBundleManager] Please load assetbundle a after "
                                          "AssetBundleManager.Initialize()"));
        // The frames give the operation a chance to finish. A caller that waits for IsDone here
        // without a limit would wait forever.
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_FALSE(early->IsDone());
    }
}

TEST_F(BundleTest, MissingAssetAndAllAssetsOfAType) {
    TestApp app(Content());
    ASSERT_TRUE(StartManager());
    auto missing = AssetBundleManager::LoadAssetAsync("a", "Nope", "Template");
    // An empty asset name asks for all assets of the type in the bundle.
    auto all = AssetBundleManager::LoadAssetAsync("a", "", "TextAsset");
    auto none = AssetBundleManager::LoadAssetAsync("b", "", "Template");
    ASSERT_TRUE(FramesUntil([&] { return missing->IsDone() && all->IsDone() && none->IsDone(); }));
    EXPECT_EQ(missing->Error(), "There is no asset with name \"Nope\" and type Template in \"a\"");
    EXPECT_EQ(all->GetAllAssets().size(), 2u);  // Hero.asset and Hero.prefab read as text
    // Finding nothing of a type is reported as an error, not as an empty list that counts as
    // success.
    EXPECT_EQ(none->Error(), "There is no asset with name \"\" and type Template in \"b\"");
}

TEST_F(BundleTest, StepBudgetIsOneFixedStepWithAtLeastOne) {
    TestApp app(Content());
    ASSERT_TRUE(StartManager());
    // An operation that needs two steps of at least 3 ms each. Update returns true while it wants
    // another step: the first call makes steps 1 and returns true, the second makes it 2 and
    // returns false, which takes it off the manager's list.
    struct Slow : game::AssetBundleLoadOperation {
        bool Update() override {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            return ++steps < 2;
        }
        bool IsDone() override { return steps >= 2; }
        float Progress() const override { return 0; }
        int steps = 0;
    };
    // The manager gets plain pointers, so the operations must live until it has dropped them. The
    // vector may grow for the second batch, since only the owning pointers move and not the
    // operations.
    std::vector<std::unique_ptr<Slow>> ops;
    auto addOperations = [&] {
        for (int i = 0; i < 40; ++i) {
            ops.push_back(std::make_unique<Slow>());
            AssetBundleManager::AddOperation(ops.back().get());
        }
    };
    // Paced by the clock: one fixed step of real time a frame.
    engine::WorkBudget::UseWallClock(true);
    addOperations();
    Frame();
    const int first = AssetBundleManager::OperationsSteppedLastFrame();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 8);  // 0.02 s at 3 ms a step, with slack for a slow machine
    // One step finishes none of them, so all 40 are still listed whatever the number stepped.
    EXPECT_EQ(AssetBundleManager::InProgressOperationCount(), 40);
    // 40 operations of two steps make 80 steps. With about 7 steps fitting in 20 ms this takes
    // some 12 frames, so 1000 leaves ample room.
    FramesUntil([] { return AssetBundleManager::InProgressOperationCount() == 0; }, 1000);
    EXPECT_EQ(AssetBundleManager::InProgressOperationCount(), 0);
    // Simulated: every operation steps each frame, however slow the machine.
    engine::WorkBudget::UseWallClock(false);
    addOperations();
    Frame();
    EXPECT_EQ(AssetBundleManager::OperationsSteppedLastFrame(), 40);
    // The second frame gives each operation its second step, which ends all 40 together.
    Frame();
    EXPECT_EQ(AssetBundleManager::InProgressOperationCount(), 0);
}

TEST_F(BundleTest, RemoteModeDownloadsWithHashesAndNamesItsFailures) {
    TestApp app(Content());
    // The file lies in the served folder, so its download succeeds and the failure comes when it
    // is opened as a bundle.
    TestApp::Write(app.bundles() + "/junk", "not a bundle");
    LoopbackServer server(app.bundles());
    ASSERT_TRUE(server.Running());
    AssetBundleManager::BaseDownloadingURL = server.Url();
    ASSERT_TRUE(StartManager(LoadMode::Remote));

    auto op = AssetBundleManager::LoadAssetAsync("a", "Hero", "Template");
    // Downloads depend on real time, so the limit is raised: 2000 frames wait at least 0.4
    // seconds.
    ASSERT_TRUE(FramesUntil([&] { return op->IsDone(); }, 2000));
    EXPECT_NE(op->GetAsset(), nullptr) << op->Error();
    // The dependency was fetched from the server as well, without a request of its own.
    EXPECT_EQ(AssetBundleManager::ReferenceCount("b"), 1);
    // Bundles other than the manifest come with their manifest hash, so the cache keeps them.
    EXPECT_TRUE(
        fs::exists(app.data() + "/cache/bundles/a/" +
                   AssetBundleManager::AssetBundleManifestObject()->GetAssetBundleHash("a")));

    struct Case {
        const char* bundle;
        // A string and not a char pointer, because the text is put together at run time from the
        // server's address.
        std::string error;
    };
    // The two cases fail at different stages: missing is refused by the server with a 404, while
    // junk arrives whole and cannot be opened.
    const Case cases[] = {
        {"missing", "Failed downloading bundle missing from " + server.Url() +
                        "/missing: HTTP/1.1 404 Not Found"},
        {"junk", "junk is not a valid asset bundle."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        auto failed = AssetBundleManager::LoadAssetAsync(c.bundle, "X", "Object");
        ASSERT_TRUE(FramesUntil([&] { return failed->IsDone(); }, 2000));
        // The whole text is compared, so the address and the status line of the answer must appear
        // exactly as written above.
        EXPECT_EQ(failed->Error(), c.error);
    }
}
