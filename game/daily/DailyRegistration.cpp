#include "game/daily/DailyRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/daily/GuidanceManager.h"
#include "game/daily/GuideProxy.h"
#include "game/daily/NextChestHintComponent.h"
#include "game/daily/NextRewardHintWindows.h"
#include "game/daily/NextSignInRewardComponent.h"
#include "game/daily/PlotProxy.h"
#include "game/daily/SignInWindow.h"
#include "game/daily/UpdateSignInDataCommand.h"
#include "game/data/startup/NotificationTrace.h"
#include "game/data/startup/StartupServices.h"

namespace game {

void RegisterDailyClasses() {
    using engine::ClassRegistry;
    ClassRegistry::Register<engine::Proxy, GuideProxy>("Game.GuideProxy");
    ClassRegistry::Register<engine::Proxy, PlotProxy>("Game.PlotProxy");
    ClassRegistry::Register<engine::Command, UpdateSignInDataCommand>(
        "Game.UpdateSignInDataCommand");
    ClassRegistry::Register<UIComponent, NextChestHintComponent>("Game.NextChestHintComponent");
    ClassRegistry::Register<UIComponent, NextSignInRewardComponent>(
        "Game.NextSignInRewardComponent");
    ClassRegistry::Register<UIWindow, SignInWindow>("Game.SignInWindow");
    ClassRegistry::Register<UIComponent, SignInRewardItem>("Game.SignInRewardItem");
    ClassRegistry::Register<UIComponent, PlatformImgComponent>("Game.PlatformImgComponent");
    ClassRegistry::Register<UIWindow, MainPanelNextSignInRewardWindow>(
        "Game.MainPanelNextSignInRewardWindow");
    ClassRegistry::Register<UIWindow, MainPanelTreasureBoxHintWindow>(
        "Game.MainPanelTreasureBoxHintWindow");
    NotificationTrace::Mark("REFRESH_SIGNINREWARD");
    NotificationTrace::Mark("SIGNIN_CLOSEWINDOW");
    StartupServices::InitializeGuidance() = [] { GuidanceManager::Initialize(); };
}

}  // namespace game
