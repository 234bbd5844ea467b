/*
 * Brings the game up from the RunOptions and watches whether its start-up succeeds. Launch sets up
 * the engine, builds the first scene and keeps a handle to the entry component found in it; after
 * that the launcher only observes that component, at the end of each frame and whenever ShouldStop
 * is asked. The text in failure is the shared verdict: once it is set, ShouldStop returns true and
 * the summary carries it. The free functions at the end are the outside door, and they add the
 * state of the profile's saves to the exit code and the summary.
 */
#include "app/GameLauncher.h"

#include "engine/assets/LayerSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Application.h"
#include "engine/core/FramePass.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/SceneWorld.h"
#include "engine/storage/AppPaths.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/startup/GameEntry.h"
#include "game/data/ui/UIConfig.h"

#include <cstdio>

namespace app {

// The log listener and the frame hook capture this pointer, so the launcher has to be one object
// that outlives the frames.
GameLauncher& GameLauncher::Get() {
    static GameLauncher launcher;
    return launcher;
}

// The options are copied first because the later steps read them. The log listener goes in before
// InstallServices, so an error logged during that call already counts as a failed start-up.
void GameLauncher::Launch(const RunOptions& runOptions) {
    options = runOptions;
    engine::Application::SetDebugBuild(options.dev);
    engine::AppPaths::Configure(options.appDir, options.dataDir);
    // An error before the manifest has arrived ends the start-up: nothing further can load.
    logListener = engine::Log::AddListener([this](const engine::LogEntry& e) {
        // With no entry yet, live is null and the error counts. The comparison relies on the order
        // of StartupState: an error in Initializing ends the start-up, one in Started does not.
        if (e.level != engine::LogLevel::Error || !failure.empty()) return;
        const game::ApplicationEntry* live = entry.Get();
        if (live && live->startupState() >= game::StartupState::Starting) return;
        Fail(e.text);
    });
    engine::InstallServices();
    engine::Runtime::Get().AddHook(engine::FramePass::GameEndOfFrame, "GameLauncher",
                                   [this] { Observe(); });
    // The project's layers come before any object that names one.
    std::string error;
    if (!engine::LayerSettings::Load(error)) {
        Fail(error);
        return;
    }
    OpenFirstScene();
}

void GameLauncher::OpenFirstScene() {
    auto* scene = engine::Resources::Load<engine::SceneAsset>(FirstScene);
    if (!scene) {
        Fail(std::string("no first scene ") + FirstScene + " in the built-in resources");
        return;
    }
    // Built at once, before the first frame: its objects wake now and start in frame one.
    engine::SceneWorld& world = engine::SceneWorld::Get();
    const int sceneId = world.CreateScene(scene->name, scene->path);
    for (const engine::Json& root : scene->roots) {
        std::string error;
        if (!engine::ObjectTreeBuilder::Build(root, nullptr, scene->path, error, sceneId)) {
            // One root that cannot be built takes the whole scene down with it, so no half-built
            // scene stays in the world.
            world.DestroyScene(sceneId);
            Fail(error);
            return;
        }
    }
    engine::Scene* opened = world.GetScene(sceneId);
    // Marked as loaded only after the last root is built.
    opened->isLoaded = true;
    world.SetActiveScene(sceneId);
    for (engine::SceneObject* root : opened->roots)
        if (auto* found = root->GetComponentInChildren<game::ApplicationEntry>()) {
            // The first entry in root order wins. Later readers ask the handle again each time and
            // check for null.
            entry = engine::Handle<game::ApplicationEntry>(found);
            break;
        }
    engine::Trace::Event("startup", "scene {} opened", FirstScene);
    if (!entry) Fail("the first scene has no entry object");
    // Comes after the objects have woken but before frame one, so the flags are set by the time
    // the entry starts. Without an entry it does nothing.
    ApplyEntryFlags();
}

void GameLauncher::ApplyEntryFlags() {
    auto* game = dynamic_cast<game::GameEntry*>(entry.Get());
    if (!game) return;
    // Flags only switch things on: a field the scene already sets to true stays true when the
    // option is absent.
    if (options.enableGuidance) game->enableGuidance = true;
    if (options.unlockAllFuncs) game->unlockAllFuncs = true;
    if (options.developTesting) game->developTesting = true;
}

void GameLauncher::OpenDebugWindowOnceStarted() {
    if (!options.debugWindow || debugWindowOpened) return;
    const game::ApplicationEntry* live = entry.Get();
    if (!live || live->startupState() != game::StartupState::Started) return;
    // Set before the window is asked for, so that happens at most once in a run, though this
    // method is called at every ShouldStop.
    debugWindowOpened = true;
    if (game::UIManager* ui = game::UIManager::Instance())
        ui->OpenWindow(game::UIConfig::DebugWindow);
}

void GameLauncher::Fail(const std::string& error) {
    // The first error is kept, as later ones are often its consequences. The text must not be
    // empty, because an empty failure means that all is well.
    if (!failure.empty()) return;
    failure = error;
    engine::Trace::Event("startup", "stopped: {}", error);
    std::fprintf(stderr, "start-up failed: %s\n", error.c_str());
}

void GameLauncher::Observe() {
    const game::ApplicationEntry* live = entry.Get();
    if (!live) return;
    // Stopped is not recorded, so the summary tells how far the start-up came: one that stops
    // during Initializing is reported as "Initializing".
    if (live->startupState() != game::StartupState::Stopped) reached = live->startupState();
    if (failure.empty() && !live->startupError().empty()) Fail(live->startupError());
}

bool GameLauncher::ShouldStop() {
    Observe();
    OpenDebugWindowOnceStarted();
    return !failure.empty();
}

engine::Json GameLauncher::Summary() const {
    // Indexed by the value of StartupState, so the names must keep the enum's order.
    static const char* const names[] = {"Created",  "IndexRequested", "Initializing",
                                        "Starting", "Started",        "Stopped"};
    engine::Json out = engine::Json::object();
    out["state"] = entry.Id() ? names[static_cast<int>(reached)] : "NoEntry";
    out["error"] = failure;
    return out;
}

void StartGame(const RunOptions& options) {
    GameLauncher::Get().Launch(options);
}

bool RunShouldStop() {
    return GameLauncher::Get().ShouldStop();
}

namespace {

// Can be null, for instance when the start-up ended before the proxy was registered; both callers
// check.
const game::PersistentDataProxy* SaveStore() {
    return engine::Facade::Instance().RetrieveProxy<game::PersistentDataProxy>(
        game::PersistentDataProxy::NAME);
}

}  // namespace

int RunExitCode() {
    // A failed start-up outranks a failed save.
    if (const int code = GameLauncher::Get().ExitCode()) return code;
    const game::PersistentDataProxy* store = SaveStore();
    return store && store->lastWriteFailed() ? GameLauncher::SaveFailed : 0;
}

engine::Json GameSummary() {
    engine::Json summary = engine::Json::object();
    summary["startup"] = GameLauncher::Get().Summary();
    // Both counts are present even without a store, so a reader of the summary can rely on the
    // keys; "unavailable" appears only when the store says so.
    engine::Json saves = {{"written", 0}, {"failed", 0}};
    if (const game::PersistentDataProxy* store = SaveStore()) {
        saves["written"] = store->writesDone();
        saves["failed"] = store->writesFailed();
        if (!store->isAvailable()) saves["unavailable"] = store->whyUnavailable();
    }
    summary["saves"] = std::move(saves);
    return summary;
}

}  // namespace app
