#pragma once

#include <string>
#include <vector>

namespace game {

// Bodies of the level script's requests to the level director; the point or group name
// travels in the notification's type.
struct CreateNpcWithGroupParam {
    float range = 0;  // spawn spread around each point
};

struct CreateNpcWithPointParam {
    int npcId = 0;  // or the "Occupy_C" / "GeneCrystal_C" id, by request
    float range = 0;
    int index = 0;  // hostages: 1-based position in the task's list
};

struct CreateNpcWithPointOutofScreenParam {
    std::vector<std::string> points;
    std::vector<int> npcId;
    float distance = 0;  // points nearer than this to the player are in sight
    int itemId = 0;
};

}  // namespace game
