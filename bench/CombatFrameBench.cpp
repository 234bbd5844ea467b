// One battle frame at full load: 100 enemies chase the player round the walls of an arena while
// the player circles and fires. Counters: per frame, mean and 99th percentile, what the frame
// spent in line casts and physics steps (Bullet) and in path queries (Detour), and how often the
// physics world had to look for moved objects (pose_looks, per frame); bullet_ratio is the frame
// over the same bodies stepped at the same rate in a bare Bullet world.

#include "bench/BareBullet.h"
#include "bench/BenchApp.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/nav/NavMark.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/ResourceManager.h"
#include "game/battle/combat/AutoDestroySystem.h"
#include "game/battle/combat/DamageCheckSystem.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/LockEntitySystem.h"
#include "game/battle/combat/LookAtSystem.h"
#include "game/battle/combat/MeleeAttackSystem.h"
#include "game/battle/combat/MoveSystem.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/MuzzleComponent.h"
#include "game/battle/combat/PathFindComponent.h"
#include "game/battle/combat/PathFindingSystem.h"
#include "game/battle/combat/RangeAttackSystem.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/tables/DataTableProxy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

using namespace game;

namespace {

// Builds a battle arena from the game's own proxies, components and systems, then times runtime
// steps over it. The Arena constructor works in dependency order: assets first, then proxies and
// systems, then floor and walls, the player and the enemies, whose records all live in the
// BattleProxy. BM_CombatFrame warms the fight up, clears the counters, steers the player before
// each timed step and turns the sums into per-frame figures. The physics and nav counters belong
// to the engine rather than to the arena, so they are switched on just around the measured loop.
constexpr const char* kBullet = "Assets/Bench/Bullet.prefab";

// The collider and the nav mark get the same size, so what stops a body and what the nav mesh is
// told about agree. Sizes are full extents: the floor, centred at y -0.5 with height 1, has its
// top at y 0.
engine::SceneObject* Block(glm::vec3 center, glm::vec3 size, int layer, bool walkable) {
    engine::SceneObject* o = engine::SceneObject::Create(walkable ? "Floor" : "Wall");
    o->SetLayer(layer);
    o->transform().localPosition = center;
    o->AddComponent<engine::BoxCollider>()->size = size;
    auto* mark = o->AddComponent<engine::NavMark>();
    mark->size = size;
    mark->walkable = walkable;
    return o;
}

// The collider's centre is raised by half its height (0.9 of 1.8), so the object's position is at
// its feet and y 0 stands on the floor. With body false, as for the player, there is a collider
// but no Rigidbody.
engine::SceneObject* Capsule(const char* name, glm::vec3 at, int layer, bool body) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->SetLayer(layer);
    o->transform().localPosition = at;
    auto* c = o->AddComponent<engine::CapsuleCollider>();
    c->radius = 0.4f;
    c->height = 1.8f;
    c->center = {0, 0.9f, 0};
    if (body) {
        auto* rb = o->AddComponent<engine::Rigidbody>();
        // Keeps the capsule upright when enemies push against each other or the walls.
        rb->freezeRotation = true;
        rb->mass = 70;
    }
    return o;
}

// The arena, its fighters and the systems, as a level sets them up.
struct Arena {
    std::string root;
    // Not owned: the facade holds the proxy. Record stores through it, so it must be set before
    // the first fighter gets its record.
    BattleProxy* battle = nullptr;
    Entity* player = nullptr;
    // Counts CHANGE_HP notifications; the benchmark zeroes it after the warm-up.
    int hits = 0;
    int listener = 0;

    // An npcId of 0 selects the player's numbers, another value an enemy's: attack rate 6 against
    // 0.7, speed 4 against 2.2. The record moves into the proxy, so the returned pointer is for
    // use by components and must not be deleted.
    BattlePropertyVO* Record(Entity* e, int npcId) {
        auto vo = std::make_unique<BattlePropertyVO>();
        vo->uid = e->GUID;
        vo->npcId = npcId;
        vo->hp = 1000000000;  // nobody dies: the load stays the same
        vo->hpMax = AttributeParam(1e9f);
        vo->damage = AttributeParam(1);
        vo->atkRate = AttributeParam(npcId ? 0.7f : 6.0f);
        vo->atkRange = AttributeParam(1.8f);
        vo->moveSpeed = AttributeParam(npcId ? 2.2f : 4.0f);
        vo->attackKeyFrame = 0.4f;
        vo->bulletData.Type = BulletType::Physics;
        return battle->SetProperty(std::move(vo));
    }

