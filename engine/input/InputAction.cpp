/*
 * Turns the values of bound controls into a phase, a value and callbacks. Enable resolves the
 * non-composite bindings to pointers to their controls' values and registers the action. Evaluate
 * then reads those values, picks one driving binding and fires started, performed or canceled as
 * the phase moves. Handlers get a context holding the value and control path at the time of
 * firing. Disable cancels an action in progress and unregisters it.
 */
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
        // Checked against the live list each time, because an earlier handler may just have
        // removed this one. A handler added during the call is not in the copy and waits for the
        // next firing.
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
        // 9 is the length of "duration=". strtof stops at the bracket, so "Hold(duration=0.8)"
        // gives 0.8.
        if (eq != std::string::npos)
            holdTime = std::strtof(interactionText.c_str() + eq + 9, nullptr);
        // Written as a negation so that NaN falls back to the default too, along with zero,
        // negative and unreadable durations.
        if (!(holdTime > 0)) holdTime = DefaultHoldTime;
    }
}

InputAction::~InputAction() {
    InputSystem::Unregister(this);
}

void InputAction::ResolveBindings() {
    resolved.assign(bindings.size(), Resolved{});
    for (size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& b = bindings[i];
        if (b.isComposite) continue;
        resolved[i].control = InputSystem::ResolveControl(b.path);
        if (!b.isPartOfComposite) continue;
        if (b.name == "up") resolved[i].direction = {0, 1};
        if (b.name == "down") resolved[i].direction = {0, -1};
        if (b.name == "left") resolved[i].direction = {-1, 0};
        if (b.name == "right") resolved[i].direction = {1, 0};
    }
    values.assign(bindings.size(), glm::vec2(0.0f));
    sources.assign(bindings.size(), -1);
}

void InputAction::Enable() {
    if (enabled()) return;
    ResolveBindings();
    current = InputActionPhase::Waiting;
    value = {0, 0};
    InputSystem::Register(this);
}

void InputAction::Disable() {
    if (!enabled()) return;
    if (current == InputActionPhase::Started || current == InputActionPhase::Performed) {
        // Zeroed before firing, so canceled handlers read the rest value.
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
    if (resolved.size() != bindings.size()) ResolveBindings();
    // Each binding's value now; composites read their parts. No allocation: the controls were
    // resolved when the action was enabled.
    for (size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& b = bindings[i];
        values[i] = glm::vec2(0.0f);
        sources[i] = -1;
        if (b.isPartOfComposite) continue;
        if (!b.isComposite) {
            values[i] = *resolved[i].control;
            sources[i] = static_cast<int>(i);
            continue;
        }
        // Up and right add to (1, 1), which becomes about (0.71, 0.71). Up and down cancel to
        // zero, which must skip normalize, since that would divide by zero.
        glm::vec2 v{0.0f};
        // A composite's parts are the unbroken run of part bindings right after it, so the order
        // of the list matters.
        for (size_t j = i + 1; j < bindings.size() && bindings[j].isPartOfComposite; ++j) {
            if (resolved[j].control->x < 0.5f) continue;
            // The first pressed part lends its path to the composite.
            if (sources[i] < 0) sources[i] = static_cast<int>(j);
            v += resolved[j].direction;
        }
        // Digital keys give a unit vector, so diagonals are not faster.
        values[i] = v != glm::vec2(0.0f) ? glm::normalize(v) : v;
    }
    // The binding that moved last drives the action (a touch over a resting mouse, the stick
    // over held keys); when it rests, the strongest other one takes over.
    lastValues.resize(bindings.size(), glm::vec2(0.0f));
    // Later bindings overwrite earlier ones here, so of several that moved at once the last in the
    // list drives. lastValues starts at zero, so a control already held at the first evaluation
    // counts as moved.
    int driver = -1;
    for (size_t i = 0; i < bindings.size(); ++i)
        if (values[i] != lastValues[i] && glm::length(values[i]) > 0) driver = static_cast<int>(i);
    // The index is checked because bindings may have shrunk since the last evaluation.
    if (driver < 0 && driving >= 0 && driving < static_cast<int>(values.size()) &&
        glm::length(values[driving]) > 0)
        driver = driving;
    if (driver < 0) {
        // The comparison is strict, so the earliest binding wins a tie.
        float strongest = 0;
        for (size_t i = 0; i < values.size(); ++i)
            if (glm::length(values[i]) > strongest) {
                strongest = glm::length(values[i]);
                driver = static_cast<int>(i);
            }
    }
    lastValues.assign(values.begin(), values.end());
    driving = driver;
    const glm::vec2 best = driver >= 0 ? values[driver] : glm::vec2(0.0f);
    const int source = driver >= 0 ? sources[driver] : -1;
    const float bestMagnitude = glm::length(best);
    // Buttons and holds need half travel: a stick at 0.3 drives a Value action without a hold but
    // does not press a Button.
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
    if (source >= 0) {
        if (control != bindings[source].path) control = bindings[source].path;
    } else {
        control.clear();
    }
    if (hold) {
        if (current == InputActionPhase::Waiting) {
            current = InputActionPhase::Started;
            holdStart = now;
            Fire(started, InputActionPhase::Started);
        }
        // holdTime is above zero, so performing takes a later evaluation than starting: a hold of
        // 0.5 s begun at 10 s performs at the first evaluation from 10.5 s on. Afterwards the
        // phase stays Performed and nothing more fires until release.
        if (current == InputActionPhase::Started && now - holdStart >= holdTime) {
            current = InputActionPhase::Performed;
            Fire(performed, InputActionPhase::Performed);
        }
        return;
    }
    // Without a hold, started and performed fire in the same evaluation. Later changes of value
    // fire performed again for Value actions only.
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
