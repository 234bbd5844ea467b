/*
 * Gives components null-tolerant access to their owner and tells it when the enabled flag flips.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Transform* Component::transform() const {
    return owner ? &owner->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static because the returned reference must outlive the call.
    static const std::string none;
    return owner ? owner->name : none;
}

void Component::SetEnabled(bool on) {
    if (enabledFlag == on) return;
    enabledFlag = on;
    if (owner) owner->RefreshComponents();
}

}  // namespace engine
