/*
 * Checks the icons that fly from a start to an end point when something is collected. A
 * notification carries the request to OpenCollectEffectCommand, a window of its own opens for it,
 * and timers start the icons one after another from the object pool. Once no icon is left in the
 * air the window is closed through a CLOSEWINDOW notification. The tests drive this with fixed
 * frames and watch the window's icon list, the finish callback and the notifications sent.
 */
#include "engine/core/Log.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/CollectEffectMediator.h"
#include "game/data/ui/CollectEffectWindow.h"
#include "game/data/ui/OpenCollectEffectCommand.h"
#include "tests/game/data/WindowFixture.h"

#include <filesystem>

using namespace game;

namespace {

// Three icons 0.1 s apart, each 0.3 s popping, 0.1 s waiting and 0.3 s flying.
std::string Constants(float interval, bool random = false) {
    // fmt turns doubled braces into single ones, so only two places are filled: isRandomTrans
    // first and interval second, the reverse of the parameter order.
    return fmt::format(R"({{"saveKey": "0123456789abcdef", "constantCfgData": {{
      "collectEffectCfgData": {{"createShopEffectNum": 3, "isRandomTrans": {},
        "randomX": {{"x": -50, "y": 50}}, "randomY": {{"x": -30, "y": 30}},
        "iconStartSizeRate": 1.2, "iconStartAlphaRate": 1, "iconEndSizeRate": 0.6,
        "iconEndAlphaRate": 0.4, "durationStartFly": 0.1, "durationFlyToEndPos": 0.3,
        "interval": {}, "letterIconStartSizeRate": 1.5, "letterIconEndSizeRate": 0.5,
        "createCollectionCountWithWeaponUpgrade": 2}}}}}})",
                       random ? "true" : "false", interval);
}

