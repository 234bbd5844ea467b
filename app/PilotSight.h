#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace app {

// What the autopilot sees in one frame, as a player looking at the screen would: the hero, the
// enemies, the objectives standing in the scene (occupy flags, hostages, loot on the ground), the
// arrows the HUD puts on the screen's border, the mission panel's body and the occupy bars.
// Positions are in the world; only scene objects and widgets are read, never game state.
struct PilotSight {
    enum class Kind { Enemy, Crystal, Hostage, Flag, Loot, Arrow };

    struct Thing {
        Kind kind = Kind::Enemy;
        engine::SceneObject* object = nullptr;  // null for an arrow's point
        glm::vec3 position{0.0f};
        float distance = 0;  // metres on the ground from the hero
    };

    struct Bar {
        glm::vec3 position{0.0f};
        float percent = 0;
    };

    engine::SceneObject* hero = nullptr;
    glm::vec3 heroAt{0.0f};
    glm::vec2 heroFacing{0.0f};     // where the hero's body looks, flat (x, z), unit or zero
    std::vector<Thing> things;      // nearest first
    std::vector<Bar> occupyBars;    // the occupy progress bars on screen
    std::vector<glm::vec4> blocks;  // walls and obstacles on the ground: min x, min z, max x, max z
    std::string mission;            // the mission panel's body ("Occupy", "Rescue", ...), or ""
    std::string missionLine;        // its counts, as the panel writes them

    static PilotSight Look();

    const Thing* Nearest(Kind kind) const;
    // Whether the hero's body looks at the point, within `degrees` either side.
    bool Facing(const glm::vec3& point, float degrees) const;
    int Count(Kind kind) const;
    // Whether a walk of `length` metres from `from` along `direction` (flat, unit) runs into a
    // wall or an obstacle, with room for the hero's body.
    bool Blocked(const glm::vec3& from, const glm::vec2& direction, float length,
                 float room = 0.45f) const;
    // Whether nothing stands between the hero and the point, as a shot flies.
    bool InSight(const glm::vec3& point) const;
};

}  // namespace app
