#pragma once

#include "framework/app/entity/BaseComponent.h"
#include "game/data/tables/DropItem.h"
#include "game/data/tables/ItemConfigData.h"

#include <memory>

namespace game {

class BattleProxy;
class CharacterProxy;
class DataTableProxy;

// A drop lying in the level: once its lock holds the player it flies there, faster and faster,
// and is picked up within `stopDistance`. Attach takes the DropItem (a copy is owned until
// detach; its address is the drop's key in the level state).
class PursuitComponent : public BaseComponent {
public:
    static constexpr const char* DROPITEM_HIT = "DROPITEM_HIT";

    float stopDistance = 0;   // metres: the pickup distance
    float increaseSpeed = 0;  // speed = delta^2 x increaseSpeed
    bool started = false;
    ItemType itemType{};
    bool isLetterAnimFinish = false;
    float delta = 0;  // seconds of flight
    std::unique_ptr<DropItem> userdata;
    BattleProxy* battleProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;

    void OnAttach(Entity* e, const std::any& data) override;
    void OnDetach(Entity* e) override;

    // The pickup by `target` (the player): applies the item, reports it, ends the drop.
    void OnHit(Entity* target);

private:
    void ApplyItem(Entity* target, const DropItem& drop, const ItemConfigData& vo);
    void ShowPickEffect(Entity* target, const ItemConfigData& vo);
};

}  // namespace game
