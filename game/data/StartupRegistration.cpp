/*
 * Binds text names to C++ classes, so that scene components can be made from the names templates
 * carry, and windows, mediators and commands from their "Game." names. Both registries are filled
 * through static calls, so the function must run before anything is created by name.
 */
#include "game/data/StartupRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "engine/scene/ComponentTypes.h"
#include "game/data/CollectEffectMediator.h"
#include "game/data/CollectEffectWindow.h"
#include "game/data/CommonTipsMediator.h"
#include "game/data/CommonTipsWindow.h"
#include "game/data/DebugWindow.h"
#include "game/data/OpenCollectEffectCommand.h"
#include "game/data/OpenTipsCommand.h"
#include "game/data/QualityClose.h"

namespace game {

void RegisterStartupClasses() {
    using engine::ComponentTypes;
    using engine::FieldSet;
    // The callback fills the component from the template's fields; QualityClose below passes no
    // such reader.
    ComponentTypes::Register<DebugWindow>("DebugWindow", [](DebugWindow& w, const FieldSet& f) {
        f.Read("supportFrameTiming", w.supportFrameTiming);
    });
    ComponentTypes::Register<QualityClose>("QualityClose");

    using engine::ClassRegistry;
    ClassRegistry::Register<UIWindow, CommonTipsWindow>("Game.CommonTipsWindow");
    ClassRegistry::Register<engine::Mediator, CommonTipsMediator>("Game.CommonTipsMediator");
    ClassRegistry::Register<engine::Command, OpenTipsCommand>("Game.OpenTipsCommand");
    ClassRegistry::Register<UIWindow, CollectEffectWindow>("Game.CollectEffectWindow");
    ClassRegistry::Register<engine::Mediator, CollectEffectMediator>("Game.CollectEffectMediator");
    ClassRegistry::Register<engine::Command, OpenCollectEffectCommand>(
        "Game.OpenCollectEffectCommand");
}

}  // namespace game
