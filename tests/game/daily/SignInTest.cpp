// The sign-in pop-up on a set clock: which days show as claimable, one claim per press, the
// week that follows, and a clock set back.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Text.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/daily/DailyRegistration.h"
#include "game/daily/SignInWindow.h"
#include "game/daily/UpdateSignInDataCommand.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/ScreenFixture.h"

using namespace game;
using Status = SignInRewaedItemStatus;

namespace {

constexpr const char* kButton = "PopWindowSignIn/PopLayer/Container/Button";

int64_t At(int day, int hour, int minute = 0, int second = 0) {
    return engine::DateTime{2027, 1, day, hour, minute, second, 0}.ToTicks();
}

class SignInTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        RegisterDailyClasses();
        engine::Facade::Instance().RegisterCommand<UpdateSignInDataCommand>(
            UpdateSignInDataCommand::NAME);
        // The calendar began at 04:00 of the 10th.
        SetClock(At(10, 10));
        Calendar(0, At(10, 4), 7);
    }
    void TearDown() override {
        engine::Clock::UseSystemClock();
        ScreenFixture::TearDown();
    }
    static void SetClock(int64_t ticks) { engine::Clock::SetLocalTicks(ticks); }
    SignInData& sign() { return *character().SignInDataVo(); }
    void Calendar(int claimed, int64_t next, int unRepeating) {
        sign().fistSignInTimeTick = At(10, 4);
        sign().accumulatedRecivedDays = claimed;
        sign().lastReceivedTimeTick = next;
        sign().unRepeatingDays = unRepeating;
    }
    SignInWindow* OpenSignIn() {
        engine::Facade::Instance().SendNotification(UpdateSignInDataCommand::NAME);
        FramesUntil([this] { return IsOpen("SignIn"); }, 60);
        return dynamic_cast<SignInWindow*>(ui()->GetWindow("SignIn"));
    }
    static std::vector<Status> Statuses(const SignInWindow& w) {
        std::vector<Status> out;
        for (const SignInRewardItem* item : w.itemList) out.push_back(item->status);
        return out;
    }
    static std::vector<int> Items(const SignInWindow& w) {
        std::vector<int> out;
        for (const SignRewardItemParam& slot : w.param.reward) out.push_back(slot.itemId);
        return out;
    }
    bool Claim() {
        const int before = sign().accumulatedRecivedDays;
        Press(kButton);
        Frames(2);
        return sign().accumulatedRecivedDays == before + 1;
    }
};

const Status U = Status::UnLock, C = Status::Unclaimed, R = Status::Received;

}  // namespace

TEST_F(SignInTest, ANewPlayerClaimsDayOneAtOnceAndTheSecondPressPaysNothing) {
    const int64_t gold = vo().gold;
    SignInWindow* w = OpenSignIn();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title->text, Text(92000));
    EXPECT_FALSE(w->closeBtn->sceneObject()->activeSelf());
    EXPECT_EQ(w->tips->text, Text(49208));
    ASSERT_EQ(w->itemList.size(), 7u);
    EXPECT_EQ(w->itemList[0]->dayLabel->text, Text(92001));
    EXPECT_EQ(w->itemList[6]->sceneObject()->name, "Reward7");
    EXPECT_EQ(Statuses(*w), (std::vector<Status>{C, U, U, U, U, U, U}));
    EXPECT_TRUE(w->buttonRedpot->activeSelf());
    EXPECT_EQ(w->buttonLabel->text, Text(70002));

    EXPECT_TRUE(Claim());
    EXPECT_EQ(vo().gold, gold + 500);  // day 1 of the table
    EXPECT_EQ(sign().lastReceivedTimeTick, At(11, 4));
    character().SavePlayerData(true);  // the claim's save is the next frame's
    EXPECT_EQ(Saved().signData.accumulatedRecivedDays, 1);
    EXPECT_EQ(Events("af_signin"),
              (std::vector<std::string>{"af_signin af_signininfo:1|af_count:0|"}));
    EXPECT_EQ(Count("REFRESH_SIGNINREWARD"), 1);
    EXPECT_EQ(Statuses(*w), (std::vector<Status>{R, U, U, U, U, U, U}));
    EXPECT_FALSE(w->buttonRedpot->activeSelf());
    EXPECT_EQ(w->buttonLabel->text, Text(92009));

    EXPECT_FALSE(Claim());
    EXPECT_EQ(vo().gold, gold + 500);
    EXPECT_EQ(Events("af_signin").size(), 1u);
}

TEST_F(SignInTest, TheNextDayOpensAtItsFourOClock) {
    Calendar(1, At(11, 4), 7);
    struct Case {
        int64_t now;
        bool due;
    };
    for (const Case& c : {Case{At(11, 3, 59, 59), false}, Case{At(11, 4), true}}) {
        SetClock(c.now);
        SignInWindow* w = OpenSignIn();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->itemList[1]->status, c.due ? C : U);
        EXPECT_EQ(w->buttonRedpot->activeSelf(), c.due);
        EXPECT_EQ(Claim(), c.due);
        ui()->CloseWindow(UIConfig::SignIn);
        Frames(3);
    }
}

