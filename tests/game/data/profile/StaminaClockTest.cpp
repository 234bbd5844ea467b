/*
 * Checks how stamina returns with time: one point for each 300 seconds since
 * lastStaminaRecoverTimestamp, up to a maximum of 10, or 20 with VIP. The tests write the stock
 * and the timestamp straight into the record, then let a load, RefreshStaminaRecover or the
 * running tick work out the points. Payments and items change the stock between those steps, and
 * the tests watch when such a change restarts the count.
 */
#include "tests/game/data/ProfileFixture.h"

using namespace game;
using namespace profiletest;

namespace {

class StaminaClockTest : public ProfileFixture {
protected:
    // A saved profile with this stamina whose last recovery lies `secondsAgo` back, loaded now.
    void LoadWith(int stamina, int64_t secondsAgo) {
        // The first start only provides a profile to write into. Both values are set directly,
        // past the rules for stamina changes, and saved before the restart so that the load finds
        // them.
        Start();
        vo().stamina = stamina;
        vo().lastStaminaRecoverTimestamp =
            engine::Clock::LocalTicks() - secondsAgo * engine::DateTime::TicksPerSecond;
        character().SavePlayerData(true);
        Restart();
    }
    // Tests compare this for equality with stored timestamps, so the clock must stand still
    // between calls to Run.
    int64_t Now() const { return engine::Clock::LocalTicks(); }
};

}  // namespace

TEST_F(StaminaClockTest, CatchUpAtLoad) {
    // timestampIsNow tells whether the load moved the timestamp up to the present; tick tells
    // whether recovery goes on afterwards.
    struct Case {
        const char* name;
        int stamina;
        int64_t secondsAgo;
        int expected;
        bool timestampIsNow, tick;
    };
    // At 300 s a point, 1000 s give 3 and the other 100 s are lost, as the timestamp moves to now.
    // 650 s give 2, but 9 + 2 stops at 10. After 299 s the timestamp stays, so those seconds still
    // count towards the next point.
    const Case cases[] = {
        {"1000 s give 3 points, the rest is dropped", 5, 1000, 8, true, true},
        {"650 s clamp at the maximum", 9, 650, 10, true, false},
        {"299 s give nothing yet, but the tick runs", 5, 299, 5, false, true},
        {"several days fill the stock", 0, 3 * 86400, 10, true, false},
        {"a full stock stays", 10, 5000, 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the case before. Its save stays on disk, but LoadWith sets both values anew.
        Kill();
        LoadWith(c.stamina, c.secondsAgo);
        EXPECT_EQ(character().Stamina(), c.expected);
        EXPECT_EQ(vo().lastStaminaRecoverTimestamp == Now(), c.timestampIsNow);
        EXPECT_EQ(character().HasStaminaTick(), c.tick);
    }
}

TEST_F(StaminaClockTest, TheTickAddsPointsAsTheyFallDueAndEndsAtTheMaximum) {
    Start();
    character().PlayerAddStamina(-3, false);
    EXPECT_EQ(character().Stamina(), 7);
    EXPECT_EQ(vo().lastStaminaRecoverTimestamp, Now()) << "spending a full stock starts the count";
    EXPECT_TRUE(character().HasStaminaTick());
    Run(299);
    EXPECT_EQ(character().Stamina(), 7);
    // 299 + 1.5 = 300.5 s, just past the first point.
    Run(1.5f);
    EXPECT_EQ(character().Stamina(), 8);
    // Real time: the tick goes on at time scale 0.
    engine::Time::SetTimeScale(0);
    // 901 s in all since the payment: past 600 and 900, so two more points bring 8 to 10.
    Run(600.5f);
    EXPECT_EQ(character().Stamina(), 10);
    // The tick may end a step after the one that filled the stock, so a little more time passes
    // before it is looked for.
    Run(1.5f);
    EXPECT_FALSE(character().HasStaminaTick());
    // The time scale is global and would otherwise carry over into later tests.
    engine::Time::SetTimeScale(1);
    // At least one for the payment and one for each of the three points.
    EXPECT_GE(Sent(CharacterProxy::UPDATE_STAMINA), 4);
}

TEST_F(StaminaClockTest, PayingBelowTheMaximumKeepsTheTimestamp) {
    Start();
    vo().stamina = 8;
    const int64_t old = Now() - 100 * engine::DateTime::TicksPerSecond;
    vo().lastStaminaRecoverTimestamp = old;
    character().PlayerAddStamina(-3, false);
    EXPECT_EQ(character().Stamina(), 5);
    EXPECT_EQ(vo().lastStaminaRecoverTimestamp, old);
    // 100 s had passed before the payment, and 201 more make 301. Had the payment restarted the
    // count, this would still be short of a point.
    Run(201);
    EXPECT_EQ(character().Stamina(), 6) << "300 s after the old timestamp";
}

TEST_F(StaminaClockTest, ARefusedPaymentChangesNothing) {
    Start();
    vo().stamina = 4;
    // Start may have sent and logged things of its own, so both records are emptied before the
    // payment.
    ClearSent();
    engine::Log::ClearCaptured();
    // 4 - 5 = -1: the payment is refused whole, not cut down to the 4 points there are.
    character().PlayerAddStamina(-5, false);
    EXPECT_EQ(character().Stamina(), 4);
    EXPECT_EQ(Sent(CharacterProxy::UPDATE_STAMINA), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "stamina = -1"));
    character().PlayerAddStaminaFromItem(-5);
    EXPECT_EQ(character().Stamina(), 4);
    EXPECT_EQ(Sent(CharacterProxy::UPDATE_STAMINA), 0);
}

