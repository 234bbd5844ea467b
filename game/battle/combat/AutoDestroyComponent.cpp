/*
 * Keeps the lifetime that AutoDestroySystem compares with the game clock; attaching starts it and
 * clears the callback, so a callback must be set afterwards.
 */
#include "game/battle/combat/AutoDestroyComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void AutoDestroyComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    // The cast matches float exactly: a boxed double or int gives null and a delay of 0.
    const auto* value = std::any_cast<float>(&userdata);
    if (!value) engine::Log::Error("AutoDestroyComponent: no lifetime given");
    delay = value ? *value : 0.0f;
    time = engine::Time::time();
    callback = nullptr;
    data.reset();
}

void AutoDestroyComponent::OnDetach(Entity* e) {
    delay = 0;
    time = 0;
    callback = nullptr;
    data.reset();
    BaseComponent::OnDetach(e);
}

void AutoDestroyComponent::Callback() {
    if (callback) callback(data);
}

}  // namespace game
