/*
 * Turns named animation events into notifications or sound effects. The constructor binds each
 * event name to a member function, and those functions either notify the rest of the game or go
 * through PlaySound.
 */
#include "game/battle/loading/AnimatorEventReceiver.h"

#include "game/data/tables/DataTableProxy.h"

namespace game {

AnimatorEventReceiver::AnimatorEventReceiver() {
    using Method = void (AnimatorEventReceiver::*)();
    // The strings are the event names the handlers are stored under, so a renamed event needs its
    // entry here changed too.
    const std::pair<const char*, Method> methods[] = {
        {"OnCloudOpen", &AnimatorEventReceiver::OnCloudOpen},
        {"OnCloudClose", &AnimatorEventReceiver::OnCloudClose},
        {"OnChestDropDown", &AnimatorEventReceiver::OnChestDropDown},
        {"OnChestOpen", &AnimatorEventReceiver::OnChestOpen},
        {"OnShowPlotComplete", &AnimatorEventReceiver::OnShowPlotComplete},
        {"OnPlotStoryllustrationComplete", &AnimatorEventReceiver::OnPlotStoryllustrationComplete},
        {"ShowWeapon", &AnimatorEventReceiver::ShowWeapon},
        {"HideWeapon", &AnimatorEventReceiver::HideWeapon},
    };
    // Named pair members, not a structured binding: clang before 16 cannot capture those.
    for (const auto& entry : methods) {
        // Copied out of the table because the handler outlives this local array; the handler also
        // holds a plain this pointer.
        const auto method = entry.second;
        SetAnimationEventHandler(
            entry.first, [this, method](const engine::AnimationEvent&) { (this->*method)(); });
    }
}

void AnimatorEventReceiver::OnCloudOpen() {
    SendNotification(ON_CLOUD_OPEN);
}

void AnimatorEventReceiver::OnCloudClose() {
    SendNotification(ON_CLOUD_CLOSE);
}

void AnimatorEventReceiver::OnChestDropDown() {
    PlaySound(ChestDropSound);
}

void AnimatorEventReceiver::OnChestOpen() {
    PlaySound(ChestOpenSound);
}

void AnimatorEventReceiver::OnShowPlotComplete() {
    SendNotification(SHOWPLOTDIALOG);
}

void AnimatorEventReceiver::OnPlotStoryllustrationComplete() {
    SendNotification(SHOWPLOTSTORYCOMPLETE);
}

// Showing and hiding share one notification; the bool body tells them apart, true here and false
// in HideWeapon.
void AnimatorEventReceiver::ShowWeapon() {
    SendNotification(SHOW_WEAPON, true);
}

void AnimatorEventReceiver::HideWeapon() {
    SendNotification(SHOW_WEAPON, false);
}

// Sounds are played by id through the data tables, so 5001 from OnChestDropDown goes out as SFX;
// without DataTableProxy the call does nothing.
void AnimatorEventReceiver::PlaySound(int soundId) {
    if (auto* tables = Facade().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME))
        tables->Play(soundId, AudioSourceType::SFX);
}

}  // namespace game
