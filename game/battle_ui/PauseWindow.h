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
};

}  // namespace game
