// The VIP pop-up over the packaged app, pressed through the event system on a set clock: what a
// supply shows, the purchase, the claim and its three states across the 04:00 refresh, the time
// left, and the store's refusals.
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenCollectEffectCommand.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/utils/NumberExtend.h"
#include "game/shop/BuyVipWindow.h"
#include "tests/game/shop/ShopFixture.h"

using namespace game;

namespace {

constexpr int64_t kMinute = engine::DateTime::TicksPerSecond * 60;
constexpr int64_t kDay = engine::DateTime::TicksPerDay;
// Paths from the window's root, as Press expects them; renaming a node in the window breaks these
// tests.
constexpr const char* Buy = "PopWindowVipPay/PopLayer/Container/BuyBtn";
constexpr const char* Claim = "PopWindowVipPay/PopLayer/Container/RightTop/ReceiveBtn";

// Local ticks for a moment in December 2026. Only the day, hour and minute matter to the tests,
// which are set around 04:00 on the 30th.
int64_t At(int day, int hour, int minute) {
    engine::DateTime dt;
    dt.year = 2026;
    dt.month = 12;
    dt.day = day;
    dt.hour = hour;
    dt.minute = minute;
    return dt.ToTicks();
}

class VipWindowTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Comes after the base SetUp and puts the clock at 10:00 on the 29th, 18 hours before the
        // refresh time that MakeVip sets.
        engine::Clock::SetLocalTicks(At(29, 10, 0));
    }
    // The commodity id travels to the window in userdata. Two frames are run before the window is
    // handed back, so a test that measures the time left must allow for them.
    BuyVipWindow* OpenVip(int commodity = 10001) {
        PopWindowParam param;
        param.title = "VIP";
        param.showCloseBtn = true;
        param.userdata = commodity;
        auto* w = Open<BuyVipWindow>(UIConfig::VipPay, param);
        Frames(2);
        return w;
    }
    void CloseVip() {
        ui()->CloseWindow(UIConfig::VipPay);
        Frames(2);
    }
    // VIP for `left` more ticks, the day's reward taken or not.
    void MakeVip(int64_t left, bool taken) {
        vo().vipExpiredTimestamp = engine::Clock::LocalTicks() + left;
        vo().vipEveryDayRewardIsReceived = taken;
        // The refresh is a fixed moment, while the expiry above is relative to the clock. A test
        // must therefore set the clock before calling MakeVip. A negative `left` makes a VIP that
        // is already over.
        vo().nextRefreshTimestamp = At(30, 4, 0);
    }
    std::vector<CollectEffectData> Flights() const {
        std::vector<CollectEffectData> out;
        // Goes through the sent notifications of this name in order and skips any whose body has
        // another type.
        for (const screentest::Sent* s : All(OpenCollectEffectCommand::NAME))
            if (const auto* e = std::any_cast<CollectEffectData>(&s->body)) out.push_back(*e);
        return out;
    }
    // Adds up the amounts of the entries with this id, so the answer does not depend on how they
    // are split; 0 when the player has none.
    int64_t Items(int id) const {
        int64_t n = 0;
        for (const ItemData& item : vo().items)
            if (item.id == id) n += item.amount;
        return n;
    }
    // Turns an angle above 180 into its negative form, 350 into -10. Without this a swing to the
    // left would read as a large positive angle and the low end would never be seen.
    static float Tilt(const BuyVipWindow* w) {
        float z = w->receiveBtn->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    std::string LastTip() const {
        std::vector<std::string> tips = Tips();
        // An empty list must not reach back(), which is undefined there, so no tip reads as an
        // empty text.
        return tips.empty() ? std::string() : tips.back();
    }
};

TEST_F(VipWindowTest, ANonVipPlayerSeesTheSupplyAStillClaimButtonAndNoTime) {
    BuyVipWindow* w = OpenVip();
    ASSERT_NE(w, nullptr);
    Frames(5);  // the key icons' atlas arrives
    EXPECT_EQ(w->leftTips->text, Text(420071));
    EXPECT_EQ(w->awardNums[0]->text, "1") << "the third entry fills slot 01";
    EXPECT_EQ(w->awardNums[1]->text, "1");
    EXPECT_FALSE(w->awardImgs[0]->spriteName().empty());
    EXPECT_EQ(w->diamondNum->text, "50");
    // The stage's gold standard is small at 1-1: the day's gold is clamped up.
    EXPECT_EQ(character().VipEveryDayGold(), 1000);
    EXPECT_EQ(w->goldNum->text, NumberExtend::GetSymbolString(1000));
    // The two lists split the supply: the automatic one holds the two keys given at purchase, the
    // manual one the 50 diamonds that wait for the daily claim.
    EXPECT_EQ(w->itemsDataAuto.size(), 2u);
    EXPECT_EQ(w->itemsDataManual, (std::vector<ItemData>{{21, 50}}));
    EXPECT_EQ(w->buyText->text, shop().PriceLabel(Row(10001)));
    EXPECT_FALSE(Shown(w->vipTime));
    EXPECT_TRUE(Shown(w->receiveBtn));
    EXPECT_FALSE(w->receiveBtn->IsInteractable());
    EXPECT_FALSE(Shown(w->alrReceive));
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Tilt(w), 0) << "still";
    // The button is visible but not interactable, so the press does not go through.
    EXPECT_FALSE(Press(Claim));
}

