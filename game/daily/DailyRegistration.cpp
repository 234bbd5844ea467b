#include "game/daily/DailyRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/daily/BagItem.h"
#include "game/daily/BagMediator.h"
#include "game/daily/BagWindow.h"
#include "game/daily/ChallengeItem.h"
#include "game/daily/ChallengeWindow.h"
#include "game/daily/GuidanceManager.h"
#include "game/daily/GuideProxy.h"
#include "game/daily/NextChestHintComponent.h"
#include "game/daily/NextSignInRewardComponent.h"
#include "game/daily/PlotProxy.h"
#include "game/daily/StaminaWindow.h"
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
    ClassRegistry::Register<UIWindow, BagWindow>("Game.BagWindow");
    ClassRegistry::Register<engine::Mediator, BagMediator>("Game.BagMediator");
    ClassRegistry::Register<UIComponent, BagItem>("Game.BagItem");
    ClassRegistry::Register<UIWindow, ChallengeWindow>("Game.ChallengeWindow");
    ClassRegistry::Register<UIComponent, ChallengeItem>("Game.ChallengeItem");
    ClassRegistry::Register<UIWindow, StaminaWindow>("Game.StaminaWindow");
    NotificationTrace::Mark(BagWindow::ON_BAGWINDOW_CLOSE);
    NotificationTrace::Mark(ChallengeItem::REFRESH_CHALLENGE_REDPOT);
    StartupServices::InitializeGuidance() = [] { GuidanceManager::Initialize(); };
}

}  // namespace game
