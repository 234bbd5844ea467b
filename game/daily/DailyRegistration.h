#pragma once

namespace game {

// Classes of the daily room made by name (proxies, commands) and its start-up hook.
void RegisterDailyClasses();

}  // namespace game
