#pragma once

#include <string>

namespace game {

// The userdata of an occupy point's progress panel: which point and its caption.
struct OccupyPointWindowParam {
    std::string Uid;     // the point entity's uid
    int languageId = 0;  // "Language_C" row of the caption
};

}  // namespace game
