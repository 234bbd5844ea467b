/*
 * Keeps the list of entities with an arrow by handle, so the count leaves out those already freed.
 */
#include "game/battle/objectives/PointerDataProxy.h"

#include <algorithm>

namespace game {

int PointerDataProxy::GetPointerCount() const {
    return static_cast<int>(std::count_if(hasCreaterComponentEntitys.begin(),
                                          hasCreaterComponentEntitys.end(),
                                          [](const auto& e) { return e.Get() != nullptr; }));
}

void PointerDataProxy::AddEntity(Entity* entity) {
    if (!entity) return;
    // Expired handles are purged on each add, which keeps the list from growing across levels.
    std::erase_if(hasCreaterComponentEntitys, [](const auto& e) { return !e.Get(); });
    const engine::Handle<Entity> ref(entity);
    if (std::find(hasCreaterComponentEntitys.begin(), hasCreaterComponentEntitys.end(), ref) ==
        hasCreaterComponentEntitys.end())
        hasCreaterComponentEntitys.push_back(ref);
}

void PointerDataProxy::RemoveComponent(Entity* entity) {
    const engine::Handle<Entity> ref(entity);
    std::erase_if(hasCreaterComponentEntitys,
                  [&ref](const auto& e) { return !e.Get() || e == ref; });
}

// The arrow list is left alone: entities that still carry an arrow stay counted until their
// component detaches.
void PointerDataProxy::ClearData() {
    pointerData.SetDefultValue();
    ScreenHasTarget = false;
}

}  // namespace game
