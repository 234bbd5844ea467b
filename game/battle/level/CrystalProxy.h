#pragma once

#include "engine/mvc/Proxy.h"
#include "game/battle/level/GeneCrystalPropertyVO.h"

#include <string>

namespace game {

// Crystals of the level. Registered at start-up; the crystal issue fills it.
class CrystalProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.CrystalProxy";
    CrystalProxy() : Proxy(NAME) {}

    // The crystal's record; none yet.
    virtual GeneCrystalPropertyVO* GetGeneCrystalProperty(const std::string& /*uid*/) {
        return nullptr;
    }
};

}  // namespace game
