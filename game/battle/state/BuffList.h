#pragma once

#include <map>
#include <memory>

namespace game {

class BuffDataVO;

// The running buffs of one battle record, by buff group; the record owns them. A copied record
// is a snapshot of the numbers: running buffs (their timers and effects) stay with the
// original, so a copy's list starts empty.
class BuffList : public std::map<int, std::unique_ptr<BuffDataVO>> {
public:
    BuffList();
    ~BuffList();
    BuffList(const BuffList&);
    BuffList& operator=(const BuffList&);
    BuffList(BuffList&&) noexcept;
    BuffList& operator=(BuffList&&) noexcept;
};

}  // namespace game