TEST_F(StaminaClockTest, ItemsGoBeyondTheMaximumUntilTheNextCappedChange) {
    Start();
    character().PlayerAddStaminaFromItem(5);
    EXPECT_EQ(character().Stamina(), 15);
    EXPECT_FALSE(character().HasStaminaTick());
    // 15 - 2 = 13 is above the maximum, so the capped change brings it down to 10.
    character().PlayerAddStamina(-2, false);
    EXPECT_EQ(character().Stamina(), 10);
}

TEST_F(StaminaClockTest, VipRaisesTheMaximumToTwenty) {
    Start();
    character().PlayerAddVip(30, {});
    EXPECT_EQ(character().MaxStamina(), 20);
    EXPECT_EQ(Sent(CharacterProxy::UPDATE_STAMINA), 1);
    character().RefreshStaminaRecover(true);
    EXPECT_TRUE(character().HasStaminaTick());
    // 3000 s are ten points, from 10 up to the VIP maximum of 20.
    Run(3000.5f);
    EXPECT_EQ(character().Stamina(), 20);
    // After VIP ends, recovery stops at 10 or more.
    vo().vipExpiredTimestamp = Now() - 1;
    vo().stamina = 12;
    // Ten points would be due by time alone, but 12 is already over the ordinary maximum: nothing
    // is added, and nothing is taken away either.
    vo().lastStaminaRecoverTimestamp = Now() - 3000 * engine::DateTime::TicksPerSecond;
    character().RefreshStaminaRecover(true);
    EXPECT_EQ(character().Stamina(), 12);
}

TEST_F(StaminaClockTest, AClockSetBackAddsNothingAndRestartsTheCount) {
    Start();
    vo().stamina = 5;
    // A timestamp ahead of the clock makes the elapsed time negative.
    vo().lastStaminaRecoverTimestamp = Now() + 2 * engine::DateTime::TicksPerDay;
    character().RefreshStaminaRecover(true);
    EXPECT_EQ(character().Stamina(), 5);
    EXPECT_EQ(vo().lastStaminaRecoverTimestamp, Now()) << "or recovery would stall for two days";
    EXPECT_TRUE(character().HasStaminaTick());
    Run(300.5f);
    EXPECT_EQ(character().Stamina(), 6);
}

TEST_F(StaminaClockTest, AStockFullForAnHourGivesNoPointsForThatHour) {
    const int64_t hour = 3600 * engine::DateTime::TicksPerSecond;
    struct Case {
        const char* name;
        bool vip;
        int expected;
    };
    // Spending from above the maximum, and a maximum raised by VIP over a full stock.
    const Case cases[] = {{"an item lifted the stock, then a stage is paid", false, 7},
                          {"VIP is bought", true, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kill();
        // Without its save the player starts new, with a full stock of 10; otherwise the second
        // case would go on from the first one's 8 points.
        std::filesystem::remove(folder / "player.dat");
        Start();
        // If this hour counted, 3600 / 300 = 12 points would fall due at once.
        vo().lastStaminaRecoverTimestamp = Now() - hour;
        if (c.vip) {
            character().PlayerAddVip(30, {});
        } else {
            character().PlayerAddStaminaFromItem(5);
            // 10 + 5 - 8 = 7: one payment takes the stock from above the maximum to below it.
            character().PlayerAddStamina(-8, false);
        }
        EXPECT_EQ(vo().lastStaminaRecoverTimestamp, Now());
        EXPECT_TRUE(character().HasStaminaTick());
        // Two seconds give the tick the chance to pay out the old hour, which it must not do.
        Run(2);
        EXPECT_EQ(character().Stamina(), c.expected);
        // 2 + 299 = 301 s since the change, enough for exactly one point.
        Run(299);
        EXPECT_EQ(character().Stamina(), c.expected + 1) << "300 s after the change";
    }
}
