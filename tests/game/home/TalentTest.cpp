// The talent screen over the packaged app: the command's lock, the hero's stand and the
// overlay, the upgrade button's states, an upgrade, the red dots and the geometry.

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/app/entity/Entity.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/RedpotRules.h"
#include "game/home/TalentFloatUI.h"
#include "game/home/TalentWindow.h"
#include "tests/game/home/GrowthFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

using namespace game;

namespace {

// Press takes paths that begin with the window's name. Label and Shown search inside one window,
// so their paths begin at "Panel".
constexpr const char* Upgrade = "TalentFloatUI/Panel/UpgradeBtn";
// The toggle of talent 0: pressing it sets selectedId to 0.
constexpr const char* Toggle0 = "TalentFloatUI/Panel/FloatUI/ContainerLeft/Toggle0";

// Opens the talent screen and reads its overlay by node path. The tests change the profile
// directly and then look at the texts and visibility that follow from it.
class TalentTest : public growthtest::GrowthFixture {
protected:
    // Unlocks first, because the locked command gives just a tip. The command opens the Talent
    // window, and the overlay follows once the hero is there, so the overlay is what the wait
    // looks for. The result is null if it does not appear or has another type, which callers must
    // check.
    TalentFloatUI* OpenTalents() {
        Unlock(FuncUnlock::Talent);
        engine::Facade::Instance().SendNotification(OpenTalentCommand::NAME);
        FramesUntil([this] { return IsOpen("TalentFloatUI"); });
        return dynamic_cast<TalentFloatUI*>(ui()->GetWindow("TalentFloatUI"));
    }
    // The placeholder keeps a missing node or text component apart from a text that is really
    // empty, which one test expects.
    std::string Label(TalentFloatUI& w, const std::string& path) {
        engine::SceneObject* o = w.FindObject(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // A hidden parent hides its children here, and a missing node reads as hidden too.
    bool Shown(TalentFloatUI& w, const std::string& path) {
        engine::SceneObject* o = w.FindObject(path);
        return o && o->activeInHierarchy();
    }
    // Gives the profile's own record, so writing through it changes what the screen and the rules
    // read. The id must belong to an existing talent.
    TalentData& Talent(int id) { return *character().GetCharacterTalentData(id); }
};

}  // namespace

TEST_F(TalentTest, TheLockedCommandOnlyTipsAndTheUnlockedOneOpensTheScreenAndItsOverlay) {
    engine::Facade::Instance().SendNotification(OpenTalentCommand::NAME);
    // A few frames give a window that was opened in spite of the lock time to appear.
    Frames(5);
    EXPECT_FALSE(IsOpen("Talent"));
    EXPECT_EQ(Tips(), std::vector<std::string>{Text(21009)});

    TalentFloatUI* overlay = OpenTalents();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(IsOpen("Talent"));
    EXPECT_EQ(Count(TalentWindow::ON_TALENT_WINDOW_OPEN), 1);
    // No talent has been picked yet: the details show two general texts and the upgrade button
    // stays hidden until EnableTalentDetail or a toggle selects one.
    EXPECT_EQ(Label(*overlay, "Panel/Details/Mark/Background/Text"), Text(20001));
    EXPECT_EQ(Label(*overlay, "Panel/Details/Mark/Background/Unlock"), Text(20018));
    EXPECT_FALSE(Shown(*overlay, "Panel/UpgradeBtn"));
    // At level 0 the toggle shows a lock in place of the name.
    EXPECT_TRUE(Shown(*overlay, "Panel/FloatUI/ContainerLeft/Toggle0/LockIcon"));
    EXPECT_FALSE(Shown(*overlay, "Panel/FloatUI/ContainerLeft/Toggle0/Name"));
    Entity* hero = overlay->playerEntity.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GUID, character().PlayerGUID());

