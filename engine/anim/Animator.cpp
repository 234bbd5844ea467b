/*
 * Runs the state machine of a shared, read-only AnimatorController. The component holds only its
 * own part: the parameter values, the current state and the normalized time in it. Game code sets
 * parameters, and once per frame Update moves the time on, fires the events passed and then takes
 * at most one transition. Without a controller, or with state at -1, calls do nothing or return
 * defaults.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationTicker.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

int Animator::StringToHash(const std::string& name) {
    // FNV-1a: stable across runs and machines, so hashes may be kept in class-wide fields.
    uint32_t h = 2166136261u;
    // Bytes are read as unsigned, so characters beyond ASCII hash alike whether char is signed or
    // not.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Starts afresh: old values and state are dropped before the new defaults are copied. The values
// must stay in step with the controller's parameters, because both are read with the same index. A
// null controller leaves the animator idle.
void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller = std::move(c);
    values.clear();
    state = -1;
    normalizedTime = 0;
    if (!controller) return;
    for (const auto& p : controller->parameters) values.push_back(p.defaultValue);
    Enter(controller->defaultState, 0);
}

// Finds the index of a parameter of the expected type, or -1. Setters then do nothing and getters
// return false or 0, so a wrong name or type never stops the game.
int Animator::Slot(int hash, AnimatorParameterType type, const char* op) const {
    if (!controller) return -1;
    const int i = controller->FindParameter(hash);
    if (i < 0) {
        // Game code asks every frame: one warning per missing parameter is enough.
        if (std::find(warnedMissing.begin(), warnedMissing.end(), hash) == warnedMissing.end()) {
            warnedMissing.push_back(hash);
            Log::Warning("Animator::{}: no parameter with hash {} on {}", op, hash,
                         sceneObject() ? sceneObject()->name : std::string());
        }
        return -1;
    }
    if (controller->parameters[i].type != type) {
        Log::Warning("Animator::{}: parameter {} is of another type", op,
                     controller->parameters[i].name);
        return -1;
    }
    return i;
}

void Animator::SetBool(int hash, bool value) {
    if (int i = Slot(hash, AnimatorParameterType::Bool, "SetBool"); i >= 0) values[i] = value;
}
bool Animator::GetBool(int hash) const {
    int i = Slot(hash, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values[i] != 0;
}
void Animator::SetFloat(int hash, float value) {
    if (int i = Slot(hash, AnimatorParameterType::Float, "SetFloat"); i >= 0) values[i] = value;
}
float Animator::GetFloat(int hash) const {
    int i = Slot(hash, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values[i] : 0.0f;
}
// Whole numbers share the float storage of the other types, which is exact up to 16777216 in size.
void Animator::SetInteger(int hash, int value) {
    if (int i = Slot(hash, AnimatorParameterType::Int, "SetInteger"); i >= 0)
        values[i] = static_cast<float>(value);
}
int Animator::GetInteger(int hash) const {
    int i = Slot(hash, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(values[i]) : 0;
}
// The trigger stays set until a transition that tests it is taken or ResetTrigger clears it;
// setting it twice counts once.
void Animator::SetTrigger(int hash) {
    if (int i = Slot(hash, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) values[i] = 1;
}
void Animator::ResetTrigger(int hash) {
    if (int i = Slot(hash, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) values[i] = 0;
}
bool Animator::HasParameter(int hash) const {
    return controller && controller->FindParameter(hash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // Callers get a default info here, with name hash 0 and length 0.
    if (layer != 0 || !controller || state < 0) return info;
    const auto& s = controller->states[state];
    info.shortNameHash = s.hash;
    info.normalizedTime = normalizedTime;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

// The layers -1 and 0 both mean the one that exists. The time is normalized, so 0.5 starts halfway
// through. Playing the current state restarts it, and an unknown name leaves it running.
void Animator::Play(const std::string& stateName, int layer, float time) {
    if (!controller || layer > 0) return;
    const int s = controller->FindState(StringToHash(stateName));
    if (s < 0) {
        Log::Warning("Animator::Play: no state {}", stateName);
        return;
    }
    Enter(s, time);
}

// Only sets the position; nothing fires until the next Update, where fresh makes an event exactly
// at the start time count.
void Animator::Enter(int s, float time) {
    state = s;
    normalizedTime = time;
    fresh = true;
}

// Sends the events whose time lies between the two normalized times. In a looping state each event
// recurs once per loop: going from 0.9 to 1.2, an event at 0.1 is tried at 0.1 and 1.1, and the
// second is due. A state that does not loop tries only loop 0. Running backwards fires nothing.
void Animator::FireEvents(float from, float to) {
    const auto& s = controller->states[state];
    if (s.events.empty() || !sceneObject()) return;
    // Events at `from` fire on the state's first tick, then each crossing once.
    auto crossed = [&](float t) { return fresh ? (t >= from && t <= to) : (t > from && t <= to); };
    // Due events are gathered before any handler runs, so a handler that changes the state cannot
    // alter which events this tick sends.
    std::vector<const AnimationEvent*> due;
    const int firstLoop = s.loop ? static_cast<int>(std::floor(from)) : 0;
    const int lastLoop = s.loop ? static_cast<int>(std::floor(to)) : 0;
    for (int k = firstLoop; k <= lastLoop; ++k)
        for (const AnimationEvent& e : s.events)
            if (crossed(k + e.time)) due.push_back(&e);
    for (const AnimationEvent* e : due) {
        bool handled = false;
        for (AnimationEventReceiver* r : sceneObject()->GetComponents<AnimationEventReceiver>())
            handled |= r->ReceiveAnimationEvent(*e);
        if (!handled)
            Log::Warning("'{}' AnimationEvent '{}' has no receiver", sceneObject()->name,
                         e->functionName);
    }
}

// All conditions must hold, along with the exit time if there is one. The exit time is compared
// with the total normalized time, loops included: 0.75 is met from the first loop's 0.75 onwards
// and stays met at 1.2.
bool Animator::Allowed(const AnimatorController::Transition& t) const {
    if (t.hasExitTime && normalizedTime < t.exitTime) return false;
    if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire every tick
    for (const auto& c : t.conditions) {
        const float v = values[c.parameter];
        using M = AnimatorController::ConditionMode;
        bool ok = false;
        switch (c.mode) {
            case M::If:
                ok = v != 0;
                break;
            case M::IfNot:
                ok = v == 0;
                break;
            case M::Greater:
                ok = v > c.threshold;
                break;
            case M::Less:
                ok = v < c.threshold;
                break;
            case M::Equals:
                ok = v == c.threshold;
                break;
            case M::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Update(float deltaTime) {
    if (!controller || state < 0) return;
    const auto& s = controller->states[state];
    const float from = normalizedTime;
    // Converts seconds into a share of the state's length: 0.5 seconds at speed 2 in a state of
    // speed 1 and length 4 adds 0.25.
    normalizedTime += deltaTime * speed * s.speed / s.length;
    // Events come before the transition check, so those reached in this tick are still sent from
    // the state about to be left.
    FireEvents(from, normalizedTime);
    fresh = false;
    // One transition per tick, any-state ones first, then the state's own in asset order.
    const AnimatorController::Transition* taken = nullptr;
    for (int pass = 0; pass < 2 && !taken; ++pass)
        for (const auto& t : controller->transitions) {
            // Pass 0 accepts only transitions from any state (from is -1), pass 1 only those from
            // the current state.
            if ((pass == 0) != (t.from == -1) || (pass == 1 && t.from != state)) continue;
            if (t.from == -1 && t.to == state) continue;  // no self-transition from any state
            if (Allowed(t)) {
                taken = &t;
                break;
            }
        }
    if (!taken) return;
    // Only triggers tested by the taken transition are cleared; others stay set for later ticks.
    for (const auto& c : taken->conditions)
        if (controller->parameters[c.parameter].type == AnimatorParameterType::Trigger)
            values[c.parameter] = 0;  // a trigger is used up by the transition it fires
    // The new state begins at 0; time left over from the old one is not carried across.
    Enter(taken->to, 0);
}

// A controller already set, for example one written in place in a template, wins over the path.
void Animator::Awake() {
    if (!controller && !controllerPath.empty())
        SetController(AnimatorController::Load(controllerPath));
}

void Animator::OnEnable() {
    AnimationTicker::Add(this);
}

// State, time and parameter values are kept, so enabling again resumes where the animator stood.
void Animator::OnDisable() {
    AnimationTicker::Remove(this);
}

}  // namespace engine
