#pragma once

namespace game {

// Whether a rewarded unit has a load request outstanding.
enum class AdState { NONEREQUEST = 0, REQUEST = 1 };

}  // namespace game
