#pragma once

#include "engine/bt/Task.h"

#include <string>
#include <vector>

namespace engine {
class Facade;
}

namespace game {

// Base of the level script's action tasks: the names of the requests they send the level
// director, and the reading of their "," lists.
class SceneAction : public engine::bt::Action {
public:
    static constexpr const char* CREATE_NPC_WITH_GROUP = "CREATE_NPC_WITH_GROUP";
    static constexpr const char* CREATE_NPC_WITH_POINT = "CREATE_NPC_WITH_POINT";
    static constexpr const char* CREATE_NPC_WITH_POINT_OUTOF_SCREEN =
        "CREATE_NPC_WITH_POINT_OUTOF_SCREEN";
    static constexpr const char* CREATE_OCCUPY_WITH_POINT = "CREATE_OCCUPY_WITH_POINT";
    static constexpr const char* CREATE_CRYSTAL_WITH_POINT = "CREATE_CRYSTAL_WITH_POINT";
    static constexpr const char* CREATE_TRAP_WITH_TRAPPOINT = "CREATE_TRAP_WITH_TRAPPOINT";
    static constexpr const char* DESTROY_TARP = "DESTROY_TARP";
    static constexpr const char* LEVEL_RESULT = "LEVEL_RESULT";
    static constexpr const char* CREATE_HOSTAGE_WITH_POINT = "CREATE_HOSTAGE_WITH_POINT";
    static constexpr const char* CREATE_TARGETITEM_WITHPOINT = "CREATE_TARGETITEM_WITHPOINT";

    static engine::Facade& Facade();

    // "a,b,c" into its entries; an empty text gives none.
    static std::vector<std::string> Split(const std::string& text);

protected:
    // Whole numbers / reals with "." as the decimal point; an entry that is not one fails
    // the task's load (logged with the field) and gives false.
    bool SplitInts(const std::string& field, const std::string& text, std::vector<int>& out);
    bool SplitFloats(const std::string& field, const std::string& text, std::vector<float>& out);
    // One request per id at the point of the same position, {id, range 0, index}; index is
    // the 1-based position when `numbered`, else 0. Ids without a point are skipped.
    void SendPerPoint(const char* notification, const std::vector<int>& ids,
                      const std::vector<std::string>& points, bool numbered);
    // The frame's scaled seconds, as the tree was ticked.
    float DeltaTime() const;
};

}  // namespace game
