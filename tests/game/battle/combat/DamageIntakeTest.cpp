/*
 * Hands hits straight to an entity's damage intake and reads the outcome from its battle record,
 * its body's velocity or its path finder's target. No shot or bite is played out: the attacker is
 * just a record passed to TakeDamage. The last test turns to effects attached to an entity and
 * what becomes of them when the entity or the component goes.
 */
#include "game/battle/combat/EffectComponent.h"
#include "game/battle/combat/EffectParam.h"
#include "game/battle/combat/PathFindComponent.h"
#include "tests/game/battle/combat/CombatFixture.h"

using namespace combattest;

namespace {

class DamageIntakeTest : public CombatFixture {
protected:
    // A bullet shooter's record: one damage, a push and a buff on every hit.
    BattlePropertyVO* Shooter(float prob) {
        // Changes the player's own record in place, so the bullet data stays on it for the rest of
        // the test.
        BattlePropertyVO* vo = Record(player);
        vo->bulletData.Type = BulletType::Physics;
        vo->bulletData.Force = 5;
        vo->bulletData.Buff = IntMap<int>{{1, 999}};
        vo->bulletData.Prob = prob;
        return vo;
    }
};

}  // namespace

TEST_F(DamageIntakeTest, WhoCountsAndWhoReacts) {
    Floor();
    struct Case {
        const char* what;
        int npcId;
        NpcType recordType;
        bool onSkill;
        bool hurt;
        bool pushed;
    };
    // The last two columns are the expected outcome. An enemy in its skill takes no damage, be it
    // common or boss, but a gene crystal does even with the flag set.
    const Case cases[] = {
        {"a common enemy", 1, NpcType::Common, false, true, true},
        {"a common enemy in its charge", 2, NpcType::Common, true, false, false},
        {"a boss is never pushed", 5, NpcType::Boss, false, true, false},
        {"a boss in its skill takes nothing", 5, NpcType::Boss, true, false, false},
        {"a gene crystal counts but never moves", 1, NpcType::GeneCrystal, true, true, false},
    };
    // Probability 0 keeps the buff out of these cases; only damage and push are compared.
    BattlePropertyVO* src = Shooter(0);
    for (const Case& c : cases) {
        Entity* e = Enemy(c.what, {0, 0.5f, 0}, c.npcId, true);
        // AddRecord does not set the type, so it is written here before the hit.
        Record(e)->npcType = c.recordType;
        Record(e)->onSkill = c.onSkill;
        Frame();
        e->GetComponent<DamageableComponent>()->TakeDamage(src, 1, {0, 0, 50});
        Frame(0.1f);
        EXPECT_EQ(Record(e)->hp < 10, c.hurt) << c.what;
        // The hit vector has only a z part, so a push shows there; the small threshold ignores the
        // jitter of a body at rest.
        EXPECT_EQ(e->rigidbody()->velocity().z > 0.1f, c.pushed) << c.what;
        // All cases use the same spot, so each enemy has to go before the next one stands there.
        e->Destroy();
    }
}

TEST_F(DamageIntakeTest, AnIdleEnemyTurnsOnItsAttackerAHostageHunterKeepsItsPrey) {
    Entity* shooter = Enemy("Shooter", {5, 0, 0});
    Entity* idle = Enemy("Idle", {0, 0, 0}, 1);
    auto* finder = idle->AddComponent<PathFindComponent>(Record(idle));
    // Cleared so that a target seen after the hit can only come from the hit.
    finder->target.Reset();
    Entity* hunter = Enemy("Hunter", {1, 0, 0}, 6);
    auto* hunting = hunter->AddComponent<PathFindComponent>(Record(hunter));
    hunting->target.Reset();
    idle->GetComponent<DamageableComponent>()->TakeDamage(Record(shooter), 1, {});
    hunter->GetComponent<DamageableComponent>()->TakeDamage(Record(shooter), 1, {});
    EXPECT_EQ(finder->target.Get(), shooter);
    EXPECT_EQ(hunting->target.Get(), nullptr);
}

TEST_F(DamageIntakeTest, AMeleeHitNeitherPushesNorBuffs) {
    Floor();
    Entity* e = Enemy("Zombie", {0, 0.5f, 0}, 1, true);
    Frame();
    // Its bullet data is left at the defaults, which makes this a melee source. Its damage of 1
    // takes the victim from 10 to 9.
    BattlePropertyVO* melee = Record(Enemy("Biter", {3, 0, 0}));
    e->GetComponent<DamageableComponent>()->TakeDamage(melee, 1, {0, 0, 50});
    Frame(0.1f);
    EXPECT_EQ(Record(e)->hp, 9);
    EXPECT_LT(e->rigidbody()->velocity().z, 0.1f);
}

TEST_F(DamageIntakeTest, AnEffectThatArrivesAfterItsEntityDiedIsRecycled) {
    Entity* e = Enemy("Crystal", {0, 0, 0});
    auto* effect = e->AddComponent<EffectComponent>(EffectParam{kHit, ""});
    // Destroyed in the same frame the effect was asked for, so the entity is gone before the
    // effect can be shown.
    e->Destroy();
    Frame();
    Frame();
    EXPECT_EQ(effect->dropEffect.Get(), nullptr);
    Entity* shown = Enemy("Shown", {0, 0, 0});
    auto* kept = shown->AddComponent<EffectComponent>(EffectParam{kHit, ""});
    ASSERT_TRUE(FramesUntil([&] { return kept->dropEffect.Get() != nullptr; }));
    // Fetched before the component is destroyed. The copy can still be read afterwards because it
    // is switched off and kept for reuse, not deleted.
    engine::SceneObject* copy = kept->dropEffect.Get();
    kept->Destroy();
    EXPECT_FALSE(copy->activeSelf()) << "back in its pool";
}
