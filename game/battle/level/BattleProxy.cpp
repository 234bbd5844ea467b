/*
 * Moves the given player id into the proxy; registering and removing do nothing more.
 */
#include "game/battle/level/BattleProxy.h"

namespace game {

BattleProxy::BattleProxy(std::string playerGUID) : Proxy(NAME), playerGUID(std::move(playerGUID)) {}
BattleProxy::~BattleProxy() = default;

void BattleProxy::OnRegister() {}
void BattleProxy::OnRemove() {}

}  // namespace game
