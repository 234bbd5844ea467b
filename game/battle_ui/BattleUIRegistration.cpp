/*
 * Ties the battle interface's classes to the names by which they are created, and tells the
 * notification trace which battle messages to record. Windows, mediators and interface components
 * go into one registry, each under the base type it is made as. The toggle animation goes into the
 * scene's component types instead, together with a reader that fills it from stored fields. It all
 * happens in one call that keeps no state of its own, and it has to run before something asks for
 * one of these names.
 */
#include "game/battle_ui/BattleUIRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "engine/mvc/Mediator.h"
#include "game/battle_ui/BossHpBarComponent.h"
#include "game/battle_ui/BuffListComponent.h"
#include "game/battle_ui/HUDMediator.h"
#include "game/battle_ui/HUDWindow.h"
#include "game/battle_ui/HostageHpProgressMediator.h"
#include "game/battle_ui/HostageHpProgressWindow.h"
#include "game/battle_ui/IntegralUIComponent.h"
#include "game/battle_ui/JoystickAnchor.h"
#include "game/battle_ui/JoystickMediator.h"
#include "game/battle_ui/JoystickWindow.h"
#include "game/battle_ui/OccupyPointMediator.h"
#include "game/battle_ui/OccupyPointWindow.h"
#include "game/battle_ui/RescueTaskPanelComponent.h"
#include "game/battle_ui/ResucePointerComponent.h"
#include "game/battle_ui/ResureChallengeRewardDesComponent.h"
#include "game/battle_ui/SetOutScreenHintPosComponent.h"
#include "game/battle_ui/TaskUIComponent.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/app/ui/UIWindow.h"
#include "game/battle_ui/BattleResultMediator.h"
#include "game/battle_ui/BattleResultWindow.h"
#include "game/battle_ui/PauseWindow.h"
#include "game/battle_ui/PopToggleAnime.h"
#include "game/battle_ui/ReviveMediator.h"
#include "game/battle_ui/ReviveWindow.h"
#include "game/data/startup/NotificationTrace.h"

namespace game {

void RegisterBattleUIClasses() {
    using engine::ClassRegistry;
    // The first type is the base through which the object is made and the second the class built.
    // The string has to match the requested name exactly, so renaming a class doesn't call for
    // changing it, while changing the string breaks whoever asks by it.
    ClassRegistry::Register<UIWindow, HUDWindow>("Game.HUDWindow");
    ClassRegistry::Register<engine::Mediator, HUDMediator>("Game.HUDMediator");
    // Parts that live inside a window are registered as components, not as windows, so a request
    // has to use that base as well as the name.
    ClassRegistry::Register<UIComponent, BossHpBarComponent>("Game.BossHpBarComponent");
    ClassRegistry::Register<UIComponent, BuffListComponent>("Game.BuffListComponent");
    ClassRegistry::Register<UIComponent, IntegralUIComponent>("Game.IntegralUIComponent");
    ClassRegistry::Register<UIComponent, TaskUIComponent>("Game.TaskUIComponent");
    ClassRegistry::Register<UIComponent, RescueTaskPanelComponent>("Game.RescueTaskPanelComponent");
    ClassRegistry::Register<UIComponent, ResureChallengeRewardDesComponent>(
        "Game.ResureChallengeRewardDesComponent");
    ClassRegistry::Register<UIComponent, SetOutScreenHintPosComponent>(
        "Game.SetOutScreenHintPosComponent");
    ClassRegistry::Register<UIComponent, ResucePointerComponent>("Game.ResucePointerComponent");
    ClassRegistry::Register<UIWindow, JoystickWindow>("Game.JoystickWindow");
    ClassRegistry::Register<engine::Mediator, JoystickMediator>("Game.JoystickMediator");
    ClassRegistry::Register<UIComponent, JoystickAnchor>("Game.JoystickAnchor");
    ClassRegistry::Register<UIWindow, HostageHpProgressWindow>("Game.HostageHpProgressWindow");
    ClassRegistry::Register<engine::Mediator, HostageHpProgressMediator>(
        "Game.HostageHpProgressMediator");
    ClassRegistry::Register<UIWindow, OccupyPointWindow>("Game.OccupyPointWindow");
    ClassRegistry::Register<engine::Mediator, OccupyPointMediator>("Game.OccupyPointMediator");
    // What the HUD asks of the level director shows in the notification trace.
    NotificationTrace::Mark("SPECIAL_SKILL");
    NotificationTrace::Mark("BATTLE_RESULT_REQUEST");
    using engine::FieldSet;
    // The reader runs on a component that already exists and fills it field by field. Numbers and
    // colours are read straight into it, while the two object references go through a path string.
    engine::ComponentTypes::Register<PopToggleAnime>(
        "PopToggleAnime", [](PopToggleAnime& a, const FieldSet& f) {
            std::string path;
            f.Read("knob", path);
            // An empty path means no reference was given, so the knob is left as the component had
            // it.
            if (!path.empty()) a.knob.SetPath(path);
            f.Read("off", a.off);
            f.Read("on", a.on);
            f.Read("distancePerSecond", a.distancePerSecond);
            // The string is reused for the label. Clearing it keeps the knob's path from becoming
            // the label's should the read leave the string untouched.
            path.clear();
            f.Read("label", path);
            if (!path.empty()) a.label.SetPath(path);
            f.Read("onColor", a.onColor);
            f.Read("offColor", a.offColor);
        });
    // The revive's outcomes and the end of the pause button are worth a line in the timeline.
    NotificationTrace::Mark("REVIVE_PLYAER");
    NotificationTrace::Mark("DESTROY_PLAYER");
    NotificationTrace::Mark("SET_PURSEBUTTON_ACTIVE");
    // So are a craze's start and end, which the HUD shows.
    NotificationTrace::Mark("ZOMBIE_CRAZY_START");
    NotificationTrace::Mark("ZOMBIE_CRAZY_END");
    ClassRegistry::Register<UIWindow, PauseWindow>("Game.PauseWindow");
    ClassRegistry::Register<UIWindow, ReviveWindow>("Game.ReviveWindow");
    ClassRegistry::Register<engine::Mediator, ReviveMediator>("Game.ReviveMediator");
    ClassRegistry::Register<UIWindow, BattleResultWindow>("Game.BattleResultWindow");
    // The same string as the mediator's own NAME constant; the two have to change together.
    ClassRegistry::Register<engine::Mediator, BattleResultMediator>("Game.BattleResultMediator");
}

}  // namespace game
