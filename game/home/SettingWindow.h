#pragma once

#include "game/data/ui/PopWindow.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class DataTableProxy;
class GlobalDataProxy;
class PopToggleAnime;

// The settings pop-up of the home screen: sound and music switches, the language with a way
// to change it, and the privacy-policy page.
class SettingWindow : public PopWindow {
public:
    engine::Transform* language = nullptr;  // "Language"
    engine::Transform* sound = nullptr;     // "Sound"
    engine::Transform* music = nullptr;     // "Music"
    engine::Toggle* soundToggle = nullptr;
    engine::Toggle* musicToggle = nullptr;
    PopToggleAnime* soundToggleAnime = nullptr;
    PopToggleAnime* musicToggleAnime = nullptr;
    GlobalDataProxy* globalProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    engine::Button* privacyBtn = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitPanel();
    void SetPanelLocalization();
    void SetPanelVolume();
    void OnSoundToggleChangeValue(bool value);
    void OnMusicToggleChangeValue(bool value);
    void OnLanguageClick();
    void OpenUrl();

    // The name text of a language: 30012 for the Chinese ones, 30013 otherwise.
    static int LanguageNameText(int language);
};

}  // namespace game
