// The gift pop-up over the packaged app: what a commodity shows, its item row, its limit
// record, the purchase's flying icons and the queue of automatic gifts behind it.
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenCollectEffectCommand.h"
#include "game/shop/MainGiftWindow.h"
#include "game/shop/OpenMainGiftWindowCommand.h"
#include "tests/game/shop/ShopFixture.h"

#include <algorithm>

using namespace game;

namespace {

constexpr const char* GiftBuy = "PopWindowMainGift/PopLayer/Container/Bottom/BuyBtn";

// Opens the gift through its command, as the app does, and reads the result from the window, the
// queue and the log.
class MainGiftTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        engine::Facade::Instance().RegisterCommand<OpenMainGiftWindowCommand>(
            OpenMainGiftWindowCommand::NAME);
    }
    // Null when the window is closed, even if its object still exists, so a null here means that
    // no gift is on screen.
    MainGiftWindow* Gift() const {
        auto* w = dynamic_cast<MainGiftWindow*>(ui()->GetWindow("MainGift"));
        return w && w->IsOpen ? w : nullptr;
    }
    // The window arrives some frames after the command; two more let its contents settle. The
    // result is null if it did not open.
    MainGiftWindow* OpenGift(int commodity) {
        engine::Facade::Instance().SendNotification("OpenMainGiftWindowCommand", commodity);
        FramesUntil([this] { return Gift() != nullptr; });
        Frames(2);
        return Gift();
    }
    // A tap on the dimmed background, away from the pop-up.
    void TapBackground() {
        engine::PointerDriver::PressAt({30, 30});
        Frames(2);
    }
    // Gives the waiting commodity ids in queue order and leaves out the type stored beside each.
    std::vector<int> Queue() const {
        std::vector<int> out;
        for (const auto& [id, type] : global().m_AutoShowWindow) out.push_back(id);
        return out;
    }
    // One text for each spawned cell, in the order of the row; an empty text stands for a cell
    // without a count.
    std::vector<std::string> Counts(const MainGiftWindow& w) const {
        std::vector<std::string> out;
        for (const auto& h : w.itemImgSpawn)
            out.push_back(h.Get()->transform().FindComponent<engine::Text>("Count")->text);
        return out;
    }
    static bool Logged(const std::string& fragment) {
        const auto& lines = engine::Log::Captured();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
            return l.text.find(fragment) != std::string::npos;
        });
    }
};

TEST_F(MainGiftTest, TextsAndPictureFollowTheCommodity) {
    // A copy of a real row under an id that has no texts or picture of its own, to reach the
    // default case.
    ShopConfigDataVO other = Row(10205);
    other.ID = 10299;
    std::vector<ShopConfigDataVO> rows = {Row(10201), Row(10203), Row(10204), Row(10205), other};
    Rows(rows);
    struct Case {
        int id;
        int des;
        int limitDes;
        const char* picture;
    };
    // The order matters: 10299 has to follow 10205, because it shows the picture left by the
    // commodity before it. A 0 stands for an empty text.
    const Case cases[] = {{10201, 49101, 49209, "img_gift_starter"},
                          {10203, 49102, 0, "img_gift_keys"},
                          {10204, 49103, 0, "img_gift_weapon"},
                          {10205, 49104, 0, "img_gift_deluxe"},
                          {10299, 0, 0, "img_gift_deluxe"}};  // the picture stays as it was
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MainGiftWindow* w = OpenGift(c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->topDes->text, c.des ? Text(c.des) : "");
        EXPECT_EQ(w->bottomDes->text, c.limitDes ? Text(c.limitDes) : "");
        Frames(5);  // the atlas arrives
        EXPECT_EQ(w->topImage->spriteName(), c.picture);
        // The copied row kept the name of 10205, so its title is looked up there.
        EXPECT_EQ(w->title->text, Text(Row(c.id == 10299 ? 10205 : c.id).Name));
        EXPECT_EQ(w->tips->text, Text(49208));
        EXPECT_EQ(w->buyCost->text.front(), '$');
        EXPECT_FALSE(w->closeBtn && w->closeBtn->sceneObject()->activeSelf()) << "no close button";
        TapBackground();
        EXPECT_EQ(Gift(), nullptr) << "the background closes it";
    }
}

TEST_F(MainGiftTest, ACommodityWithoutARowLogsItAndOpensEmpty) {
    // This id has no row in the table, so the window opens with nothing to fill it.
    MainGiftWindow* w = OpenGift(10202);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Logged("no commodity 10202 in Shop_C"));
    EXPECT_TRUE(w->itemImgSpawn.empty());
    EXPECT_EQ(w->topDes->text, "");
    EXPECT_EQ(w->buyCost->text, "");
    // The result of the press is ignored; the wait gives a purchase time to show up if one were
    // started by mistake.
    Press(GiftBuy);
    Wait(1);
    EXPECT_EQ(Count("SHOP_BUY_GIFT"), 0) << "nothing to buy";
    TapBackground();
    EXPECT_EQ(Gift(), nullptr);
}

