/*
 * Runs auras against real distances, layers and walls, and reads the result from the buff list and
 * damage value in battle records. An aura is an entity of its own under its carrier: the range
 * check finds who is inside at intervals, and the halo component, made with the carrier's record,
 * works from the carrier's halo skill. Since checks come only at intervals, tests must run enough
 * frames after a move before they look.
 */
#include "engine/mvc/Facade.h"
#include "engine/scene/Transform.h"
#include "game/battle/combat/HaloComponent.h"
#include "game/battle/combat/HaloSystem.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "tests/game/battle/combat/CombatFixture.h"

using namespace combattest;

namespace {

// A brute at (0, 0, 10) carrying an aura of 3 m, checked every 0.1 s, whose buff adds 5 damage
// (group 1). Aura 1 covers the brute's own side, aura 2 the other side.
class HaloTest : public CombatFixture {
protected:
    // The two auras differ only in TargetType. Buff 50 adds 5 to the base damage of 1, so a
    // covered record reads 6.
    std::vector<TableText> MoreTables() const override {
        return {{"BuffConfig_C", R"({"50": {"Group": 1, "Type": 2, "BuffValue": {"1": 5}}})"},
                {"HaloSkill_C", R"({
                  "1": {"Range": 3, "Buff": {"1": 50}, "TargetType": 0},
                  "2": {"Range": 3, "Buff": {"1": 50}, "TargetType": 1}})"}};
    }
    void SetUp() override {
        CombatFixture::SetUp();
        HaloSystem::Initialize();
        // Counts the buff notifications, so a test can tell a buff that stays from one that is
        // added again.
        listener = engine::Facade::Instance().AddListener([this](const engine::Notification& n) {
            if (n.Name() == "ADD_BUFF") ++added;
        });
        // Puts the player 30 m from the brute's place, outside the 3 m aura until a test moves it
        // in.
        player->SetPosition({0, 0, -20});
    }
    void TearDown() override {
        // The facade is shared between tests and the listener holds `this`, so it must be removed
        // before the fixture is gone.
        engine::Facade::Instance().RemoveListener(listener);
        CombatFixture::TearDown();
    }

    // The aura as the level director makes it: under its carrier, a sphere check on the layer
    // the side names, registered under the carrier's uid.
    Entity* Aura(Entity* carrier, int haloSkillId, const char* layer) {
        // Set before the HaloComponent is made, because that is handed this record.
        Record(carrier)->haloSkillId = haloSkillId;
        engine::SceneObject* o = engine::SceneObject::Create("Aura");
        o->transform().SetParent(carrier->transform(), false);
        Entity* aura = Entity::Create(o);
        scene->AddHaloEntities(carrier->GUID, aura);
        // The mask holds one layer, so the check cannot see anyone on another, however near.
        auto* range = aura->AddComponent<RangeCheckComponent>(
            RangeCheckComponentParam{engine::Layers::GetMask({layer})});
        range->checkDistanceMax = 3;
        range->checkInterval = 0.1f;
        aura->AddComponent<HaloComponent>(Record(carrier));
        return aura;
    }
    bool Buffed(Entity* e) const { return Record(e)->buffList.count(1) == 1; }
    // Past the first check's random delay.
    void FirstCheck() {
        // About a second of frames, enough for the first check and those that follow it soon
        // after.
        for (int i = 0; i < 62; ++i) Frame();
    }

    int listener = 0;
    int added = 0;
};

}  // namespace

TEST_F(HaloTest, AnAuraOfItsOwnSideBuffsItsFellowsInRangeAndItsCarrier) {
    Floor();
    Entity* brute = Enemy("Brute", {0, 0, 10});
    Entity* near = Enemy("Near", {2, 0, 10});
    Entity* far = Enemy("Far", {4, 0, 10});
    Entity* hidden = Enemy("Hidden", {0, 0, 12});
    // Stands at z 11, between the brute at 10 and the hidden enemy at 12. That enemy is 2 m away,
    // as near as the buffed one, so only the wall can leave it out. The far one, at 4 m, is beyond
    // the range.
    Wall({0, 1, 11}, {3, 2, 0.2f});
    // Only 1 m from the brute, so distance cannot be why the player stays without the buff; its
    // layer is not in the mask.
    player->SetPosition({-1, 0, 10});
    Aura(brute, 1, "Enemy");
    FirstCheck();
    EXPECT_TRUE(Buffed(brute)) << "the carrier stands in its own aura";
    EXPECT_TRUE(Buffed(near));
    EXPECT_FLOAT_EQ(Record(near)->damage.Value(), 6);
    EXPECT_FALSE(Buffed(far));
    EXPECT_FALSE(Buffed(hidden)) << "behind a wall counts as outside";
    EXPECT_FALSE(Buffed(player)) << "the other side is not covered";
}

TEST_F(HaloTest, TheOtherSideGainsTheBuffsOnEnteringKeepsThemAndLosesThemOnLeaving) {
    Entity* brute = Enemy("Brute", {0, 0, 10});
    Aura(brute, 2, "Player");
    // One meter from the carrier is inside the aura; z 14 further down is 4 m away and outside.
    player->SetPosition({0, 0, 11});
    FirstCheck();
    ASSERT_TRUE(Buffed(player));
    EXPECT_FALSE(Buffed(brute));
    EXPECT_EQ(added, 1);
    // Long enough for about ten more checks, any of which would raise the count if staying inside
    // added the buff anew.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(added, 1) << "standing still inside adds nothing again";
    EXPECT_TRUE(Buffed(player)) << "an aura's buff lasts while covered";
    player->SetPosition({0, 0, 14});
    for (int i = 0; i < 8; ++i) Frame();  // 0.1 s and a frame or two of rounding
    EXPECT_FALSE(Buffed(player));
    EXPECT_FLOAT_EQ(Record(player)->damage.Value(), 1) << "the change is undone";
    player->SetPosition({0, 0, 11});
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_TRUE(Buffed(player));
    // Coming back counts as a new entry, so the second notification is expected.
    EXPECT_EQ(added, 2);
}

TEST_F(HaloTest, TheCarriersDeathTakesTheBuffsFromEveryoneCovered) {
    Entity* brute = Enemy("Brute", {0, 0, 10});
    Entity* near = Enemy("Near", {1, 0, 10});
    // A handle and not a plain pointer, because the aura may already be deleted when it is looked
    // at below.
    const engine::Handle<Entity> aura(Aura(brute, 1, "Enemy"));
    FirstCheck();
    ASSERT_TRUE(Buffed(near));
    ASSERT_TRUE(Buffed(brute));
    // As the level director does at a death.
    scene->OnMonsterDieRemoveHale(brute->GUID);
    // Holds both when the aura is gone and when it is only marked dead. No frame runs after the
    // removal, so the buffs have to come off within that call.
    EXPECT_FALSE(aura.Get() && aura.Get()->IsAlive);
    EXPECT_FALSE(Buffed(near));
    EXPECT_FALSE(Buffed(brute));
    // Back to the base damage of 1, so the buff's 5 was taken off again and not merely dropped
    // from the list.
    EXPECT_FLOAT_EQ(Record(near)->damage.Value(), 1);
}