TEST_F(VipWindowTest, APurchaseStartsTheCountdownAndTheWobbleAndFliesTheKeys) {
    BuyVipWindow* w = OpenVip();
    const int64_t bought = engine::Clock::LocalTicks();
    ASSERT_TRUE(Press(Buy));
    // The store answers in a later frame, so the notification is awaited before the profile is
    // looked at.
    ASSERT_TRUE(FramesUntil([this] { return Count("SHOP_BUY_VIP") > 0; }));
    Frames(2);
    // Frames pass between reading the clock and the grant, so the seven days are compared with an
    // hour's tolerance.
    EXPECT_NEAR(static_cast<double>(vo().vipExpiredTimestamp - bought), 7.0 * kDay, 60.0 * kMinute);
    EXPECT_EQ(Items(6001), 1);
    EXPECT_EQ(Items(6002), 1);
    EXPECT_TRUE(Shown(w->vipTime));
    EXPECT_EQ(w->vipTime->text.rfind(Text(42004), 0), 0u) << w->vipTime->text;
    EXPECT_TRUE(w->receiveBtn->IsInteractable());
    const std::vector<CollectEffectData> flights = Flights();
    // One flight for each of the two keys.
    ASSERT_EQ(flights.size(), 2u);
    for (const CollectEffectData& f : flights) {
        EXPECT_EQ(f.endPosType, CollectEffectEndPosType::Bag);
        EXPECT_EQ(f.moveEaseCurve, engine::Ease::OutQuart);
    }
    // The wobble swings between -10 and 10 degrees, 0.5 s each way.
    float low = 0, high = 0;
    // 40 frames of 0.025 s make one second, a full swing to both sides, so each end is met
    // whatever point the wobble starts from.
    for (int i = 0; i < 40; ++i) {
        Frame(0.025f);
        low = std::min(low, Tilt(w));
        high = std::max(high, Tilt(w));
    }
    EXPECT_NEAR(low, -10, 0.5f);
    EXPECT_NEAR(high, 10, 0.5f);
}

TEST_F(VipWindowTest, TheClaimGrantsTheDiamondsAndTheDaysGoldOnce) {
    MakeVip(3 * kDay, false);
    BuyVipWindow* w = OpenVip();
    const int64_t gold = vo().gold;
    const int64_t diamonds = vo().diamond;
    ASSERT_TRUE(Press(Claim));
    EXPECT_EQ(vo().diamond, diamonds + 50);
    EXPECT_EQ(vo().gold, gold + 1000);
    EXPECT_TRUE(vo().vipEveryDayRewardIsReceived);
    // The claim changes the profile at once, but the saved copy is read only after the periodic
    // save has had time to run.
    Wait(1.5f);  // the profile's save tick
    EXPECT_TRUE(Saved().vipEveryDayRewardIsReceived);
    EXPECT_FALSE(Shown(w->receiveBtn));
    EXPECT_TRUE(Shown(w->alrReceive));
    EXPECT_EQ(w->alrReceiveText->text, Text(92009));
    const std::vector<CollectEffectData> flights = Flights();
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].endPosType, CollectEffectEndPosType::Diamond);
    EXPECT_EQ(flights[1].endPosType, CollectEffectEndPosType::Gold);
    // Reopened the same day: the marker, and nothing more to take.
    CloseVip();
    w = OpenVip();
    EXPECT_FALSE(Shown(w->receiveBtn));
    // The button is hidden and cannot be pressed, so the handler is called directly: it must
    // refuse a second claim by itself.
    w->OnReceiveBtnClick();
    EXPECT_EQ(vo().gold, gold + 1000);
}

