/*
 * Routes application notifications to the stand-by page. On registration the page is taken from
 * the view component, and each notification name in the interest list then becomes a call on that
 * page. A message that arrives while there is no page, or while the page is not open, is dropped
 * and not replayed later.
 */
#include "game/home/StandByMediator.h"

#include "game/data/tables/FuncUnlock.h"
#include "game/home/StandByWindow.h"

namespace game {

StandByMediator::StandByMediator(const std::any& view) : Mediator(NAME, view) {}

void StandByMediator::OnRegister() {
    // The any must hold exactly a UIWindow*: any_cast does not convert a stored derived pointer,
    // so passing a StandByWindow* as such would leave window null.
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<StandByWindow*>(*w);
}

std::vector<std::string> StandByMediator::ListNotificationInterests() const {
    return {"ON_BAGWINDOW_CLOSE",     "REFRESH_UI_LANGUAGE", "FUNC_UNLOCK",
            "SIGNIN_CLOSEWINDOW",     REFRESH_GIFTUI,        "ON_TALENT_WINDOW_OPEN",
            "ON_TALENT_WINDOW_CLOSE", "SCENE_PRELOAD_OVER",  "SHOW_WEAPON",
            REFRESH_SIGNINREWARD};
}

void StandByMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    const std::string& name = n.Name();
    if (name == "ON_BAGWINDOW_CLOSE") {
        window->RefreshBagBtn();
    } else if (name == "REFRESH_UI_LANGUAGE") {
        window->RefreshUILanguage();
    } else if (name == "FUNC_UNLOCK") {
        // A null body pointer skips the call, so the page is never handed a made-up key.
        if (const auto* key = n.BodyAs<FuncUnlock>()) window->UnlockFuncAnime(*key);
    } else if (name == "SIGNIN_CLOSEWINDOW") {
        window->RefreshSignInRedpot();
    } else if (name == REFRESH_GIFTUI) {
        window->InitShowGift();
    } else if (name == "ON_TALENT_WINDOW_OPEN") {
        window->ShowModelRoot(false);
    } else if (name == "ON_TALENT_WINDOW_CLOSE") {
        window->ShowModelRoot(true);
    } else if (name == "SCENE_PRELOAD_OVER") {
        if (const auto* scene = n.BodyAs<std::string>()) window->LoadScenePlayer(*scene);
    } else if (name == "SHOW_WEAPON") {
        if (const auto* on = n.BodyAs<bool>()) window->ShowPlayerWeapon(*on);
    } else if (name == REFRESH_SIGNINREWARD) {
        window->RefreshSignInRewardBtn();
    }
}

}  // namespace game
