/*
 * Steps a start-up entry frame by frame against a small packed app on disk and compares its state,
 * hooks, log and trace with what is expected. Pack() writes the app, Open() creates the entry and
 * hands it the fixture's hook list, and Run() steps frames until start-up succeeds or reports an
 * error. The broken cases damage the app between Pack() and Open(), so the entry meets the damage
 * from its first frame. Runtime, Facade, Log and the debug flag are global state, which is why the
 * fixture resets the runtime around each test.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/AppPaths.h"
#include "framework/app/entry/ApplicationEntry.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace game;
using engine::Facade;
using engine::Log;
using engine::LogLevel;

namespace {

// Records the hooks in the order they run, and what was there when each ran.
struct RecordingEntry : ApplicationEntry {
    // Points into the fixture, which owns the list. Note() does not check it, so it must be set
    // before the first hook can run.
    std::vector<std::string>* hooks = nullptr;
    // -1 means the moment has not been reached.
    int64_t startFrame = -1;
    int64_t onStartFrame = -1;
    bool cacheBeforeProxies = false;

    void Note(const std::string& hook) { hooks->push_back(hook); }
    // Must pass on to the base class, since start-up itself begins there; the override only notes
    // the frame first.
    void Start() override {
        startFrame = engine::Time::frameCount();
        ApplicationEntry::Start();
    }
    void InitializeProxy() override {
        // Sampled inside the hook, because by the time the test looks, the proxy is registered
        // either way and the order could no longer be seen.
        cacheBeforeProxies = Facade::Instance().HasProxy(MediatorCacheProxy::NAME);
        Note("InitializeProxy");
    }
    void InitializeCommands() override { Note("InitializeCommands"); }
    void InitializeMediator() override { Note("InitializeMediator"); }
    void InitializeComponentSystem() override { Note("InitializeComponentSystem"); }
    void OnStart() override {
        onStartFrame = engine::Time::frameCount();
        Note("OnStart");
    }
    void OnStop() override { Note("OnStop"); }
};

class ApplicationEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        Log::ClearCaptured();
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, because entries in the scene still
        // point at hooks.
        engine::Runtime::Get().Reset();
        // The flag outlives a test, and the release build test relies on finding it off.
        engine::Application::SetDebugBuild(false);
        app.reset();
    }

    void Pack() {
        app = std::make_unique<testsupport::TestApp>(std::map<std::string, std::string>{
            {"Assets/Main/Tables/Item_C.json", R"({"1": {"Id": 1}})"}});
    }
    // The entry object of the first scene, as an engine builds it.
    RecordingEntry* Open() {
        engine::SceneObject* object = engine::SceneObject::Create("GameEntry");
        auto* entry = object->AddComponent<RecordingEntry>();
        // Set straight after AddComponent and before any frame is stepped, so that Note() finds a
        // list to write to.
        entry->hooks = &hooks;
        return entry;
    }
    // Frames until the start-up has ended one way or the other.
    static void Run(RecordingEntry* entry, int maxFrames = 300) {
        // The limit keeps a start-up that hangs from hanging the test: 300 steps of 1/60 s are 5
        // simulated seconds, after which the caller's state check fails.
        for (int i = 0; i < maxFrames; ++i) {
            engine::Runtime::Get().Step(1.0f / 60.0f);
            if (entry->startupState() == StartupState::Started || !entry->startupError().empty())
                break;
        }
        // A failing manifest says nothing to the entry; give it time to show it stays put.
        engine::Runtime::Get().StepFrames(30);
    }

    std::unique_ptr<testsupport::TestApp> app;
    std::vector<std::string> hooks;
};

}  // namespace

TEST_F(ApplicationEntryTest, StartsUpAndRunsTheHooksOnceInStartupOrder) {
    Pack();
    // Set before the entry exists, because the entry decides during start-up whether logging stays
    // on.
    engine::Application::SetDebugBuild(true);
    std::vector<std::string> trace;
    engine::Trace::Enable("startup");
    engine::Trace::SetSink([&](const std::string&, const std::string& d) { trace.push_back(d); });
    RecordingEntry* entry = Open();
    Run(entry);
    // The sink captures the local trace by reference, so it is taken out before that vector goes
    // out of scope.
    engine::Trace::SetSink({});
    engine::Trace::Enable("startup", false);

    ASSERT_EQ(entry->startupState(), StartupState::Started) << entry->startupError();
    EXPECT_EQ(hooks, (std::vector<std::string>{"InitializeProxy", "InitializeCommands",
                                               "InitializeMediator", "InitializeComponentSystem",
                                               "OnStart"}));
    EXPECT_TRUE(entry->cacheBeforeProxies);
    // Strictly greater: start-up waits on loads, so OnStart falls in a later frame than Start.
    EXPECT_GT(entry->onStartFrame, entry->startFrame);
    EXPECT_TRUE(Log::IsEnabled());  // a development build logs
    EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::NeverSleep);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Android init success"));

    // On Android the streaming folder is already a URL: no "file://" is added in front.
    const std::string url = engine::AppPaths::streamingAssetsPath() + "/AssetBundleInfo.json";
    // Stops the test here if lines are missing, since the checks below index up to trace[4].
    ASSERT_GE(trace.size(), 5u);
    EXPECT_EQ(trace[0], "settings ResourceEnvironmentData read");
    EXPECT_EQ(trace[1], "index requested " + url);
    // rfind with position 0 is a prefix test; the rest of this line is left open.
    EXPECT_EQ(trace[2].rfind("index decrypted: ", 0), 0u);
    EXPECT_EQ(trace[3], "manifest loaded: Android init success");
    EXPECT_EQ(trace[4], "proxy MediatorCacheProxy registered");

    std::string asset, bundle;
    // The bundle is the folder in lower case with underscores for slashes, while the asset name
    // stays the full path.
    entry->ParseAssetPath("Assets/Main/Tables/Item_C.json", asset, bundle);
    EXPECT_EQ(bundle, "assets_main_tables");
    EXPECT_EQ(asset, "Assets/Main/Tables/Item_C.json");
    // Both strings still hold the results of the lookup above, so this also shows that a miss
    // clears them.
    entry->ParseAssetPath("Assets/Main/Missing.prefab", asset, bundle);
    EXPECT_TRUE(asset.empty() && bundle.empty());
    EXPECT_TRUE(
        Log::Contains(LogLevel::Error, "Cannot find asset path: Assets/Main/Missing.prefab"));

    engine::Runtime::Get().Quit();
    // Only the last entry is compared, because the five start-up hooks are still in the list.
    EXPECT_EQ(hooks.back(), "OnStop");
    EXPECT_FALSE(Facade::Instance().HasProxy(MediatorCacheProxy::NAME));
    EXPECT_EQ(entry->startupState(), StartupState::Stopped);
}

TEST_F(ApplicationEntryTest, ReleaseBuildKeepsTheLogOff) {
    Pack();
    // Switched on first, so that the false below proves start-up turned it off and not that it was
    // off already.
    Log::SetEnabled(true);
    RecordingEntry* entry = Open();
    engine::Runtime::Get().Step(1.0f / 60.0f);
    // One frame is enough to read the settings and ask for the index, but not to get it.
    EXPECT_EQ(entry->startupState(), StartupState::IndexRequested);
    EXPECT_FALSE(Log::IsEnabled());
}

TEST_F(ApplicationEntryTest, BrokenAppStopsAtItsStepWithTheErrorLogged) {
    namespace fs = std::filesystem;
    // One way to break a packed app, with the state the entry must stay in and the text that tells
    // the failure from others ending in the same state.
    struct Case {
        const char* name;
        std::function<void(const std::string& appDir)> breakApp;
        StartupState stopsAt;
        const char* logged;  // fragment of an error line
    };
    const Case cases[] = {
        {"settings missing",
         [](const std::string& a) { fs::remove(a + "/Resources/ResourceEnvironmentData.json"); },
         StartupState::Created, "ResourceEnvironmentData is missing"},
        {"index missing",
         [](const std::string& a) { fs::remove(a + "/StreamingAssets/AssetBundleInfo.json"); },
         StartupState::IndexRequested, "AssetBundleInfo.json"},
        {"wrong key",
         [](const std::string& a) {
             // This key has a valid length of 16, so decryption runs and yields garbage, which is
             // then refused as an index. The next case has a key of 5 bytes and fails earlier, in
             // the decryption itself.
             testsupport::TestApp::Write(a + "/Resources/ResourceEnvironmentData.json",
                                         R"({"data": {}, "encryptKey": "fedcba9876543210"})");
         },
         StartupState::IndexRequested, "is not the index"},
        {"key of a bad length",
         [](const std::string& a) {
             testsupport::TestApp::Write(a + "/Resources/ResourceEnvironmentData.json",
                                         R"({"data": {}, "encryptKey": "short"})");
         },
         StartupState::IndexRequested, "does not decrypt"},
        {"manifest missing",
         [](const std::string& a) { fs::remove(a + "/StreamingAssets/Android/Android"); },
         StartupState::Initializing, "Android"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each repeats the SetUp work. The hooks are cleared after
        // the reset, so anything the previous entry noted on its way out does not count against
        // this case.
        engine::Runtime::Get().Reset();
        Log::ClearCaptured();
        hooks.clear();
        Pack();
        c.breakApp(app->app());
        RecordingEntry* entry = Open();
        Run(entry);
        EXPECT_EQ(entry->startupState(), c.stopsAt);
        // None of the hooks may run unless every earlier step has succeeded, so even OnStart's
        // predecessors stay silent here.
        EXPECT_TRUE(hooks.empty());
        EXPECT_FALSE(Facade::Instance().HasProxy(MediatorCacheProxy::NAME));
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.logged));
        // A missing manifest is logged but not reported to the entry, so only the other cases
        // leave an error text there.
        if (c.stopsAt != StartupState::Initializing) {
            EXPECT_FALSE(entry->startupError().empty());
        }
    }
}

TEST_F(ApplicationEntryTest, QuitBeforeStartupEndsStillStops) {
    Pack();
    RecordingEntry* entry = Open();
    engine::Runtime::Get().Step(1.0f / 60.0f);
    // Guards the premise: if one frame were enough to start, the check on hooks below would test
    // something else.
    ASSERT_NE(entry->startupState(), StartupState::Started);
    engine::Runtime::Get().Quit();
    // OnStop runs even though no other hook did, so an override cannot count on InitializeProxy or
    // OnStart having run before it.
    EXPECT_EQ(hooks, std::vector<std::string>{"OnStop"});
    EXPECT_FALSE(Facade::Instance().HasProxy(MediatorCacheProxy::NAME));
}

TEST_F(ApplicationEntryTest, NotificationsGoToTheFacadeUnchanged) {
    std::string seen;
    const int id = Facade::Instance().AddListener([&](const engine::Notification& n) {
        // any_cast throws if the body holds another type, so the sender below has to wrap its
        // literal in std::string; a bare literal would arrive as const char*.
        seen = n.Name() + "|" + std::any_cast<std::string>(n.Body()) + "|" + n.Type();
    });
    // No app is packed and no frame stepped: sending must work without start-up.
    RecordingEntry* entry = Open();
    entry->SendNotification("OPEN_THING", std::string("body"), "kind");
    // The listener captures the local seen by reference and must not outlive this test.
    Facade::Instance().RemoveListener(id);
    EXPECT_EQ(seen, "OPEN_THING|body|kind");
}