TEST_F(VipWindowTest, TheClaimButtonFollowsVipAndTheFourOClockRefresh) {
    struct Case {
        const char* name;
        int64_t now;
        int64_t vipLeft;  // from now
        bool taken;       // the reward of the day before 04:00 on the 30th
        bool button, interactable, marker, wobbling;
    };
    // The first two cases have the same taken flag and differ by two minutes around the refresh,
    // which turns the marker back into a claim button. When VIP is over the button stays visible
    // but neither works nor moves.
    const Case cases[] = {
        {"VIP, taken, before 04:00", At(30, 3, 59), kDay, true, false, true, true, false},
        {"VIP, taken, after 04:00", At(30, 4, 1), kDay, true, true, true, false, true},
        {"VIP, not taken", At(29, 12, 0), kDay, false, true, true, false, true},
        {"VIP over", At(30, 12, 0), -kMinute, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before MakeVip, which counts the expiry from the current clock.
        engine::Clock::SetLocalTicks(c.now);
        MakeVip(c.vipLeft, c.taken);
        BuyVipWindow* w = OpenVip();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(w->receiveBtn), c.button);
        EXPECT_EQ(w->receiveBtn->IsInteractable(), c.interactable);
        EXPECT_EQ(Shown(w->alrReceive), c.marker);
        EXPECT_EQ(Shown(w->vipTime), c.vipLeft > 0);
        const float before = Tilt(w);
        Wait(0.2f);
        // A still button keeps its angle. More than one degree of change within 0.2 s counts as
        // wobbling.
        EXPECT_EQ(std::abs(Tilt(w) - before) > 1, c.wobbling) << before << " " << Tilt(w);
        // The next case opens the window again, so this one has to be closed for the new state to
        // be read.
        CloseVip();
    }
}

TEST_F(VipWindowTest, TheTimeLeftReadsDaysOrHoursAndMinutes) {
    struct Case {
        const char* name;
        int64_t left;
        std::string shown;
    };
    constexpr int64_t kHour = 60 * kMinute;
    // Half a second of reserve: 6.5 s still reads as 6 after the frames that OpenVip runs, while
    // an exact 6 s would already have dropped to 5.
    const int64_t half = engine::DateTime::TicksPerSecond / 2;  // frames pass before the look
    // With a day or more left the hours, minutes and seconds are not padded, as in 4:5:6, and one
    // day uses another text than several. Under a day only hours and minutes remain, padded to two
    // digits, as in 05:07.
    const Case cases[] = {
        {"two days and more", 2 * kDay + 4 * kHour + 5 * kMinute + 6 * kSecond + half,
         "2" + Text(49201) + "4:5:6"},
        {"one day", kDay + 3 * kHour + half, "1" + Text(49210) + "3:0:0"},
        {"under a day", 5 * kHour + 7 * kMinute + half, "05:07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeVip(c.left, false);
        BuyVipWindow* w = OpenVip();
        EXPECT_EQ(w->vipTime->text, Text(42004) + c.shown);
        CloseVip();
    }
    // The countdown ends on the frame VIP does, and the claim goes still.
    MakeVip(kSecond, false);
    BuyVipWindow* w = OpenVip();
    ASSERT_TRUE(Shown(w->vipTime));
    Wait(1.5f);
    EXPECT_FALSE(Shown(w->vipTime));
    EXPECT_FALSE(w->receiveBtn->IsInteractable());
    // The task handle is empty once VIP has ended, so no countdown goes on running behind the
    // hidden label.
    EXPECT_FALSE(w->countdownTask.Get());
}

// Repeats the VIP setup with a store that cancels the 7-day supply and gives each purchase of the
// 30-day supply the same order id.
class VipStoreAnswersTest : public VipWindowTest {
protected:
    void ConfigureSim(engine::AndroidSimConfig& config) override {
        engine::PurchaseOutcome cancel;
        cancel.kind = engine::PurchaseOutcome::Kind::Error;
        cancel.errorText = "1";
        config.purchases["com.brushfalcon.zorpsupply7"] = cancel;
        engine::PurchaseOutcome twice;
        twice.orderId = "GPA.vip-twice";
        config.purchases["com.brushfalcon.zorpsupply30"] = twice;
    }
};

TEST_F(VipStoreAnswersTest, ACancelLeavesTheWindowAndARepeatedOrderGivesOneTerm) {
    BuyVipWindow* w = OpenVip(10001);
    ASSERT_TRUE(Press(Buy));
    Wait(1);
    EXPECT_EQ(LastTip(), Text(49904));
    // A cancelled purchase must leave no VIP time behind, and the window stays open so the player
    // can try again.
    EXPECT_TRUE(character().VIPIsExpired());
    EXPECT_FALSE(w->receiveBtn->IsInteractable());
    EXPECT_TRUE(IsOpen("VipPay"));
    CloseVip();

    w = OpenVip(10002);
    EXPECT_EQ(w->leftTips->text, Text(420072));
    const int64_t bought = engine::Clock::LocalTicks();
    ASSERT_TRUE(Press(Buy));
    Wait(6);  // the store's guard lets the next purchase through after 5 s
    ASSERT_TRUE(Press(Buy));
    Wait(6);
    // Two purchases were answered, but the second carries an order id already granted, so the term
    // is 30 days and not 60.
    EXPECT_NEAR(static_cast<double>(vo().vipExpiredTimestamp - bought), 30.0 * kDay,
                60.0 * kMinute);
    EXPECT_EQ(Items(6001), 3) << "one supply's keys";
}

}  // namespace
