/*
 * Runs enemies with melee attacks frame by frame against the shared player and checks when a hit
 * lands, misses or never starts. Fighter builds an enemy with what an attack needs, and the row it
 * is given picks the skill: a plain strike, a charge, a fuse with a blast, or a slam. The tests
 * advance time with Frame and Seconds, then read the outcome from the records' hp and onSkill. A
 * facade listener counts MONSTER_DIE notifications in deaths, so a death reported twice shows up.
 */
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "game/battle/combat/BulletPathCheck.h"
#include "game/battle/combat/DamageComponent.h"
#include "game/battle/combat/ISkill.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/MeleeAttackComponent.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/PathFindComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "game/battle/combat/SpeedComponent.h"
#include "tests/game/battle/combat/CombatFixture.h"

#include <map>
#include <string>
#include <vector>

using namespace combattest;

namespace {

class MeleeSkillTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // The lambda captures this and the facade is a global instance, so TearDown has to remove
        // the listener by its stored id before the fixture object goes away.
        listener = engine::Facade::Instance().AddListener([this](const engine::Notification& n) {
            if (n.Name() == BattleProxy::MONSTER_DIE) ++deaths;
        });
        Floor();
        Frame();
    }
    void TearDown() override {
        engine::Facade::Instance().RemoveListener(listener);
        CombatFixture::TearDown();
    }
    // An enemy of row `npcId` at `at`, locked on the player, its first attack due at once.
    Entity* Fighter(int npcId, glm::vec3 at, float reach = 1.5f) {
        Entity* e = Enemy("Fighter" + std::to_string(npcId), at, npcId, true);
        BattlePropertyVO* vo = Record(e);
        vo->atkRange = AttributeParam(reach);
        vo->attackKeyFrame = 0.3f;
        // Maps an enemy row to a row of NpcSkill_C: 2 gets skill 1, 3 gets 2, 4 gets 4 and 7 gets
        // 3. Row 1 is absent, so its skillVO stays as the record had it; at() runs only after
        // count() has found the key.
        const std::map<int, int> skills = {{2, 1}, {3, 2}, {4, 4}, {7, 3}};
        if (skills.count(npcId))
            vo->skillVO = *engine::Facade::Instance()
                               .RetrieveProxy<DataTableProxy>(DataTableProxy::NAME)
                               ->GetVO<NpcSkillVO>("NpcSkill_C", skills.at(npcId));
        e->AddComponent<MovementComponent>(glm::vec3(0.0f));
        e->AddComponent<SpeedComponent>(vo->moveSpeed.Value());
        e->AddComponent<FaceComponent>(CombatRules::SafeNormalize(player->Position() - at));
        e->AddComponent<LockTargetComponent>()->target = player;
        e->AddComponent<MeleeAttackComponent>(vo)->timer = 0;
        e->AddComponent<PathFindComponent>(vo);
        return e;
    }
    int64_t PlayerHp() const { return Record(player)->hp; }
    // Puts the player's last damage far into the past, so that the next hit is not held back for
    // coming too soon after another.
    void Calm() { Record(player)->lastDamageTime = -1000; }

    int listener = 0;
    int deaths = 0;
};

}  // namespace

TEST_F(MeleeSkillTest, AStrikeReachesExactlyItsRangeAndLandsWhereverTheTargetIsThen) {
    Entity* biter = Fighter(1, {0, 0, 1.5f});
    auto* melee = biter->GetComponent<MeleeAttackComponent>();
    // This short step starts the attack but stays well below the 0.3 s key frame. The two steps of
    // 0.2 s bring the total to 0.41 s, so the strike lands after the player was moved.
    Frame(0.01f);
    EXPECT_GT(melee->timer, 0) << "attacked at exactly its range";
    player->SetPosition({0, 0, -8});
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_EQ(PlayerHp(), 9) << "the strike landed after the target walked away";

    // Farther than its reach, it waits with the timer run out.
    biter->GetComponent<PathFindComponent>()->Destroy();
    Seconds(2);
    EXPECT_LE(melee->timer, 0);
    EXPECT_EQ(PlayerHp(), 9);
}

TEST_F(MeleeSkillTest, ASkillMeleeCannotUseNeverAttacks) {
    // Row 7 stands 1 m away with a reach of 1.5 m, so distance cannot explain the missing attack.
    Fighter(7, {0, 0, 1});
    Seconds(3);
    EXPECT_EQ(PlayerHp(), 10);
}

