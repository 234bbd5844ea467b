/*
 * Registers the daily features' classes under string keys, gives the guidance mask controllers
 * their field reader, sets up notification tracing and stores the guidance start-up hook. Each
 * ClassRegistry call pairs a base type with a concrete class, so the class can be asked for by
 * name through that base. The calls pass types and keys, not instances. A class added to these
 * features needs its own line here before it can be found by name.
 */
#include "game/daily/DailyRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "engine/mvc/Mediator.h"
#include "engine/scene/ComponentTypes.h"
#include "game/daily/BagItem.h"
#include "game/daily/BagMediator.h"
#include "game/daily/BagWindow.h"
#include "game/daily/ChallengeItem.h"
#include "game/daily/ChallengeWindow.h"
#include "game/daily/CircleGuidanceController.h"
#include "game/daily/CommonEffectTaskParam.h"
#include "game/daily/DailyTaskMediator.h"
#include "game/daily/DailyTaskWindow.h"
#include "game/daily/GuidanceManager.h"
#include "game/daily/GuidanceWindow.h"
#include "game/daily/GuideProxy.h"
#include "game/daily/GuideTasks.h"
#include "game/daily/NextChestHintComponent.h"
#include "game/daily/NextRewardHintWindows.h"
#include "game/daily/NextSignInRewardComponent.h"
#include "game/daily/PlotMediator.h"
#include "game/daily/PlotProxy.h"
#include "game/daily/PlotStoryTitleWindow.h"
#include "game/daily/PlotStoryllustrationMediator.h"
#include "game/daily/PlotStoryllustrationWindow.h"
#include "game/daily/PlotWindow.h"
#include "game/daily/RectGuidanceController.h"
#include "game/daily/SignInWindow.h"
#include "game/daily/StaminaWindow.h"
#include "game/daily/TaskItem.h"
#include "game/daily/TaskRewardItem.h"
#include "game/daily/UpdateSignInDataCommand.h"
#include "game/data/startup/NotificationTrace.h"
#include "game/data/startup/StartupServices.h"

#include <fmt/format.h>

namespace game {

void RegisterDailyClasses() {
    using engine::ClassRegistry;
    // The first template argument is the base the class is registered under and the second is the
    // class itself. Proxies, windows, mediators, commands and components each use their own base,
    // so a new entry must pick the one that matches its kind.
    ClassRegistry::Register<engine::Proxy, GuideProxy>("Game.GuideProxy");
    ClassRegistry::Register<engine::Proxy, PlotProxy>("Game.PlotProxy");
    ClassRegistry::Register<UIWindow, PlotWindow>("Game.PlotWindow");
    ClassRegistry::Register<UIWindow, PlotStoryTitleWindow>("Game.PlotStoryTitleWindow");
    ClassRegistry::Register<UIWindow, PlotStoryllustrationWindow>(
        "Game.PlotStoryllustrationWindow");
    // The key is the mediator's own constant, so changing NAME changes the registration with it.
    // Entries with a literal key have to be edited by hand.
    ClassRegistry::Register<engine::Mediator, PlotMediator>(PlotMediator::NAME);
    ClassRegistry::Register<engine::Mediator, PlotStoryllustrationMediator>(
        PlotStoryllustrationMediator::NAME);
    ClassRegistry::Register<UIWindow, GuidanceWindow>("Game.GuidanceWindow");
    // The guidance mask's holes: the overlay canvas is a path from the mask image.
    auto readCanvas = [](GuidanceController& c, const engine::FieldSet& f) {
        std::string path;
        f.Read("canvas", path);
        // An empty path leaves the controller's canvas reference as it was. A path that is set
        // gets resolved later, from the controller's own transform, in OverlayCanvas.
        if (!path.empty()) c.canvas.SetPath(path);
        // The circular controller passes this value to SmoothDamp as its smoothing time, so a
        // larger number makes the hole close more slowly.
        f.Read("_shrinkTime", c._shrinkTime);
    };
    // One reader serves both controllers because it takes the shared base, GuidanceController. A
    // field that belongs to one shape would need a reader of its own.
    engine::ComponentTypes::Register<CircleGuidanceController>("CircleGuidanceController",
                                                               readCanvas);
    engine::ComponentTypes::Register<RectGuidanceController>("RectGuidanceController", readCanvas);
    RegisterGuideTasks();
    NotificationTrace::Mark(PlotWindow::PLOT_COMPLETE);
    NotificationTrace::Mark("QUICKJUMP");
    NotificationTrace::Mark(PlotMediator::CLOSEPLOTWINDOW);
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
    ClassRegistry::Register<UIWindow, SignInWindow>("Game.SignInWindow");
    // SignInRewardItem and PlatformImgComponent have no include named after them; their
    // declarations arrive through the other headers above.
    ClassRegistry::Register<UIComponent, SignInRewardItem>("Game.SignInRewardItem");
    ClassRegistry::Register<UIComponent, PlatformImgComponent>("Game.PlatformImgComponent");
    ClassRegistry::Register<UIWindow, MainPanelNextSignInRewardWindow>(
        "Game.MainPanelNextSignInRewardWindow");
    ClassRegistry::Register<UIWindow, MainPanelTreasureBoxHintWindow>(
        "Game.MainPanelTreasureBoxHintWindow");
    ClassRegistry::Register<UIWindow, DailyTaskWindow>("Game.DailyTaskWindow");
    ClassRegistry::Register<engine::Mediator, DailyTaskMediator>(DailyTaskMediator::NAME);
    ClassRegistry::Register<UIComponent, TaskItem>("Game.TaskItem");
    ClassRegistry::Register<UIComponent, TaskRewardItem>("Game.TaskRewardItem");
    // Names given as literals do not follow a change to a constant elsewhere, so they must be kept
    // equal to what the senders use.
    NotificationTrace::Mark("REFRESH_SIGNINREWARD");
    NotificationTrace::Mark("SIGNIN_CLOSEWINDOW");
    NotificationTrace::Mark(DailyTaskMediator::UPDATEDAILYTASKPOINT);
    NotificationTrace::Mark("DAILYTASKCURRVALUECHANGE");
    NotificationTrace::Mark(DailyTaskWindow::ONDAILYTASKWINDOW_CLOSE);
    // The second number is the gain, not the new total: a score of 7.5 with 2.5 added prints as
    // "7.5+2.5".
    NotificationTrace::PrintBodyAs<CommonEffectTaskParam>([](const CommonEffectTaskParam& p) {
        return fmt::format("{}+{}", p.oriValue, p.increaseValue);
    });
    // This stores a function and does not run it. Instance() is called inside the lambda, so the
    // registration itself does not touch the GuidanceManager.
    StartupServices::InitializeGuidance() = [] { GuidanceManager::Instance()->Initialize(); };
}

}  // namespace game
