/*
 * Turns notifications into calls on the docker window: refreshed dots, new captions, unlock
 * animations and tab switches. Jumps carry their target in the body, a bool or a ShopType, and do
 * nothing when the body has another type. OnRegister supplies the window, and whatever arrives
 * while it is missing or not open is dropped.
 */
#include "game/home/MainDockerMediator.h"

#include "game/data/tables/FuncUnlock.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/home/MainDockerWindow.h"

namespace game {

MainDockerMediator::MainDockerMediator(const std::any& view) : Mediator(NAME, view) {}

void MainDockerMediator::OnRegister() {
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<MainDockerWindow*>(*w);
}

std::vector<std::string> MainDockerMediator::ListNotificationInterests() const {
    // Every name handled below has to be listed here too, or it is never delivered. Names are
    // compared as exact strings, so the spelling must match the sender's, RRFRESH_WEAPON_REDPOT
    // included.
    return {"UPDATE_GOLD",
            "UPDATE_ITEM",
            "RRFRESH_WEAPON_REDPOT",
            "REFRESH_CHALLENGE_REDPOT",
            "REFRESH_DAILYTASK_REDPOT",
            "ONDAILYTASKWINDOW_CLOSE",
            "REFRESH_UI_LANGUAGE",
            "FUNC_UNLOCK",
            OPENWEAPONWINDOW,
            OPENCHALLENGEWINDOW,
            OPENSTANDBYWINDOW,
            QUICKJUMP_RESPONSETODOCKER};
}

void MainDockerMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    const std::string& name = n.Name();
    // Null unless the body is a bool. The refresh branches ignore it; the three tab jumps need it,
    // because it says whether to switch the tab on or off.
    const bool* flag = n.BodyAs<bool>();
    if (name == "UPDATE_GOLD" || name == "UPDATE_ITEM" || name == "RRFRESH_WEAPON_REDPOT") {
        window->RefreshWeaponRedpot();
    } else if (name == "REFRESH_CHALLENGE_REDPOT") {
        window->RefreshChallengeRedpot();
    } else if (name == "REFRESH_DAILYTASK_REDPOT" || name == "ONDAILYTASKWINDOW_CLOSE") {
        window->ReFreshDailyTaskRedpot();
    } else if (name == "REFRESH_UI_LANGUAGE") {
        window->RefreshUILanguage();
    } else if (name == "FUNC_UNLOCK") {
        if (const auto* key = n.BodyAs<FuncUnlock>()) {
            // Has to come before RefreshRedpot, because the unlock ends by switching the tab's dot
            // off and the refresh then sets it by its rule.
            window->UnlockFuncAnime(*key);
            // The unlocked tab's dot follows its rule from now on.
            window->RefreshRedpot();
        }
    } else if (name == OPENWEAPONWINDOW) {
        if (flag) window->OpenWeaponWindow(*flag);
    } else if (name == OPENCHALLENGEWINDOW) {
        if (flag) window->OpenChallengeWindow(*flag);
    } else if (name == OPENSTANDBYWINDOW) {
        if (flag) window->OpenStandByWindow(*flag);
    } else if (name == QUICKJUMP_RESPONSETODOCKER) {
        if (const auto* type = n.BodyAs<ShopType>()) window->QuickToShop(*type);
    }
}

}  // namespace game
