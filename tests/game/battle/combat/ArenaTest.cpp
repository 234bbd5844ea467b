// Stage 1-1's scene with one enemy of each kind from the real templates and the player with
// weapon 1001, set up the way the level director and the weapon mount set them up, fighting
// for a minute.

#include "engine/anim/AnimRegistration.h"
#include "engine/camera/CameraComponentTypes.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonUtil.h"
#include "engine/mvc/Facade.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/AutoRecycle.h"
#include "game/battle/combat/AutoDestroySystem.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/DamageCheckSystem.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/EffectDestroy.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/HandPointWrapper.h"
#include "game/battle/combat/LockEntitySystem.h"
#include "game/battle/combat/LookAtSystem.h"
#include "game/battle/combat/MeleeAttackSystem.h"
#include "game/battle/combat/MoveSystem.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/MuzzleWrapper.h"
#include "game/battle/combat/PathFindComponent.h"
#include "game/battle/combat/PathFindingSystem.h"
#include "game/battle/combat/RangeAttackSystem.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/input/InputRegistration.h"
#include "game/battle/loading/LoadingRegistration.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/StateRegistration.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/NpcConfigData.h"
#include "tests/framework/kit/ResourceFixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

using namespace game;
namespace fs = std::filesystem;

namespace {

// Read as binary so the text stays byte for byte as stored. A file that cannot be opened gives an
// empty string and no error, which is why FightAssets checks that a path exists first.
std::string ContentText(const std::string& path) {
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What one fight left: who was hit and died, how the skills went, and a hash of the end state.
struct Outcome {
    // Counts the CHANGE_HP notices that carry the player's record, whatever the amount of the
    // change.
    int playerHits = 0;
    std::map<std::string, int> deaths;  // uid -> "MONSTER_DIE" count
    std::map<std::string, int> lines;   // "skill charge start" etc.
    // Set once a charge has ended and the charger, still alive, has a PathFindComponent.
    bool chargerWalksAgain = false;
    // Takes in the frame of each death, the positions once a second, the final hit points, the
    // player's end position and the hit count. Two fights with equal hashes therefore agree on all
    // of these, barring a hash collision.
    size_t hash = 0;
    // Looks up with find, so asking for a line that did not occur gives 0 and adds no entry.
    int Lines(const char* what) const {
        auto it = lines.find(what);
        return it == lines.end() ? 0 : it->second;
    }
};

// Hashes the raw bits of the floats, so a difference in the last bit already changes the input.
// The shifts bind tighter than the xor: y is shifted by 1 and z by 2, so swapping two coordinates
// normally gives another value.
size_t PoseHash(const glm::vec3& p) {
    uint32_t bits[3];
    std::memcpy(bits, &p, sizeof bits);
    return std::hash<uint32_t>{}(bits[0]) ^ std::hash<uint32_t>{}(bits[1]) << 1 ^
           std::hash<uint32_t>{}(bits[2]) << 2;
}

// How the test's player plays. HoldThenFight: it holds its fire for 20 s, so every enemy
// closes in and uses its attack, then fires and steps back from whoever comes within 2.5 m (a
// gun pressed into an enemy fires from inside it and misses). Circle: it circles from the start,
// firing as it goes.
enum class Play { HoldThenFight, Circle };

class ArenaTest : public testsupport::ResourceFixture {
protected:
    // The layers are configured and the component types registered before a test builds anything,
    // because the fight looks layers up by name and builds its objects from prefabs that name
    // their components.
    void SetUp() override {
        ResourceFixture::SetUp();
        std::string error;
        ASSERT_TRUE(engine::Layers::Configure(
            *engine::JsonUtil::Parse(ContentText("Resources/LayerSettings.json")), error))
            << error;
        engine::RegisterAnimComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterNavComponents();
        MuzzleWrapper::RegisterComponentTypes();
        HandPointWrapper::RegisterComponentTypes();
        EffectDestroy::RegisterComponentTypes();
        AutoRecycle::RegisterComponentTypes();
        RegisterStateClasses();
        RegisterInputClasses();
        RegisterLoadingClasses();
        engine::CameraComponentTypes::RegisterAll();
    }

    // Every asset the fight loads, packed from the content as the game packs it.
    Files FightAssets() {
        Files files;
        auto add = [&](const std::string& path) {
            // Leaves out empty paths, paths written as two quote marks, and files that do not
            // exist, so no entry with empty text is packed for a missing file.
            if (!path.empty() && path != "''" && fs::exists(fs::path(GAME_CONTENT_DIR) / path))
                files[path] = ContentText(path);
        };
        add("Assets/Main/Animators/Zombie.controller");
        add("Assets/Main/Prefabs/MainPlayer/MainPlayerGeneric.prefab");
        // The directory iterator does not go into subfolders, so Weapon and Weapon/Bullet both
        // have to be listed.
        for (const auto& dir :
             {"Assets/Main/Prefabs/Npc", "Assets/Main/Prefabs/Weapon",
              "Assets/Main/Prefabs/Weapon/Bullet", "Assets/Artworks/Prefab/Effect",
              "Assets/Main/Sounds/Weapon", "Assets/Main/Sounds/Npc"})
            for (const auto& e : fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / dir))
                if (e.is_regular_file())
                    add(fs::relative(e.path(), GAME_CONTENT_DIR).generic_string());
        return files;
    }

    // The file name without its extension becomes the table's name, the form in which the GetVO
    // calls ask for it, such as "NpcConfig_C".
    std::vector<TableText> Tables() {
        std::vector<TableText> texts;
        for (const auto& e :
             fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / "Assets/Main/Tables"))
            texts.push_back(
                {e.path().stem().string(),
                 ContentText(fs::relative(e.path(), GAME_CONTENT_DIR).generic_string())});
        return texts;
    }

