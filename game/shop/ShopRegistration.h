#pragma once

namespace game {

// Classes of the shop room made by name: proxies, commands and windows.
void RegisterShopClasses();

}  // namespace game
