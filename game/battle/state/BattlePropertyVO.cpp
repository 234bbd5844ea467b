#include "game/battle/state/BattlePropertyVO.h"

#include "game/battle/state/BuffDataVO.h"

namespace game {

BattlePropertyVO::BattlePropertyVO() = default;
BattlePropertyVO::~BattlePropertyVO() {
    Release();
}
// A copy carries the numbers only (BuffList copies empty); a move also takes the running buffs
// and points them at their new target.
BattlePropertyVO::BattlePropertyVO(const BattlePropertyVO&) = default;
BattlePropertyVO& BattlePropertyVO::operator=(const BattlePropertyVO&) = default;
BattlePropertyVO::BattlePropertyVO(BattlePropertyVO&& other)
    : BattlePropertyVO(static_cast<const BattlePropertyVO&>(other)) {
    TakeBuffs(other);
}
BattlePropertyVO& BattlePropertyVO::operator=(BattlePropertyVO&& other) {
    if (this == &other) return *this;
    Release();
    *this = static_cast<const BattlePropertyVO&>(other);
    TakeBuffs(other);
    return *this;
}

void BattlePropertyVO::TakeBuffs(BattlePropertyVO& other) {
    buffList = std::move(other.buffList);
    other.buffList.clear();
    for (auto& [group, buff] : buffList)
        if (buff) buff->vo = this;
}

void BattlePropertyVO::Release() {
    // Moved out first: a buff's release never reaches back into a list being walked.
    BuffList running = std::move(buffList);
    buffList.clear();
    for (auto& [group, buff] : running)
        if (buff) buff->Release();
}

}  // namespace game