    // A failed build is reported with EXPECT, since ASSERT cannot be used in a function that
    // returns a value; the caller then gets null.
    engine::SceneObject* Build(const std::string& path) {
        std::string error;
        engine::SceneObject* o = engine::ObjectTreeBuilder::Build(
            *engine::JsonUtil::Parse(ContentText(path)), nullptr, path, error);
        EXPECT_NE(o, nullptr) << error;
        return o;
    }

    Outcome Fight(uint64_t seed, Play play);
};

// The level director's set-up of an enemy of row `npcId` at `at`.
Entity* SpawnEnemy(DataTableProxy* tables, BattleProxy* battle, SceneProxy* scene, int npcId,
                   glm::vec3 at) {
    // The row must exist, as its fields are read without a check.
    const NpcConfigData* row = tables->GetVO<NpcConfigData>("NpcConfig_C", npcId);
    Entity* e = Entity::Create();
    e->SetPosition(at);
    scene->AddWildMonster(e);
    auto vo = std::make_unique<BattlePropertyVO>();
    vo->npcId = npcId;
    // The entity's GUID is also the record's key. The listener in Fight gets a record and finds
    // the entity to destroy by comparing these two strings.
    vo->uid = e->GUID;
    vo->range = row->warningRange;
    vo->angle = 360;
    vo->hp = row->hpMax;
    vo->hpMax = AttributeParam(float(row->hpMax));
    vo->npcType = row->npcType;
    vo->damage = AttributeParam(1);
    vo->moveSpeed = AttributeParam(row->speed);
    vo->atkRate = AttributeParam(row->attackIntervalTime);
    vo->atkRange = AttributeParam(row->attackRange);
    vo->firstAtkTime = row->firstAtkTime;
    vo->attackKeyFrame = row->attackKeyFrame;
    if (const auto* skill = tables->GetVO<NpcSkillVO>("NpcSkill_C", row->npcSkill))
        vo->skillVO = *skill;
    // After the move vo is empty, so everything below uses the pointer that the proxy gives back.
    // The attack and path components are handed this same record.
    BattlePropertyVO* record = battle->SetProperty(std::move(vo));
    e->AddComponent<MovementComponent>(glm::vec3(0.0f));
    e->AddComponent<SpeedComponent>(record->moveSpeed.Value());
    e->AddComponent<LockTargetComponent>();
    e->AddComponent<FaceComponent>(glm::vec3(0, 0, -1));
    auto* range = e->AddComponent<RangeCheckComponent>(
        RangeCheckComponentParam{CombatRules::LayerBit("Player")});
    range->checkDistanceMax = record->range;
    range->checkInterval = 0.5f;
    // For a skill of type 3, parameter 3 holds the id of a WeaponBullet_C row, and that entry must
    // be present. The bullet data goes into the record before the range attack component is given
    // it. Skills of other types get the melee component, whose timer starts at firstAtkTime.
    if (record->skillVO.Type == 3) {
        const float* bullet = record->skillVO.Params.Find(3);
        if (const auto* row3 = tables->GetVO<WeaponBulletVO>("WeaponBullet_C", int(*bullet)))
            record->bulletData = *row3;
        e->AddComponent<RangeAttackComponent>(record);
    } else {
        e->AddComponent<MeleeAttackComponent>(record)->timer = record->firstAtkTime;
    }
    e->AddComponent<DamageableComponent>();
    // An enemy with speed 0 gets no path finding and stays where it was placed.
    if (record->moveSpeed.Value() != 0) e->AddComponent<PathFindComponent>(record);
    // The layer is set in the load callback, on the object that has just been loaded, and on its
    // children too. The player's range check looks for the "Enemy" layer, so an enemy left on
    // another layer would not be found.
    e->LoadSceneObject(row->templatePath, nullptr, [](Entity* loaded, const std::any&) {
        loaded->sceneObject()->SetLayerRecursively(engine::Layers::NameToLayer("Enemy"));
    });
    return e;
}

