#pragma once

namespace game {

struct LevelData;

// The row that paces the running level: in a main level the profile's current stage row
// ("Chapter_C"), otherwise the challenge row of the level's type at the player's difficulty.
class LevelRow {
public:
    // None when a proxy or the row is missing.
    static const LevelData* Current();
};

}  // namespace game
