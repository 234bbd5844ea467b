#pragma once

#include "framework/app/entity/BaseComponent.h"
#include "game/data/tables/HaloSkillVO.h"

#include <string>
#include <vector>

namespace game {

class BattlePropertyVO;
class BattleProxy;
class DataTableProxy;

// An aura: whoever its range check finds carries the buffs of its "HaloSkill_C" row until it
// leaves or the aura ends. Attach takes the owner's battle record (BattlePropertyVO* or a
// shared_ptr of one); the row is the record's `haloSkillId`.
class HaloComponent : public BaseComponent {
public:
    std::vector<std::string> coveredEntities;  // uids carrying the buffs now
    BattleProxy* battleProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    BattlePropertyVO* vo = nullptr;  // the owner's record, the buffs' source
    HaloSkillVO haloConfig;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    // Every buff of the row, lasting until removed.
    void AddBuff(Entity* target);
    void RemoveBuff(const std::string& entityUID);
};

}  // namespace game
