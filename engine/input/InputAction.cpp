#include "engine/input/InputAction.h"

#include "engine/core/SafeInvoke.h"
#include "engine/input/InputSystem.h"

#include <cmath>

namespace engine {

template <>
glm::vec2 InputAction::CallbackContext::ReadValue<glm::vec2>() const {
    return value;
}
template <>
float InputAction::CallbackContext::ReadValue<float>() const {
    return value.x;
}
template <>
bool InputAction::CallbackContext::ReadValue<bool>() const {
    return value.x >= 0.5f;
}
template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const {
    return value;
}
template <>
float InputAction::ReadValue<float>() const {
    return value.x;
}

int InputAction::Event::Add(Handler handler) {
    const int id = nextId++;
    handlers.emplace_back(id, std::move(handler));
    return id;
}

void InputAction::Event::Remove(int id) {
    std::erase_if(handlers, [id](const auto& h) { return h.first == id; });
}

void InputAction::Event::Fire(const CallbackContext& context) {
    // Handlers may subscribe or unsubscribe while we call: walk a copy, skip the removed.
    const auto copy = handlers;
    for (const auto& [id, fn] : copy) {
        const bool still = std::any_of(handlers.begin(), handlers.end(),
                                       [id = id](const auto& h) { return h.first == id; });
        if (still)
            SafeInvoke(context.action->name(), "input callback",
                       [&fn = fn, &context] { fn(context); });
    }
}

InputAction::InputAction(std::string name, InputActionType type, std::string expectedControlType,
                         std::string interactions)
    : actionName(std::move(name)),
      actionType(type),
      expected(std::move(expectedControlType)),
      interactionText(std::move(interactions)) {
    // "Hold" or "Hold(duration=0.8)"
    if (interactionText.rfind("Hold", 0) == 0) {
        hold = true;
        const size_t eq = interactionText.find("duration=");
        if (eq != std::string::npos)
            holdTime = std::strtof(interactionText.c_str() + eq + 9, nullptr);
        if (!(holdTime > 0)) holdTime = DefaultHoldTime;
    }
}

InputAction::~InputAction() {
    InputSystem::Unregister(this);
}

void InputAction::Enable() {
    if (enabled()) return;
    current = InputActionPhase::Waiting;
    value = {0, 0};
    InputSystem::Register(this);
}

void InputAction::Disable() {
    if (!enabled()) return;
    if (current == InputActionPhase::Started || current == InputActionPhase::Performed) {
        value = {0, 0};
        Fire(canceled, InputActionPhase::Canceled);
    }
    current = InputActionPhase::Disabled;
    InputSystem::Unregister(this);
}

void InputAction::Fire(Event& event, InputActionPhase phase) {
    CallbackContext ctx;
    ctx.action = this;
    ctx.phase = phase;
    ctx.value = value;
    ctx.control = control;
    event.Fire(ctx);
}

void InputAction::Evaluate(float now) {
    // Each binding's value now; composites read their parts.
    std::vector<glm::vec2> values(bindings.size(), glm::vec2(0.0f));
    std::vector<std::string> paths(bindings.size());
    for (size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& b = bindings[i];
        if (b.isPartOfComposite) continue;
        if (!b.isComposite) {
            values[i] = InputSystem::ReadControl(b.path);
            paths[i] = b.path;
            continue;
        }
        glm::vec2 v{0.0f};
        for (size_t j = i + 1; j < bindings.size() && bindings[j].isPartOfComposite; ++j) {
            const InputBinding& part = bindings[j];
            const float pressed = InputSystem::ReadControl(part.path).x >= 0.5f ? 1.0f : 0.0f;
            if (pressed > 0 && paths[i].empty()) paths[i] = part.path;
            if (part.name == "up") v.y += pressed;
            if (part.name == "down") v.y -= pressed;
            if (part.name == "left") v.x -= pressed;
            if (part.name == "right") v.x += pressed;
        }
        // Digital keys give a unit vector, so diagonals are not faster.
        values[i] = v != glm::vec2(0.0f) ? glm::normalize(v) : v;
    }
    // The binding that moved last drives the action (a touch over a resting mouse, the stick
    // over held keys); when it rests, the strongest other one takes over.
    lastValues.resize(bindings.size(), glm::vec2(0.0f));
    int driver = -1;
    for (size_t i = 0; i < bindings.size(); ++i)
        if (values[i] != lastValues[i] && glm::length(values[i]) > 0) driver = static_cast<int>(i);
    if (driver < 0 && driving >= 0 && driving < static_cast<int>(values.size()) &&
        glm::length(values[driving]) > 0)
        driver = driving;
    if (driver < 0) {
        float strongest = 0;
        for (size_t i = 0; i < values.size(); ++i)
            if (glm::length(values[i]) > strongest) {
                strongest = glm::length(values[i]);
                driver = static_cast<int>(i);
            }
    }
    lastValues = values;
    driving = driver;
    const glm::vec2 best = driver >= 0 ? values[driver] : glm::vec2(0.0f);
    const std::string bestControl = driver >= 0 ? paths[driver] : std::string();
    const float bestMagnitude = glm::length(best);
    const bool actuated =
        actionType == InputActionType::Button || hold ? bestMagnitude >= 0.5f : bestMagnitude > 0;
    const bool active =
        current == InputActionPhase::Started || current == InputActionPhase::Performed;
    if (!actuated) {
        if (active) {
            value = {0, 0};
            Fire(canceled, InputActionPhase::Canceled);
            current = InputActionPhase::Waiting;
        }
        return;
    }
    const glm::vec2 before = value;
    value = best;
    control = bestControl;
    if (hold) {
        if (current == InputActionPhase::Waiting) {
            current = InputActionPhase::Started;
            holdStart = now;
            Fire(started, InputActionPhase::Started);
        }
        if (current == InputActionPhase::Started && now - holdStart >= holdTime) {
            current = InputActionPhase::Performed;
            Fire(performed, InputActionPhase::Performed);
        }
        return;
    }
    if (current == InputActionPhase::Waiting) {
        current = InputActionPhase::Started;
        Fire(started, InputActionPhase::Started);
        current = InputActionPhase::Performed;
        Fire(performed, InputActionPhase::Performed);
    } else if (actionType == InputActionType::Value && value != before) {
        Fire(performed, InputActionPhase::Performed);
    }
}

}  // namespace engine
