/*
 * Runs the settings pop-up with its sound and music switches, a language row and a privacy link.
 * OnCreate finds the controls, fills in texts and volume states, and only then attaches the
 * listeners. Showing and switching volumes is passed on to PauseWindow's static helpers. A click
 * on the language row opens another window, whose callback leads back here to rewrite the texts.
 */
#include "game/home/SettingWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/app/ui/UIManager.h"
#include "game/battle_ui/PauseWindow.h"
#include "game/battle_ui/PopToggleAnime.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ConstantConfigDataVO.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"

namespace game {

namespace {

// Localization ids resolved through DataTableProxy::GetLocalization; the ids of the language names
// are in LanguageNameText.
constexpr int kTitleText = 30001;
constexpr int kOnText = 30002;
constexpr int kOffText = 30003;
constexpr int kOkText = 30004;
constexpr int kContentText = 30005;
constexpr int kMusicText = 30006;
constexpr int kSoundText = 30007;
constexpr int kPrivacyText = 31003;

// Does nothing for a row that was not found or has no RectTransform, so callers can pass lookup
// results unchecked.
void SetRowText(engine::Transform* row, const std::string& text) {
    if (!row || !row->sceneObject()) return;
    if (auto* rect = row->sceneObject()->GetComponent<engine::RectTransform>())
        UIUtils::SetTextTMP(*rect, "Text", text);
}

}  // namespace

// Both Chinese settings share text 30012 and every other value falls through to 30013, so a
// further language with its own name needs a new case here.
int SettingWindow::LanguageNameText(int language) {
    return language == GameConsts::LanguageChineseSimplified ||
                   language == GameConsts::LanguageChinese
               ? 30012
               : 30013;
}

void SettingWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    // Must precede the next two calls: they write through the pointers found here and skip null
    // ones, so in another order the panel would silently stay unfilled.
    InitPanel();
    SetPanelLocalization();
    SetPanelVolume();
    // Only now, so setting the toggles above plays and saves nothing.
    engine::Handle<engine::Trackable> self(this);
    // Wraps a member function as a listener. The handle is tested before IsOpen because reading a
    // member through a destroyed window would be invalid; the IsOpen test then ignores events that
    // arrive once the window is closed.
    auto guarded = [self, this](void (SettingWindow::*handler)(bool)) {
        return [self, this, handler](bool value) {
            if (self.Get() && IsOpen) (this->*handler)(value);
        };
    };
    if (language && language->sceneObject())
        if (auto* row = language->sceneObject()->GetComponent<engine::Button>())
            subscriptions.Listen(row->onClick, [self, this] {
                if (self.Get() && IsOpen) OnLanguageClick();
            });
    if (soundToggle)
        subscriptions.Listen(soundToggle->onValueChanged,
                             guarded(&SettingWindow::OnSoundToggleChangeValue));
    if (musicToggle)
        subscriptions.Listen(musicToggle->onValueChanged,
                             guarded(&SettingWindow::OnMusicToggleChangeValue));
    if (privacyBtn)
        subscriptions.Listen(privacyBtn->onClick, [self, this] {
            if (!self.Get() || !IsOpen) return;
            OpenUrl();
            UIUtils::OnButtonSound();
        });
}

void SettingWindow::InitPanel() {
    engine::Facade& facade = engine::Facade::Instance();
    globalProxy = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // A missing container or path gives null, and the controls derived from it stay null too,
    // which is why later code checks them before use.
    auto find = [this](const char* path) { return container ? container->Find(path) : nullptr; };
    language = find("Language");
    sound = find("Sound");
    music = find("Music");
    engine::Transform* s = find("Sound/PopToggle");
    engine::Transform* m = find("Music/PopToggle");
    soundToggle = s ? s->sceneObject()->GetComponent<engine::Toggle>() : nullptr;
    musicToggle = m ? m->sceneObject()->GetComponent<engine::Toggle>() : nullptr;
    soundToggleAnime = s ? s->sceneObject()->GetComponent<PopToggleAnime>() : nullptr;
    musicToggleAnime = m ? m->sceneObject()->GetComponent<PopToggleAnime>() : nullptr;
    engine::Transform* privacy = find("PrivacyLicense");
    privacyBtn = privacy ? privacy->sceneObject()->GetComponent<engine::Button>() : nullptr;
    if (privacy && dataProxy)
        if (auto* label = privacy->sceneObject()->GetComponent<engine::Text>())
            label->SetText(dataProxy->GetLocalization(kPrivacyText));
}

