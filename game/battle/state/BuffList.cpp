/*
 * Defines the special members where BuffDataVO is complete, as destroying its unique_ptr needs;
 * copying gives an empty list, moving hands the buffs over.
 */
#include "game/battle/state/BuffList.h"

#include "game/battle/state/BuffDataVO.h"

namespace game {

BuffList::BuffList() = default;
BuffList::~BuffList() = default;
BuffList::BuffList(const BuffList&) : std::map<int, std::unique_ptr<BuffDataVO>>() {}
BuffList& BuffList::operator=(const BuffList& other) {
    if (this != &other) clear();
    return *this;
}
BuffList::BuffList(BuffList&&) noexcept = default;
BuffList& BuffList::operator=(BuffList&&) noexcept = default;

}  // namespace game
