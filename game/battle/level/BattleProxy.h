#pragma once

#include "engine/mvc/Proxy.h"

#include <string>

namespace game {

// Battle numbers by entity uid. Registered at start-up with the player's uid; the battle-numbers
// issue fills it.
class BattleProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "BattleProxy";
    explicit BattleProxy(std::string playerUid) : Proxy(NAME), playerUid(std::move(playerUid)) {}

    const std::string& PlayerUid() const { return playerUid; }

private:
    std::string playerUid;
};

}  // namespace game