TEST_F(MeleeSkillTest, AChargeAcrossOpenFloorRunsItsTimeUntargetableAndWalksAgain) {
    player->SetPosition({0, 0, 30});  // far beyond the dash
    Entity* charger = Fighter(2, {0, 0, 0}, 40);
    engine::SceneObject* model = engine::SceneObject::Create("Model", charger->transform());
    model->SetLayer(engine::Layers::NameToLayer("Enemy"));
    Frame(0.01f);
    Seconds(1);  // the warning is over: dashing
    BattlePropertyVO* vo = Record(charger);
    ASSERT_TRUE(vo->onSkill) << "the floor does not end the charge";
    EXPECT_EQ(charger->GetComponent<PathFindComponent>(), nullptr);
    EXPECT_EQ(charger->sceneObject()->layer(), engine::Layers::NameToLayer("TransparentFX"));
    charger->GetComponent<DamageableComponent>()->TakeDamage(Record(player), 1, {});
    EXPECT_EQ(vo->hp, 10) << "hits while charging are ignored";
    // The mask admits the Enemy layer alone, and the charger is on TransparentFX during its dash.
    // With a range of 100 m, the 30 m to the player plays no part.
    auto* search = player->AddComponent<RangeCheckComponent>(
        RangeCheckComponentParam{CombatRules::LayerBit("Enemy")});
    search->checkDistanceMax = 100;
    std::vector<Entity*> all;
    scene->CollectAllInteractiveEntities(all);
    search->CheckEntitiesInRange(all);
    EXPECT_TRUE(search->GetEntitiesInRange().empty()) << "no range check finds it";
    Seconds(1.5f);
    EXPECT_FALSE(vo->onSkill) << "ended after its longest dash";
    EXPECT_NE(charger->GetComponent<PathFindComponent>(), nullptr);
    EXPECT_NE(charger->GetComponent<FaceComponent>(), nullptr);
    EXPECT_EQ(charger->GetComponent<DamageComponent>(), nullptr);
    EXPECT_EQ(charger->sceneObject()->layer(), engine::Layers::NameToLayer("Enemy"));
    EXPECT_EQ(model->layer(), engine::Layers::NameToLayer("Enemy"))
        << "bullets hit the model again";
    EXPECT_EQ(PlayerHp(), 10);
}

TEST_F(MeleeSkillTest, AChargerKilledInItsWarningEndsItsChargeWhenTakenAway) {
    std::vector<std::string> lines;
    engine::Trace::Enable("combat");
    engine::Trace::SetSink([&](const std::string&, const std::string& details) {
        if (details.rfind("skill charge", 0) == 0) lines.push_back(details);
    });
    player->SetPosition({0, 0, 30});
    Entity* charger = Fighter(2, {0, 0, 0}, 40);
    // Copied now, because the last check needs it after the charger has been destroyed.
    const std::string uid = charger->GUID;
    Frame(0.01f);
    ASSERT_EQ(lines, std::vector<std::string>{"skill charge start " + uid});
    BattlePropertyVO* killer = Record(player);
    killer->damage = AttributeParam(50);
    charger->GetComponent<DamageableComponent>()->TakeDamage(killer, 1, {});
    EXPECT_EQ(deaths, 1);
    Seconds(2);
    EXPECT_EQ(lines.size(), 1u) << "a corpse never dashes, so its charge does not end yet";
    charger->Destroy();  // the director takes the dead away
    EXPECT_EQ(lines.back(), "skill charge end " + uid);
    engine::Trace::SetSink({});
    engine::Trace::Enable("combat", false);
}

TEST_F(MeleeSkillTest, AChargeIntoAWallEndsAtOnceAndOneIntoThePlayerHurtsIt) {
    player->SetPosition({0, 0, 12});
    Wall({0, 1, 4}, {4, 2, 0.4f});
    Entity* charger = Fighter(2, {0, 0, 0}, 40);
    Frame(0.01f);
    // Waits up to 60 frames of 0.05 s, or 3 s, for the dash to begin. The next loop allows 20
    // frames, or 1 s, so a dash that was merely waiting for its 1.2 s to run out would still be on
    // and fail the check.
    for (int i = 0; i < 60 && !Record(charger)->onSkill; ++i) Frame(0.05f);
    ASSERT_TRUE(Record(charger)->onSkill);
    for (int i = 0; i < 20 && Record(charger)->onSkill; ++i) Frame(0.05f);
    EXPECT_FALSE(Record(charger)->onSkill) << "the wall ended it well before 1.2 s";
    EXPECT_EQ(PlayerHp(), 10);

    Entity* second = Fighter(2, {6, 0, 12}, 40);
    (void)second;
    Calm();
    Seconds(2);
    EXPECT_LT(PlayerHp(), 10);
}

TEST_F(MeleeSkillTest, AnExploderKilledInItsFuseBlastsOnceAndDiesOnce) {
    Entity* exploder = Fighter(3, {0, 0, 1}, 2.5f);
    Frame(0.01f);
    Seconds(1);  // warning done, the fuse burns
    Calm();
    BattlePropertyVO* killer = Record(player);
    killer->damage = AttributeParam(50);
    exploder->GetComponent<DamageableComponent>()->TakeDamage(killer, 1, {});
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(PlayerHp(), 9) << "its blast still hurt the player";
    // Cleared once more so that a second blast in the next three seconds would cost health and be
    // noticed.
    Calm();
    Seconds(3);
    EXPECT_EQ(deaths, 1) << "the fuse does not blast again";
    EXPECT_EQ(PlayerHp(), 9);
}

TEST_F(MeleeSkillTest, AnExploderThatSurvivesItsFuseBlastsAndDies) {
    Fighter(3, {0, 0, 1}, 2.5f);
    Seconds(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(PlayerHp(), 9);
}

TEST_F(MeleeSkillTest, ASlamMissesATargetThatSteppedOutOfReach) {
    Entity* slammer = Fighter(4, {0, 0, 1.5f}, 2);
    Record(slammer)->moveSpeed = AttributeParam(0);  // it stays where it slams
    Frame(0.01f);
    // The slam began at 1.5 m, within its reach of 2. At z = 8 the player is 6.5 m away, and
    // unlike the plain strike a slam measures the distance again when it lands.
    player->SetPosition({0, 0, 8});
    slammer->GetComponent<PathFindComponent>()->Destroy();
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(PlayerHp(), 10);
    player->SetPosition({0, 0, 2});
    Seconds(2);
    EXPECT_LT(PlayerHp(), 10) << "the next slams, in reach, land";
}