Outcome ArenaTest::Fight(uint64_t seed, Play play) {
    // Seeded before anything is set up, so random draws during the set-up repeat as well as those
    // in the fight.
    engine::Random::Seed(seed);
    auto& facade = engine::Facade::Instance();
    // Clears what an earlier fight registered; the proxies below are made anew for each call.
    facade.Reset();
    facade.RegisterProxy(std::make_unique<DataTableProxy>(Tables()));
    facade.RegisterProxy(std::make_unique<SceneProxy>());
    auto* tables = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    auto* scene = facade.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    // The plus sign turns each lambda into a plain function pointer. Without it each lambda has a
    // type of its own, and the braced list could not be given a single element type.
    for (auto init :
         {+[] { LockEntitySystem::Initialize(); }, +[] { LookAtSystem::Initialize(); },
          +[] { PathFindingSystem::Initialize(); }, +[] { MoveSystem::Initialize(); },
          +[] { MeleeAttackSystem::Initialize(); }, +[] { RangeAttackSystem::Initialize(); },
          +[] { AutoDestroySystem::Initialize(); }, +[] { DamageCheckSystem::Initialize(); }})
        init();

    // Stage 1-1: its scene (floor, walls, obstacles) and its template's points.
    const auto sceneJson =
        *engine::JsonUtil::Parse(ContentText("Assets/Main/Maps/Scene_Level01.scene"));
    for (const auto& root : sceneJson["roots"]) {
        std::string error;
        EXPECT_NE(engine::ObjectTreeBuilder::Build(root, nullptr, "Scene_Level01", error), nullptr)
            << error;
    }
    engine::SceneObject* level = Build("Assets/Main/Prefabs/Levels/Level01.prefab");
    // The stage's named points lie under this node; the player's start and the enemies' places
    // below are looked up relative to it.
    engine::Transform* points = level->transform().Find("Level01/Point");

    // The player with weapon 1001, as the director and the weapon mount make it.
    Entity* player = Entity::Create();
    player->SetPosition(points->Find("PlayerSpawn")->position());
    // The battle proxy is made with the player's GUID, so the player entity has to be created
    // before it, unlike the two proxies above.
    facade.RegisterProxy(std::make_unique<BattleProxy>(player->GUID));
    auto* battle = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    auto hero = std::make_unique<BattlePropertyVO>();
    hero->uid = player->GUID;
    hero->hp = 1000;  // the test watches the enemies' whole fight, not the player's death
    hero->hpMax = AttributeParam(1000);
    hero->damage = AttributeParam(30);  // the talents' share: the mount adds the weapon's
    hero->moveSpeed = AttributeParam(4);
    hero->visibleTimeWhenHurt = 0.5f;
    const auto* weapon = tables->GetVO<WeaponDataVO>("SkillConfig_C", 1001);
    hero->weaponId = 1001;
    hero->weaponData = *weapon;
    hero->bulletData = *tables->GetVO<WeaponBulletVO>("WeaponBullet_C", 2001);
    hero->atkRate = AttributeParam(weapon->ShootRate);
    hero->bulletTrack = AttributeParam(float(weapon->ListNum));
    hero->bulletAngle = AttributeParam(float(weapon->Angle));
    hero->firstAtkTime = 0.3f;
    // hero is empty from here on, so all its fields have to be filled above this line.
    battle->SetProperty(std::move(hero));
    scene->SetPlayer(player);
    player->AddComponent<MovementComponent>(glm::vec3(0.0f));
    player->AddComponent<SpeedComponent>(4.0f);
    player->AddComponent<FaceComponent>(glm::vec3(0, 0, 1));
    player->AddComponent<LockTargetComponent>();
    player->AddComponent<DamageableComponent>();
    auto* search = player->AddComponent<RangeCheckComponent>(
        RangeCheckComponentParam{CombatRules::LayerBit("Enemy")});
    search->checkInterval = 0.1f;
    search->checkDistanceMax = weapon->WeaponRadius;
    search->checkAngle = float(weapon->WeaponAngle);
    // A weapon angle of 360 searches the full sphere; any other angle searches a sector of
    // checkAngle.
    search->rangeCheckType = weapon->WeaponAngle == 360 ? RangeCheckEnum::RANGEENUM_SPHERE
                                                        : RangeCheckEnum::RANGEENUM_SECTOR;
    // Puts the first search for a target off by 20 s, so the player has nothing to shoot at before
    // then. The step-back in the frame loop starts at the same 20 s, and the two numbers have to
    // stay equal.
    if (play == Play::HoldThenFight) search->timer = 20;
    // The template's hand point mounts weapon 1001 from the record, as in a level.
    player->LoadSceneObject("Assets/Main/Prefabs/MainPlayer/MainPlayerGeneric.prefab", nullptr, {});

    // One enemy of each kind at the stage's points.
    const std::pair<int, const char*> kinds[] = {{10001, "Point3"}, {10002, "Point8"},
                                                 {10003, "Point7"}, {10004, "Point1"},
                                                 {10005, "Point5"}, {10101, "Point2"}};
    std::vector<Entity*> enemies;
    Entity* charger = nullptr;
    for (const auto& [id, point] : kinds) {
        Entity* e = SpawnEnemy(tables, battle, scene, id, points->Find(point)->position());
        enemies.push_back(e);
        if (id == 10003) charger = e;
    }
    // Copied as strings now, because entities are destroyed during the fight. Later checks compare
    // an entity's GUID with this list, so a pointer whose entity no longer carries one of these
    // ids is passed over.
    std::vector<std::string> uids;
    for (Entity* e : enemies) uids.push_back(e->GUID);

    Outcome out;
    std::vector<std::string> dead;
    const std::string playerUid = player->GUID;
    // The pointer form of any_cast gives null when the body holds another type, so such notices
    // are ignored instead of throwing.
    const int listener = facade.AddListener([&](const engine::Notification& n) {
        if (n.Name() == BattleProxy::CHANGE_HP) {
            if (auto* const* vo = std::any_cast<BattlePropertyVO*>(&n.Body());
                vo && (*vo)->uid == playerUid)
                ++out.playerHits;
        }
        if (n.Name() == BattleProxy::MONSTER_DIE) {
            if (auto* const* vo = std::any_cast<BattlePropertyVO*>(&n.Body())) {
                ++out.deaths[(*vo)->uid];
                // Just noted here and acted on after Frame() returns, so no enemy is destroyed in
                // the middle of the step that reports its death.
                dead.push_back((*vo)->uid);
            }
        }
    });
    engine::Trace::Enable("combat");
    engine::Trace::SetSink([&](const std::string&, const std::string& details) {
        // Cuts the last word off and counts by the rest: a line such as "skill charge end 12"
        // counts under "skill charge end". Lines that do not begin with "skill " are skipped.
        if (details.rfind("skill ", 0) == 0) ++out.lines[details.substr(0, details.rfind(' '))];
    });
    const std::string chargerUid = charger->GUID;
    auto* walk = player->GetComponent<MovementComponent>();
    // 60 * 30 frames of 1/30 s make the full minute.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        // A thumb on the stick: round a circle of 4 m every 6.3 s.
        const float t = frame / 30.0f;
        // The direction turns by one radian per second, so a full turn takes 2 * pi, about 6.3 s.
        // At the player's speed of 4 the radius is 4 / 1 = 4 m.
        if (play == Play::Circle) walk->moveDirection = {std::cos(t), 0, -std::sin(t)};
        if (play == Play::HoldThenFight && t >= 20) {
            glm::vec3 away(0.0f);
            // Both the limit and the smallest distance so far. With enemies at 2.0 m and 1.2 m the
            // player backs away from the one at 1.2 m; with all of them beyond 2.5 m, away stays
            // zero and the player stands still.
            float nearest = 2.5f;
            for (Entity* e : enemies) {
                if (!e->IsAlive || std::find(uids.begin(), uids.end(), e->GUID) == uids.end())
                    continue;
                glm::vec3 off = player->Position() - e->Position();
                // Height is left out, so the distance and the step back are measured on the ground
                // plane.
                off.y = 0;
                if (glm::length(off) < nearest) {
                    nearest = glm::length(off);
                    away = glm::normalize(off);
                }
            }
            walk->moveDirection = away;
        }
        Frame(1.0f / 30);
        // The director takes the dead away.
        for (const std::string& uid : dead) {
            // Mixes in the frame of each death, so two fights differ even when the same enemies
            // die at other times.
            out.hash = out.hash * 31 + std::hash<int>{}(frame);
            for (Entity* e : enemies)
                if (e->IsAlive && e->GUID == uid) e->Destroy();
        }
        dead.clear();
        // Where everyone stands each second, to the last bit: any drift shows.
        if (frame % 30 == 0) {
            // Frames 0, 30 and so on up to 1770 give 60 samples. Multiplying by 31 before each
            // addition makes the order of the values count, so a later swap of two positions shows
            // as well.
            out.hash = out.hash * 31 + PoseHash(player->Position());
            for (Entity* e : enemies)
                if (e->IsAlive && std::find(uids.begin(), uids.end(), e->GUID) != uids.end())
                    out.hash = out.hash * 31 + PoseHash(e->Position());
        }
        // All four must hold in the same frame: the charger lives, is still the entity spawned
        // here, has ended at least one charge, and has its path finding component.
        if (charger->IsAlive && charger->GUID == chargerUid && out.lines["skill charge end"] > 0 &&
            charger->GetComponent<PathFindComponent>())
            out.chargerWalksAgain = true;
    }
    for (const std::string& uid : uids) {
        // A record that is gone counts as -1, which keeps it apart from one that is there with 0
        // hit points.
        const BattlePropertyVO* vo = battle->GetProperty(uid);
        out.hash = out.hash * 31 + std::hash<int64_t>{}(vo ? vo->hp : -1);
    }
    const glm::vec3 p = player->Position();
    // The end position in whole hundredths, cut and not rounded: 1.239 becomes 123. The shift
    // binds before the xor, so it applies to z alone.
    out.hash = out.hash * 31 + std::hash<int>{}(int(p.x * 100) ^ int(p.z * 100) << 1);
    out.hash = out.hash * 31 + std::hash<int>{}(out.playerHits);
    // The listener and the trace sink hold references to local variables of this function, so both
    // have to be taken away before it returns.
    facade.RemoveListener(listener);
    engine::Trace::SetSink({});
    engine::Trace::Enable("combat", false);
    return out;
}

}  // namespace

