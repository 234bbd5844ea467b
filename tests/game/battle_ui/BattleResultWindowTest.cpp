// The battle result over the packaged app: what a player sees at the level's end, the one
// claim of the level's gold, and the way home with or without the craze chest.

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/state/LevelFinishData.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle_ui/BattleResultWindow.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/ScreenFixture.h"

#include <gmock/gmock.h>

using namespace game;
using ::testing::StartsWith;

namespace {

constexpr const char* GoldBtn = "BattleResult/Panel/ButtonGroup/GoldBtn";
constexpr const char* ADBtn = "BattleResult/Panel/ButtonGroup/ADBtn";
constexpr const char* LoadingPath = "Assets/Main/UI/Loading/Loading.prefab";

// Tests build a record with Finish, open the window on it with OpenResult, press buttons by path,
// and then compare the live profile with its saved copy and with the notifications sent.
class BattleResultWindowTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The way home ends in the loading window, so its prefab path needs a template as well as
        // the result window's own.
        StubTemplate(LoadingPath);
    }
    // A level of the new player's first stage; the director appends the gold last.
    LevelFinishData Finish(int mission = 1, int64_t hp = 100, bool isLose = false,
                           std::vector<ItemData> items = {{5001, 2}, {20, 150}}) {
        LevelFinishData d;
        // The row is dereferenced at once, so mission has to be an id that MissionConfig_C holds,
        // as 1 and 3001 are.
        d.missionConfigData = *tables().GetVO<MissionConfigData>("MissionConfig_C", mission);
        // The uid has to match the live player for the window to find the profile record; one test
        // overwrites it to take the other path.
        d.battlePropertyVO.uid = character().PlayerGUID();
        d.battlePropertyVO.hp = hp;
        d.isLose = isLose;
        d.itemIDs = std::move(items);
        // The scene is given the same mission as the record, so the two agree on which level has
        // just ended.
        scene().SetLevelData(d.missionConfigData);
        return d;
    }
    BattleResultWindow* OpenResult(const LevelFinishData& d) {
        return Open<BattleResultWindow>(UIConfig::BattleResult, d);
    }
    // Null counts as not shown, so an EXPECT_FALSE on this also passes when the object does not
    // exist.
    static bool Shown(engine::SceneObject* o) { return o && o->activeSelf(); }
    static bool Shown(engine::Button* b) { return b && b->sceneObject()->activeSelf(); }
    // Labels are read in child order with inactive cells left out, so comparing the result checks
    // the sort as well as the amounts.
    std::vector<std::string> Counts(BattleResultWindow& w) const {
        std::vector<std::string> out;
        for (engine::Transform* cell : w.awordGup->Children())
            if (cell->sceneObject()->activeSelf())
                out.push_back(
                    cell->Find("Count")->sceneObject()->GetComponent<engine::Text>()->text);
        return out;
    }
    std::string GoldLabel(BattleResultWindow& w) const {
        return w.getGoldBtn->transform()
            ->Find("NameLabel")
            ->sceneObject()
            ->GetComponent<engine::Text>()
            ->text;
    }
};

}  // namespace

// The next stage is stored by the level's end, in the write that holds its items and owed gold;
// the window only shows the result.
TEST_F(BattleResultWindowTest, AWonMainStageShowsVictoryAndItsRewards) {
    // Read before the window opens, so that a payment made by opening alone would show as a
    // difference.
    const int64_t gold = vo().gold;
    BattleResultWindow* w = OpenResult(Finish());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->victoryPanel));
    EXPECT_FALSE(Shown(w->defectPanel));
    EXPECT_EQ(Counts(*w), (std::vector<std::string>{"150", "2"}));  // sorted by Show: gold first
    EXPECT_EQ(w->goldCount, 150);
    EXPECT_TRUE(Shown(w->getGoldBtn));
    EXPECT_TRUE(Shown(w->lookMVBtn));
    EXPECT_EQ(GoldLabel(*w), Text(31001));
    EXPECT_EQ(vo().nextStage, 0);
    EXPECT_EQ(vo().stage, 1);
    EXPECT_EQ(vo().gold, gold);  // nothing is paid before a press
    // The stage is read again after this wait, so a write that the window delayed would be caught
    // too.
    Wait(1.5f);
    EXPECT_EQ(Played("victory"), 1);
    EXPECT_EQ(vo().nextStage, 0);
}