    explicit Arena(int enemies) {
        engine::Runtime::Get().Reset();
        // A fixed seed repeats the same spawn points for each arena, which keeps runs comparable.
        engine::Random::Seed(11);
        engine::Layers::Define(8, "Player");
        engine::Layers::Define(9, "Enemy");
        engine::Layers::Define(10, "Npc");
        engine::Layers::Define(11, "Ground");
        root = bench::PackApp({{kBullet, R"({"name": "Bullet"})"}});
        ResourceManager* rm = ResourceManager::Instance();
        rm->AddParseAssetPath([](const std::string& f, std::string& a, std::string& b) {
            a = f;
            b = "assets_bench";
        });
        // The callback arrives while the runtime steps, so the loop below keeps stepping until it
        // sets this flag.
        bool ready = false;
        rm->Initialize({}, [&](engine::Asset*, const std::any&) { ready = true; });
        while (!ready) engine::Runtime::Get().Step(0.016f);

        auto& facade = engine::Facade::Instance();
        // The row's key 1 matches the npcId that Record gives the enemies.
        facade.RegisterProxy(std::make_unique<DataTableProxy>(std::vector<TableText>{
            {"NpcConfig_C", R"({"1": {"npcID": 1, "npcType": 1, "targetType": 0}})"}}));
        facade.RegisterProxy(std::make_unique<SceneProxy>());
        auto* scene = facade.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
        // The unary plus turns each lambda into a plain function pointer. Without it the braces
        // would hold eight different types and the loop would not compile.
        for (auto init :
             {+[] { LockEntitySystem::Initialize(); }, +[] { LookAtSystem::Initialize(); },
              +[] { PathFindingSystem::Initialize(); }, +[] { MoveSystem::Initialize(); },
              +[] { MeleeAttackSystem::Initialize(); }, +[] { RangeAttackSystem::Initialize(); },
              +[] { AutoDestroySystem::Initialize(); }, +[] { DamageCheckSystem::Initialize(); }})
            init();

        // A 60 x 60 floor with 16 wall blocks.
        Block({0, -0.5f, 0}, {60, 1, 60}, 11, true);
        // Centres lie on a circle of radius 14, about 5.5 units apart. The blocks are not rotated,
        // and the gaps between them stay above two units, so a capsule 0.8 wide can pass.
        for (int i = 0; i < 16; ++i) {
            const float a = i * 6.2831853f / 16;
            Block({std::cos(a) * 14, 1.5f, std::sin(a) * 14}, {3, 3, 1}, 0, false);
        }

        // The player comes before the BattleProxy, which takes its GUID, and the proxy before
        // Record, which stores into it.
        player = Entity::Create(Capsule("Player", {0, 0, 8}, 8, false));
        facade.RegisterProxy(std::make_unique<BattleProxy>(player->GUID));
        battle = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
        BattlePropertyVO* hero = Record(player, 0);
        hero->weaponData.WeaponType = 1;
        hero->weaponData.StrBulletModel = kBullet;
        hero->weaponData.Speed = 40;
        hero->weaponData.DestroyTime = 1.5f;
        scene->SetPlayer(player);
        player->AddComponent<MovementComponent>(glm::vec3(1, 0, 0));
        player->AddComponent<SpeedComponent>(4.0f);
        player->AddComponent<FaceComponent>(glm::vec3(0, 0, 1));
        player->AddComponent<LockTargetComponent>();
        // The mask has one bit per layer: 1 << 9 selects Enemy, and the enemies below use 1 << 8
        // for Player.
        auto* search = player->AddComponent<RangeCheckComponent>(RangeCheckComponentParam{1 << 9});
        search->checkDistanceMax = 12;
        search->checkInterval = 0.1f;
        player->AddComponent<DamageableComponent>();
        // The gun is an entity of its own under the player's transform, so it travels with the
        // player. It shares the player's record and names the player as holder.
        engine::SceneObject* gunObject = engine::SceneObject::Create("Gun", player->transform());
        gunObject->SetLayer(8);
        gunObject->transform().localPosition = {0, 1.2f, 0.5f};
        Entity* gun = Entity::Create(gunObject);
        auto* weapon = gun->AddComponent<RangeAttackComponent>(hero);
        weapon->holder = player;
        auto* muzzle = gun->AddComponent<MuzzleComponent>();
        muzzle->point = &gunObject->transform();
        muzzle->pointObject = gunObject;

        for (int i = 0; i < enemies; ++i) {
            const float a = engine::Random::Range(0.0f, 6.2831853f);
            // Spawns lie outside the wall ring at 14 and inside the floor's edge at 30. The
            // nearest possible one is 12 units from the player at z 8, beyond the enemies' check
            // distance of 10.
            const float r = engine::Random::Range(20.0f, 28.0f);
            Entity* e =
                Entity::Create(Capsule("Zombie", {std::cos(a) * r, 0, std::sin(a) * r}, 9, true));
            BattlePropertyVO* vo = Record(e, 1);
            scene->AddWildMonster(e);
            e->AddComponent<MovementComponent>(glm::vec3(0.0f));
            e->AddComponent<SpeedComponent>(vo->moveSpeed.Value());
            e->AddComponent<LockTargetComponent>();
            e->AddComponent<FaceComponent>(glm::vec3(0, 0, 1));
            auto* range = e->AddComponent<RangeCheckComponent>(RangeCheckComponentParam{1 << 8});
            range->checkDistanceMax = 10;
            range->checkInterval = 0.5f;
            e->AddComponent<MeleeAttackComponent>(vo)->timer = vo->firstAtkTime;
            e->AddComponent<DamageableComponent>();
            e->AddComponent<PathFindComponent>(vo);
        }
        // The lambda captures this, so the listener has to be removed before the arena goes away;
        // the returned id is kept for that.
        listener = facade.AddListener([this](const engine::Notification& n) {
            if (n.Name() == BattleProxy::CHANGE_HP) ++hits;
        });
        engine::Runtime::Get().Step(1.0f / 60);  // the nav mesh and the bullet preload
        engine::Runtime::Get().Step(1.0f / 60);
    }
    ~Arena() {
        // The listener goes first, so nothing sent during the reset reaches a dying arena. The
        // files go last, after the runtime that loaded from them is reset.
        engine::Facade::Instance().RemoveListener(listener);
        engine::Runtime::Get().Reset();
        std::filesystem::remove_all(root);
    }

