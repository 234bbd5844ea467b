#pragma once

#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/CollectEffectEndPosType.h"

#include <glm/vec3.hpp>

#include <functional>

namespace engine {
class Component;
}  // namespace engine

namespace game {

// The icons that fly from a shop widget to the counter of what was gained, eased out quart.
// Flying diamonds update the diamond counter only when they land.
class CollectFlight {
public:
    // "OpenCollectEffectCommand" from `from` (its screen point through the UI camera; the
    // screen's corner without it); `onLanded` runs when the last icon arrives.
    static void Send(const engine::Component* from, CollectEffectEndPosType endPosType, int iconId,
                     std::function<void()> onLanded = {});
    static glm::vec3 ScreenPointOf(const engine::Component* from);
    // The counter an item of this type flies to: Bag for weapons, chests, keys and materials.
    static CollectEffectEndPosType TargetOf(ItemType type);
};

}  // namespace game
