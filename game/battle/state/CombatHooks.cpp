/*
 * Keeps one pointer, null until Install, which replaces it without owning it.
 */
#include "game/battle/state/CombatHooks.h"

namespace game {

namespace {
CombatHooks* installed = nullptr;
}

CombatHooks* CombatHooks::Installed() {
    return installed;
}
void CombatHooks::Install(CombatHooks* hooks) {
    installed = hooks;
}

}  // namespace game
