/*
 * Checks which entities a range check finds and what a lock then does with them and with the
 * weapon. The first tests call CheckEntitiesInRange directly on the scene's candidates, so no time
 * has to pass. The LockTest cases let frames run instead: the range check finds the nearest enemy,
 * the lock takes it as its target, and a loaded weapon moves between Ready and Shooting as targets
 * come and go.
 */
#include "engine/core/Random.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/MuzzleComponent.h"
#include "game/battle/combat/RangeAttackComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "tests/game/battle/combat/CombatFixture.h"

#include <set>

using namespace combattest;

namespace {

class TargetSearchTest : public CombatFixture {
protected:
    RangeCheckComponent* Search(Entity* e, const char* layer, float distance) {
        auto* range = e->AddComponent<RangeCheckComponent>(
            RangeCheckComponentParam{CombatRules::LayerBit(layer)});
        range->checkDistanceMax = distance;
        return range;
    }
    // Collected anew on each call, so entities added since the last check are included.
    std::vector<Entity*> Candidates() const {
        std::vector<Entity*> all;
        scene->CollectAllInteractiveEntities(all);
        return all;
    }
};

}  // namespace

TEST_F(TargetSearchTest, DistanceIsStrictAngleInclusiveAndBehindIsBehind) {
    Floor();
    struct Case {
        const char* what;
        RangeCheckEnum type;
        float angle;
        glm::vec3 at;
        bool found;
    };
    // The sector angle is the full opening, measured from the facing. A target at {3, 0, 0} is 90
    // degrees off +Z: 180 leaves 90 to each side and finds it, 170 leaves 85 and does not.
    // Straight behind is 180 degrees off, so 300 misses it and 360 finds it. The last target is
    // about 5.4 m away in 3D, beyond the range of 5.
    const Case cases[] = {
        {"exactly at the range is out", RangeCheckEnum::RANGEENUM_SPHERE, 360, {0, 0, 5}, false},
        {"just inside the range is in", RangeCheckEnum::RANGEENUM_SPHERE, 360, {0, 0, 4.99f}, true},
        {"ahead in a narrow sector", RangeCheckEnum::RANGEENUM_SECTOR, 10, {0, 0, 3}, true},
        {"on the half angle is in", RangeCheckEnum::RANGEENUM_SECTOR, 180, {3, 0, 0}, true},
        {"past the half angle is out", RangeCheckEnum::RANGEENUM_SECTOR, 170, {3, 0, 0}, false},
        {"straight behind is not ahead", RangeCheckEnum::RANGEENUM_SECTOR, 300, {0, 0, -3}, false},
        {"straight behind in a full circle",
         RangeCheckEnum::RANGEENUM_SECTOR,
         360,
         {0, 0, -3},
         true},
        {"above the reach in 3D", RangeCheckEnum::RANGEENUM_SPHERE, 360, {0, 4.5f, 3}, false},
    };
    Entity* zombie = Enemy("Zombie", {0, 0, 0});
    player->AddComponent<FaceComponent>(glm::vec3(0, 0, 1));
    RangeCheckComponent* range = Search(player, "Enemy", 5);
    for (const Case& c : cases) {
        zombie->SetPosition(c.at);
        range->rangeCheckType = c.type;
        range->checkAngle = c.angle;
        range->CheckEntitiesInRange(Candidates());
        EXPECT_EQ(range->nearest.Get() == zombie, c.found) << c.what;
    }
}

TEST_F(TargetSearchTest, WallsTheDeadAndTheUnrecordedAreNeverFoundNearestComesFirst) {
    Floor();
    Entity* far = Enemy("Far", {0, 0, 4});
    Entity* near = Enemy("Near", {0, 0, 2});
    Entity* hidden = Enemy("Hidden", {3, 0, 0});
    Entity* dead = Enemy("Dead", {-2, 0, 0});
    Record(dead)->hp = 0;
    Entity* stranger = Entity::Create(Body("Stranger", {0, 0, -2}, "Enemy", false));
    // It is on the Enemy layer but gets no record, and is registered by hand so that it is among
    // the candidates and has to be turned down by the check itself.
    scene->AddWildMonster(stranger);
    Wall({1.5f, 1, 0}, {0.2f, 2, 2});
    RangeCheckComponent* range = Search(player, "Enemy", 10);
    range->CheckEntitiesInRange(Candidates());
    ASSERT_EQ(range->GetEntitiesInRange(), (std::vector<Entity*>{near, far}));
    EXPECT_EQ(range->farest.Get(), far);
    (void)hidden;

    // A shape other than sphere or sector takes everyone with a clear line, dead or not.
    range->rangeCheckType = static_cast<RangeCheckEnum>(7);
    range->CheckEntitiesInRange(Candidates());
    // Near, far, dead and stranger make four; hidden stays out because the wall at x = 1.5 still
    // blocks the line to x = 3.
    EXPECT_EQ(range->GetEntitiesInRange().size(), 4u);

    // Without a mask nothing matches.
    auto* blind = near->AddComponent<RangeCheckComponent>();
    blind->checkDistanceMax = 100;
    blind->CheckEntitiesInRange(Candidates());
    EXPECT_TRUE(blind->GetEntitiesInRange().empty());
}

