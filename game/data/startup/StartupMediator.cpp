/*
 * Runs the loading window until the game takes over. Registration starts a frame task for the bar
 * and, if the window's userdata carries an entry object, the asset loads. The callback for the
 * tables then registers the proxies, starts the platform services and chooses the first screen, in
 * that order. The bar and the first screen's notification finish independently; both call
 * CheckClose, and the later one closes the window. The callbacks hold handles to the mediator
 * instead of raw pointers, so they do nothing once it is gone.
 */
#include "game/data/startup/StartupMediator.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/ResourceManager.h"
#include "framework/kit/TimerManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/startup/GameEntry.h"
#include "game/data/startup/GameProxies.h"
#include "game/data/startup/StartupServices.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/UIConfig.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// Loads and keeps for the run, without taking a reference.
ResourceLoadParam KeepAlways() {
    ResourceLoadParam param;
    param.hold = MemeryHold::Always;
    param.preload = true;
    return param;
}

}  // namespace

StartupMediator::StartupMediator(const std::any& view) : Mediator(NAME, view) {}

std::vector<std::string> StartupMediator::ListNotificationInterests() const {
    return {SET_CLOUD_OPEN};
}

GameEntry* StartupMediator::Entry() const {
    return entry.Get();
}

void StartupMediator::OnRegister() {
    // The pointer form of any_cast gives null for a view of another type instead of throwing; the
    // mediator then runs without a window and CheckClose does nothing.
    const auto* view = std::any_cast<UIWindow*>(&ViewComponent());
    window = view ? *view : nullptr;
    global = engine::Facade::Instance().RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    // Reset at each registration, so a mediator registered again starts with an empty bar and
    // waits for a new notification.
    loadingComplete = false;
    loadingProgress = 0;
    slider = nullptr;
    // The slider is optional. Without it loadingProgress still advances, so the window can still
    // close.
    if (engine::Transform* root = window ? window->transform() : nullptr)
        if (engine::Transform* t = root->Find("Panel/Slider"); t && t->sceneObject())
            slider = t->sceneObject()->GetComponent<engine::Slider>();
    if (slider) slider->SetValue(0);

    if (TimerManager* timers = TimerManager::Instance()) {
        engine::Handle<StartupMediator> self(this);
        // The task returns true when it is finished: either the mediator is gone or the bar is
        // full. At 60 frames a second each step is about 0.0133, so the bar takes about 75 frames.
        barTask = timers->AddFrameExecuteTask([self] {
            StartupMediator* m = self.Get();
            if (!m) return true;
            TimerManager* t = TimerManager::Instance();
            const float step = (t ? t->DeltaTime() : 0.0f) * FillPerSecond;
            // Clamped so that a long frame can't push the value past 1: at 0.95, a 0.5 s frame
            // would otherwise give 1.35.
            m->loadingProgress = std::min(1.0f, m->loadingProgress + step);
            if (m->slider) m->slider->SetValue(m->loadingProgress);
            // Kept in a local because CheckClose below may close the window; the mediator isn't
            // touched after that call.
            const bool full = m->loadingProgress >= 1;
            if (full) engine::Trace::Event("startup", "Startup bar full");
            m->CheckClose();
            return full;
        });
    }

    entry.Reset();
    if (window)
        if (const auto* e = std::any_cast<GameEntry*>(&window->userdata); e && *e) {
            // Set before StartLoading, because the table callback reaches the entry through this
            // handle, both to report a failure and to enter the game.
            entry = engine::Handle<GameEntry>(*e);
            StartLoading();
            if (engine::SceneObject* cover = (*e)->coverObject()) cover->SetActive(false);
        }
}

void StartupMediator::OnRemove() {
    // Stops the bar from ticking for a window that is going away. With the window pointer cleared
    // as well, a late notification gets no further than the first test in CheckClose.
    if (TimerTask* t = barTask.Get()) t->Stop();
    barTask.Reset();
    window = nullptr;
    slider = nullptr;
}