    // Back closes both and hands the hero back.
    engine::Handle<Entity> kept = overlay->playerEntity;
    ASSERT_TRUE(Press("Talent/Panel/BackBtn"));
    Frames(2);
    EXPECT_FALSE(IsOpen("Talent"));
    EXPECT_FALSE(IsOpen("TalentFloatUI"));
    EXPECT_EQ(Count(TalentWindow::ON_TALENT_WINDOW_CLOSE), 1);
    // The copied handle outlives the overlay. The hero counts as returned when the handle has run
    // empty or when the entity behind it is no longer alive.
    EXPECT_TRUE(!kept.Get() || !kept.Get()->IsAlive);
}

TEST_F(TalentTest, AScreenClosedWhileTheHeroLoadsOpensNoOverlayAndKeepsNoHero) {
    Unlock(FuncUnlock::Talent);
    engine::Facade::Instance().SendNotification(OpenTalentCommand::NAME);
    TalentWindow* screen = nullptr;
    // Stops at the first frame in which the window holds its hero, ahead of the overlay that
    // follows the load. The ASSERT also guarantees that screen is set for the lines below.
    ASSERT_TRUE(FramesUntil([&] {
        screen = dynamic_cast<TalentWindow*>(ui()->GetWindow("Talent"));
        return screen && screen->playerEntity.Get();
    }));
    engine::Handle<Entity> hero = screen->playerEntity;
    ui()->CloseWindow(UIConfig::Talent);
    // Time enough for the load to finish late, when it must neither open the overlay nor bring the
    // hero back.
    Frames(30);
    EXPECT_FALSE(IsOpen("TalentFloatUI"));
    EXPECT_TRUE(!hero.Get() || !hero.Get()->IsAlive);
}

TEST_F(TalentTest, TheUpgradeButtonFollowsLevelLimitAndBalance) {
    // An empty currency stands for the text that names the limit stage, which is built in the loop
    // because it comes from the tables.
    struct Case {
        const char* name;
        int level;
        int stage;  // position in chapter 1
        int64_t remould;
        int label;             // "Text"
        std::string currency;  // "Currency/Text"
        bool interactable;
        bool currencyShown;
    };
    // Levels 0 to 2 wait for 1-3, 3 to 5 for 1-5; level 10 is the maximum.
    const Case cases[] = {
        {"not learned, reached", 0, 3, 5, 20017, "<color=white>1</color>", true, true},
        {"not learned, short", 0, 3, 0, 20017, "<color=red>1</color>", true, true},
        {"not learned, before its stage", 0, 2, 5, 20017, "", false, true},
        {"learned, limit stage reached", 3, 5, 9, 40004, "<color=white>4</color>", true, true},
        {"at the maximum", 10, 5, 7, 21008, "7", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is not rebuilt here, so each case sets the stage, the points and the level,
        // all three values the button depends on.
        AtStage(c.stage);
        vo().remouldPoint = c.remould;
        Talent(0).level = c.level;
        TalentFloatUI* w = OpenTalents();
        ASSERT_NE(w, nullptr);
        w->EnableTalentDetail(0);
        EXPECT_EQ(Label(*w, "Panel/UpgradeBtn/Text"), Text(c.label));
        // The arguments 1 and 3 are the chapter and stage that levels 0 to 2 wait for.
        const std::string currency =
            c.currency.empty() ? tables().GetLocalization(20002, 1, 3) : c.currency;
        EXPECT_EQ(Label(*w, "Panel/UpgradeBtn/Currency/Text"), currency);
        // Too few points turn the cost red but leave the button usable, and the press then answers
        // with a tip. Only the stage limit disables it in these cases.
        EXPECT_EQ(w->upgradeBtn->interactable, c.interactable);
        EXPECT_EQ(Shown(*w, "Panel/UpgradeBtn/Currency"), c.currencyShown);
        const bool atMax = c.level == 10;
        EXPECT_EQ(Shown(*w, "Panel/Details/Mark/Background/MaxIcon"), atMax);
        EXPECT_EQ(Shown(*w, "Panel/Details/Mark/Background/Unlock"), c.level == 0);
        ui()->CloseWindow(UIConfig::Talent);
        // The old overlay must be gone before the next case, or OpenTalents would find it open and
        // return at once.
        Frames(3);
    }
}

// The next level costs the current level plus one. From 3 points the first upgrade leaves 3 - 1 =
// 2 and the second 2 - 2 = 0, and the third, at a cost of 3, is refused at level 2.
TEST_F(TalentTest, AnUpgradeSpendsThePointsRaisesTheLevelAndRefreshesTheDots) {
    AtStage(3);
    vo().remouldPoint = 3;
    TalentFloatUI* w = OpenTalents();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(*w, "Panel/FloatUI/ContainerLeft/Toggle0/Redpot"));
    ASSERT_TRUE(Press(Toggle0));
    EXPECT_EQ(w->selectedId, 0);
    EXPECT_EQ(Label(*w, "Panel/Details/Mark/Background/Unlock"), Text(20021));
    ASSERT_TRUE(Press(Upgrade));
    EXPECT_EQ(Talent(0).level, 1);
    EXPECT_EQ(character().Remould(), 2);
    // One upgrade asks for one refresh of the dots, however many toggles there are.
    EXPECT_EQ(Count(TalentFloatUI::REFRESH_TALENT_REDPOT), 1);
    EXPECT_EQ(Tips().back(), tables().GetLocalization(21003, "0.05"));
    EXPECT_EQ(Label(*w, "Panel/Details/Icon/Image/Label"), "2");
    EXPECT_FALSE(Shown(*w, "Panel/FloatUI/ContainerLeft/Toggle0/LockIcon"));
    // Level 1: the rows show the level, the value and the next one.
    EXPECT_EQ(Label(*w, "Panel/Details/Mark/Background/Property1/Before"),
              tables().GetLocalization(200301, 1));
    EXPECT_EQ(Label(*w, "Panel/Details/Mark/Background/Property1/After"),
              tables().GetLocalization(200331, 2));
    // The value at the next level and the gain over the present one: 0.05 + 0.05 = 0.1.
    EXPECT_EQ(Label(*w, "Panel/Details/Mark/Background/Property2/After"),
              tables().GetLocalization(20035, "0.1", "0.05"));
    // Two points left, the next level costs 2: the dot stays; then it costs 3 and goes.
    EXPECT_TRUE(Shown(*w, "Panel/FloatUI/ContainerLeft/Toggle0/Redpot"));
    ASSERT_TRUE(Press(Upgrade));
    EXPECT_FALSE(Shown(*w, "Panel/FloatUI/ContainerLeft/Toggle0/Redpot"));
    ASSERT_TRUE(Press(Upgrade));
    EXPECT_EQ(Talent(0).level, 2);
    // With 0 points left against a cost of 3 the press changes nothing and explains itself in a
    // tip.
    EXPECT_EQ(Tips().back(), Text(40014));

    // At the maximum the press only tells so.
    Talent(0).level = 10;
    // The level was written past the open screen, so the talent is selected again to bring the
    // details and the button up to date.
    w->EnableTalentDetail(0);
    ASSERT_TRUE(Press(Upgrade));
    EXPECT_EQ(Tips().back(), Text(21008));
    EXPECT_EQ(Talent(0).level, 10);
}

TEST_F(TalentTest, ValuesAreShownByPropertyTypeAndAMissingRowReadsAsNoValue) {
    AtStage(5);
    // Level 1 has both a present and a next value, so both columns of the rows are filled.
    for (int id = 0; id < TalentFloatUI::TalentCount; ++id) Talent(id).level = 1;
    TalentFloatUI* w = OpenTalents();
    ASSERT_NE(w, nullptr);
    // The after text carries the next value and the gain. For talent 2 these are 4 and 2.00, from
    // a present value of 2; the text id and the number of decimals change with the property type.
    struct Case {
        int id;
        std::string before, after;
    };
    const Case cases[] = {
        {0, tables().GetLocalization(200311, "0.05"),
         tables().GetLocalization(20035, "0.1", "0.05")},
        {1, tables().GetLocalization(200311, "0.5"), tables().GetLocalization(20035, "1", "0.50")},
        {2, tables().GetLocalization(200321, "2"), tables().GetLocalization(20036, "4", "2.00")},
        {4, tables().GetLocalization(200331, "20"), tables().GetLocalization(20037, "40", "20")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        w->EnableTalentDetail(c.id);
        EXPECT_EQ(Label(*w, "Panel/Details/Mark/Background/Property2/Before"), c.before);
        EXPECT_EQ(Label(*w, "Panel/Details/Mark/Background/Property2/After"), c.after);
    }
    // Level 42 lies beyond the maximum of 10 and has no attribute row. The screen must log that,
    // leave the value empty and block the upgrade.
    Talent(5).level = 42;
    w->EnableTalentDetail(5);
    EXPECT_EQ(Label(*w, "Panel/Details/Mark/Background/Property2/Before"), "");
    // At least one, since selecting the talent may look the row up more than once.
    EXPECT_GE(engine::Log::Count(engine::LogLevel::Error, "no TalentAttribute_C row"), 1);
    EXPECT_FALSE(w->upgradeBtn->interactable);
}

// Asks the rule directly, without opening the screen, so just the profile and the tables decide.
TEST_F(TalentTest, TheTalentDotNeedsTheLimitTheBalanceAndALevelLeft) {
    struct Case {
        const char* name;
        int chapter, stage, level;
        int64_t remould;
        bool dot;
    };
    // At level 1 the cost is 2, so 1 point is too few. At level 4 the cost is 5 and exactly 5
    // points suffice; the limit is 1-5, and 2-1 is past it although its stage number is lower.
    const Case cases[] = {
        {"points but before the limit stage", 1, 2, 0, 50, false},
        {"limit chapter, from its stage on", 1, 3, 0, 1, true},
        {"short of the cost", 1, 3, 1, 1, false},
        {"later chapter, whatever the stage", 2, 1, 4, 5, true},
        {"at the maximum", 2, 5, 10, 50, false},
    };
    auto& chapters = *engine::Facade::Instance().RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // AtStage takes the stage first and the chapter second, the other way round from the
        // fields of Case.
        AtStage(c.stage, c.chapter);
        vo().remouldPoint = c.remould;
        Talent(0).level = c.level;
        EXPECT_EQ(RedpotRules::TalentCanUpgrade(character(), tables(), chapters, Talent(0)), c.dot);
    }
}

// Both functions are static and work on plain values, so this test needs neither the fixture nor a
// window.
TEST(TalentGeometry, TheLineKeepsItsMinimumAndTheHeroTurnsAtMostItsStep) {
    struct Line {
        glm::vec2 distance, size;
    };
    // The width is the horizontal distance without its sign, at least 160; the height is the
    // vertical one plus 10, at least 80. So (-300, 200) gives (300, 210), (0, -75) gives (160,
    // 85), and (10, 5) falls back to both minimums.
    const Line lines[] = {{{10, 5}, {160, 80}}, {{-300, 200}, {300, 210}}, {{0, -75}, {160, 85}}};
    for (const Line& l : lines) EXPECT_EQ(TalentFloatUI::LineSize(l.distance), l.size);

    const glm::quat from = engine::Transform::Euler({0, 0, 0});
    const glm::quat to = engine::Transform::Euler({0, 160, 0});
    // The last argument is the largest turn in degrees: 360 * 0.1 = 36 of the 160 wanted.
    const glm::quat step = TalentFloatUI::RotateTowards(from, to, 360 * 0.1f);
    EXPECT_NEAR(engine::Transform::ToEuler(step).y, 36, 0.01f);
    // A step larger than the remaining 160 degrees ends exactly on the target instead of turning
    // past it.
    EXPECT_EQ(TalentFloatUI::RotateTowards(from, to, 360), to);
    // The short way round: towards 350 it turns back through 355, not forward through 5.
    const glm::quat back =
        TalentFloatUI::RotateTowards(from, engine::Transform::Euler({0, 350, 0}), 5);
    // The angle may come back as -5 or as 355. Adding 360 and taking the remainder turns both into
    // 355.
    EXPECT_NEAR(std::fmod(engine::Transform::ToEuler(back).y + 360, 360), 355, 0.01f);
}
