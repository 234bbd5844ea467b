#pragma once

namespace game {

// The body of "UPDATEDAILYTASKPOINT": the activity score before a claim and the points it added.
struct CommonEffectTaskParam {
    float oriValue = 0;
    float increaseValue = 0;
};

}  // namespace game
