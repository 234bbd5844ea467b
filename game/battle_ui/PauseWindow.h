#pragma once

#include "game/data/ui/PopWindow.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace game {

class DataTableProxy;
class GlobalDataProxy;
class PopToggleAnime;

// The pause pop-up: freezes the level while open and switches sound effects and music. Its
// title and its continue and quit buttons come from the HUD's PopWindowParam.
class PauseWindow : public PopWindow {
public:
    static constexpr int ToggleOnSound = 6002;

    engine::Transform* sound = nullptr;  // "Sound"
    engine::Transform* music = nullptr;  // "Music"
    engine::Toggle* soundToggle = nullptr;
    engine::Toggle* musicToggle = nullptr;
    PopToggleAnime* soundToggleAnime = nullptr;
    PopToggleAnime* musicToggleAnime = nullptr;
    GlobalDataProxy* proxy = nullptr;
    DataTableProxy* dataProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitPanel();
    void SetPanelLocalization();
    void SetPanelVolume();
    void OnSoundToggleChangeValue(bool value);
    void OnMusicToggleChangeValue(bool value);

    // The switch rule the settings pop-up shares: off sets the volume 0; on sets it 1, then
    // plays the toggle sound, so the click is heard. The setters save at once.
    static void SwitchVolume(GlobalDataProxy* proxy, DataTableProxy* dataProxy, bool music,
                             bool value);
    // Both toggles and their knobs show the saved volumes.
    static void ShowVolumes(GlobalDataProxy* proxy, engine::Toggle* sound,
                            PopToggleAnime* soundAnime, engine::Toggle* music,
                            PopToggleAnime* musicAnime);
};

}  // namespace game