// Three rules are kept apart here. Victory needs health above 0 and isLose false; the gold label
// follows isLose alone; the video button follows the kind of mission. Health 0 with isLose false
// therefore gives the defeat emblem with label 31001, while health 50 with isLose true gives
// defeat with 31002.
TEST_F(BattleResultWindowTest, EmblemSoundAndGoldLabelFollowTheirOwnRules) {
    struct Case {
        const char* name;
        int mission;
        int64_t hp;
        bool isLose;
        bool victory;
        int label;
        bool video;
        int nextStage;
    };
    const Case cases[] = {
        {"fallen but not lost: defeat, collect label", 1, 0, false, false, 31001, true, 0},
        {"lost alive", 1, 50, true, false, 31002, true, 0},
        {"challenge won: no next stage, no video", 3001, 80, false, true, 31001, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no next stage stored, so a value found afterwards can only come
        // from that case.
        vo().nextChapter = vo().nextStage = 0;
        BattleResultWindow* w = OpenResult(Finish(c.mission, c.hp, c.isLose));
        EXPECT_EQ(Shown(w->victoryPanel), c.victory);
        EXPECT_EQ(Shown(w->defectPanel), !c.victory);
        EXPECT_EQ(GoldLabel(*w), Text(c.label));
        EXPECT_EQ(Shown(w->lookMVBtn), c.video);
        EXPECT_EQ(vo().nextStage, c.nextStage);
        ui()->CloseWindow(UIConfig::BattleResult);
        // Gives the closed window time to go before the next case opens the same one.
        Frames(30);
    }
    // Totals over the whole loop: the first two cases are defeats and the third is the one
    // victory.
    EXPECT_EQ(Played("defeat"), 2);
    EXPECT_EQ(Played("victory"), 1);
}

TEST_F(BattleResultWindowTest, TheLastStageOfTheLastChapterStoresAndSavesNothing) {
    vo().chapter = 2;
    vo().stage = 10;
    Wait(2);  // the new profile's own first save
    // The baseline is taken after the profile's first save has been written; otherwise that write
    // would be counted against the window.
    const int writes = engine::Log::Count(engine::LogLevel::Info, "Write: player");
    OpenResult(Finish());
    // Long enough for a deferred save to reach the log, so an unchanged count means that none was
    // queued.
    Wait(2);
    EXPECT_EQ(vo().nextStage, 0);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Write: player"), writes);
}

TEST_F(BattleResultWindowTest, TheGoldButtonPaysOnceSavesAtOnceAndLeadsHome) {
    const int64_t gold = vo().gold;
    vo().owedResult = OwedResultData{1, 150, true};  // as the level's end left it
    OpenResult(Finish());
    ASSERT_TRUE(Press(GoldBtn));
    // No frame runs between the press and these checks: payment, save and closing must all happen
    // inside the press itself.
    EXPECT_EQ(vo().gold, gold + 150);
    EXPECT_EQ(Saved().gold, gold + 150);  // on disk before the way home
    EXPECT_FALSE(Saved().owedResult.IsOwed()) << "paid and no longer owed, in one write";
    EXPECT_FALSE(IsOpen("BattleResult"));
    EXPECT_EQ(Count("CLOSEPLOTWINDOW"), 1);
    // Unlike the payment, the loading window is checked only after a few frames have run.
    Frames(3);
    EXPECT_EQ(LoadingStage(), 0);
    // No craze state was set, so there is no chest to open on the way.
    EXPECT_EQ(Count("OpenPackCommand"), 0);
}

TEST_F(BattleResultWindowTest, AWatchedVideoPaysThreeTimesOnceAndReportsIt) {
    StartPlatform();
    const int64_t gold = vo().gold;
    vo().owedResult = OwedResultData{1, 150, true};
    // The pointer is kept because a second reward is later delivered straight to this window after
    // it has closed.
    BattleResultWindow* w = OpenResult(Finish());
    ASSERT_TRUE(Press(ADBtn));
    // Pressing the video button alone neither pays nor closes; the window stays until the reward
    // comes back.
    EXPECT_TRUE(IsOpen("BattleResult"));
    Wait(2);
    // Three times the level's 150 gold, in place of the single payment and not on top of it.
    EXPECT_EQ(vo().gold, gold + 450);
    EXPECT_EQ(Saved().gold, gold + 450);
    EXPECT_FALSE(Saved().owedResult.IsOwed());
    EXPECT_FALSE(IsOpen("BattleResult"));
    ASSERT_EQ(Events("af_ads").size(), 1u);
    EXPECT_THAT(Events("af_ads")[0], StartsWith("af_ads af_ads_result:1|"));
    // A duplicate reward pays nothing and leaves no second time.
    w->OnVideoShowSuccessHandle("android success");
    EXPECT_EQ(vo().gold, gold + 450);
    EXPECT_EQ(Count("CLOSEPLOTWINDOW"), 1);
}

TEST_F(BattleResultWindowTest, TheGoldPressedDuringTheVideoWinsAndTheLateRewardPaysNothing) {
    engine::AndroidSimConfig config;
    // Three seconds leave room to press the gold button while the video is still running.
    config.adShowSeconds = 3;
    StartPlatform(config);
    const int64_t gold = vo().gold;
    OpenResult(Finish());
    ASSERT_TRUE(Press(ADBtn));
    ASSERT_TRUE(Press(GoldBtn));
    // Outlasts the three-second video, so its reward does arrive, at a window that has already
    // paid. The total must stay at 150 more, not 450 or 600.
    Wait(5);
    EXPECT_EQ(vo().gold, gold + 150);
    EXPECT_EQ(Count("CLOSEPLOTWINDOW"), 1);
    // The report belongs to a reward that was paid out, so a late one sends none.
    EXPECT_TRUE(Events("af_ads").empty());
}

TEST_F(BattleResultWindowTest, AFailedVideoPaysNothingAndLeavesBothButtonsUsable) {
    engine::AndroidSimConfig config;
    // With no ad to fill the request, the video fails during the press, and the tip can be checked
    // without waiting.
    config.adDefaults.fill = false;
    StartPlatform(config);
    const int64_t gold = vo().gold;
    OpenResult(Finish());
    ASSERT_TRUE(Press(ADBtn));
    EXPECT_EQ(Tips(), std::vector<std::string>{Text(49203)});
    EXPECT_EQ(vo().gold, gold);
    EXPECT_TRUE(IsOpen("BattleResult"));
    // The failed video must not use up the one claim, so the gold button still pays its single
    // 150.
    ASSERT_TRUE(Press(GoldBtn));
    EXPECT_EQ(vo().gold, gold + 150);
}

TEST_F(BattleResultWindowTest, OddRewardListsStillLeadHome) {
    struct Case {
        const char* name;
        std::vector<ItemData> items;
        std::vector<std::string> counts;
        int64_t goldCount;
        // Number of warnings expected for icons that could not be found; the unknown item 99999
        // gives one and still gets a cell with its count.
        int missingSprites;
    };
    const Case cases[] = {
        {"no rewards", {}, {}, 0, 0},
        {"an unknown item goes last, gold is still paid",
         {{99999, 3}, {20, 40}},
         {"40", "3"},
         40,
         1},
        {"big amounts are shortened", {{20, 12500}}, {"12.50K"}, 12500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Warnings are counted per case, so those captured in the previous one have to be dropped
        // first.
        engine::Log::ClearCaptured();
        const int64_t gold = vo().gold;
        BattleResultWindow* w = OpenResult(Finish(1, 100, false, c.items));
        EXPECT_EQ(Counts(*w), c.counts);
        // The payable amount stays exact even where the label is shortened: 12500 is shown as
        // 12.50K but pays 12500.
        EXPECT_EQ(w->goldCount, c.goldCount);
        Wait(0.5f);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "not find Sprite!!!"),
                  c.missingSprites);
        ASSERT_TRUE(Press(GoldBtn));
        EXPECT_EQ(vo().gold, gold + c.goldCount);
        Frames(3);
        EXPECT_EQ(LoadingStage(), 0);
        // The loading window is closed so that the next case has to open it again for its own
        // check to pass.
        ui()->CloseWindow(UIConfig::Loading);
        Frames(3);
    }
}

