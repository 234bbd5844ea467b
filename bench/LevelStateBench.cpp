// Speed of the level state's per-frame answers: hits on many records, damage-over-time ticks,
// and the candidate lists the target search asks for on every check.

#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/tables/DataTableProxy.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

namespace {

using namespace game;

// Also the item count per iteration in the hit and buff benchmarks, so their rates stay per enemy
// when it changes.
constexpr int kEnemies = 100;

// A level of kEnemies enemies (half grouped, half wild), five hostages and the player.
struct Level {
    // Borrowed pointers: the proxies are moved into the facade, then looked up again by name.
    BattleProxy* battle = nullptr;
    SceneProxy* scene = nullptr;
    std::vector<Entity*> enemies;

    Level() {
        engine::Runtime::Get().Reset();
        engine::Facade& facade = engine::Facade::Instance();
        facade.RegisterProxy(std::make_unique<DataTableProxy>(std::vector<TableText>{
            {"BuffConfig_C",
             R"({"1": {"Group": 1, "Type": 9, "BuffValue": {"1": 0, "2": 0, "3": 0, "4": 0}}})"}}));
        facade.RegisterProxy(std::make_unique<SceneProxy>());
        facade.RegisterProxy(std::make_unique<BattleProxy>("player"));
        battle = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
        scene = facade.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
        scene->SetPlayer(Add("player", NpcType::None));
        for (int i = 0; i < kEnemies; ++i) {
            Entity* e = Add(fmt::format("enemy{:02}", i), NpcType::Common);
            enemies.push_back(e);
            // Odd indices are wild and even ones grouped, 50 of each. Every grouped enemy shares
            // group "g" but has its own slot name, such as a_0 or a_2.
            if (i % 2)
                scene->AddWildMonster(e);
            else
                scene->SetGroupNpc("g", fmt::format("a_{}", i), e);
        }
        for (int i = 0; i < 5; ++i)
            scene->SetHostageEntity(Add(fmt::format("h{}", i), NpcType::Hostage));
    }
    // Each benchmark builds its own Level, so this clears the runtime before the next one starts.
    ~Level() { engine::Runtime::Get().Reset(); }

    // Creates an entity and a property record under the same uid, which is how the hit benchmark
    // gets from e->GUID to the record. Needs battle to be set, so it can't be called before the
    // proxies are retrieved.
    Entity* Add(const std::string& uid, NpcType type) {
        Entity* e = Entity::Create(uid);
        auto vo = std::make_unique<BattlePropertyVO>();
        vo->uid = uid;
        vo->npcType = type;
        // A very large pool, so small repeated hits don't use it up: at 1 point a hit, it would
        // last a billion hits.
        vo->hp = 1'000'000'000;
        vo->hpMax = AttributeParam(1e9f);
        battle->SetProperty(std::move(vo));
        return e;
    }
};

void BM_HitEveryEnemyOnce(benchmark::State& state) {
    Level level;
    BattlePropertyVO* player = level.battle->GetProperty("player");
    player->damage = AttributeParam(1);
    for (auto _ : state) {
        // A new frame, so no hit falls in the protection window.
        engine::Runtime::Get().Step(1.0f / 60.0f);
        // The record is looked up for each hit, so the measured time includes GetProperty as well
        // as TakeDamage.
        for (Entity* e : level.enemies)
            level.battle->TakeDamage(level.battle->GetProperty(e->GUID), player, 1);
    }
    state.SetItemsProcessed(state.iterations() * kEnemies);
}
BENCHMARK(BM_HitEveryEnemyOnce);

void BM_DamageOverTimeOnEveryEnemy(benchmark::State& state) {
    Level level;
    // The buffs are added once, before timing; the loop measures whole runtime steps with them
    // active.
    for (Entity* e : level.enemies) level.battle->AddBuff(e, 1, 0, nullptr);
    // Every tick runs each frame: interval 0, no count.
    for (auto _ : state) engine::Runtime::Get().Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kEnemies);
}
BENCHMARK(BM_DamageOverTimeOnEveryEnemy);

void BM_CollectAllInteractiveEntities(benchmark::State& state) {
    Level level;
    std::vector<Entity*> list;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so after the first pass the loop measures
        // collecting rather than growing the list.
        list.clear();
        level.scene->CollectAllInteractiveEntities(list);
        benchmark::DoNotOptimize(list.data());
    }
    // Uses the size left by the last pass, which stands for all of them because the level doesn't
    // change in the loop.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.size()));
}
BENCHMARK(BM_CollectAllInteractiveEntities);

}  // namespace
