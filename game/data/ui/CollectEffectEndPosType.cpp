/*
 * Maps an end position type to its enumerator name, spelled as in the enum. The switch has no
 * default, so a compiler that warns about unhandled enumerators points at it when the enum grows.
 */
#include "game/data/ui/CollectEffectEndPosType.h"

namespace game {

std::string ToString(CollectEffectEndPosType type) {
    switch (type) {
        case CollectEffectEndPosType::None:
            return "None";
        case CollectEffectEndPosType::Bag:
            return "Bag";
        case CollectEffectEndPosType::Exp:
            return "Exp";
        case CollectEffectEndPosType::Stamina:
            return "Stamina";
        case CollectEffectEndPosType::Gold:
            return "Gold";
        case CollectEffectEndPosType::Diamond:
            return "Diamond";
        case CollectEffectEndPosType::Intergal:
            return "Intergal";
        case CollectEffectEndPosType::DailyTaskProgress:
            return "DailyTaskProgress";
        case CollectEffectEndPosType::Letter:
            return "Letter";
        case CollectEffectEndPosType::WeaponModel:
            return "WeaponModel";
        case CollectEffectEndPosType::DockerWeapon:
            return "DockerWeapon";
    }
    // An enum with a fixed int32_t base can hold any int32_t, so a cast number can get here: 42
    // gives "42".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace game
