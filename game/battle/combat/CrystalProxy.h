#pragma once

#include "engine/mvc/Proxy.h"

namespace game {

// Crystals of the level. Registered at start-up; the crystal issue fills it.
class CrystalProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.CrystalProxy";
    CrystalProxy() : Proxy(NAME) {}
};

}  // namespace game
