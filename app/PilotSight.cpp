/*
 * Takes a snapshot of one frame for the autopilot. Look finds the hero among the physics
 * colliders, sorts the other objects into things and wall boxes, then adds the HUD's arrows and
 * reads the mission panel and the occupy bars. The hero comes first because distances and wall
 * heights are measured from it. One sort at the end puts things in order of distance, which
 * Nearest relies on. InSight and Blocked answer from the stored boxes alone, without asking the
 * physics world again.
 */
#include "app/PilotSight.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdlib>

namespace app {

namespace {

constexpr const char* HudPanel = "CommonHUD/Panel";
constexpr const char* MissionBody = "CommonHUD/Panel/Left/Mission/Container";
constexpr const char* OccupyBar = "OccupyPointProgress";

bool StartsWith(const std::string& text, const char* prefix) {
    // rfind from position 0 can match only at the very start, so the rest of the string is not
    // searched.
    return text.rfind(prefix, 0) == 0;
}

// A template copy's name without its "(Spawn)" or "(Clone)".
std::string BareName(const std::string& name) {
    // Cuts at the first parenthesis: "Flag(Clone)" gives "Flag", while "Flag (1)" keeps its
    // trailing blank.
    const size_t open = name.find('(');
    return open == std::string::npos ? name : name.substr(0, open);
}

// Loot on the ground glows; bodies that fell do not.
bool Glows(engine::SceneObject& o) {
    for (engine::Transform* child : o.transform().Children())
        if (child->sceneObject()->activeInHierarchy() &&
            StartsWith(child->sceneObject()->name, "Effect_Drop"))
            return true;
    return false;
}

// Height is ignored: (0, 5, 0) and (3, 0, 4) are 5 apart.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Where a point of the screen lies on the ground the hero stands on, as the eye reads an
// arrow: along the camera's ray through it.
bool GroundPoint(const glm::vec2& screen, float groundY, glm::vec3& out) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    // A ray almost level with the ground would divide by nearly zero and put the point absurdly
    // far away.
    if (std::abs(ray.direction.y) < 1e-4f) return false;
    // From 10 m above the ground with direction.y at -0.5, t is 20. A t of zero or less means the
    // ground lies behind the ray, as when it points at the sky.
    const float t = (groundY - ray.origin.y) / ray.direction.y;
    if (t <= 0) return false;
    out = ray.origin + ray.direction * t;
    return true;
}

// Arrows parked out of sight or off the screen are not shown to the player.
bool OnScreen(const glm::vec2& p) {
    // One pixel of slack keeps an arrow that sits right on the border: at a width of 1920, x may
    // run from -1 to 1921.
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    return p.x >= -1 && p.y >= -1 && p.x <= w + 1 && p.y <= h + 1;
}

void LookAtArrows(PilotSight& sight) {
    engine::SceneObject* panel = engine::PointerDriver::Find(HudPanel);
    if (!panel) return;
    // Brings the layout up to date before any rect is measured; otherwise the centres could come
    // from an earlier layout.
    engine::Canvas::ForceUpdateCanvases();
    for (engine::Transform* child : panel->transform().Children()) {
        engine::SceneObject* arrow = child->sceneObject();
        // The parenthesis marks a spawned copy, so a template that bears the plain name is passed
        // over.
        if (!arrow->activeInHierarchy() || !StartsWith(arrow->name, "Pointer") ||
            arrow->name.find('(') == std::string::npos)
            continue;
        auto* rect = arrow->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const glm::vec2 screen = engine::UIGeometry::ScreenCenterOf(*rect);
        glm::vec3 ground;
        if (!OnScreen(screen) || !GroundPoint(screen, sight.heroAt.y, ground)) continue;
        // The distance is to the ground under the arrow, not to the target it points at. There is
        // no scene object behind the entry, so users of things must expect a null object.
        sight.things.push_back(
            {PilotSight::Kind::Arrow, nullptr, ground, FlatDistance(ground, sight.heroAt)});
    }
}

void LookAtPanels(PilotSight& sight) {
    if (engine::SceneObject* container = engine::PointerDriver::Find(MissionBody))
        for (engine::Transform* child : container->transform().Children())
            if (child->sceneObject()->activeInHierarchy()) {
                sight.mission = BareName(child->sceneObject()->name);
                for (engine::Text* line :
                     child->sceneObject()->GetComponentsInChildren<engine::Text>())
                    if (line->sceneObject()->name == "CountDown") sight.missionLine = line->text;
                // The first active body names the mission; later ones are not read.
                break;
            }
    for (engine::Canvas* canvas : engine::Canvas::EnabledCanvases()) {
        engine::SceneObject* bar = canvas->sceneObject();
        if (!bar || !bar->activeInHierarchy() || !StartsWith(bar->name, OccupyBar)) continue;
        // The percentage stays 0 without a "Label" text. strtof takes the leading number and
        // ignores the rest, so "45%" gives 45 and a text without a number gives 0.
        PilotSight::Bar seen{bar->transform().position(), 0};
        for (engine::Text* label : bar->GetComponentsInChildren<engine::Text>())
            if (label->sceneObject()->name == "Label")
                seen.percent = std::strtof(label->text.c_str(), nullptr);
        sight.occupyBars.push_back(seen);
    }
}

}  // namespace

