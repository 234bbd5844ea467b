#pragma once

#include <cstdint>

namespace game {

// A daily task only moves forward through these.
enum class DailyTaskStatus : int32_t { Unfinished = 0, NotReceived = 1, Received = 2 };

}  // namespace game
