#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// Body of "TRACK_RICH_EVENT": an analytics event that the platform room sends on, so the
// profile need not know the platform. Values keep their insertion order, as the wire does.
struct TrackRichEventParam {
    static constexpr const char* NAME = "TRACK_RICH_EVENT";

    std::string eventName;
    std::vector<std::pair<std::string, std::string>> values;
};

}  // namespace game