PilotSight PilotSight::Look() {
    PilotSight sight;
    const int player = engine::Layers::NameToLayer("Player");
    const int enemy = engine::Layers::NameToLayer("Enemy");
    const int npc = engine::Layers::NameToLayer("Npc");
    const int loot = engine::Layers::NameToLayer("TransparentFX");
    const int ground = engine::Layers::NameToLayer("Ground");
    const int walls = engine::Layers::NameToLayer("Default");
    // The physics world's own list: no walk over the scene every frame.
    static std::vector<engine::Collider*> colliders;
    // The list is static to keep its capacity between frames; its pointers are collected afresh on
    // each call.
    colliders.clear();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Get();
    physics.ForEachCollider([](engine::Collider* c) { colliders.push_back(c); });
    bool synced = false;
    for (engine::Collider* c : colliders) {
        engine::SceneObject* o = c->sceneObject();
        if (o && o->activeInHierarchy() && o->layer() == player && !c->isTrigger) {
            sight.hero = o;
            break;
        }
    }
    // Without a hero the HUD is not read either, so the caller gets empty lists and an empty
    // mission.
    if (!sight.hero) return sight;
    sight.heroAt = sight.hero->transform().position();
    for (engine::Collider* c : colliders) {
        engine::SceneObject* o = c->sceneObject();
        // Comparing objects, not colliders, also leaves out any further colliders on the hero's
        // own object.
        if (!o || !o->activeInHierarchy() || o == sight.hero) continue;
        const std::string name = BareName(o->name);
        Kind kind;
        // The first match wins, so the order of these tests matters. Enemies and hostages must be
        // solid, which keeps their trigger volumes out; loot and flags may be triggers.
        if (o->layer() == enemy && !c->isTrigger)
            kind = name.find("Crystal") != std::string::npos ? Kind::Crystal : Kind::Enemy;
        else if (o->layer() == npc && !c->isTrigger)
            kind = Kind::Hostage;
        else if (o->layer() == loot && Glows(*o))
            kind = Kind::Loot;
        else if (StartsWith(name, "Occupy_Flag"))
            kind = Kind::Flag;  // solid once it stands, but a flag to walk to, not a wall
        else {
            if (o->layer() == walls && !c->isTrigger && o->layer() != ground) {
                // One sync for all the walls: reading them moves nothing.
                if (!synced) physics.Sync();
                synced = true;
                // The box is aligned to the axes, so a wall standing at an angle takes up more
                // room here than its shape does. With the hero at height 0, a crate from 0 to 0.8
                // blocks, a slab whose top is at 0.1 does not, and neither does a beam that starts
                // at 1.5.
                const engine::Bounds b = physics.SyncedColliderBounds(c);
                // Only what stands in the hero's way: not the floor, not what it walks under.
                if (b.min().y < sight.heroAt.y + 1.0f && b.max().y > sight.heroAt.y + 0.2f)
                    sight.blocks.push_back({b.min().x, b.min().z, b.max().x, b.max().z});
            }
            // Walls and objects of no known kind end here and never enter things.
            continue;
        }
        const glm::vec3 at = o->transform().position();
        sight.things.push_back({kind, o, at, FlatDistance(at, sight.heroAt)});
    }
    LookAtArrows(sight);
    LookAtPanels(sight);
    // The sort is stable, so at equal distance scene objects stay ahead of arrows, which were
    // added after them.
    std::stable_sort(sight.things.begin(), sight.things.end(),
                     [](const Thing& a, const Thing& b) { return a.distance < b.distance; });
    return sight;
}

// The first match is the nearest because Look sorted the list. The pointer leads into things, so
// it must not outlive this snapshot; it is null when there is none of that kind.
const PilotSight::Thing* PilotSight::Nearest(Kind kind) const {
    for (const Thing& t : things)
        if (t.kind == kind) return &t;
    return nullptr;
}

int PilotSight::Count(Kind kind) const {
    return static_cast<int>(std::count_if(things.begin(), things.end(),
                                          [kind](const Thing& t) { return t.kind == kind; }));
}

bool PilotSight::InSight(const glm::vec3& point) const {
    const glm::vec2 d(point.x - heroAt.x, point.z - heroAt.z);
    const float length = glm::length(d);
    // Shots leave the muzzle beside the body and are not points: a line that grazes a corner
    // is a line the shots end on.
    constexpr float ShotRoom = 0.3f;
    // Stops half a metre short, so that a box around the target itself does not hide it: for a
    // point 5 m away the samples run to 4.5 m. Nearer than 0.5 m counts as seen, which also avoids
    // dividing by a zero length.
    return length < 0.5f || !Blocked(heroAt, d / length, length - 0.5f, ShotRoom);
}

bool PilotSight::Blocked(const glm::vec3& from, const glm::vec2& direction, float length,
                         float room) const {
    // Samples along the walk against each box grown by the body's room.
    const glm::vec2 start(from.x, from.z);
    // The start itself is not tested, and a length under 0.25 takes no sample and reports a free
    // way. The step is shorter than twice the room passed in this file or by default, so a thin
    // wall crossed head-on cannot fall between two samples.
    for (float s = 0.25f; s <= length; s += 0.25f) {
        const glm::vec2 p = start + direction * s;
        // In the box x and y are the lower x and z, z and w the upper ones, and p.y is a world z.
        // A wall from x 2 to 3 with room 0.45 blocks between 1.55 and 3.45.
        for (const glm::vec4& b : blocks)
            if (p.x > b.x - room && p.x < b.z + room && p.y > b.y - room && p.y < b.w + room)
                return true;
    }
    return false;
}

}  // namespace app
