/*
 * Sets up a fresh battle for each test and gives the helpers that fill it. SetUp works in order of
 * need: component types and layers, files, tables and proxies, the player, the systems, and last
 * the preloads, which already run frames. Entities and battle records are joined by GUID:
 * AddRecord stores a record under it and Record finds it again. Derived fixtures add content
 * through MoreFiles and MoreTables, which SetUp calls, and must run this SetUp before using any
 * member.
 */
#pragma once

// A small battle on real Bullet and Detour: a floor, walls, actors bound to entities with
// battle records, the combat systems, and a packed app with the projectile and effect
// templates the shots take from the cache.

#include "engine/anim/AnimRegistration.h"
#include "engine/mvc/Facade.h"
#include "engine/nav/NavMark.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/AutoReleaseManager.h"
#include "game/battle/combat/AutoDestroySystem.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/DamageCheckSystem.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/EffectDestroy.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/LockEntitySystem.h"
#include "game/battle/combat/LookAtSystem.h"
#include "game/battle/combat/MeleeAttackSystem.h"
#include "game/battle/combat/MoveControllerSystem.h"
#include "game/battle/combat/MoveSystem.h"
#include "game/battle/combat/MuzzleWrapper.h"
#include "game/battle/combat/PathFindingSystem.h"
#include "game/battle/combat/RangeAttackSystem.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "tests/framework/kit/ResourceFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace combattest {

using namespace game;

// These paths serve both as names in the packed files and as the keys preloaded at the end of
// SetUp, so the two places have to stay in step.
inline const char* kBullet = "Assets/Test/Bullet.prefab";
inline const char* kHit = "Assets/Test/Hit.prefab";
inline const char* kFlash = "Assets/Test/Flash.prefab";

// Rows of the enemies the tests use: 1 walker, 2 charger, 3 exploder, 4 slammer, 5 boss,
// 6 hostage hunter, 7 with a skill of a type melee cannot use.
inline const char* kNpcTable = R"({
 "1": {"npcID": 1, "npcType": 1, "targetType": 0, "npcSkill": 0},
 "2": {"npcID": 2, "npcType": 1, "targetType": 0, "npcSkill": 1},
 "3": {"npcID": 3, "npcType": 1, "targetType": 0, "npcSkill": 2},
 "4": {"npcID": 4, "npcType": 1, "targetType": 0, "npcSkill": 4},
 "5": {"npcID": 5, "npcType": 3, "targetType": 0, "npcSkill": 0},
 "6": {"npcID": 6, "npcType": 1, "targetType": 4, "npcSkill": 0},
 "7": {"npcID": 7, "npcType": 1, "targetType": 0, "npcSkill": 3}
})";
// Rows are reached through "npcSkill" above: enemy 2 has skill 1, enemy 3 skill 2, enemy 4 skill 4
// and enemy 7 skill 3. Each row's key equals its Type, which makes the tests easier to read.
inline const char* kSkillTable = R"({
 "1": {"Type": 1, "WarningTime": 0.5, "Params": {"1": 12, "2": 1.2}},
 "2": {"Type": 2, "WarningTime": 0.5, "Params": {"1": 0, "2": 1.5, "3": 3.5}},
 "3": {"Type": 3, "WarningTime": 0, "Params": {"1": 8, "2": 2, "3": 1}},
 "4": {"Type": 4, "WarningTime": 0.5, "Params": {}}
})";

