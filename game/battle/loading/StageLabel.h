#pragma once

#include <string>

namespace game {

struct MissionConfigData;

// How the timeline names a stage: chapter-position ("1-1") for a main stage found in the
// chapters, the row id ("2001") otherwise.
class StageLabel {
public:
    static std::string Of(const MissionConfigData& stage);
};

}  // namespace game
