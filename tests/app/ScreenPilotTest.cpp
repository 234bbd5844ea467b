// The autopilot's hands on windows the end-to-end run reaches only late or rarely, tried on the
// real windows: it sees them as a player does and presses through the event system.

#include "app/ScreenPilot.h"
#include "app/VisitCatalog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "game/battle/state/LevelFinishData.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/PlayerDataVO.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/MissionConfigData.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/shop/OpenPackCommand.h"
#include "game/shop/ShopRegistration.h"
#include "tests/game/battle_ui/ScreenFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace game;

namespace {

class ScreenPilotTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        RegisterShopClasses();
        engine::Facade::Instance().RegisterCommand<OpenPackCommand>(OpenPackCommand::NAME);
        engine::ClassRegistry::Register<UIWindow, UIWindow>("Game.WeaponFirstAcquisitionWindow");
        StubTemplate(UIConfig::WeaponFirstAcquisition.templatePath);
        StubTemplate(UIConfig::Loading.templatePath);
        engine::Trace::Enable("pilot");
        engine::Trace::SetSink([this](const std::string& category, const std::string& details) {
            if (category == "pilot") taps.push_back(details);
        });
        // The runner's own answer table, as it ships.
        app::VisitCatalog catalog;
        std::string error;
        ASSERT_TRUE(catalog.Load(GAME_SOURCE_VISITS_DIR, true, error)) << error;
        pilot.SetAnswers(catalog.Answers());
    }
    // The pilot looks and taps after each frame, as the runner has it.
    template <typename F>
    bool PlayUntil(F done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frame();
            pilot.Tick(1.0f / 60.0f);
        }
        return done();
    }

    // The craze chest as a level's way home opens it; `closed` counts its own callback.
    static OpenPackCommandParam Chest(int& closed) {
        OpenPackCommandParam chest;
        chest.packId = 7101;
        chest.chest.id = 7101;
        chest.chest.amount = 1;
        chest.isFixRewardTreasureBox = true;
        chest.onOpenPackPanelCloseCallback = [&closed] { ++closed; };
        return chest;
    }

    app::ScreenPilot pilot;
    std::vector<std::string> taps;
};

}  // namespace

// The craze chest after a level, answered from the table: every card is continued, the list
// shows, then close, and the chest's own callback (the way home) runs once.
TEST_F(ScreenPilotTest, TheChestIsContinuedCardByCardThenClosed) {
    int closed = 0;
    OpenPackCommandParam chest = Chest(closed);
    engine::Facade::Instance().SendNotification("OpenPackCommand", chest);
    ASSERT_TRUE(FramesUntil([this] { return IsOpen("OpenPack"); }));
    ASSERT_TRUE(PlayUntil([this] { return !IsOpen("OpenPack"); }))
        << ::testing::PrintToString(taps);
    // Two cards (the chest's fixed list), each continued once, then the list's close.
    EXPECT_EQ(taps, (std::vector<std::string>{"answer OpenPack tap OpenPack/Panel/Button",
                                              "answer OpenPack tap OpenPack/Panel/Button",
                                              "answer OpenPack tap OpenPack/Panel/ButtonClose"}));
    EXPECT_EQ(closed, 1);
    Frames(30);
    EXPECT_EQ(taps.size(), 3u) << "nothing more to press";
}

// A challenge's result offers no video: the gold is taken 5 s after the window shows, once,
// and the way home opens.
TEST_F(ScreenPilotTest, AResultWithoutTheVideoIsAnsweredWithTheGold) {
    LevelFinishData d;
    d.missionConfigData = *tables().GetVO<MissionConfigData>("MissionConfig_C", 2001);
    d.battlePropertyVO.uid = character().PlayerGUID();
    d.battlePropertyVO.hp = 100;
    d.itemIDs = {{20, 150}};
    scene().SetLevelData(d.missionConfigData);
    ASSERT_NE(Open<UIWindow>(UIConfig::BattleResult, d), nullptr);
    const int64_t gold = vo().gold;
    ASSERT_TRUE(PlayUntil([this] { return !IsOpen("BattleResult"); }, 60 * 6));
    EXPECT_EQ(taps, (std::vector<std::string>{"result gold"}));
    EXPECT_EQ(vo().gold, gold + 150);
    EXPECT_TRUE(FramesUntil([this] { return LoadingStage().has_value(); }));
    EXPECT_EQ(LoadingStage(), 0);
}

// A window of the table whose rows never come live is said stuck once, 30 s after it opened,
// and pressed nothing meanwhile.
TEST_F(ScreenPilotTest, AnAnsweredWindowStillOpenAfterThirtySecondsIsSaidStuck) {
    app::WindowAnswer never;
    never.window = "OpenPack";
    never.path = "OpenPack/Panel/NoSuchButton";
    never.text = "tap " + never.path;
    pilot.SetAnswers({never});
    int closed = 0;
    engine::Facade::Instance().SendNotification("OpenPackCommand", Chest(closed));
    ASSERT_TRUE(FramesUntil([this] { return IsOpen("OpenPack"); }));
    ASSERT_FALSE(PlayUntil([this] { return !taps.empty(); }, 60 * 29))
        << "nothing said before 30 s";
    ASSERT_TRUE(PlayUntil([this] { return !taps.empty(); }, 60 * 2));
    EXPECT_EQ(taps, (std::vector<std::string>{"answer OpenPack stuck"}));
    PlayUntil([] { return false; }, 60 * 5);
    EXPECT_EQ(taps.size(), 1u) << "said once";
    EXPECT_TRUE(IsOpen("OpenPack"));
    EXPECT_EQ(closed, 0);
}