TEST_F(ArenaTest, EveryKindClosesInHitsAndDiesOnceAndTheSameSeedEndsTheSameWay) {
    Start(FightAssets());
    const Outcome first = Fight(5, Play::HoldThenFight);
    EXPECT_GT(first.playerHits, 0) << "enemies walked round the walls and hit the player";
    // There is one spawned enemy for each of the six kinds, and the map is keyed by uid, so six
    // entries mean that all of them died.
    EXPECT_EQ(first.deaths.size(), 6u) << "the player's rifle kills every kind";
    for (const auto& [uid, count] : first.deaths) EXPECT_EQ(count, 1) << uid << " died once";
    EXPECT_GT(first.Lines("skill charge start"), 0) << "the charger charged";
    // Equal counts mean that no charge was cut short, neither by the charger's death nor by the
    // end of the minute.
    EXPECT_EQ(first.Lines("skill charge start"), first.Lines("skill charge end"))
        << "every charge ends";
    EXPECT_TRUE(first.chargerWalksAgain);
    EXPECT_EQ(first.Lines("skill blast end"), 1) << "the exploder blasts once";
    EXPECT_GT(first.Lines("skill slam end"), 0) << "the boss's slam lands";

    // The runtime and the app are torn down and started again, so the second fight begins as the
    // first did. Anything left over from the first could otherwise change the hash.
    engine::Runtime::Get().Reset();
    app.reset();
    Start(FightAssets());
    EXPECT_EQ(Fight(5, Play::HoldThenFight).hash, first.hash) << "same seed, same end";
}

TEST_F(ArenaTest, ACirclingPlayerEndsTheSameWayForTheSameSeed) {
    Start(FightAssets());
    const Outcome first = Fight(8, Play::Circle);
    EXPECT_EQ(first.deaths.size(), 6u) << "the circling rifle kills every kind too";
    // Three fights in all, each compared with the first. The message adds 2 because the first
    // fight is run 1, so the loop's first pass is reported as run 2.
    for (int run = 0; run < 2; ++run) {
        engine::Runtime::Get().Reset();
        app.reset();
        Start(FightAssets());
        EXPECT_EQ(Fight(8, Play::Circle).hash, first.hash) << "run " << run + 2;
    }
}
