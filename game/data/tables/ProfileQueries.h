#pragma once

#include "game/data/tables/LevelType.h"

#include <optional>
#include <utility>
#include <vector>

namespace game {

// What the table lookups need to know of the player's profile. The profile's owner
// ("CharacterProxy") implements it; `DataTableProxy` finds it by that name, so the tables do
// not depend on the profile's classes.
class ProfileQueries {
public:
    virtual ~ProfileQueries() = default;

    // (talent id, level) of every talent of the profile, in list order.
    virtual std::vector<std::pair<int, int>> TalentLevels() const = 0;
    // The difficulty reached for a challenge type; none when the profile has no such record.
    virtual std::optional<int> ChallengeDifficulty(LevelType type) const = 0;
    // Start and end positions of the current sign-in cycle.
    virtual std::pair<int, int> SignRewardStartAndEnd() const = 0;
};

}  // namespace game