class CombatFixture : public testsupport::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        engine::RegisterAnimComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterNavComponents();
        MuzzleWrapper::RegisterComponentTypes();
        EffectDestroy::RegisterComponentTypes();
        // Must come before the first Body or Box, since both turn a layer name into its index.
        engine::Layers::Define(8, "Ground");
        engine::Layers::Define(9, "Player");
        engine::Layers::Define(10, "Enemy");
        engine::Layers::Define(11, "Npc");
        // The test's own files go in first. Inserting into a standard map leaves a present key
        // alone, so a test can replace a shared template by packing its own under the same path.
        Files files = MoreFiles();
        files.insert({{kBullet, R"({"name": "Bullet"})"},
                      {kHit, R"({"name": "Hit"})"},
                      {kFlash, R"({"name": "Flash"})"}});
        Start(files);
        auto& facade = engine::Facade::Instance();
        std::vector<TableText> tables = MoreTables();
        tables.push_back({"NpcConfig_C", kNpcTable});
        tables.push_back({"NpcSkill_C", kSkillTable});
        // The facade takes ownership of the proxies; `scene` and `battle` are only borrowed
        // pointers to them.
        facade.RegisterProxy(std::make_unique<DataTableProxy>(std::move(tables)));
        facade.RegisterProxy(std::make_unique<SceneProxy>());
        scene = facade.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
        // The battle proxy knows the player by the uid it is made with.
        engine::SceneObject* hero = Body("Player", {0, 0, 0}, "Player", false);
        // The player has a capsule but no rigid body, so tests place it with SetPosition.
        player = Entity::Create(hero);
        facade.RegisterProxy(std::make_unique<BattleProxy>(player->GUID));
        battle = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
        // Only possible now that `battle` is set, because the record is stored through it. Id 0
        // has no row in the npc table.
        AddRecord(player, 0);
        player->AddComponent<DamageableComponent>();
        scene->SetPlayer(player);
        // The systems start once the proxies, the player and its record are in place.
        MoveControllerSystem::Initialize();
        LockEntitySystem::Initialize();
        LookAtSystem::Initialize();
        PathFindingSystem::Initialize();
        MoveSystem::Initialize();
        MeleeAttackSystem::Initialize();
        RangeAttackSystem::Initialize();
        AutoDestroySystem::Initialize();
        DamageCheckSystem::Initialize();
        // Stays last: it runs frames until the templates are loaded, and those frames need the
        // battle to be complete.
        Preload({kBullet, kHit, kFlash});
    }

    // What a test packs and reads besides the shared templates and tables.
    virtual Files MoreFiles() const { return {}; }
    virtual std::vector<TableText> MoreTables() const { return {}; }

    // Puts templates into the cache, as a weapon's preloads do.
    void Preload(std::vector<std::string> paths) {
        // Each callback takes one off the count, whatever result it is handed, and the wait ends
        // at zero. An empty list is done at once.
        int pending = static_cast<int>(paths.size());
        for (const auto& p : paths)
            AutoReleaseManager::Instance()->PreloadAsset(
                p, "Template", [&pending](bool) { --pending; }, MemeryHold::Normal);
        ASSERT_TRUE(FramesUntil([&] { return pending == 0; }));
    }

    // `center` is the middle of the box and `size` its full extent, not half. Collider and nav
    // mark get the same size, so what blocks a body and what path finding sees agree.
    static engine::SceneObject* Box(const char* name, glm::vec3 center, glm::vec3 size,
                                    const char* layer, bool walkable) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform().localPosition = center;
        o->SetLayer(engine::Layers::NameToLayer(layer));
        o->AddComponent<engine::BoxCollider>()->size = size;
        auto* mark = o->AddComponent<engine::NavMark>();
        mark->size = size;
        mark->walkable = walkable;
        return o;
    }
    // A 40 x 40 floor around the origin, its top at y 0.
    void Floor() { Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, "Ground", true); }
    // A wall from the ground up needs its center at half its height: center y 1 with height 2
    // spans y 0 to 2.
    engine::SceneObject* Wall(glm::vec3 center, glm::vec3 size) {
        return Box("Wall", center, size, "Default", false);
    }

    // An enemy standing at `at` (its feet), with a capsule, a battle record and a damage intake,
    // registered as a wild monster.
    Entity* Enemy(const std::string& name, glm::vec3 at, int npcId = 1, bool body = false) {
        // `npcId` picks the row of kNpcTable. With `body` false there is no rigid body, so tests
        // that read a velocity must pass true.
        Entity* e = Entity::Create(Body(name, at, "Enemy", body));
        AddRecord(e, npcId);
        e->AddComponent<DamageableComponent>();
        scene->AddWildMonster(e);
        return e;
    }

    static engine::SceneObject* Body(const std::string& name, glm::vec3 at, const char* layer,
                                     bool body) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform().localPosition = at;
        auto* capsule = o->AddComponent<engine::CapsuleCollider>();
        // Center 0.9 and height 1.8 make the capsule reach from 0 to 1.8 above the object's
        // position, which is why a position means the feet.
        capsule->center = {0, 0.9f, 0};
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        if (body) {
            auto* rb = o->AddComponent<engine::Rigidbody>();
            // Keeps the upright capsule from tipping over when it is pushed.
            rb->freezeRotation = true;
            rb->mass = 70;
        }
        o->SetLayerRecursively(engine::Layers::NameToLayer(layer));
        return o;
    }

    // The uid ties the record to the entity, so Record can find it. The numbers are kept simple
    // for the tests: 10 hp and 1 damage leave 9 after one plain hit. The npc type, skill state and
    // bullet data keep their defaults; a test that needs others sets them afterwards.
    BattlePropertyVO* AddRecord(Entity* e, int npcId) {
        auto vo = std::make_unique<BattlePropertyVO>();
        vo->uid = e->GUID;
        vo->npcId = npcId;
        vo->hp = 10;
        vo->hpMax = AttributeParam(10);
        vo->damage = AttributeParam(1);
        vo->atkRate = AttributeParam(1);
        vo->atkRange = AttributeParam(1.5f);
        vo->moveSpeed = AttributeParam(3);
        return battle->SetProperty(std::move(vo));
    }
    BattlePropertyVO* Record(Entity* e) const { return battle->GetProperty(e->GUID); }

    // Borrowed pointers, null until SetUp has filled them.
    BattleProxy* battle = nullptr;
    SceneProxy* scene = nullptr;
    Entity* player = nullptr;
};

}  // namespace combattest
