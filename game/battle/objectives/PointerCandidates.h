#pragma once

#include "game/battle/objectives/PointerCreaterType.h"

#include <string>

namespace game {

class Entity;

// The level director offers each entity it creates as an arrow candidate; the pointer
// settings in force decide whether it becomes one.
class PointerCandidates {
public:
    // An enemy: under Common any enemy, or those of the settings' NPC id; under DefinedGoal
    // only the one registered under the settings' group and member key.
    static void OfferEnemy(Entity* enemy, int npcId, const std::string& groupName,
                           const std::string& memberKey);
    // An occupy point, a crystal or letter, a hostage or a target item, by its kind.
    static void Offer(Entity* entity, PointerCreaterType kind);
};

}  // namespace game
