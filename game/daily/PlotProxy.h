#pragma once

#include "engine/mvc/Proxy.h"

namespace game {

// Story dialogues, titles and illustrations. Registered at start-up; the story issue fills it.
class PlotProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.PlotProxy";
    PlotProxy() : Proxy(NAME) {}
};

}  // namespace game
