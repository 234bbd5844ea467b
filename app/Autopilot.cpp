#include "app/Autopilot.h"

#include "engine/core/Trace.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Selectable.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using Kind = PilotSight::Kind;

constexpr float Reach = 8.0f;            // metres: close enough for the hero's gun to find it
constexpr float CrystalReach = 4.5f;     // metres: a crystal never comes into the gun's reach
constexpr float CrystalPatience = 4.0f;  // seconds of fire at a crystal before moving round it
constexpr float Guard = 6.0f;
constexpr float HostageGuard = 7.0f;  // metres: an enemy this near a hostage is after it       //
                                      // metres: an enemy this near is fought before any errand
constexpr float TooClose = 4.0f;      // metres: back off from melee reach
constexpr float StuckAfter = 0.6f;    // seconds without moving while steered
constexpr float LootNear = 10.0f;     // metres: loot worth a detour when the task is not about it
constexpr float Feeler = 2.5f;        // metres looked ahead for walls
constexpr float FlagPatience = 60;    // seconds stood on a flag that shows no progress

// The fury button is tapped by a second finger: the first one holds the joystick.
constexpr int FuryFinger = 1;

// How near the hero goes to each kind of objective before it stands still.
float ArriveAt(Kind kind) {
    switch (kind) {
        case Kind::Hostage:
            return 1.2f;
        case Kind::Flag:
            return 1.0f;
        case Kind::Loot:
            return 0.4f;
        case Kind::Arrow:
            return 2.0f;
        default:
            return Reach;
    }
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Enemy:
            return "enemy";
        case Kind::Crystal:
            return "crystal";
        case Kind::Hostage:
            return "hostage";
        case Kind::Flag:
            return "flag";
        case Kind::Loot:
            return "loot";
        case Kind::Arrow:
            return "arrow";
    }
    return "?";
}

glm::vec2 Flat(const glm::vec3& v) {
    const glm::vec2 f(v.x, v.z);
    const float l = glm::length(f);
    return l > 1e-4f ? f / l : glm::vec2(0.0f);
}

