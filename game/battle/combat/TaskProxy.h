#pragma once

#include "engine/mvc/Proxy.h"

namespace game {

// Level tasks. Registered at start-up; the level-task issue fills it.
class TaskProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "TaskProxy";
    TaskProxy() : Proxy(NAME) {}
};

}  // namespace game
