#include "app/Autopilot.h"

#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Selectable.h"

#include <glm/geometric.hpp>

#include <limits>

namespace app {

namespace {

// The fury button is tapped by a second finger: the first one holds the joystick.
constexpr int FuryFinger = 1;
constexpr float Reach = 8.0f;       // metres: close enough for the hero's gun to find it
constexpr float TooClose = 4.0f;    // metres: back off from melee reach
constexpr float StuckAfter = 0.6f;  // seconds without moving while steered

struct Sight {
    engine::SceneObject* hero = nullptr;
    engine::SceneObject* nearest = nullptr;
    float distance = std::numeric_limits<float>::max();
    int enemies = 0;
};

engine::SceneObject* Body(engine::Collider* c) {
    engine::SceneObject* o = c->sceneObject();
    return o && o->activeInHierarchy() ? o : nullptr;
}

Sight Look() {
    Sight sight;
    const int player = engine::Layers::NameToLayer("Player");
    const int enemy = engine::Layers::NameToLayer("Enemy");
    auto colliders = engine::SceneWorld::Get().FindObjectsOfType<engine::Collider>();
    for (engine::Collider* c : colliders) {
        engine::SceneObject* o = Body(c);
        if (o && o->layer() == player && !c->isTrigger && !sight.hero) sight.hero = o;
    }
    if (!sight.hero) return sight;
    const glm::vec3 at = sight.hero->transform().position();
    for (engine::Collider* c : colliders) {
        engine::SceneObject* o = Body(c);
        if (!o || o->layer() != enemy || c->isTrigger) continue;
        ++sight.enemies;
        const float d = glm::distance(o->transform().position(), at);
        if (d < sight.distance) {
            sight.distance = d;
            sight.nearest = o;
        }
    }
    return sight;
}

glm::vec2 Flat(const glm::vec3& v) {
    const glm::vec2 f(v.x, v.z);
    const float l = glm::length(f);
    return l > 1e-4f ? f / l : glm::vec2(0.0f);
}

}  // namespace

bool Autopilot::Parse(const std::string& text, Mode& mode) {
    if (text == "play")
        mode = Mode::Play;
    else if (text == "idle")
        mode = Mode::Idle;
    else
        return false;
    return true;
}

void Autopilot::PressFuryWhenLive() {
    engine::SceneObject* button = engine::PointerDriver::Find(FuryButton);
    if (!button || !button->activeInHierarchy()) return;
    const auto* selectable = button->GetComponent<engine::Selectable>();
    if (!selectable || !selectable->IsInteractable()) return;
    engine::PointerDriver::Press(FuryButton, FuryFinger);
}

void Autopilot::Tick(float deltaSeconds) {
    if (mode == Mode::Idle) return;
    PressFuryWhenLive();
    const Sight sight = Look();
    if (!sight.hero) {
        finger.Lift();
        seenHero = false;
        return;
    }
    const glm::vec3 at = sight.hero->transform().position();
    if (seenHero) walked += glm::length(glm::vec2(at.x - lastPosition.x, at.z - lastPosition.z));
    seenHero = true;
    glm::vec2 want(0.0f);
    std::string plan = "wait";
    if (sight.nearest) {
        const glm::vec2 toward = Flat(sight.nearest->transform().position() - at);
        if (sight.distance > Reach) {
            want = toward;
            plan = "approach";
        } else if (sight.distance < TooClose) {
            want = -toward;
            plan = "back off";
        } else {
            plan = "fire";
        }
    }
    // Walls: a steered hero that does not move turns aside for a moment.
    const bool steering = glm::length(want) > 0;
    const float moved = glm::distance(at, lastPosition);
    lastPosition = at;
    if (steering && moved < 0.01f)
        stuckTime += deltaSeconds;
    else
        stuckTime = 0;
    if (stuckTime > StuckAfter) {
        detourTime = 1.0f;
        detourSign = -detourSign;
        stuckTime = 0;
    }
    if (detourTime > 0 && steering) {
        detourTime -= deltaSeconds;
        want = glm::normalize(glm::vec2(-want.y, want.x) * detourSign + want * 0.3f);
        plan = "detour";
    }
    if (plan != lastPlan) {
        if (plan == "wait" && walked > 0)
            engine::Trace::Event("pilot", "walked {:.1f} m", walked);
        else
            engine::Trace::Event("pilot", "{} enemies={}{}", plan, sight.enemies,
                                 sight.nearest ? " nearest=" + sight.nearest->name : std::string());
        lastPlan = plan;
    }
    finger.Steer(want, deltaSeconds);
}

}  // namespace app
