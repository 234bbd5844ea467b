#include "game/shop/ShopRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "framework/app/ui/UIWindow.h"
#include "game/shop/GetFloatingBoxRewardCommand.h"
#include "game/shop/LoadFloatingBoxCommand.h"
#include "game/shop/OpenMainGiftWindowCommand.h"
#include "game/shop/OpenPackCommand.h"
#include "game/shop/OpenPackWindow.h"
#include "game/shop/OpenReceiveRewardCommand.h"
#include "game/shop/RaycastHitComponent.h"
#include "game/shop/ReceiveRewardWindow.h"
#include "game/shop/ShopProxy.h"

namespace game {

void RegisterShopClasses() {
    using engine::ClassRegistry;
    ClassRegistry::Register<engine::Proxy, ShopProxy>("Game.ShopProxy");
    ClassRegistry::Register<UIComponent, RaycastHitComponent>("Game.RaycastHitComponent");
    ClassRegistry::Register<engine::Command, OpenPackCommand>("Game.OpenPackCommand");
    ClassRegistry::Register<engine::Command, OpenReceiveRewardCommand>(
        "Game.OpenReceiveRewardCommand");
    ClassRegistry::Register<UIWindow, OpenPackWindow>("Game.OpenPackWindow");
    ClassRegistry::Register<UIWindow, ReceiveRewardWindow>("Game.ReceiveRewardWindow");
    ClassRegistry::Register<engine::Command, OpenMainGiftWindowCommand>(
        "Game.OpenMainGiftWindowCommand");
    ClassRegistry::Register<engine::Command, LoadFloatingBoxCommand>("Game.LoadFloatingBoxCommand");
    ClassRegistry::Register<engine::Command, GetFloatingBoxRewardCommand>(
        "Game.GetFloatingBoxRewardCommand");
}

}  // namespace game