TEST_F(BattleResultWindowTest, TheGoldIsFoundByItsIdWhereverTheSortPutsIt) {
    // A row that shows before gold (our tables keep gold first; a table edit may not).
    auto* row = const_cast<ItemConfigData*>(tables().GetVO<ItemConfigData>("Item_C", 5001));
    ASSERT_NE(row, nullptr);
    const int show = row->Show;
    // The table row itself is changed, so the old value is kept and put back as soon as the window
    // has sorted its items.
    row->Show = 0;
    const int64_t gold = vo().gold;
    BattleResultWindow* w = OpenResult(Finish(1, 100, false, {{5001, 2}, {20, 150}}));
    row->Show = show;
    EXPECT_EQ(Counts(*w), (std::vector<std::string>{"2", "150"})) << "gold second";
    // Gold is now the second cell; taking the first cell's amount would give 2 here.
    EXPECT_EQ(w->goldCount, 150);
    ASSERT_TRUE(Press(GoldBtn));
    EXPECT_EQ(vo().gold, gold + 150);
}

TEST_F(BattleResultWindowTest, ASurvivedCrazeOpensTheStageChestBeforeTheWayHome) {
    struct Case {
        const char* name;
        int stage;
        int packId;
        bool fixed;
        int chest;
    };
    // Stage 1's craze reward is a fixed-reward chest, stage 3's a rolled one.
    const Case cases[] = {{"fixed-reward chest", 1, 7101, true, 7101},
                          {"rolled chest", 3, 3001, false, 7001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Count reads the notifications recorded so far, so without this the second case would
        // also see the first one's pack command.
        sent.clear();
        vo().stage = c.stage;
        // State 2 is a survived craze; together with the stage it decides whether a chest is due.
        scene().SetZombieCrazeState(2);
        OpenResult(Finish());
        ASSERT_TRUE(Press(GoldBtn));
        Frames(3);
        ASSERT_EQ(Count("OpenPackCommand"), 1);
        // The pointer form of any_cast gives null when the body holds another type, so a wrong
        // parameter fails the assertion instead of throwing.
        const auto* param = std::any_cast<OpenPackCommandParam>(&All("OpenPackCommand")[0]->body);
        ASSERT_NE(param, nullptr);
        // A fixed-reward chest is its own pack, 7101 for both ids; the rolled one names pack 3001
        // while the chest is 7001.
        EXPECT_EQ(param->packId, c.packId);
        EXPECT_EQ(param->isFixRewardTreasureBox, c.fixed);
        EXPECT_EQ(param->chest.id, c.chest);
        EXPECT_EQ(param->chest.amount, 1);
        EXPECT_FALSE(param->IsForBag);
        EXPECT_EQ(LoadingStage(), std::nullopt);  // only once the pack window closes
        ASSERT_TRUE(param->onOpenPackPanelCloseCallback);
        // The test plays the pack window's part: calling this callback is what continues the way
        // home.
        param->onOpenPackPanelCloseCallback();
        Frames(3);
        EXPECT_EQ(LoadingStage(), 0);
        ui()->CloseWindow(UIConfig::Loading);
        Frames(3);
    }
}

TEST_F(BattleResultWindowTest, ACrazeWithoutAChestRewardGoesStraightHome) {
    // Stage 1 does have a craze chest, as the test above shows, so here the state alone keeps the
    // pack window closed.
    vo().stage = 1;
    scene().SetZombieCrazeState(1);  // running, not survived
    OpenResult(Finish());
    ASSERT_TRUE(Press(GoldBtn));
    Frames(3);
    EXPECT_EQ(Count("OpenPackCommand"), 0);
    EXPECT_EQ(LoadingStage(), 0);
}

TEST_F(BattleResultWindowTest, ARecordOfAnotherUidLogsAndPaysTheLiveProfile) {
    const int64_t gold = vo().gold;
    LevelFinishData d = Finish();
    d.battlePropertyVO.uid = "somebody-else";
    BattleResultWindow* w = OpenResult(d);
    // Compares addresses: the window must fall back to the live profile itself, since gold paid
    // into a copy would be lost.
    EXPECT_EQ(w->playerDataVO, &vo());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no profile record for uid"));
    ASSERT_TRUE(Press(GoldBtn));
    EXPECT_EQ(vo().gold, gold + 150);
}
