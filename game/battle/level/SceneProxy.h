#pragma once

#include "engine/mvc/Proxy.h"

namespace game {

// The state of the level being played. Registered at start-up; the level-state issue fills it.
class SceneProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "SceneProxy";
    SceneProxy() : Proxy(NAME) {}
};

}  // namespace game
