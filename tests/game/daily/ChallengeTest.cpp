/*
 * Opens the challenge page and checks how its entries show the tries left, when a tap starts a
 * level and what it spends. The tests change the profile's records before the window opens, then
 * tap an entry by its template path and let frames run. The outcome is read from the loading
 * stage, the profile, the sent notifications and the save. Entry names and level types differ in
 * places: the GoldChallenge entry is the Boss type and MaterialChallenge is Occupy.
 */
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/ChallengeItem.h"
#include "game/daily/ChallengeWindow.h"
#include "game/data/profile/ChallengeData.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/LevelType.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/daily/DailyFixture.h"

#include <gtest/gtest.h>

using game::ChallengeItem;
using game::ChallengeWindow;
using game::LevelType;

namespace {

constexpr const char* Entries = "Challenge/Panel/Bg2/ChallengeList/Viewport/Content/";

class ChallengeTest : public dailytest::DailyFixture {
protected:
    // The base set-up has to run first. The stub takes the place of the Loading template, which
    // comes into play when a tap starts a level.
    void SetUp() override {
        DailyFixture::SetUp();
        StubTemplate(game::UIConfig::Loading.templatePath);
    }
    // Dereferences the lookup unchecked, so it is only for types that have a record. The tests
    // look a record up anew each time, so no reference outlives a change to the list.
    game::ChallengeData& Record(LevelType type) {
        return *character().GetChallengeDataWithType(type);
    }
    // The page's components are of mixed types, so the cast picks out the entries; null means that
    // none has this level type.
    ChallengeItem* Item(ChallengeWindow* w, LevelType type) {
        for (game::UIComponent* c : w->components)
            if (auto* item = dynamic_cast<ChallengeItem*>(c); item && item->levelType == type)
                return item;
        return nullptr;
    }
};

TEST_F(ChallengeTest, EachEntryShowsItsTriesAndItsButtonState) {
    struct Case {
        const char* name;
        int tries;
        bool live;
        int shown;
    };
    // A count below 0 (written for a type the settings lack) is no tries, not endless ones.
    const Case cases[] = {{"two", 2, true, 2}, {"none", 0, false, 0}, {"minus one", -1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record(LevelType::Boss).remainingTimes = c.tries;
        ChallengeWindow* w = OpenChallenge();
        ASSERT_NE(w, nullptr);
        ChallengeItem* boss = Item(w, LevelType::Boss);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->challengeBtn->interactable, c.live);
        EXPECT_EQ(Shown(boss->redpot), c.live);
        EXPECT_EQ(boss->challengeName->text, Text(50002));
        EXPECT_EQ(boss->challengeBtn->sceneObject()
                      ->transform()
                      .Find("Text")
                      ->sceneObject()
                      ->GetComponent<engine::Text>()
                      ->text,
                  tables().GetLocalization(50005, c.shown));
        // With two tries the tap would spend one and start loading, so only the cases without
        // tries press.
        if (c.tries != 2) {
            Press(std::string(Entries) + "GoldChallenge/GoBtn");
            Frames(3);
            EXPECT_EQ(Record(LevelType::Boss).remainingTimes, c.tries) << "nothing spent";
            EXPECT_FALSE(LoadingStage());
        }
        ui()->CloseWindow(game::UIConfig::Challenge);
        Frames(2);
    }
}

TEST_F(ChallengeTest, EnteringWithOneTryLoadsTheLevelAtThePlayersDifficulty) {
    Record(LevelType::TreasureChest).remainingTimes = 1;
    Record(LevelType::TreasureChest).difficultyLevel = 2;
    ChallengeWindow* w = OpenChallenge();
    // The button turns itself off on the tap, so the press reads as not taken.
    Press(std::string(Entries) + "TreasureChestChallenge/GoBtn");
    Frames(3);
    // The number is the level that the TreasureChest type names for difficulty 2, which shows that
    // the player's own difficulty is used.
    EXPECT_EQ(LoadingStage(), 2002);
    EXPECT_EQ(Record(LevelType::TreasureChest).remainingTimes, 0);
    EXPECT_EQ(Count(ChallengeItem::REFRESH_CHALLENGE_REDPOT), 1);
    // That was the only try, so the entry must switch off at once, without the page being
    // reopened.
    EXPECT_FALSE(Item(w, LevelType::TreasureChest)->challengeBtn->interactable);
    Wait(1.5f);
    // Saving lags behind the change, so the stored record is read only after the wait.
    EXPECT_EQ(Saved().challenge.at(0).remainingTimes, 0);
}

// Two entries are broken in different ways: difficulty 99 has no row, and the rescue type has no
// record at all.
TEST_F(ChallengeTest, AMissingRecordOrDifficultyRowSpendsNothing) {
    Record(LevelType::Occupy).difficultyLevel = 99;
    vo().challenge.erase(vo().challenge.begin() + 3);  // the rescue record
    ASSERT_NE(OpenChallenge(), nullptr);
    // One error for the one missing record; the missing difficulty row adds none.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "日常玩法数据为空，请检查"), 1);
    Press(std::string(Entries) + "MaterialChallenge/GoBtn");
    Frames(3);
    EXPECT_FALSE(LoadingStage());
    // The tries are untouched, so the row has to be found before a try is spent.
    EXPECT_EQ(Record(LevelType::Occupy).remainingTimes, 2);
    EXPECT_EQ(Count(ChallengeItem::REFRESH_CHALLENGE_REDPOT), 0);
    // Without a record the entry keeps the template's look and its tap does nothing.
    Press(std::string(Entries) + "RescueChallenge/GoBtn");
    Frames(3);
    EXPECT_FALSE(LoadingStage());
}

// The area is 75 shorter than the screen, so the list loses 75 in height and moves down by 37.
// Half of 75 is taken as a whole number, so the result is 37 and not 37.5.
TEST_F(ChallengeTest, TheSafeAreaShrinksTheListAndMovesItDownByHalf) {
    ChallengeWindow* w = OpenChallenge();
    ASSERT_NE(w, nullptr);
    engine::Rect area{0, 0, static_cast<float>(engine::Screen::width()),
                      static_cast<float>(engine::Screen::height() - 75)};
    w->ApplySafeArea(area);
    auto* bg = w->FindWidget<engine::RectTransform>("Panel/Bg2");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->sizeDelta().y, -75);
    EXPECT_EQ(bg->anchoredPosition().y, -37);
}

}  // namespace