TEST_F(SignInTest, MissedDaysAreClaimedOneAfterAnotherAndTheClockSetBackLosesNothing) {
    // Last claim allowed from the 11th, now the 14th at 10:00: three whole days missed.
    Calendar(1, At(11, 4), 7);
    SetClock(At(14, 10));
    SignInWindow* w = OpenSignIn();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Statuses(*w), (std::vector<Status>{R, C, C, C, C, U, U}));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Claim()) << "press " << k;
    EXPECT_FALSE(Claim());
    EXPECT_EQ(sign().accumulatedRecivedDays, 5);
    EXPECT_EQ(Statuses(*w), (std::vector<Status>{R, R, R, R, R, U, U}));

    // Two days back: the claimed days keep their marks, nothing turns claimable.
    SetClock(At(12, 10));
    ui()->CloseWindow(UIConfig::SignIn);
    Frames(3);
    w = OpenSignIn();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Statuses(*w), (std::vector<Status>{R, R, R, R, R, U, U}));
    EXPECT_FALSE(Claim());
    character().SavePlayerData(true);
    EXPECT_EQ(Saved().signData.accumulatedRecivedDays, 5);
    EXPECT_EQ(Saved().signData.lastReceivedTimeTick, At(15, 4));
}

TEST_F(SignInTest, AfterTheSeventhDayTheNextWeekShowsAndThenRepeats) {
    Calendar(6, At(16, 4), 7);
    SetClock(At(16, 10));
    SignInWindow* w = OpenSignIn();
    ASSERT_NE(w, nullptr);
    const std::vector<int> week1 = Items(*w);
    EXPECT_TRUE(Claim());
    EXPECT_NE(Items(*w), week1);
    EXPECT_EQ(w->param.indexOfDay, 0);
    EXPECT_EQ(w->itemList[0]->status, U);  // the 17th's 04:00 has not come
    SetClock(At(17, 4));
    ui()->CloseWindow(UIConfig::SignIn);
    Frames(3);
    w = OpenSignIn();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->itemList[0]->status, C);
    const std::vector<int> week2 = Items(*w);

    // Past the unrepeated days the second week comes back for ever, slots following the count.
    ui()->CloseWindow(UIConfig::SignIn);
    Frames(3);
    Calendar(23, At(17, 4), 7);
    w = OpenSignIn();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Items(*w), week2);
    EXPECT_EQ(w->param.indexOfDay, 2);
    EXPECT_EQ(Statuses(*w), (std::vector<Status>{R, R, C, U, U, U, U}));
}

TEST_F(SignInTest, AWeekTheTableLacksOpensNothingAndAStaleWeekPaysNothing) {
    // 14 rows: from 10 claimed days on the repeating week would need rows 10 to 16.
    Calendar(10, At(11, 4), 10);
    engine::Log::ClearCaptured();
    EXPECT_EQ(OpenSignIn(), nullptr);
    EXPECT_GE(engine::Log::Count(engine::LogLevel::Error, "lacks rows 14 to 16"), 1);

    // Open on day 8 with days missed; the claim makes the week short (rows up to 14 wanted),
    // so no redraw comes and the pop-up still shows the old slot as next: the second press
    // must not pay it again.
    Calendar(7, At(11, 4), 10);
    SetClock(At(14, 10));
    SignInWindow* w = OpenSignIn();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Claim());
    const int64_t gold = vo().gold;
    const int64_t diamond = vo().diamond;
    EXPECT_FALSE(Claim());
    EXPECT_EQ(vo().gold, gold);
    EXPECT_EQ(vo().diamond, diamond);
    EXPECT_EQ(sign().accumulatedRecivedDays, 8);
}

TEST_F(SignInTest, SlotsShowTheWeaponGlowAndCountsAndGoBackToThePoolOnClose) {
    SignInWindow* w = OpenSignIn();
    ASSERT_NE(w, nullptr);
    auto shadow = [w](int k) { return w->itemList[k]->platformImg->sceneObject()->activeSelf(); };
    // Row 7 is a weapon, row 1 gold, row 5 one key.
    EXPECT_TRUE(shadow(6));
    EXPECT_FALSE(shadow(0));
    EXPECT_TRUE(w->itemList[0]->count->sceneObject()->activeSelf());
    EXPECT_FALSE(w->itemList[4]->count->sceneObject()->activeSelf());
    const PlatformImgComponent& glow = *w->itemList[6]->platformImg;
    EXPECT_EQ(
        glow.greenEff->activeSelf() + glow.buleEff->activeSelf() + glow.purpleEff->activeSelf(), 1);
    engine::Template* slot = w->rewardTemplate;
    EXPECT_EQ(SceneObjectPool::CountSpawned(slot), 6);
    // A tap on the background below the pop-up closes it.
    engine::PointerDriver::PressAt({360, 5});
    Frame();
    Frames(3);
    EXPECT_FALSE(IsOpen("SignIn"));
    EXPECT_EQ(SceneObjectPool::CountSpawned(slot), 0);
    EXPECT_EQ(Count("SIGNIN_CLOSEWINDOW"), 1);
}
