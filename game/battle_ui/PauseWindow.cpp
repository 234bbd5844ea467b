/*
 * Holds the game still while the pause window exists: creation sets the time scale to 0 and pauses
 * the audio, and OnDelete undoes both. The panel is filled in a fixed order, first the widget
 * lookup, then the texts, then the stored volumes, and only then the toggle listeners. A later
 * toggle change goes through SwitchVolume to the profile proxy.
 */
#include "game/battle_ui/PauseWindow.h"

#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/kit/AudioManager.h"
#include "game/battle_ui/PopToggleAnime.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/UIUtils.h"

namespace game {

void PauseWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    engine::Time::SetTimeScale(0);
    if (AudioManager* audio = AudioManager::Instance()) audio->Pause();
    // Must come first: the next two calls use the proxies, toggles and animations it looks up, and
    // skip whatever is null.
    InitPanel();
    SetPanelLocalization();
    SetPanelVolume();
    // Only now, so setting the toggles above plays and saves nothing.
    engine::Handle<engine::Trackable> self(this);
    // A change counts only while the window exists and is open. The handle is tested before
    // IsOpen, since reading IsOpen already goes through this.
    if (soundToggle)
        subscriptions.Listen(soundToggle->onValueChanged, [self, this](bool value) {
            if (self.Get() && IsOpen) OnSoundToggleChangeValue(value);
        });
    if (musicToggle)
        subscriptions.Listen(musicToggle->onValueChanged, [self, this](bool value) {
            if (self.Get() && IsOpen) OnMusicToggleChangeValue(value);
        });
}

void PauseWindow::InitPanel() {
    engine::Facade& facade = engine::Facade::Instance();
    proxy = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    sound = container ? container->Find("Sound") : nullptr;
    music = container ? container->Find("Music") : nullptr;
    // Gives null for a missing container, path or object, so a panel without one of the toggles
    // still opens and its row is skipped later.
    auto toggle = [this](const char* path) {
        engine::Transform* t = container ? container->Find(path) : nullptr;
        return t && t->sceneObject() ? t->sceneObject() : nullptr;
    };
    engine::SceneObject* s = toggle("Sound/PopToggle");
    engine::SceneObject* m = toggle("Music/PopToggle");
    soundToggle = s ? s->GetComponent<engine::Toggle>() : nullptr;
    musicToggle = m ? m->GetComponent<engine::Toggle>() : nullptr;
    soundToggleAnime = s ? s->GetComponent<PopToggleAnime>() : nullptr;
    musicToggleAnime = m ? m->GetComponent<PopToggleAnime>() : nullptr;
}

void PauseWindow::SetPanelLocalization() {
    if (!dataProxy) return;
    auto text = [this](int id) { return dataProxy->GetLocalization(id); };
    if (title) title->SetText(text(30009));
    // The on and off texts have to be in place before SetPanelVolume calls Show on these
    // animations.
    for (PopToggleAnime* anime : {soundToggleAnime, musicToggleAnime}) {
        if (!anime) continue;
        anime->onText = text(30002);
        anime->offText = text(30003);
    }
    if (sound && sound->sceneObject()) {
        if (auto* rect = sound->sceneObject()->GetComponent<engine::RectTransform>())
            UIUtils::SetTextTMP(*rect, "Text", text(30007));
    }
    if (music && music->sceneObject()) {
        if (auto* rect = music->sceneObject()->GetComponent<engine::RectTransform>())
            UIUtils::SetTextTMP(*rect, "Text", text(30006));
    }
    if (greenBtn) UIUtils::SetTextTMP(*greenBtn, "Text", text(30010));
    if (redBtn) UIUtils::SetTextTMP(*redBtn, "Text", text(30011));
}

// Without the profile proxy the toggles keep the state they were built with.
void PauseWindow::SetPanelVolume() {
    ShowVolumes(proxy, soundToggle, soundToggleAnime, musicToggle, musicToggleAnime);
}

// Works only on its arguments, not on the window's members. A volume of exactly 0 shows as off and
// any other value as on.
void PauseWindow::ShowVolumes(GlobalDataProxy* proxy, engine::Toggle* sound,
                              PopToggleAnime* soundAnime, engine::Toggle* music,
                              PopToggleAnime* musicAnime) {
    if (!proxy) return;
    const bool soundOn = proxy->SoundVolume() != 0;
    const bool musicOn = proxy->MusicVolume() != 0;
    // Our choice: knob and label show the value even when the toggle already held it.
    if (sound) sound->SetIsOn(soundOn);
    if (music) music->SetIsOn(musicOn);
    if (soundAnime) soundAnime->Show(soundOn);
    if (musicAnime) musicAnime->Show(musicOn);
}

void PauseWindow::OnSoundToggleChangeValue(bool value) {
    SwitchVolume(proxy, dataProxy, false, value);
}

void PauseWindow::OnMusicToggleChangeValue(bool value) {
    SwitchVolume(proxy, dataProxy, true, value);
}

// The toggles know two levels only: on stores 1 and off stores 0, with `music` choosing which
// volume is written.
void PauseWindow::SwitchVolume(GlobalDataProxy* proxy, DataTableProxy* dataProxy, bool music,
                               bool value) {
    if (!proxy) return;
    if (music)
        proxy->SetMusicVolume(value ? 1 : 0);
    else
        proxy->SetSoundVolume(value ? 1 : 0);
    // The cue is played only when something is switched on, for music as well as sound, and after
    // the new volume has been set, so that switching sound on is not answered at the old volume of
    // 0.
    if (value && dataProxy) dataProxy->Play(ToggleOnSound, AudioSourceType::SFX);
}

void PauseWindow::OnDelete() {
    // Sets the scale to 1 outright; the value from before the pause is not remembered.
    engine::Time::SetTimeScale(1);
    if (AudioManager* audio = AudioManager::Instance()) audio->Resume();
    // The widget pointers are dropped before the base class runs its own cleanup.
    sound = music = nullptr;
    soundToggle = musicToggle = nullptr;
    soundToggleAnime = musicToggleAnime = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