// Adds the effect's constants, proxies and command to the window fixture, and records each call of
// the finish callback.
class CollectEffectTest : public windowtest::WindowFixture {
protected:
    // Called by each test itself and not from SetUp, because the constants differ between tests.
    // They are put in place before the proxies are created, and the command has to be registered
    // before anything is sent.
    void Start(float interval, bool random = false) {
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("collect-{}-{}", ::getpid(),
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        PersistentDataProxy::SetPersistentDataPath(folder.string());
        ConstantConfig::SetAssetText(Constants(interval, random));
        auto& facade = engine::Facade::Instance();
        facade.RegisterProxy(std::make_unique<PersistentDataProxy>("0123456789abcdef", true));
        facade.RegisterProxy(std::make_unique<GlobalDataProxy>());
        // No icon rows: the sprite loads belong to the resource tests, and an icon without a
        // picture still flies.
        facade.RegisterProxy(std::make_unique<DataTableProxy>(
            std::vector<TableText>{{"Icon_C", R"({"1": {"IconType": 2}})"}}));
        facade.RegisterCommand<OpenCollectEffectCommand>(OpenCollectEffectCommand::NAME);
    }
    void TearDown() override {
        WindowFixture::TearDown();
        // The constant text is static, so it is emptied here to keep it from reaching the next
        // test.
        ConstantConfig::SetAssetText("");
        // With an error code the removal reports failure instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The two points lie far apart, so start, middle and end of a flight are easy to tell from the
    // position. The callback holds this fixture, and any_cast throws unless the id arrives as
    // exactly int32_t.
    CollectEffectData Request(CollectEffectEndPosType type, int iconId = 1003) {
        CollectEffectData d;
        d.startPos = {100, 100, 0};
        d.endPos = {500, 900, 0};
        d.endPosType = type;
        d.IconId = iconId;
        d.onFinishCallBack = [this](const std::any& id) {
            finished.push_back(std::any_cast<int32_t>(id));
        };
        return d;
    }
    void Send(const CollectEffectData& d) {
        engine::Facade::Instance().SendNotification(OpenCollectEffectCommand::NAME, d);
    }
    std::vector<CollectEffectWindow*> Windows() const {
        std::vector<CollectEffectWindow*> out;
        // Other windows may share the top layer; the cast keeps only the effect windows.
        for (UIWindow* w : ui()->WindowsOf(UILayer::Top))
            if (auto* e = dynamic_cast<CollectEffectWindow*>(w)) out.push_back(e);
        return out;
    }
    // Runs frames of 1/60 s until every effect window has closed; counts the icons started.
    int RunUntilClosed(float maxSeconds = 5) {
        int started = 0;
        // Last known list size per window. A window not met before starts at 0, so icons already
        // in its list count in the first frame.
        std::map<CollectEffectWindow*, size_t> last;
        for (int i = 0; i < maxSeconds * 60; ++i) {
            Frame();
            auto windows = Windows();
            for (CollectEffectWindow* w : windows) {
                const size_t now = w->collectEffectObjList.size();
                // Only growth counts, since arrivals shrink the list: sizes 0, 1, 2, 1, 2 give
                // three icons started.
                if (now > last[w]) started += static_cast<int>(now - last[w]);
                last[w] = now;
            }
            // The first frames are not trusted to mean "closed", since a window just asked for may
            // not be listed yet; the earliest return is in the fourth frame.
            if (windows.empty() && i > 2) return started;
        }
        // -1 marks a window still open when the time is up, which differs from a run that started
        // no icon.
        return -1;
    }
    std::filesystem::path folder;
    std::vector<int32_t> finished;
};

}  // namespace

TEST_F(CollectEffectTest, IconCountsByTargetTable) {
    struct Case {
        CollectEffectEndPosType type;
        int icons;
    };
    // Gold and Diamond give as many icons as createShopEffectNum, which is 3, and Exp gives 2 like
    // createCollectionCountWithWeaponUpgrade. The other targets get a single icon.
    const Case cases[] = {
        {CollectEffectEndPosType::Gold, 3},         {CollectEffectEndPosType::Exp, 2},
        {CollectEffectEndPosType::Bag, 1},          {CollectEffectEndPosType::Intergal, 1},
        {CollectEffectEndPosType::DockerWeapon, 1}, {CollectEffectEndPosType::Diamond, 3}};
    Start(0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // All cases share one fixture, so the ids of the case before are dropped first.
        finished.clear();
        Send(Request(c.type));
        EXPECT_EQ(RunUntilClosed(), c.icons);
        // Once, with the big picture's id.
        EXPECT_EQ(finished, std::vector<int32_t>{11003});
    }
}

TEST_F(CollectEffectTest, GoldFliesEveryIconToItsEndAndClosesOnce) {
    Start(0.1f);
    Send(Request(CollectEffectEndPosType::Gold));
    Frames(2);
    ASSERT_EQ(Windows().size(), 1u);
    CollectEffectWindow* w = Windows()[0];
    EXPECT_EQ(engine::Facade::Instance().HasMediator(CollectEffectMediator::NAME), true);
    Frames(12);  // past the 0.2 s start delay: the first icon pops up at the start point
    ASSERT_EQ(w->collectEffectObjList.size(), 1u);
    engine::SceneObject* icon = w->collectEffectObjList[0].Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(icon->transform().position().x, 100, 1);
    // The image in the window is not one of the flying icons and stays hidden while they fly.
    EXPECT_FALSE(w->collectEffectImg->activeSelf());
    Frames(36);  // 0.83 s: the first is most of the way
    // Popping from 0.2 s and waiting take until 0.6 s, and the flight ends at 0.9 s. At 0.83 s
    // about three quarters of the flight time is over, so y has to be past 500, the middle between
    // 100 and 900.
    EXPECT_GT(icon->transform().position().y, 500);
    EXPECT_GT(RunUntilClosed(), 0);
    // Three icons arrive, but the close request and the callback come once for the whole window.
    EXPECT_EQ(Sent("CLOSEWINDOW"), 1);
    EXPECT_EQ(finished.size(), 1u);
}

// A letter without a slot aims at the HUD's mission panel; with no HUD open that is zero, and no
// error: it happens on every letter of a stage whose panel shows another task.
TEST_F(CollectEffectTest, LetterWithoutASlotFliesWithoutAnError) {
    Start(0.1f);
    CollectEffectData d = Request(CollectEffectEndPosType::Letter);
    // A zero end point stands for "no slot given".
    d.endPos = {0, 0, 0};
    Send(d);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "无法找到最后位置类型"));
    // A letter is one icon, and it arrives and reports like the others even though its target is
    // zero.
    EXPECT_EQ(RunUntilClosed(), 1);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(CollectEffectTest, EndPointOfAClosedTargetWindowIsZero) {
    Start(0.1f);
    // With the target window closed the answer is zero, not a failure, so nothing is logged.
    EXPECT_EQ(OpenCollectEffectCommand::FindEndPos(CollectEffectEndPosType::Gold), glm::vec3(0.0f));
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "无法找到最后位置类型"));
}