void StartupMediator::StartLoading() {
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) return;
    engine::Handle<StartupMediator> self(this);
    engine::Trace::Event("startup", "Startup loading {}", GameConsts::DataTable::Bundle);
    // The only load here with a callback, and so the only one that start-up waits for. The
    // shaders, atlases and sounds below are requested and left to arrive, and don't hold back the
    // window.
    rm->LoadAllAssetsAsync<engine::TextAsset>(
        GameConsts::DataTable::Bundle,
        [self](const std::vector<engine::Asset*>* assets, const std::any& userdata) {
            if (StartupMediator* m = self.Get()) m->OnConfigsLoaded(assets, userdata);
        });
    // Shaders have no asset class of their own here: every asset of the bundle is one.
    rm->InternalLoadAllAssetsAsync(GameConsts::Shader::Global, "Object", nullptr, KeepAlways());
    for (const char* atlas : {GameConsts::SpriteAtlas::Common, GameConsts::SpriteAtlas::Icons}) {
        std::string assetName, bundle;
        // Only the bundle is used from the parsed path; the atlas is requested by its own
        // constant. The sounds further down use both parsed parts.
        rm->ParseAssetPath(ResourceManager::GetSpriteAtlasPath(atlas), assetName, bundle);
        rm->InternalLoadAssetAsync(bundle, atlas, engine::SpriteAtlas::kTypeName, nullptr,
                                   KeepAlways());
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->InitArchetype(GameConsts::AudioSource::Archetype);
        // Without the global proxy the volumes stay as the audio manager has them.
        if (global) {
            audio->SetBgmVolume(global->MusicVolume());
            audio->SetSfxVolume(global->SoundVolume());
        }
    }
    for (const char* sound :
         {GameConsts::AudioSource::ClickButton, GameConsts::AudioSource::TogglePage}) {
        std::string assetName, bundle;
        rm->ParseAssetPath(sound, assetName, bundle);
        rm->InternalLoadAssetAsync(bundle, assetName, engine::AudioClip::kTypeName, nullptr,
                                   KeepAlways());
    }
}

void StartupMediator::OnConfigsLoaded(const std::vector<engine::Asset*>* assets,
                                      const std::any& userdata) {
    (void)userdata;
    // Null means the load failed and an empty list means the bundle had no table. Both become an
    // empty vector and stop below; only the error text differs.
    const std::vector<engine::Asset*> tables = assets ? *assets : std::vector<engine::Asset*>();
    if (!assets)
        engine::Trace::Event("startup", "Startup tables failed to load: {}",
                             GameConsts::DataTable::Bundle);
    engine::Trace::Event("startup", "Startup tables loaded {}", tables.size());
    // Without tables nothing can be played: the home screen would open on nothing.
    if (tables.empty()) {
        const std::string error =
            fmt::format("the tables bundle {} {}", GameConsts::DataTable::Bundle,
                        assets ? "holds no table" : "failed to load");
        engine::Log::Error("StartupMediator: {}", error);
        if (GameEntry* e = Entry()) e->Fail(error);
        return;
    }
    // Built while the text assets are still loaded, so it has to come before the unload. The
    // remaining proxies follow because they may fetch this one while registering.
    GameProxies::Register(std::make_unique<DataTableProxy>(tables));
    if (ResourceManager* rm = ResourceManager::Instance())
        rm->UnloadAllAssets<engine::TextAsset>(GameConsts::DataTable::Bundle);
    GameProxies::RegisterGameProxies();

    const ConstantConfigDataVO* constants = global ? global->ConstantCfgData() : nullptr;
    // Called even when the constant configuration is missing; the environment text is then empty.
    StartupServices::StartPlatform(constants ? constants->SDKEnv : std::string());

    // The entry may have gone while the tables were loading. The proxies and services are then in
    // place, but no screen is opened.
    if (GameEntry* e = Entry()) EnterGame(*e);
}

void StartupMediator::EnterGame(GameEntry& gameEntry) {
    engine::Facade& facade = engine::Facade::Instance();
    if (gameEntry.enableGuidance) StartupServices::StartGuidance();
    // The flag alone isn't enough: outside a debug build it has no effect.
    if (gameEntry.unlockAllFuncs && engine::Application::isDebugBuild() && global)
        global->UnlockAllFuncs();
    // Leaves before the profile is looked up, so the test level starts even without a player.
    if (gameEntry.developTesting) {
        SendNotification("LoadSceneCommand", GameConsts::Test::Stage, "test");
        return;
    }
    auto* character = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    auto* chapters = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    if (!character || !character->player()) {
        engine::Log::Error("StartupMediator::EnterGame: no player profile");
        return;
    }
    const int stage = character->Stage();
    // True only in chapter 1, with no next chapter or stage recorded, and on the stage whose index
    // in that chapter is 1. Such a player goes straight into the level. A next stage other than 0,
    // or a missing chapter proxy, leads to the main view instead.
    const bool brandNew = character->Chapter() == 1 && character->NextChapter() == 0 &&
                          character->NextStage() == 0 && chapters &&
                          chapters->GetStageIndex(1, stage) == 1;
    if (brandNew) {
        SendNotification("LoadSceneCommand", stage);
        if (global) global->levelStartTime = engine::Time::realtimeSinceStartup();
        StartupServices::Track("af_level", {{"af_level_start", std::to_string(stage)}});
    } else {
        SendNotification("OpenMainViewCommand", stage);
    }
}

void StartupMediator::HandleNotification(const engine::Notification& notification) {
    if (notification.Name() != SET_CLOUD_OPEN) return;
    // If this arrives after 0.5 s the bar is at 0.4, so nothing closes yet and the frame task does
    // it when full. If it arrives after 3 s the task has ended, and the call below closes the
    // window.
    loadingComplete = true;
    CheckClose();
}

void StartupMediator::CheckClose() {
    if (!loadingComplete || loadingProgress < 1 || !window) return;
    UIWindow* closing = window;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(closing);
}

}  // namespace game
