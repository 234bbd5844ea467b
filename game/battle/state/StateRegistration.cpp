/*
 * Binds class-name strings to factories for the level's proxies and the hostage component, and
 * teaches the notification trace to print dialogue types. A name has to be registered here before
 * it can be created through the registry.
 */
#include "game/battle/state/StateRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/CrystalProxy.h"
#include "game/battle/state/HostageComponent.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/PlotDialogType.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/startup/NotificationTrace.h"

namespace game {

void RegisterStateClasses() {
    using engine::ClassRegistry;
    ClassRegistry::Register<engine::Proxy, SceneProxy>("Game.SceneProxy");
    // Made with the player's uid.
    ClassRegistry::RegisterFactory<engine::Proxy>(
        "Game.BattleProxy", [](const std::any& arg) -> std::unique_ptr<engine::Proxy> {
            // The pointer form of any_cast gives null instead of throwing, so an argument of
            // another type, a plain char pointer included, yields an empty uid.
            const auto* uid = std::any_cast<std::string>(&arg);
            return std::make_unique<BattleProxy>(uid ? *uid : std::string());
        });
    ClassRegistry::Register<engine::Proxy, OccupyProxy>("Game.OccupyProxy");
    ClassRegistry::Register<engine::Proxy, CrystalProxy>("Game.CrystalProxy");
    ClassRegistry::Register<engine::Proxy, TaskProxy>("Game.TaskProxy");
    ClassRegistry::Register<IComponent, HostageComponent>("Game.HostageComponent");
    // The story's "PLOT_COMPLETE" names when the dialogue played.
    NotificationTrace::PrintBodyAs<PlotDialogType>([](const PlotDialogType& type) {
        static constexpr const char* names[] = {"Start", "InGame", "End", "Guide"};
        const int i = static_cast<int>(type);
        // The range check keeps the array access in bounds: 2 prints End, while 7 prints as the
        // number 7.
        return i >= 0 && i < 4 ? std::string(names[i]) : std::to_string(i);
    });
}

}  // namespace game
