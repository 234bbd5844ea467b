/*
 * Gives each Trackable a numbered slot and resolves ids back to pointers. Construction acquires
 * the slot and destruction releases it. A generation counter tells successive owners of one slot
 * apart, so an old id resolves to null after reuse.
 */
#include "engine/core/Handle.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Trackable* object = nullptr;
    uint32_t generation = 0;
};

struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays null
    std::vector<uint32_t> freeList;
    size_t live = 0;

    HandleId Acquire(Trackable* object) {
        uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back({});
        }
        // The reference is taken after push_back, which may move the slots.
        Slot& slot = slots[index];
        slot.object = object;
        // Generations are odd while a slot is taken and even while it is free: first use gives 1,
        // release 2, reuse 3.
        ++slot.generation;
        ++live;
        return {index, slot.generation};
    }

    void Release(HandleId id) {
        if (id.index == 0 || id.index >= slots.size()) return;
        Slot& slot = slots[id.index];
        // A stale id must not free the slot under its new owner or list the index twice.
        if (slot.generation != id.generation) return;
        slot.object = nullptr;
        ++slot.generation;
        freeList.push_back(id.index);
        --live;
    }
};

// Never destroyed: objects freed during static destruction still release their slots.
HandleTable& Table() {
    static HandleTable* table = new HandleTable();
    return *table;
}

}  // namespace

Trackable::Trackable() : selfId(Table().Acquire(this)) {}

Trackable::~Trackable() {
    Table().Release(selfId);
}

void Trackable::RenewHandle() {
    // The freed index is on top of the free list, so the same slot comes back: index 5, generation
    // 1 becomes index 5, generation 3.
    Table().Release(selfId);
    selfId = Table().Acquire(this);
}

Trackable* Trackable::Resolve(HandleId id) {
    HandleTable& t = Table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t Trackable::LiveCount() {
    return Table().live;
}

}  // namespace engine
