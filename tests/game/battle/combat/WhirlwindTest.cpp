/*
 * Builds whirlwind entities at the origin, runs frames, and reads the outcome from the battle
 * records of the enemies around them, where a drop in hp counts as a hit. SetUp writes the skill
 * values into the player's record before Whirlwind() passes that record to the component, and the
 * range component beside it holds the radius, the interval and the layers to look at. The tests
 * cover the timing of hits, the choice of targets, the hit effect and a whirlwind with no record.
 */
#include "engine/core/Time.h"
#include "engine/scene/SceneWorld.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "game/battle/combat/WhirlwindComponent.h"
#include "game/battle/combat/WhirlwindSystem.h"
#include "tests/game/battle/combat/CombatFixture.h"

#include <glm/geometric.hpp>

using namespace combattest;

namespace {

// The player's whirlwind standing at the origin: fury-skill damage 2 (one damage times 2), a
// 3 m radius checked every 0.5 s, and the player's gun, so its hits may push.
class WhirlwindTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        WhirlwindSystem::Initialize();
        BattlePropertyVO* vo = Record(player);
        vo->furySkillDamage = AttributeParam(2);
        vo->bulletData.Type = BulletType::Physics;
        vo->skillVO.StrHitEffect = kHit;
        player->SetPosition({0, 0, -20});
    }

    Entity* Whirlwind() {
        engine::SceneObject* o = engine::SceneObject::Create("Whirlwind");
        Entity* w = Entity::Create(o);
        // The player's record goes in as the component's attach data; the last test leaves it out
        // and expects no damage at all.
        w->AddComponent<WhirlwindComponent>(Record(player));
        auto* range = w->AddComponent<RangeCheckComponent>(
            RangeCheckComponentParam{engine::Layers::GetMask({"Enemy"})});
        range->checkDistanceMax = 3;
        range->checkInterval = 0.5f;
        return w;
    }
};

}  // namespace

TEST_F(WhirlwindTest, AnEnemyInsideIsHitOncePerIntervalTheFirstTimeWithinASecond) {
    Entity* e = Enemy("Zombie", {1, 0, 0});
    Record(e)->hp = 1000;
    const float start = engine::Time::time();
    Whirlwind();
    std::vector<float> hits;
    int64_t hp = Record(e)->hp;
    // Four seconds of 1/60 s frames. Even at the slowest pace allowed below, a first hit near
    // 1.017 s and then one every 0.533 s, five more fit in, which gives the six asked for.
    for (int i = 0; i < 60 * 4; ++i) {
        Frame();
        if (Record(e)->hp == hp) continue;
        EXPECT_EQ(hp - Record(e)->hp, 2) << "the fury-skill damage";
        hp = Record(e)->hp;
        hits.push_back(engine::Time::time() - start);
    }
    ASSERT_GE(hits.size(), 6u);
    EXPECT_LT(hits.front(), 1.0f + 1.0f / 60);
    for (size_t i = 1; i < hits.size(); ++i) {
        const float gap = hits[i] - hits[i - 1];
        EXPECT_GE(gap, 0.5f - 1e-3f) << "hit " << i;
        EXPECT_LE(gap, 0.5f + 2.0f / 60) << "hit " << i;
    }
}

TEST_F(WhirlwindTest, WhoIsHitAndWhoIsThrownUp) {
    Floor();
    struct Case {
        const char* what;
        glm::vec3 at;
        int npcId;
        bool hurt;
        bool thrown;
    };
    const Case cases[] = {
        {"a common enemy is hurt and thrown up", {1.5f, 0, 0}, 1, true, true},
        {"a boss is hurt but never pushed", {-1.5f, 0, 0}, 5, true, false},
        {"one beyond the radius is left alone", {4, 0, 0}, 1, false, false},
        {"one behind a wall is left alone", {0, 0, 2.5f}, 1, false, false},
    };
    // The wall stands at z 1.5, between the origin and the enemy at z 2.5. That enemy is within
    // the 3 m radius, so it is the wall that has to spare it.
    Wall({0, 1, 1.5f}, {3, 2, 0.2f});
    std::vector<Entity*> enemies;
    for (const Case& c : cases) {
        enemies.push_back(Enemy(c.what, c.at, c.npcId, true));
        Record(enemies.back())->hp = 100;
    }
    for (int i = 0; i < 30; ++i) Frame();  // the bodies settle on the floor
    Entity* whirlwind = Whirlwind();
    auto* range = whirlwind->GetComponent<RangeCheckComponent>();
    // Up to the first check, then the frame of the hits.
    ASSERT_TRUE(FramesUntil([&] { return range->timer <= 0; }, 70));
    Frame();
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(Record(enemies[i])->hp < 100, c.hurt) << c.what;
        // A settled body has almost no vertical speed, so more than 0.1 upward in the frame of the
        // hits has to come from the push.
        EXPECT_EQ(enemies[i]->rigidbody()->velocity().y > 0.1f, c.thrown) << c.what;
    }
    EXPECT_EQ(Record(player)->hp, 10) << "the player's own whirlwind never hits the player";
}

TEST_F(WhirlwindTest, AHitEffectThatFailedToLoadIsSkippedAndTheDamageStillDealt) {
    struct Case {
        const char* what;
        const char* effect;
        bool shown;
    };
    for (const Case& c : {Case{"a cached effect shows at the enemy", kHit, true},
                          Case{"a missing one is skipped", "Assets/Test/Missing.prefab", false}}) {
        SCOPED_TRACE(c.what);
        // Set before Whirlwind() hands the record over, so the path is in place whenever the
        // component reads it.
        Record(player)->skillVO.StrHitEffect = c.effect;
        Entity* e = Enemy("Zombie", {2, 0, 1});
        Record(e)->hp = 100;
        Entity* whirlwind = Whirlwind();
        auto* ww = whirlwind->GetComponent<WhirlwindComponent>();
        ASSERT_TRUE(FramesUntil([&] { return Record(e)->hp < 100; }, 70));
        EXPECT_EQ(ww->isEffectReady, c.shown);
        engine::SceneObject* shown = engine::SceneWorld::Get().Find("Hit(Spawn)");
        EXPECT_EQ(shown != nullptr, c.shown);
        if (shown) {
            EXPECT_LT(glm::distance(shown->transform().position(), e->Position()), 1e-4f);
        }
        whirlwind->Destroy();
        e->Destroy();
        // Forty frames are about 0.67 s. The first case's effect must be gone by then, or Find
        // would return it in the second case, which expects none.
        for (int i = 0; i < 40; ++i) Frame();  // the effect's half second passes
    }
}

TEST_F(WhirlwindTest, WithoutTheRecordItHitsNothing) {
    Entity* e = Enemy("Zombie", {1, 0, 0});
    engine::SceneObject* o = engine::SceneObject::Create("Whirlwind");
    Entity* w = Entity::Create(o);
    w->AddComponent<WhirlwindComponent>();
    auto* range = w->AddComponent<RangeCheckComponent>(
        RangeCheckComponentParam{engine::Layers::GetMask({"Enemy"})});
    range->checkDistanceMax = 3;
    // Ninety frames are 1.5 s, longer than the one second within which a whirlwind with a record
    // has to land its first hit.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_EQ(Record(e)->hp, 10);
    bool named = false;
    for (const auto& entry : engine::Log::Captured())
        named |=
            entry.text.find("WhirlwindComponent::OnAttach: no battle record") != std::string::npos;
    EXPECT_TRUE(named);
}