TEST_F(CollectEffectTest, TwoRequestsAreTwoWindowsEachClosedByItsOwnLastArrival) {
    Start(0.1f);
    Send(Request(CollectEffectEndPosType::Gold));
    Send(Request(CollectEffectEndPosType::Bag));
    Frames(2);
    auto windows = Windows();
    ASSERT_EQ(windows.size(), 2u);
    // Separate ids let a window be closed without touching another one of the same class.
    EXPECT_NE(windows[0]->UID, windows[1]->UID);
    // Three gold icons and one for the bag. Each window reports and closes for itself, hence two
    // callbacks and two close requests.
    EXPECT_EQ(RunUntilClosed(), 4);
    EXPECT_EQ(finished.size(), 2u);
    EXPECT_EQ(Sent("CLOSEWINDOW"), 2);
}

TEST_F(CollectEffectTest, ClosingInFlightStopsTheTimersAndPoolsEveryIcon) {
    Start(0.1f);
    Send(Request(CollectEffectEndPosType::Gold));
    // 25 frames are about 0.42 s, after the first icon has started and before it can arrive at 0.9
    // s.
    Frames(25);
    ASSERT_EQ(Windows().size(), 1u);
    CollectEffectWindow* w = Windows()[0];
    ASSERT_GE(w->collectEffectObjList.size(), 1u);
    // A handle and not a raw pointer, so it can still be asked about the icon after the window has
    // closed.
    engine::Handle<engine::SceneObject> icon = w->collectEffectObjList[0];
    ui()->CloseWindow(w);
    EXPECT_TRUE(Windows().empty());
    // The icon still exists but no longer counts as spawned: closing gave it back to the pool
    // instead of destroying it.
    ASSERT_TRUE(icon.Get());
    EXPECT_FALSE(SceneObjectPool::IsSpawned(icon.Get()));
    // Two more seconds, longer than any timer of this effect. A timer left running would call back
    // or ask for a close, and neither may happen.
    Frames(120);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(Sent("CLOSEWINDOW"), 0);
}

TEST_F(CollectEffectTest, IntervalLongerThanAFlightClosesAfterTheFirstArrival) {
    // The first icon starts at 0.2 s and lands at about 0.9 s, but the second is due only at 2.2
    // s. The list is empty in between, and that closes the window after one icon.
    Start(2.0f);
    Send(Request(CollectEffectEndPosType::Gold));
    EXPECT_EQ(RunUntilClosed(), 1);
    Frames(180);  // the second icon's timer fires after the window has gone: dropped
    // Closing this way does not call back, because the last of the three icons never flew.
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(Windows().empty());
}

TEST_F(CollectEffectTest, RandomStartScattersAllButTheLast) {
    Start(0.1f, true);
    Send(Request(CollectEffectEndPosType::Gold));
    Frames(2);
    CollectEffectWindow* w = Windows().at(0);
    std::vector<glm::vec3> starts;
    size_t seen = 0;
    // Up to 60 frames, one second, cover the starts at about 0.2, 0.3 and 0.4 s. Each position is
    // read in the frame in which the list grows, before the icon has moved away, and the newest
    // icon is at the back.
    for (int i = 0; i < 60 && starts.size() < 3; ++i) {
        Frame();
        if (w->collectEffectObjList.size() > seen ||
            (seen && w->collectEffectObjList.size() == 0)) {
            if (!w->collectEffectObjList.empty())
                if (engine::SceneObject* o = w->collectEffectObjList.back().Get())
                    starts.push_back(o->transform().position());
            seen = w->collectEffectObjList.size();
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    // The offsets are drawn from -50 to 50 in x and -30 to 30 in y, so hitting the exact start
    // point is next to impossible. Converting to vec2 leaves z out.
    EXPECT_NE(glm::vec2(starts[0]), glm::vec2(100, 100));
    EXPECT_NE(glm::vec2(starts[1]), glm::vec2(100, 100));
    // The last icon gets no offset and starts at the requested point.
    EXPECT_NEAR(starts[2].x, 100, 1e-3f);
    EXPECT_NEAR(starts[2].y, 100, 1e-3f);
}

TEST_F(CollectEffectTest, AnIconWhosePictureArrivesAfterItsWindowClosedDoesNothing) {
    Start(0.1f);
    Send(Request(CollectEffectEndPosType::Gold));
    Frames(2);
    CollectEffectWindow* w = Windows().at(0);
    CollectEffectData d = Request(CollectEffectEndPosType::Gold);
    // One extra icon is asked of the window directly, without the command, so its picture is still
    // on the way when the window closes in the same frame.
    d.effectNum = 1;
    w->ShowCommonEffect(d);  // its picture is answered at the end of this frame
    ui()->CloseWindow(w);
    Frames(120);
    // The late answer finds its window closed: no callback, no new window and no close request may
    // follow.
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(Sent("CLOSEWINDOW"), 0);
}
