/*
 * Registers the shop's proxy, commands, windows, mediators and interface components with the class
 * registry under string names. Each call pairs a base type with a concrete class, and the base
 * tells which kind of object the name stands for. The names are plain literals that the compiler
 * cannot check against their users, so a misspelt one builds without complaint. The function has
 * to run before anything asks the registry for one of these names.
 */
#include "game/shop/ShopRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "framework/app/ui/UIWindow.h"
#include "game/shop/BuyVipMediator.h"
#include "game/shop/BuyVipWindow.h"
#include "game/shop/FloatingBoxMediator.h"
#include "game/shop/FloatingBoxModelComponent.h"
#include "game/shop/FloatingBoxWindow.h"
#include "game/shop/GetFloatingBoxRewardCommand.h"
#include "game/shop/LoadFloatingBoxCommand.h"
#include "game/shop/MainGiftMediator.h"
#include "game/shop/MainGiftWindow.h"
#include "game/shop/OpenMainGiftWindowCommand.h"
#include "game/shop/OpenPackCommand.h"
#include "game/shop/OpenPackWindow.h"
#include "game/shop/OpenReceiveRewardCommand.h"
#include "game/shop/RaycastHitComponent.h"
#include "game/shop/ReceiveRewardWindow.h"
#include "game/shop/ShopCommonItem.h"
#include "game/shop/ShopCommonItemWindow.h"
#include "game/shop/ShopMediator.h"
#include "game/shop/ShopPackageItemWindow.h"
#include "game/shop/ShopProxy.h"
#include "game/shop/ShopSpecialPackageItem.h"
#include "game/shop/ShopTreasureChestItem.h"
#include "game/shop/ShopVideoPackageItem.h"
#include "game/shop/ShopVipItem.h"
#include "game/shop/ShopWindow.h"

namespace game {

// One call per class, with no branches and no state here; a new shop class that is made by name
// needs its own entry, with the base type through which it is used.
void RegisterShopClasses() {
    using engine::ClassRegistry;
    // The same text as ShopProxy::NAME, which the proxy passes to its base constructor; it is
    // written out again here, so a change to one has to be made to the other.
    ClassRegistry::Register<engine::Proxy, ShopProxy>("Game.ShopProxy");
    ClassRegistry::Register<UIComponent, RaycastHitComponent>("Game.RaycastHitComponent");
    ClassRegistry::Register<engine::Command, OpenPackCommand>("Game.OpenPackCommand");
    ClassRegistry::Register<engine::Command, OpenReceiveRewardCommand>(
        "Game.OpenReceiveRewardCommand");
    ClassRegistry::Register<UIWindow, OpenPackWindow>("Game.OpenPackWindow");
    ClassRegistry::Register<UIWindow, ReceiveRewardWindow>("Game.ReceiveRewardWindow");
    // The key has the Game. prefix, while ShopSpecialPackageItem sends its notification as plain
    // OpenMainGiftWindowCommand; the two strings are not the same name.
    ClassRegistry::Register<engine::Command, OpenMainGiftWindowCommand>(
        "Game.OpenMainGiftWindowCommand");
    ClassRegistry::Register<engine::Command, LoadFloatingBoxCommand>("Game.LoadFloatingBoxCommand");
    ClassRegistry::Register<engine::Command, GetFloatingBoxRewardCommand>(
        "Game.GetFloatingBoxRewardCommand");
    ClassRegistry::Register<UIWindow, ShopWindow>("Game.ShopWindow");
    ClassRegistry::Register<engine::Mediator, ShopMediator>("Game.ShopMediator");
    ClassRegistry::Register<UIWindow, ShopCommonItemWindow>("Game.ShopCommonItemWindow");
    ClassRegistry::Register<UIWindow, ShopPackageItemWindow>("Game.ShopPackageItemWindow");
    ClassRegistry::Register<UIComponent, ShopCommonItem>("Game.ShopCommonItem");
    // This cell and the next two derive from ShopCellBase, yet are registered as UIComponent, the
    // base whose OnCreate they call first.
    ClassRegistry::Register<UIComponent, ShopVideoPackageItem>("Game.ShopVideoPackageItem");
    ClassRegistry::Register<UIComponent, ShopTreasureChestItem>("Game.ShopTreasureChestItem");
    ClassRegistry::Register<UIComponent, ShopSpecialPackageItem>("Game.ShopSpecialPackageItem");
    ClassRegistry::Register<UIComponent, ShopVipItem>("Game.ShopVipItem");
    ClassRegistry::Register<UIWindow, BuyVipWindow>("Game.BuyVipWindow");
    ClassRegistry::Register<engine::Mediator, BuyVipMediator>("Game.BuyVipMediator");
    ClassRegistry::Register<UIWindow, MainGiftWindow>("Game.MainGiftWindow");
    ClassRegistry::Register<engine::Mediator, MainGiftMediator>("Game.MainGiftMediator");
    ClassRegistry::Register<UIWindow, FloatingBoxWindow>("Game.FloatingBoxWindow");
    ClassRegistry::Register<engine::Mediator, FloatingBoxMediator>("Game.FloatingBoxMediator");
    ClassRegistry::Register<UIComponent, FloatingBoxModelComponent>(
        "Game.FloatingBoxModelComponent");
}

}  // namespace game