glm::vec2 Turn(const glm::vec2& v, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Contains(const std::vector<const engine::SceneObject*>& list, const engine::SceneObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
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

void Autopilot::Forget() {
    reached.clear();
    taken.clear();
    holding = nullptr;
    holdTime = 0;
    barSeen = false;
}

const PilotSight::Thing* Autopilot::ChooseObjective(const PilotSight& sight) const {
    // The mission panel's body tells what the task in progress asks for; the other errands the
    // scene shows come after it.
    const std::string& m = sight.mission;
    const bool lootTask = m == "CollectLetter" || m == "PickItem" || m == "Integral";
    auto open = [this, lootTask](const PilotSight::Thing& t) {
        switch (t.kind) {
            case Kind::Hostage:
                return !Contains(reached, t.object);
            case Kind::Flag:
                return !Contains(taken, t.object);
            case Kind::Loot:
                return lootTask || t.distance < LootNear;
            default:
                return false;
        }
    };
    std::vector<Kind> order;
    if (m == "Occupy") order.push_back(Kind::Flag);
    if (m == "Rescue") order.push_back(Kind::Hostage);
    if (lootTask) order.push_back(Kind::Loot);
    for (Kind k : {Kind::Hostage, Kind::Flag, Kind::Loot}) order.push_back(k);
    for (Kind k : order)
        for (const PilotSight::Thing& t : sight.things)
            if (t.kind == k && open(t)) return &t;
    // Arrows lead to what the scene does not show plainly; a kill task's arrows mark enemies,
    // which the fight finds anyway.
    if (!m.empty() && m.rfind("Kill", 0) != 0)
        if (const PilotSight::Thing* arrow = sight.Nearest(Kind::Arrow)) return arrow;
    return nullptr;
}

void Autopilot::HoldAt(const PilotSight& sight, const PilotSight::Thing& objective,
                       float deltaSeconds) {
    const std::string panel = sight.mission + "|" + sight.missionLine;
    if (holding != objective.object) {
        holding = objective.object;
        holdTime = 0;
        barSeen = false;
        panelAtHold = panel;
    }
    holdTime += deltaSeconds;
    if (objective.kind == Kind::Hostage) {
        // The hostage notices the hero within a second of standing by it.
        if (holdTime >= 1.3f) {
            reached.push_back(objective.object);
            engine::Trace::Event("pilot", "touched hostage {}", objective.object->name);
        }
        return;
    }
    if (objective.kind != Kind::Flag) return;
    // A flag is taken when the bar that shows while the hero stands in its zone goes away.
    bool bar = false;
    for (const PilotSight::Bar& b : sight.occupyBars)
        if (glm::length(glm::vec2(b.position.x - objective.position.x,
                                  b.position.z - objective.position.z)) < 4.0f)
            bar = true;
    if (bar) barSeen = true;
    // Taken: its bar went away, or the mission panel counted it (or closed on it).
    const bool done = (barSeen && !bar) || panel != panelAtHold;
    // Without a sign, a minute on it is enough for any flag of these stages.
    if (done || holdTime > FlagPatience) {
        taken.push_back(objective.object);
        engine::Trace::Event("pilot", "{} flag {}", done ? "took" : "left", objective.object->name);
    }
}

glm::vec2 Autopilot::AroundWalls(const PilotSight& sight, const glm::vec2& want) {
    if (!sight.Blocked(sight.heroAt, want, Feeler)) return want;
    // Feel for the smallest turn that clears the way, on the side taken last time first.
    for (float degrees : {25.0f, 50.0f, 75.0f, 100.0f, 130.0f})
        for (float side : {aroundSign, -aroundSign}) {
            const glm::vec2 d = Turn(want, degrees * side);
            if (!sight.Blocked(sight.heroAt, d, Feeler)) {
                aroundSign = side;
                return d;
            }
        }
    return want;
}

Autopilot::Plan Autopilot::Decide(const PilotSight& sight, float deltaSeconds) {
    Plan plan;
    const PilotSight::Thing* threat = sight.Nearest(Kind::Enemy);
    if (threat && threat->distance < TooClose) {
        plan.name = "back off";
        plan.want = -Flat(threat->position - sight.heroAt);
        plan.about = threat;
        return plan;
    }
    // A spitter behind a wall stays out of the gun's line however near it is.
    if (threat && threat->distance < Guard && sight.InSight(threat->position)) {
        plan.name = "fire";
        plan.about = threat;
        return plan;
    }
    // Hostages die of a few bites: whatever comes near one is shot first.
    const PilotSight::Thing* hunter = nullptr;
    float nearest = HostageGuard;
    for (const PilotSight::Thing& h : sight.things) {
        if (h.kind != Kind::Hostage) continue;
        for (const PilotSight::Thing& e : sight.things) {
            if (e.kind != Kind::Enemy) continue;
            const float d =
                glm::length(glm::vec2(e.position.x - h.position.x, e.position.z - h.position.z));
            if (d < nearest) {
                nearest = d;
                hunter = &e;
            }
        }
    }
    if (hunter) {
        plan.about = hunter;
        if (hunter->distance > Reach || !sight.InSight(hunter->position)) {
            plan.name = "guard";
            plan.want = Flat(hunter->position - sight.heroAt);
        } else {
            plan.name = "fire";
        }
        return plan;
    }
    if (const PilotSight::Thing* objective = ChooseObjective(sight)) {
        plan.about = objective;
        if (objective->distance > ArriveAt(objective->kind)) {
            plan.name = std::string("to ") + KindName(objective->kind);
            plan.want = Flat(objective->position - sight.heroAt);
        } else {
            plan.name = std::string("at ") + KindName(objective->kind);
            HoldAt(sight, *objective, deltaSeconds);
        }
        return plan;
    }
    // Crystals break like enemies but never come closer.
    const PilotSight::Thing* target = nullptr;
    for (const PilotSight::Thing& t : sight.things)
        if (t.kind == Kind::Enemy || t.kind == Kind::Crystal) {
            target = &t;
            break;
        }
    if (!target) return plan;
    plan.about = target;
    // A target behind a wall is walked round until the gun sees it.
    const float reach = target->kind == Kind::Crystal ? CrystalReach : Reach;
    if (target->distance > reach || !sight.InSight(target->position)) {
        plan.name = "approach";
        plan.want = Flat(target->position - sight.heroAt);
        crystalFire = 0;
    } else if (target->kind == Kind::Crystal && crystalFire > CrystalPatience) {
        // Shots that do not break it from here: step round it and try from another side.
        plan.name = "circle";
        const glm::vec2 to = Flat(target->position - sight.heroAt);
        plan.want = glm::vec2(-to.y, to.x);
        crystalFire += deltaSeconds;
        if (crystalFire > CrystalPatience + 1.2f) crystalFire = 0;
    } else {
        plan.name = "fire";
        crystalFire = target->kind == Kind::Crystal ? crystalFire + deltaSeconds : 0;
    }
    return plan;
}

void Autopilot::Tick(float deltaSeconds) {
    if (mode == Mode::Idle) return;
    PressFuryWhenLive();
    const PilotSight sight = PilotSight::Look();
    if (!sight.hero) {
        finger.Lift();
        seenHero = false;
        Forget();
        return;
    }
    const glm::vec3 at = sight.heroAt;
    if (seenHero) walked += glm::length(glm::vec2(at.x - lastPosition.x, at.z - lastPosition.z));
    seenHero = true;
    Plan plan = Decide(sight, deltaSeconds);
    glm::vec2 want = plan.want;
    const bool steering = glm::length(want) > 0;
    if (steering) want = AroundWalls(sight, want);
    // Walls the feelers missed: a steered hero that does not move turns aside for a moment.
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
        plan.name = "detour";
    }
    if (plan.name != lastPlan) {
        const int enemies = sight.Count(Kind::Enemy) + sight.Count(Kind::Crystal);
        if (plan.name == "wait" && walked > 0)
            engine::Trace::Event("pilot", "walked {:.1f} m", walked);
        else
            engine::Trace::Event("pilot", "{} enemies={}{}", plan.name, enemies,
                                 plan.about && plan.about->object
                                     ? " nearest=" + plan.about->object->name
                                     : std::string());
        lastPlan = plan.name;
    }
    // The stick's up is the world's +z and its right +x: the game reads the tilt that way.
    finger.Steer(want, deltaSeconds);
}

}  // namespace app