TEST_F(MainGiftTest, TheRowShowsAmountsAboveZeroAndFitsItsCells) {
    ShopConfigDataVO row = Row(10205);
    // The middle item has amount 0: it still gets its cell and icon, but its count stays empty.
    row.Num = {{1, 300}, {2, 0}, {3, 5}};
    Rows({row});
    // With the records removed, opening the window has to create the one checked at the end.
    vo().shopLimitData.clear();
    MainGiftWindow* w = OpenGift(10205);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->itemImgSpawn.size(), 3u);
    EXPECT_EQ(Counts(*w), (std::vector<std::string>{"300", "", "5"}));
    for (const auto& h : w->itemImgSpawn)
        EXPECT_TRUE(h.Get()->transform().FindComponent<engine::Image>("Icon")) << "an icon each";
    // Three cells of 160, two gaps of 20, padding 10 and 10.
    EXPECT_FLOAT_EQ(w->itemsContent->size().x, 3 * 160 + 2 * 20 + 20);
    EXPECT_FLOAT_EQ(w->itemsContent->size().y, 170) << "its height is kept";
    // A commodity the profile had no record of gets one with its LimitNum.
    ASSERT_NE(Limit(10205), nullptr);
    EXPECT_EQ(Limit(10205)->limitTimes, row.LimitNum);
}

TEST_F(MainGiftTest, APurchaseFliesEachItemToItsCounterThenClosesThePopup) {
    // Cleared first, so that the purchase can be seen to set it.
    vo().isReceivedFirstPay = false;
    MainGiftWindow* w = OpenGift(10201);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Press(GiftBuy));
    // The purchase takes several frames; the close notification marks the point by which the icons
    // have been sent off.
    ASSERT_TRUE(FramesUntil([this] { return Count("CLOSEMAINGIFTWINDOW") > 0; }));
    Frames(2);
    std::vector<CollectEffectEndPosType> targets;
    for (const screentest::Sent* s : All(OpenCollectEffectCommand::NAME))
        if (const auto* e = std::any_cast<CollectEffectData>(&s->body)) {
            targets.push_back(e->endPosType);
            // The diamond flight is the one that carries a finish callback; the flights to the bag
            // have none, so nothing is left to do when they land.
            EXPECT_EQ(static_cast<bool>(e->onFinishCallBack),
                      e->endPosType == CollectEffectEndPosType::Diamond);
        }
    // Diamonds, a weapon and a key.
    EXPECT_EQ(targets, (std::vector<CollectEffectEndPosType>{CollectEffectEndPosType::Diamond,
                                                             CollectEffectEndPosType::Bag,
                                                             CollectEffectEndPosType::Bag}));
    EXPECT_EQ(Gift(), nullptr);
    EXPECT_TRUE(vo().isReceivedFirstPay);
}

TEST_F(MainGiftTest, TheNextQueuedGiftFollowsAPurchaseButNotABackgroundClose) {
    struct Case {
        const char* name;
        bool unlocked;
        bool buy;
        int opensNext;  // 0: none
        std::vector<int> queueAfter;
    };
    // Opening the next gift takes it out of the queue, so after a purchase just 10204 is left. In
    // the other two cases nothing opens and both ids stay queued.
    const Case cases[] = {
        {"bought", true, true, 10203, {10204}},
        {"closed by the background", true, false, 0, {10203, 10204}},
        {"bought with the function locked", false, true, 0, {10203, 10204}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        global().SetFuncUnlockState(FuncUnlock::AutoShowGift, c.unlocked);
        // Emptied for each case, because the one before leaves ids behind.
        global().m_AutoShowWindow = {};
        global().AddAutoShowWindow(10203);
        global().AddAutoShowWindow(10204);
        ASSERT_NE(OpenGift(10205), nullptr);
        // Counted after OpenGift, which sends this same command itself, so a difference later
        // comes from the queue.
        const int opens = Count("OpenMainGiftWindowCommand");
        if (c.buy) {
            ASSERT_TRUE(Press(GiftBuy));
            // The purchase may leave no gift open or already show the next one, so either ends the
            // wait. The null check comes first because the id is read through the same pointer.
            ASSERT_TRUE(
                FramesUntil([&] { return Gift() == nullptr || Gift()->commodityId != 10205; }));
            Frames(3);
        } else {
            TapBackground();
        }
        EXPECT_EQ(Queue(), c.queueAfter);
        if (c.opensNext) {
            ASSERT_NE(Gift(), nullptr);
            EXPECT_EQ(Gift()->commodityId, c.opensNext);
            EXPECT_EQ(Count("OpenMainGiftWindowCommand"), opens + 1);
            // Closes the follow-up gift so that the next case begins with none open.
            TapBackground();
        } else {
            EXPECT_EQ(Gift(), nullptr);
            EXPECT_EQ(Count("OpenMainGiftWindowCommand"), opens);
        }
        Wait(6);  // the store's guard between purchases
    }
}

}  // namespace
