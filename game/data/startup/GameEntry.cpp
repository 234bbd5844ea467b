/*
 * Brings the game up through the hooks of ApplicationEntry: it registers the save store and global
 * data, binds commands and systems by class name, stacks the cameras and opens the startup window.
 * The setup hooks run the base step first and then add the game's part, while OnDestroy runs it
 * last. A single shared handle, set in Awake and cleared in OnDestroy, lets other code reach the
 * live entry. Pausing the application saves the player's data.
 */
#include "game/data/startup/GameEntry.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AssemblyActivator.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/startup/GameProxies.h"
#include "game/data/startup/NotificationTrace.h"
#include "game/data/startup/StartupServices.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/ui/UIConfig.h"

namespace game {

namespace {

// A function-local static is built on first use, so callers do not depend on the order in which
// globals are initialised.
engine::Handle<GameEntry>& Live() {
    static engine::Handle<GameEntry> live;
    return live;
}

}  // namespace

// Each name serves twice: as it stands it is the notification, and with "Game." in front it is the
// class to create, so "OpenTipsCommand" creates "Game.OpenTipsCommand". A renamed class needs its
// entry here changed as well.
const std::vector<std::string>& GameEntry::CommandNames() {
    static const std::vector<std::string> names = {
        "PreloadSceneCommand",       "LoadSceneCommand",
        "OpenMainViewCommand",       "OpenLevelUpCommand",
        "OpenTipsCommand",           "OpenPackCommand",
        "OpenReceiveRewardCommand",  "OpenCollectEffectCommand",
        "OpenTalentCommand",         "UpdateSignInDataCommand",
        "OpenMainGiftWindowCommand", "SwitchWeaponInLevelCommand",
        "LoadFloatingBoxCommand",    "GetFloatingBoxRewardCommand"};
    return names;
}

// Unlike the command names, these already carry the "Game." prefix and are passed on unchanged.
// The order of the list is the order in which the systems are initialised.
const std::vector<std::string>& GameEntry::SystemNames() {
    static const std::vector<std::string> names = {"Game.MoveControllerSystem",
                                                   "Game.LockEntitySystem",
                                                   "Game.LookAtSystem",
                                                   "Game.PathFindingSystem",
                                                   "Game.MoveSystem",
                                                   "Game.MeleeAttackSystem",
                                                   "Game.RangeAttackSystem",
                                                   "Game.AutoDestroySystem",
                                                   "Game.DamageCheckSystem",
                                                   "Game.OccupyPointSystem",
                                                   "Game.TaskSystem",
                                                   "Game.PursuitSystem",
                                                   "Game.WhirlwindSystem",
                                                   "Game.GetCreatePointerTargetsSystem",
                                                   "Game.CreateScreenPointerSystem",
                                                   "Game.HaloSystem",
                                                   "Game.ZombieCrazeSystem",
                                                   "Game.HostageSystem"};
    return names;
}

void GameEntry::ReadFields(GameEntry& e, const engine::FieldSet& f) {
    // Read into a local first, so that an absent or empty "cover" leaves the reference with the
    // path it already had.
    std::string coverPath;
    f.Read("cover", coverPath);
    if (!coverPath.empty()) e.cover.SetPath(coverPath);
    f.Read("enableGuidance", e.enableGuidance);
    f.Read("unlockAllFuncs", e.unlockAllFuncs);
    f.Read("developTesting", e.developTesting);
}

GameEntry* GameEntry::Current() {
    return Live().Get();
}

void GameEntry::Awake() {
    ApplicationEntry::Awake();
    // The entry that awakes last becomes the current one, replacing an earlier entry that is still
    // alive.
    Live() = engine::Handle<GameEntry>(this);
    NotificationTrace::Install();
}

void GameEntry::OnDestroy() {
    // Cleared only by its holder. If a second entry has awoken since, destroying the first must
    // not make the second unreachable.
    if (Live().Get() == this) Live().Reset();
    ApplicationEntry::OnDestroy();
}

// The path is resolved from this entry's transform at each call and the result is not cached here,
// so callers must handle null.
engine::SceneObject* GameEntry::coverObject() const {
    return transform() ? cover.Resolve(*transform()) : nullptr;
}

void GameEntry::InitializeProxy() {
    ApplicationEntry::InitializeProxy();
    // The save key is a setting of the build, kept in the constant configuration asset.
    std::optional<ConstantConfig> constants = ConstantConfig::Load();
    // A missing or wrong key is the store's to report: it then leaves the saves alone.
    std::string key = constants ? constants->saveKey : std::string();
    // `true` selects encrypted files over preferences. Without constants the key is empty, and the
    // store turns itself off in its constructor with "there is no save key". It is registered
    // before GlobalDataProxy, so it is already in place when that one arrives.
    GameProxies::Register(std::make_unique<PersistentDataProxy>(key, true));
    GameProxies::Register(std::make_unique<GlobalDataProxy>());
}

void GameEntry::InitializeCommands() {
    ApplicationEntry::InitializeCommands();
    engine::Facade& facade = engine::Facade::Instance();
    for (const std::string& name : CommandNames()) {
        // Made by class name for every notification; a class a later room has not built yet
        // is logged when its notification comes.
        const std::string fullName = "Game." + name;
        // The full name is captured by value because the factory outlives this loop pass; a
        // reference would dangle by the time a notification arrives.
        facade.RegisterCommand(name, [fullName]() -> std::unique_ptr<engine::Command> {
            return AssemblyActivator::CreateInstance<engine::Command>(fullName);
        });
    }
}

void GameEntry::InitializeComponentSystem() {
    ApplicationEntry::InitializeComponentSystem();
    for (const std::string& name : SystemNames()) StartupServices::InitializeSystem(name);
}

// The main camera and the UI manager may both be absent. UICamera3D is still created then, but
// joins no stack when there is no main camera.
void GameEntry::SetUpCameras() {
    engine::Camera* main = engine::Camera::main();
    UIManager* ui = UIManager::Instance();
    engine::Camera* uiCamera = ui ? ui->UICamera() : nullptr;
    if (uiCamera) {
        // The render type is set before the camera joins the main camera's stack, and UICamera3D
        // below keeps the same order.
        uiCamera->renderType = engine::CameraRenderType::Overlay;
        if (main) main->AddToStack(uiCamera);
    }
    engine::SceneObject* holder = engine::SceneObject::Create("UICamera3D", transform());
    UICamera3D = holder->AddComponent<engine::Camera>();
    // Clearing only depth keeps the picture already drawn beneath, while earlier depth values
    // cannot hide what this camera draws.
    UICamera3D->clearFlags = engine::CameraClearFlags::Depth;
    // Objects must be on the "UICamera3D" layer to be drawn by this camera.
    UICamera3D->cullingMask = engine::Layers::GetMask({"UICamera3D"});
    UICamera3D->depth = 1;
    UICamera3D->renderType = engine::CameraRenderType::Overlay;
    // The brain cuts between virtual cameras at once: it has no blends.
    holder->AddComponent<engine::CameraBrain>();
    if (main) main->AddToStack(UICamera3D);
}

// The cameras are stacked before the startup window opens, so the window finds them ready.
void GameEntry::OnStart() {
    ApplicationEntry::OnStart();
    SetUpCameras();
    if (UIManager* ui = UIManager::Instance())
        ui->OpenWindow(UIConfig::Startup, static_cast<GameEntry*>(this));
    // The binding may be called after this entry is destroyed, so it holds a handle and checks it
    // at each call instead of capturing `this`.
    engine::Handle<GameEntry> self(this);
    StartupServices::BindCloseUI([self](const engine::InputAction::CallbackContext& ctx) {
        if (GameEntry* entry = self.Get()) entry->OnCloseUIStack(ctx);
    });
}

void GameEntry::OnCloseUIStack(const engine::InputAction::CallbackContext& ctx) {
    // An input action reports several phases for one press. Acting on Performed alone keeps a
    // single press from closing a window for each phase.
    if (ctx.phase != engine::InputActionPhase::Performed) return;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
}

// A mobile system may end a paused app without running OnDestroy, so the save happens on the way
// into the pause. On resume only the base step runs.
void GameEntry::OnApplicationPause(bool pause) {
    ApplicationEntry::OnApplicationPause(pause);
    if (!pause) return;
    // A pause before the profile is registered has nothing to save.
    if (auto* character =
            engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME))
        character->SavePlayerData(true);
}

}  // namespace game
