/*
 * Ties the names used in scenes and by-name creation to the classes behind them. Scene components
 * go into one registry, some with a function that copies their scene fields; windows, mediators
 * and commands go into another, under the base class they are requested as. The names can be found
 * only after this has run, so it belongs ahead of the first scene and window that use them.
 */
#include "game/data/startup/StartupRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "engine/scene/ComponentTypes.h"
#include "game/data/startup/GameEntry.h"
#include "game/data/startup/NotificationTrace.h"
#include "game/data/startup/StartupMediator.h"
#include "game/data/ui/CollectEffectMediator.h"
#include "game/data/ui/CollectEffectWindow.h"
#include "game/data/ui/CommonTipsMediator.h"
#include "game/data/ui/CommonTipsWindow.h"
#include "game/data/ui/CustomToggle.h"
#include "game/data/ui/DebugWindow.h"
#include "game/data/ui/OpenCollectEffectCommand.h"
#include "game/data/ui/OpenMainViewCommand.h"
#include "game/data/ui/OpenTipsCommand.h"
#include "game/data/ui/QualityClose.h"

namespace game {

void RegisterStartupClasses() {
    using engine::ComponentTypes;
    using engine::FieldSet;
    ComponentTypes::Register<DebugWindow>("DebugWindow", [](DebugWindow& w, const FieldSet& f) {
        f.Read("supportFrameTiming", w.supportFrameTiming);
    });
    ComponentTypes::Register<QualityClose>("QualityClose");
    ComponentTypes::Register<GameEntry>("GameEntry", &GameEntry::ReadFields);
    ComponentTypes::Register<CustomToggle>("CustomToggle", [](CustomToggle& t, const FieldSet& f) {
        f.Read("interactable", t.interactable);
        // Starts from the toggle's present state, so a scene without "isOn" leaves it unchanged.
        bool on = t.isOn();
        f.Read("isOn", on);
        // Set without notifying, so that reading a scene doesn't set off the toggle's listeners as
        // if the player had pressed it.
        t.SetIsOnWithoutNotify(on);
        std::string path;
        f.Read("group", path);
        if (!path.empty()) t.groupRef.SetPath(path);
        // The string is reused. Without clearing it, a toggle with a "group" but no
        // "targetGraphic" would take the group's path as its graphic.
        path.clear();
        f.Read("targetGraphic", path);
        if (!path.empty()) t.targetGraphicRef.SetPath(path);
    });
    // The first screen's "ready" closes the start-up window: worth a line in the timeline.
    NotificationTrace::Mark(StartupMediator::SET_CLOUD_OPEN);

    using engine::ClassRegistry;
    // The first template argument is the base type that the creating code has to ask for, the
    // second is the class that gets made.
    ClassRegistry::Register<UIWindow, CommonTipsWindow>("Game.CommonTipsWindow");
    ClassRegistry::Register<engine::Mediator, CommonTipsMediator>("Game.CommonTipsMediator");
    ClassRegistry::Register<engine::Mediator, StartupMediator>("Game.StartupMediator");
    ClassRegistry::Register<engine::Command, OpenMainViewCommand>("Game.OpenMainViewCommand");
    ClassRegistry::Register<engine::Command, OpenTipsCommand>("Game.OpenTipsCommand");
    ClassRegistry::Register<UIWindow, CollectEffectWindow>("Game.CollectEffectWindow");
    ClassRegistry::Register<engine::Mediator, CollectEffectMediator>("Game.CollectEffectMediator");
    ClassRegistry::Register<engine::Command, OpenCollectEffectCommand>(
        "Game.OpenCollectEffectCommand");
}

}  // namespace game
