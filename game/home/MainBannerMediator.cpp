/*
 * Passes profile and effect notifications on to the top banner, choosing one window method per
 * name. OnRegister has to find the window first; while there is none, or while it is not open,
 * notifications are dropped and not stored for later.
 */
#include "game/home/MainBannerMediator.h"

#include "game/home/MainBannerWindow.h"

namespace game {

MainBannerMediator::MainBannerMediator(const std::any& view) : Mediator(NAME, view) {}

void MainBannerMediator::OnRegister() {
    // any_cast matches the exact type, so the view must be stored as a UIWindow*; a pointer stored
    // under the derived type would leave window null.
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<MainBannerWindow*>(*w);
}

std::vector<std::string> MainBannerMediator::ListNotificationInterests() const {
    return {"UPDATE_GOLD",  "UPDATE_DIAMOND",  "UPDATE_DIAMOND_RAW",   "UPDATE_STAMINA",
            "UPDATE_LEVEL", "UPDATE_LEVEL_UI", "REFRESH_TALENT_REDPOT"};
}

void MainBannerMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    const std::string& name = n.Name();
    if (name == "UPDATE_GOLD") {
        window->UpdateGold();
    } else if (name == "UPDATE_DIAMOND") {
        // The count-up needs the before and after figures, so a notification without a transcript
        // changes nothing.
        if (const auto* data = n.BodyAs<PlayerDataTranscript>()) window->UpdateDiamond(*data);
    } else if (name == "UPDATE_DIAMOND_RAW") {
        window->UpDataDiamond_Raw();
    } else if (name == "UPDATE_STAMINA") {
        window->RefreshStamina();
    } else if (name == "UPDATE_LEVEL") {
        window->UpdateExp();
    } else if (name == "UPDATE_LEVEL_UI") {
        if (const auto* data = n.BodyAs<PlayerDataTranscript>())
            window->UpdateExp(static_cast<float>(data->exp), data->level,
                              static_cast<float>(data->beforeLevel));
        // Runs even when the body held no transcript, since the dot is worked out from the profile
        // and not from the notification.
        window->RefreshTalentRedpot();
    } else if (name == "REFRESH_TALENT_REDPOT") {
        window->RefreshTalentRedpot();
    }
}

}  // namespace game
