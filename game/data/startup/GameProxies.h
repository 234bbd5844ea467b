#pragma once

#include "game/data/tables/DataTableProxy.h"

#include <string>
#include <vector>

namespace game {

// The thirteen proxies the game registers once its tables have loaded, in their fixed order.
// Those of the rooms above this one are made by class name; a class not yet registered is
// logged and skipped, and start-up goes on.
class GameProxies {
public:
    // Registered names, in registration order.
    static const std::vector<std::string>& Names();
    static void RegisterAll(std::vector<TableText> tables);
    // The twelve after "DataTableProxy", which must be registered already.
    static void RegisterGameProxies();
    // One proxy made by full class name ("Game.ShopProxy") and registered; false when unknown.
    static bool RegisterByClass(const std::string& fullClassName, const std::any& arg = {});
    // Registers and traces ("proxy NAME").
    static void Register(std::unique_ptr<engine::Proxy> proxy);
};

}  // namespace game