TEST_F(TargetSearchTest, FirstChecksAreSpreadOverTheFirstSecond) {
    // A fixed seed makes the draws repeatable. The set drops equal values, so more than 4 entries
    // means at least five different start times among eight enemies, with room for a few that
    // coincide.
    engine::Random::Seed(7);
    std::set<float> starts;
    for (int i = 0; i < 8; ++i) {
        auto* range = Enemy("Z" + std::to_string(i), {0, 0, float(i)})
                          ->AddComponent<RangeCheckComponent>(int32_t{1});
        EXPECT_GE(range->timer, 0.0f);
        EXPECT_LE(range->timer, 0.99f + 1e-6f);
        starts.insert(range->timer);
    }
    EXPECT_GT(starts.size(), 4u);
}

namespace {

// The player with a mounted weapon that loads its bullet and effects.
struct Armed {
    // These pointers are borrowed: the components belong to the player and the gun and are valid
    // only as long as those keep them.
    RangeCheckComponent* range;
    LockTargetComponent* lock;
    RangeAttackComponent* weapon;
};

}  // namespace

class LockTest : public TargetSearchTest {
protected:
    // Unlike a helper that waits for the loads, this runs no frame, so the weapon is still Empty
    // on return and the caller can change the load count first. The lock starts without a target,
    // and the search reaches 8 m.
    Armed Arm(const std::string& bullet = kBullet) {
        BattlePropertyVO* vo = Record(player);
        vo->weaponData.WeaponType = 1;
        vo->weaponData.StrBulletModel = bullet;
        vo->weaponData.Speed = 20;
        vo->weaponData.DestroyTime = 2;
        vo->atkRate = AttributeParam(2);
        Armed a;
        a.range = Search(player, "Enemy", 8);
        a.range->checkInterval = 0.1f;
        a.lock = player->AddComponent<LockTargetComponent>();
        Entity* gun = Entity::Create(Body("Gun", {0, 1, 0}, "Player", false));
        a.weapon = gun->AddComponent<RangeAttackComponent>(vo);
        a.weapon->holder = player;
        gun->AddComponent<MuzzleComponent>();
        return a;
    }
};

TEST_F(LockTest, LocksTheNearestAndSwitchesTheWeaponBackWhenNothingIsLeft) {
    Floor();
    Armed a = Arm();
    EXPECT_EQ(a.weapon->state(), FireState::Empty);
    Entity* zombie = Enemy("Zombie", {0, 0, 3});
    Seconds(1.5f);
    EXPECT_EQ(a.lock->target.Get(), zombie);
    EXPECT_EQ(a.weapon->state(), FireState::Shooting);
    // At 20 m the zombie is beyond the search range of 8, so the next check drops it. The weapon
    // goes back to Ready and not to Empty, because its loads are done.
    zombie->SetPosition({0, 0, 20});
    Seconds(1);
    EXPECT_EQ(a.lock->target.Get(), nullptr);
    EXPECT_EQ(a.weapon->state(), FireState::Ready);
}

TEST_F(LockTest, AWeaponStillLoadingIsNeverSwitched) {
    Floor();
    Armed a = Arm("Assets/Test/Missing.prefab");
    // The raised count can never be met, so the weapon stays Empty. The lock still finds its
    // target, which shows that it is the weapon's state that holds back the switch.
    a.weapon->resLoadCount += 1;  // one more load pending than will ever report
    Enemy("Zombie", {0, 0, 3});
    Seconds(1.5f);
    EXPECT_NE(a.lock->target.Get(), nullptr);
    EXPECT_EQ(a.weapon->state(), FireState::Empty);
}

TEST_F(LockTest, AlwaysLockKeepsALivingTargetUntilItsEntityIsGone) {
    Floor();
    Armed a = Arm();
    a.lock->alwaysLock = true;
    Entity* first = Enemy("First", {0, 0, 5});
    Seconds(1.5f);
    ASSERT_EQ(a.lock->target.Get(), first);
    Entity* nearer = Enemy("Nearer", {0, 0, 2});
    Seconds(1);
    EXPECT_EQ(a.lock->target.Get(), first) << "kept while alive";
    // Being alive is what kept the farther target at 5 m. With its entity gone, the lock is free
    // to take the one at 2 m at a later check.
    first->Destroy();
    Seconds(1);  // 0.5 s frames: a check every other frame
    EXPECT_EQ(a.lock->target.Get(), nearer);
}
