#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "framework/app/entry/NotifierBehaviour.h"

namespace game {

// Animation events of animated objects (loading clouds, chests, story pictures, the hero on the
// stand-by page) turned into notifications and sounds.
class AnimatorEventReceiver : public NotifierBehaviour, public engine::AnimationEventReceiver {
public:
    static constexpr const char* ON_CLOUD_OPEN = "ON_CLOUD_OPEN";
    static constexpr const char* ON_CLOUD_CLOSE = "ON_CLOUD_CLOSE";
    static constexpr const char* SHOWPLOTDIALOG = "SHOWPLOTDIALOG";
    static constexpr const char* SHOWPLOTSTORYCOMPLETE = "SHOWPLOTSTORYCOMPLETE";
    static constexpr const char* SHOW_WEAPON = "SHOW_WEAPON";
    static constexpr int ChestDropSound = 5001;
    static constexpr int ChestOpenSound = 5002;

    AnimatorEventReceiver();

    void OnCloudOpen();
    void OnCloudClose();
    void OnChestDropDown();
    void OnChestOpen();
    void OnShowPlotComplete();
    void OnPlotStoryllustrationComplete();
    void ShowWeapon();
    void HideWeapon();

private:
    void PlaySound(int soundId);
};

}  // namespace game