// Runs at creation and again from the language window's callback, so it only rewrites texts and
// must not attach listeners, which would then pile up.
void SettingWindow::SetPanelLocalization() {
    if (!dataProxy) return;
    auto text = [this](int id) { return dataProxy->GetLocalization(id); };
    if (title) title->SetText(text(kTitleText));
    const std::pair<PopToggleAnime*, engine::Toggle*> toggles[] = {{soundToggleAnime, soundToggle},
                                                                   {musicToggleAnime, musicToggle}};
    for (const auto& [anime, toggle] : toggles) {
        if (!anime) continue;
        anime->onText = text(kOnText);
        anime->offText = text(kOffText);
        // Called after both captions are replaced, so it works with the words of the current
        // language. A missing toggle counts as off.
        anime->SetTextStatic(toggle && toggle->isOn());
    }
    if (greenBtn) UIUtils::SetTextTMP(*greenBtn, "Text", text(kOkText));
    if (content) content->SetText(text(kContentText));
    SetRowText(sound, text(kSoundText));
    SetRowText(music, text(kMusicText));
    // Without the global proxy the row is labelled as for English.
    const int saved = globalProxy ? globalProxy->Localization() : GameConsts::LanguageEnglish;
    SetRowText(language, text(LanguageNameText(saved)));
    if (privacyBtn)
        if (auto* label = privacyBtn->sceneObject()->GetComponent<engine::Text>())
            label->SetText(text(kPrivacyText));
}

void SettingWindow::SetPanelVolume() {
    // Without the proxy there are no stored volumes to show, and the toggles keep the state they
    // already have.
    if (!globalProxy) return;
    PauseWindow::ShowVolumes(globalProxy, soundToggle, soundToggleAnime, musicToggle,
                             musicToggleAnime);
}

void SettingWindow::OnSoundToggleChangeValue(bool value) {
    // The third argument selects the channel: false for sound here, true for music in the handler
    // below.
    PauseWindow::SwitchVolume(globalProxy, dataProxy, false, value);
}

void SettingWindow::OnMusicToggleChangeValue(bool value) {
    PauseWindow::SwitchVolume(globalProxy, dataProxy, true, value);
}

void SettingWindow::OnLanguageClick() {
    UIUtils::OnButtonSound();
    if (!dataProxy) return;
    PopWindowParam param;
    // The language window reuses this panel's own title and content texts, resolved in the
    // language in force at the click.
    param.title = dataProxy->GetLocalization(kTitleText);
    param.content = dataProxy->GetLocalization(kContentText);
    param.showCloseBtn = true;
    engine::Handle<engine::Trackable> self(this);
    // The callback is handed to another window and may run after this one has closed or been
    // destroyed, hence the same handle and IsOpen tests as for the listeners.
    param.customCallback = [self, this] {
        if (self.Get() && IsOpen) SetPanelLocalization();
    };
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::Language, param);
}

void SettingWindow::OpenUrl() {
    const ConstantConfigDataVO* constants = globalProxy ? globalProxy->ConstantCfgData() : nullptr;
    // A missing proxy, a missing constants row and an empty address all end here, so OpenURL is
    // never called with an empty string.
    if (!constants || constants->privacyPolicyUrl.empty()) {
        engine::Log::Error("SettingWindow::OpenUrl: no privacy-policy address in ConstantData");
        return;
    }
    engine::Application::OpenURL(constants->privacyPolicyUrl);
}

void SettingWindow::OnDelete() {
    // These pointers are borrowed from the scene and the facade, so they are cleared and not
    // deleted. The null checks in the other methods then turn a late call into a no-op for these
    // controls.
    language = sound = music = nullptr;
    soundToggle = musicToggle = nullptr;
    soundToggleAnime = musicToggleAnime = nullptr;
    privacyBtn = nullptr;
    globalProxy = nullptr;
    dataProxy = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
