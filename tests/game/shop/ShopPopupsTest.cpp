// The two purchase pop-ups over the packaged app, pressed through the event system: exact
// balances, what each commodity grants, refusals, tip lines, vouchers and the chest previews.
#include "engine/core/ClassRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/shop/OpenPackCommand.h"
#include "game/shop/ShopPackageItemWindow.h"
#include "tests/game/shop/ShopFixture.h"

using namespace game;

namespace {

constexpr const char* CommonBuy = "PopWindowShopCommon/PopLayer/Container/BuyBtn";
// Ends in a slash: tests append the name of one of the three buy buttons.
constexpr const char* ChestBuy = "PopWindowShopPackage/PopLayer/Container/CostObj/";

class ShopPopupsTest : public shoptest::ShopFixture {
protected:
    // Opens the shop at a section and the pop-up of one of its cells.
    void OpenPopup(ShopType section, const char* sectionName, int id, const char* window) {
        // With ShopType::None the list is not scrolled and OpenShop skips its extra second of
        // waiting.
        OpenShop(section);
        // An assertion in this helper leaves only the helper, so the test that called it still
        // runs its next lines.
        ASSERT_TRUE(Press(CellPath(sectionName, id)));
        ASSERT_TRUE(FramesUntil([this, window] { return IsOpen(window); }));
    }
    // Searches everything captured so far, which is why tests with several cases clear the log
    // before each one.
    bool Logged(const std::string& fragment) const {
        for (const auto& line : engine::Log::Captured())
            if (line.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    // Adds up all entries with this id, as the list may hold more than one; an id that is absent
    // gives 0.
    int64_t Items(int id) const {
        int64_t n = 0;
        for (const ItemData& item : vo().items)
            if (item.id == id) n += item.amount;
        return n;
    }
    std::string LastTip() const {
        std::vector<std::string> tips = Tips();
        return tips.empty() ? std::string() : tips.back();
    }
    // Null when the window is closed or of another class. The callers that use the result first
    // wait until it is open.
    ShopPackageItemWindow* ChestPopup() const {
        return dynamic_cast<ShopPackageItemWindow*>(ui()->GetWindow("ShopPackageItem"));
    }
    // Lists the visible lines in child order, taking the text of each line's child named "Text".
    // Hidden lines are left out.
    std::vector<std::string> TipLineTexts() const {
        std::vector<std::string> out;
        ShopPackageItemWindow* w = ChestPopup();
        for (engine::Transform* line : w->tipPanelTextGup->Children())
            if (line->sceneObject()->activeSelf())
                out.push_back(line->FindComponent<engine::Text>("Text")->text);
        return out;
    }
};

TEST_F(ShopPopupsTest, StaminaBoughtWithExactlyThePriceLeavesNoDiamondsAndFliesStamina) {
    // The price is 60, so the purchase must go through at a balance equal to it and leave 0. The
    // next test starts at 59 and must be refused.
    vo().diamond = 60;
    const int stamina = vo().stamina;
    OpenPopup(ShopType::Stamina, "Stamina", 10704, "ShopCommonItem");
    ASSERT_TRUE(Press(CommonBuy));
    Frames(2);
    EXPECT_EQ(vo().diamond, 0);
    EXPECT_EQ(vo().stamina, stamina + 10);
    EXPECT_FALSE(IsOpen("ShopCommonItem"));
    const auto flights = All("OpenCollectEffectCommand");
    ASSERT_EQ(flights.size(), 1u);
    // The pointer form of any_cast gives null for a body of another type, so this line relies on
    // the notification carrying CollectEffectData.
    EXPECT_EQ(std::any_cast<CollectEffectData>(&flights[0]->body)->IconId, 1133);
}

TEST_F(ShopPopupsTest, OneDiamondShortShowsTheTipAndKeepsThePopupOpen) {
    vo().diamond = 59;
    OpenPopup(ShopType::Stamina, "Stamina", 10704, "ShopCommonItem");
    ASSERT_TRUE(Press(CommonBuy));
    Frames(2);
    EXPECT_EQ(vo().diamond, 59);
    EXPECT_EQ(LastTip(), Text(49999));
    EXPECT_TRUE(IsOpen("ShopCommonItem"));
}

TEST_F(ShopPopupsTest, MaterialsAddTheAmountToEveryItemOfTheCommodity) {
    // Only the amount and the items are changed on the copy; its price stays that of the real row,
    // which is 30, as 100 becomes 70 below.
    ShopConfigDataVO stuff = Row(10601);
    stuff.NumType = ShopNumType::Fiexd;
    stuff.Num = {{1, 5}};
    stuff.ItemID = {{1, 5001}, {2, 6001}};
    Rows({stuff});
    vo().diamond = 100;
    OpenPopup(ShopType::Stuff, "Stuff", 10601, "ShopCommonItem");
    // Counted after the pop-up opens, so the differences come from the press alone. One amount of
    // 5 goes to both items, while the price is taken once.
    const int64_t parts = Items(5001), keys = Items(6001);
    ASSERT_TRUE(Press(CommonBuy));
    EXPECT_EQ(Items(5001) - parts, 5);
    EXPECT_EQ(Items(6001) - keys, 5);
    EXPECT_EQ(vo().diamond, 70);
}

TEST_F(ShopPopupsTest, ACommodityItCannotGrantIsRefusedBeforeAnythingIsPaid) {
    struct Case {
        const char* name;
        void (*change)(ShopConfigDataVO&);
    };
    // Each case spoils one thing in a row that is otherwise real: a type this pop-up does not
    // grant, or two amounts where a fixed number has one.
    const Case cases[] = {
        {"another type", [](ShopConfigDataVO& r) { r.Type = ShopType::Diamond; }},
        {"several fixed amounts",
         [](ShopConfigDataVO& r) {
             r.NumType = ShopNumType::Fiexd;
             r.Num = {{1, 5}, {2, 6}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the message of the first case would satisfy the log check of the second.
        engine::Log::ClearCaptured();
        ShopConfigDataVO row = Row(10501);
        c.change(row);
        Rows({row});
        vo().diamond = 100;
        const int64_t gold = vo().gold;
        // Opened the way a diamond cell opens it.
        PopWindowParam param;
        // Carries the whole row, where the last pop-up test passes just an id.
        param.userdata = row;
        Open<UIWindow>(UIConfig::ShopCommonItem, param);
        ASSERT_TRUE(Press(CommonBuy));
        EXPECT_EQ(vo().diamond, 100);
        EXPECT_EQ(vo().gold, gold);
        EXPECT_TRUE(IsOpen("ShopCommonItem"));
        EXPECT_TRUE(Logged("commodity 10501"));
        // Closed by hand because a refusal leaves it open; the next case needs a window opened
        // with its own row.
        ui()->CloseWindow(UIConfig::ShopCommonItem);
        Frames(2);
    }
}

TEST_F(ShopPopupsTest, TipTextsMakeLinesOfAnIconAndItsLabels) {
    struct Case {
        const char* text;
        size_t labelsPerLine;
        std::vector<std::pair<int, std::vector<std::string>>> lines;
        bool broken;
    };
    // Each line takes one icon id and then labelsPerLine labels. "2002;Rare;5001;Parts" gives two
    // lines of one label, and "0;a;b" with two labels gives one. "2002;Rare;5001" runs out after
    // the second icon: that line stays, without labels, and the error is logged. A text with no
    // separator gives no lines and no error.
    const Case cases[] = {
        {"2002;Rare;5001;Parts", 1, {{2002, {"Rare"}}, {5001, {"Parts"}}}, false},
        {"no separator", 1, {}, false},
        {"2002;Rare;5001", 1, {{2002, {"Rare"}}, {5001, {}}}, true},
        {"0;a;b", 2, {{0, {"a", "b"}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Log::ClearCaptured();
        const auto lines = ShopPackageItemWindow::TipLines(c.text, c.labelsPerLine);
        // Asserted because the loop indexes the expected lines by the same position.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].iconId, c.lines[i].first);
            EXPECT_EQ(lines[i].labels, c.lines[i].second);
        }
        // Compared with the flag, so a sound text that logs the error fails as well.
        EXPECT_EQ(Logged(ShopPackageItemWindow::TipsLinesError), c.broken);
    }
}

TEST_F(ShopPopupsTest, TheChestPreviewFollowsTheFreeUse) {
    OpenPopup(ShopType::None, "TreasureChest", 10101, "ShopPackageItem");
    auto sprites = [this] {
        std::vector<std::string> out;
        for (engine::Image* icon : ChestPopup()->iconList) out.push_back(icon->spriteName());
        return out;
    };
    // The result is not checked; if the wait runs out, the comparison below shows which sprites
    // were there.
    FramesUntil([&] { return !sprites()[1].empty(); });  // the talent atlas comes last
    EXPECT_EQ(sprites(), (std::vector<std::string>{"icon_weapon_shotgun", "icon_talent_2",
                                                   "icon_key_silver"}));
    EXPECT_EQ(TipLineTexts(), (std::vector<std::string>{"Rare weapons", "Weapon parts"}));
    // Spends the free use. Opened again from the same cell, the pop-up shows other sprites and a
    // different first tip line, and offers the diamond button.
    ASSERT_TRUE(Press(std::string(ChestBuy) + "FreeBtn"));
    Frames(2);
    ASSERT_TRUE(Press(CellPath("TreasureChest", 10101)));
    ASSERT_TRUE(FramesUntil([this] { return IsOpen("ShopPackageItem"); }));
    FramesUntil([&] { return sprites()[0] == "icon_weapon_twin"; });
    EXPECT_EQ(sprites(),
              (std::vector<std::string>{"icon_weapon_twin", "icon_talent_3", "icon_weapon_part"}));
    EXPECT_EQ(TipLineTexts(), (std::vector<std::string>{"Common weapons", "Weapon parts"}));
    EXPECT_EQ(ChestPopup()->diamondBuyBtn->sceneObject()->activeSelf(), true);
}

TEST_F(ShopPopupsTest, VouchersPayTheirExchangeNumberAndTheCellCountsNoUse) {
    ShopConfigDataVO chest = Row(10101);
    // Three vouchers are needed and three are given, so the payment must leave none.
    chest.ExchangeNum = 3;
    Rows({chest});
    vo().items.push_back({6001, 3});
    // Puts the cell's limit a day ahead, so that any use counted by the purchase would show. The
    // same four values are compared at the end. Limit must find an entry here, as its result is
    // dereferenced.
    const int64_t locked = engine::Clock::LocalTicks() + 24 * kHour;
    *Limit(10101) = {10101, 0, 1, locked};
    OpenPopup(ShopType::None, "TreasureChest", 10101, "ShopPackageItem");
    ASSERT_TRUE(Press(std::string(ChestBuy) + "VoucheBuyBtn"));
    Frames(2);
    EXPECT_EQ(Items(6001), 0);
    EXPECT_EQ(Count("REFRESHTREASURECHEST"), 1);
    EXPECT_EQ(Count("OpenPackCommand"), 1);
    EXPECT_FALSE(IsOpen("ShopPackageItem"));
    EXPECT_EQ(*Limit(10101), (ShopLimitData{10101, 0, 1, locked}));
}

TEST_F(ShopPopupsTest, APopupForACommodityWithoutARowLogsItAndOffersNothing) {
    PopWindowParam param;
    // The pop-up still opens for an id with no row, so the test can look at its buttons: all three
    // must be hidden.
    param.userdata = 99999;
    auto* w = Open<ShopPackageItemWindow>(UIConfig::ShopPackageItem, param);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Logged("99999"));
    for (engine::Button* b : {w->freeBtn, w->diamondBuyBtn, w->voucheBuyBtn})
        EXPECT_FALSE(b->sceneObject()->activeSelf());
}

// Registers the real command, so that buying a chest goes on to open the pack window.
class ShopPackOpeningTest : public ShopPopupsTest {
protected:
    void SetUp() override {
        ShopPopupsTest::SetUp();
        engine::Facade::Instance().RegisterCommand<OpenPackCommand>(OpenPackCommand::NAME);
        // A plain UIWindow answers to this name, and its template is stubbed, so the window can
        // open without its own class.
        engine::ClassRegistry::Register<UIWindow, UIWindow>("Game.WeaponFirstAcquisitionWindow");
        StubTemplate(UIConfig::WeaponFirstAcquisition.templatePath);
    }
};

TEST_F(ShopPackOpeningTest, TheChestPopupClosesItselfEvenWithThePackTemplatePooled) {
    // A pack opened and closed before: its template is pooled and comes at once.
    OpenPackCommandParam earlier;
    earlier.packId = 3002;
    earlier.chest.id = 7002;
    earlier.chest.amount = 1;
    // This first opening and closing is what leaves the template behind for the second one.
    engine::Facade::Instance().SendNotification(OpenPackCommand::NAME, earlier);
    ASSERT_TRUE(FramesUntil([this] { return IsOpen("OpenPack"); }));
    ui()->CloseWindow(UIConfig::OpenPack);
    Frames(3);
    OpenPopup(ShopType::None, "TreasureChest", 10003, "ShopPackageItem");
    ASSERT_TRUE(Press(std::string(ChestBuy) + "DiamondBuyBtn"));
    ASSERT_TRUE(FramesUntil([this] { return IsOpen("OpenPack"); }));
    // Checked as soon as the pack window is open, with no frames in between: the chest pop-up has
    // to be gone by then.
    EXPECT_FALSE(IsOpen("ShopPackageItem"));
    EXPECT_TRUE(vo().isGuideShopFirstBox);
}

}  // namespace
