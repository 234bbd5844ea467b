#pragma once

namespace game {

// Classes of the shop room made by name: proxies and commands.
void RegisterShopClasses();

}  // namespace game