    // The player circles the arena's centre.
    void Steer(float t) {
        // The direction turns at 0.5 radians a second; at speed 4 that makes a circle of radius 4
        // / 0.5 = 8. Starting at z 8 and heading along x puts its centre at the origin.
        player->GetComponent<MovementComponent>()->moveDirection =
            glm::vec3(std::cos(t * 0.5f), 0, -std::sin(t * 0.5f));
    }
};

void BM_CombatFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    // The library may call this function several times with different iteration counts; each call
    // starts from a newly built arena.
    Arena arena(enemies);
    // Two seconds for the chase to close in before timing.
    float t = 0;
    for (int i = 0; i < 120; ++i, t += 1.0f / 60) {
        arena.Steer(t);
        engine::Runtime::Get().Step(1.0f / 60);
    }
    // Clearing after the warm-up keeps its casts, steps and hits out of the per-frame averages.
    engine::Physics::ResetCounters();
    engine::Physics::EnableCounters(true);
    engine::NavMesh::ResetCounters();
    engine::NavMesh::EnableCounters(true);
    arena.hits = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        // Steering happens before the clock is read, so the frame samples cover the runtime step
        // alone. t carries on from the warm-up, so the circle has no jump.
        arena.Steer(t);
        t += 1.0f / 60;
        const auto began = std::chrono::steady_clock::now();
        engine::Runtime::Get().Step(1.0f / 60);
        frames.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    engine::Physics::EnableCounters(false);
    engine::NavMesh::EnableCounters(false);
    const double n = static_cast<double>(frames.size());
    double total = 0;
    for (double f : frames) total += f;
    // The percentile below indexes by rank, so it needs the samples in rising order. With 200
    // frames the index is 0.99 * 199 = 197.01, cut to 197, which leaves two slower frames above
    // it.
    std::sort(frames.begin(), frames.end());
    const auto& physics = engine::Physics::Counters();
    const auto& nav = engine::NavMesh::Counters();
    state.counters["enemies"] = enemies;
    state.counters["frame_us"] = total / n * 1e6;
    state.counters["p99_us"] = frames[static_cast<size_t>(0.99 * (n - 1))] * 1e6;
    state.counters["linecasts"] = physics.linecasts / n;
    state.counters["paths"] = nav.paths / n;
    state.counters["hits"] = arena.hits / n;
    // Shares are fractions of the summed frame time. cast_share below is already part of this one,
    // so the two must not be added.
    state.counters["bullet_share"] = (physics.linecastSeconds + physics.stepSeconds) / total;
    state.counters["detour_share"] = nav.pathSeconds / total;
    state.counters["cast_share"] = physics.linecastSeconds / total;
    state.counters["pose_looks"] = physics.poseLooks / n;
    // Scales the cost of one bare step by the physics steps per frame, since the two rates can
    // differ. If 60 frames ran 50 steps, a frame is charged 50/60 of a step. The arena is still
    // alive here, so its bodies are there to compare with.
    const double bareFrame = bench::BareBulletStepSeconds(engine::Time::fixedDeltaTime(), 30) *
                             static_cast<double>(physics.steps) / n;
    state.counters["bare_us"] = bareFrame * 1e6;
    // The floor of 1e-12 avoids a division by zero when no physics step ran.
    state.counters["bullet_ratio"] = total / n / std::max(bareFrame, 1e-12);
}
BENCHMARK(BM_CombatFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
