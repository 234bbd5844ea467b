/*
 * Fires the player's weapon and follows its bullets to check where they start, what they hit and
 * when they end. Weapon fills the player's record, builds a gun on it and runs one frame so that
 * the gun becomes Ready, then sets Shooting by hand. Most tests call Fire with the gun's own
 * transform and look the bullets up through Bullets. The flame check and the lifetime component
 * are tested without firing at all.
 */
#include "engine/core/Time.h"
#include "framework/app/entity/EntityManager.h"
#include "game/battle/combat/AutoDestroyComponent.h"
#include "game/battle/combat/DamageComponent.h"
#include "game/battle/combat/MuzzleComponent.h"
#include "game/battle/combat/RangeAttackComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "tests/game/battle/combat/CombatFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace combattest;

namespace {

class RangedFireTest : public CombatFixture {
protected:
    // The player's weapon of `type`, loaded and shooting, with its muzzle at (0, 1, 0) facing +Z.
    RangeAttackComponent* Weapon(int type, int tracks, float angle = 0, float space = 0) {
        BattlePropertyVO* vo = Record(player);
        vo->weaponData.WeaponType = type;
        vo->weaponData.StrBulletModel = kBullet;
        vo->weaponData.StrEffetHit = kHit;
        vo->weaponData.StrEffetShoot = kFlash;
        vo->weaponData.Speed = 10;
        vo->weaponData.DestroyTime = 1;
        vo->weaponData.BulletSpace = space;
        vo->bulletTrack = AttributeParam(float(tracks));
        vo->bulletAngle = AttributeParam(angle);
        vo->bulletData.Type = BulletType::Physics;
        vo->bulletData.Force = 0;
        vo->atkRate = AttributeParam(2);
        Entity* gun = Entity::Create(Body("Gun", {0, 1, 0}, "Player", false));
        // The gun's own capsule sits where the bullets start, so it is switched off to keep it out
        // of their way.
        gun->sceneObject()->GetComponent<engine::CapsuleCollider>()->SetEnabled(false);
        auto* weapon = gun->AddComponent<RangeAttackComponent>(vo);
        weapon->holder = player;
        Frame();  // the preloads report
        EXPECT_EQ(weapon->state(), FireState::Ready);
        weapon->state(FireState::Shooting);
        return weapon;
    }
    static std::vector<Entity*> Bullets() {
        // Whatever is alive and has a DamageComponent counts as a bullet, so leftovers from an
        // earlier shot would spoil an exact count.
        return EntityManager::Instance()->FindAllEntities(
            [](Entity* e) { return e->IsAlive && e->GetComponent<DamageComponent>(); });
    }
    static float Heading(Entity* bullet) {
        // Turns +Z by the bullet's rotation and measures it on the floor plane: +Z gives 0
        // degrees, +X gives 90 and -X gives -90.
        const glm::vec3 f = bullet->Rotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

}  // namespace

TEST_F(RangedFireTest, FanRowAndSingleShotsLeaveWhereTheyShould) {
    struct Case {
        const char* what;
        int type, tracks;
        float angle, space;
        std::vector<float> headings;  // degrees from +Z, sorted
        std::vector<float> offsets;   // x of each bullet, sorted
    };
    // Type 1 fires one bullet even with 3 tracks. A row of three spaced 0.5 apart is centred on
    // the muzzle, at -0.5, 0 and 0.5. A fan of 5 over 40 degrees has 4 gaps of 10, from -20 to 20;
    // a fan of one has no gap to divide by and flies straight.
    const Case cases[] = {
        {"single", 1, 3, 0, 0, {0}, {0}},
        {"a row of one leaves the muzzle itself", 2, 1, 0, 0.5f, {0}, {0}},
        {"a row of three is centred", 3, 3, 0, 0.5f, {0, 0, 0}, {-0.5f, 0, 0.5f}},
        {"a fan covers its angle", 4, 5, 40, 0, {-20, -10, 0, 10, 20}, {0, 0, 0, 0, 0}},
        {"a fan of one fires straight", 4, 1, 40, 0, {0}, {0}},
        {"an unknown type fires nothing", 9, 3, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        RangeAttackComponent* weapon = Weapon(c.type, c.tracks, c.angle, c.space);
        weapon->Fire(weapon->entity->transform());
        std::vector<float> headings, offsets;
        // No frame runs between Fire and this loop, so the positions are still the starting
        // places. Destroying the bullets here and the gun below leaves the next case with a count
        // of its own.
        for (Entity* b : Bullets()) {
            headings.push_back(Heading(b));
            offsets.push_back(b->Position().x);
            EXPECT_NEAR((b->Rotation() * glm::vec3(0, 0, 1)).y, 0, 1e-5f) << "flies level";
            b->Destroy();
        }
        // Sorting makes the comparison independent of the order in which the entities are found.
        // The sizes must match before the loop below may index both lists.
        std::sort(headings.begin(), headings.end());
        std::sort(offsets.begin(), offsets.end());
        ASSERT_EQ(headings.size(), c.headings.size()) << c.what;
        for (size_t i = 0; i < headings.size(); ++i) {
            EXPECT_NEAR(headings[i], c.headings[i], 1e-3f) << c.what;
            EXPECT_NEAR(offsets[i], c.offsets[i], 1e-4f) << c.what;
        }
        weapon->entity->Destroy();
    }
}

TEST_F(RangedFireTest, BulletsHitTheFirstThingOnTheirWayAWallTakesThemWithoutDamage) {
    Floor();
    RangeAttackComponent* weapon = Weapon(1, 1);
    Entity* front = Enemy("Front", {0, 0, 3});
    Entity* back = Enemy("Back", {0, 0, 4.5f});
    weapon->Fire(weapon->entity->transform());
    Seconds(1);
    EXPECT_EQ(Record(front)->hp, 9) << "one hit, the first along the line";
    EXPECT_EQ(Record(back)->hp, 10);
    EXPECT_TRUE(Bullets().empty()) << "a bullet that hits is gone";

    // A penetrating bullet hits both, one per frame, and lives out its time.
    Record(player)->weaponData.IsPenetrate = 1;
    Record(front)->lastDamageTime = -100;
    weapon->Fire(weapon->entity->transform());
    // Small frames give the bullet a frame for each of its two hits. After 30 of them, or 0.5 s,
    // it has flown 5 m and passed the enemy at 4.5 m, but it has half of its 1 s lifetime left, so
    // one bullet is still there.
    for (int i = 0; i < 30; ++i) Frame(1.0f / 60);
    EXPECT_EQ(Record(front)->hp, 8);
    EXPECT_EQ(Record(back)->hp, 9);
    EXPECT_EQ(Bullets().size(), 1u);
    Seconds(1);
    EXPECT_TRUE(Bullets().empty());

    // A wall in front stops it; nobody behind is hurt.
    Record(player)->weaponData.IsPenetrate = 0;
    Wall({0, 1, 1.5f}, {2, 2, 0.2f});
    weapon->Fire(weapon->entity->transform());
    Seconds(1);
    EXPECT_EQ(Record(front)->hp, 8);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(RangedFireTest, AnEnemyStandingOverTheMuzzleIsStillHit) {
    Floor();
    RangeAttackComponent* weapon = Weapon(1, 1);
    // The muzzle half a metre ahead of the holder, as on the hero's model.
    weapon->entity->transform()->localPosition = {0, 1, 0.5f};
    const float gaps[] = {0.2f, 0.35f, 0.6f};  // metres from the muzzle to the enemy's axis
    for (float gap : gaps) {
        SCOPED_TRACE(gap);
        Entity* target = Enemy("Close", {0, 0, 0.5f + gap});
        weapon->Fire(weapon->entity->transform());
        Seconds(1);
        EXPECT_EQ(Record(target)->hp, 9);
        EXPECT_TRUE(Bullets().empty()) << "the bullet ended on its hit";
        target->Destroy();
        Frame();
    }
}

TEST_F(RangedFireTest, TheHitCallbackOutlivesItsShooter) {
    Floor();
    RangeAttackComponent* weapon = Weapon(1, 1);
    Entity* target = Enemy("Target", {0, 0, 4});
    weapon->Fire(weapon->entity->transform());
    // The bullet needs about 0.4 s to reach the target at 4 m, so the weapon is gone by the time
    // the hit is reported. The hit still has to use up the bullet.
    weapon->entity->Destroy();
    Seconds(1);
    EXPECT_EQ(Record(target)->hp, 10) << "no shooter, no damage, no crash";
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(RangedFireTest, FlameReachAndHalfAngleAreStrictAndHeightDoesNotCount) {
    Floor();
    RangeAttackComponent* weapon = Weapon(5, 1, 90);
    Record(player)->weaponData.DamageRedius = 4;
    struct Case {
        const char* what;
        glm::vec3 at;
        bool hit;
    };
    // The cone of 90 degrees leaves 45 to each side, and {2, 1, 2} lies on that edge, so it is
    // out. The last target is 4 m above the muzzle and about 4.5 m away in 3D, beyond the reach of
    // 4, but only 2 m away on the floor plane, so it is hit.
    const Case cases[] = {
        {"inside", {0, 0, 3}, true},
        {"exactly at the reach", {0, 1, 4}, false},
        {"on the half angle", {2, 1, 2}, false},
        {"high above, judged flat", {0, 5, 2}, true},
    };
    Entity* target = Enemy("Target", {0, 0, 3});
    for (const Case& c : cases) {
        target->SetPosition(c.at);
        EXPECT_EQ(weapon->CheckIsInFlameDamgeRange(target), c.hit) << c.what;
    }
}

TEST_F(RangedFireTest, TheTimerRunsOnlyWhileShootingAndARateOfZeroNeverFires) {
    Floor();
    RangeAttackComponent* weapon = Weapon(1, 1);
    weapon->entity->AddComponent<MuzzleComponent>()->point = weapon->entity->transform();
    weapon->entity->GetComponent<MuzzleComponent>()->pointObject = weapon->entity->sceneObject();
    weapon->timer = 0.3f;
    Frame(0.2f);
    weapon->state(FireState::Ready);
    Frame(0.5f);
    EXPECT_NEAR(weapon->timer, 0.1f, 1e-4f) << "stopped outside Shooting";
    weapon->state(FireState::Shooting);
    // A rate of zero has no finite interval between shots. The 0.1 s left on the timer runs out
    // within these ten frames, and from then on it must stay at 0 instead of becoming infinite.
    Record(player)->atkRate = AttributeParam(0);
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(weapon->timer, 0) << "tried again next frame";
    EXPECT_TRUE(std::isfinite(weapon->timer));
}

TEST_F(RangedFireTest, ALifetimeEndsOnTheFirstFrameAfterItPassed) {
    Entity* e = Entity::Create("shell");
    auto* life = e->AddComponent<AutoDestroyComponent>(1.0f);
    int calls = 0;
    life->callback = [&calls](const std::any&) { ++calls; };
    // Two halves add up to 1 exactly in floating point, so the check below really tests the
    // boundary and not a rounding error.
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_TRUE(e->IsAlive) << "exactly 1 s is not more than 1 s";
    Frame(0.01f);
    EXPECT_FALSE(e->IsAlive);
    EXPECT_EQ(calls, 1);
}
