/*
 * Links the gift window to the shop and to the queue of automatic gifts. A purchase notice goes to
 * the window's OnShopBuyEffect, which sends the close notice that comes back here to close the
 * window and open the next gift.
 */
#include "game/shop/MainGiftMediator.h"

#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/shop/MainGiftWindow.h"
#include "game/shop/OpenMainGiftWindowCommand.h"
#include "game/shop/ShopProxy.h"

namespace game {

MainGiftMediator::MainGiftMediator(const std::any& view) : Mediator(NAME, view) {}

void MainGiftMediator::OnRegister() {
    // The cast matches only a view stored as UIWindow*; a pointer stored under its derived type
    // would leave `window` null, and both notices would then be ignored.
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<MainGiftWindow*>(*w);
}

std::vector<std::string> MainGiftMediator::ListNotificationInterests() const {
    return {CLOSEMAINGIFTWINDOW, ShopProxy::SHOP_BUY_GIFT};
}

void MainGiftMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    if (n.Name() == ShopProxy::SHOP_BUY_GIFT) {
        if (const auto* items = n.BodyAs<std::vector<ItemData>>()) window->OnShopBuyEffect(*items);
        return;
    }
    // Closing removes this mediator: nothing of it is read after the close.
    UIWindow* closing = window;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(closing);
    auto& facade = engine::Facade::Instance();
    auto* global = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    if (!global || global->m_AutoShowWindow.empty() ||
        !global->IsFuncUnlock(FuncUnlock::AutoShowGift))
        return;
    // The key is copied out first, because removing the entry ends the life of what begin() points
    // to.
    const int next = global->m_AutoShowWindow.begin()->first;
    facade.SendNotification(OpenMainGiftWindowCommand::NAME, next);
    global->m_AutoShowWindow.Remove(next);
}

}  // namespace game
