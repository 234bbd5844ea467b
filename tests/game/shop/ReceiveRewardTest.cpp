// The received-rewards pop-up: one row per item, and a continue that closes it.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/tables/ItemData.h"
#include "game/data/ui/UIConfig.h"
#include "game/shop/OpenReceiveRewardCommand.h"
#include "game/shop/ReceiveRewardWindow.h"
#include "game/shop/ShopRegistration.h"
#include "tests/game/battle_ui/ScreenFixture.h"

using namespace game;

namespace {

class ReceiveRewardTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        RegisterShopClasses();
        engine::Facade::Instance().RegisterCommand<OpenReceiveRewardCommand>(
            OpenReceiveRewardCommand::NAME);
    }
    // Gives null when the command opened nothing. The frames are needed because the window is
    // looked up after it has had time to load.
    ReceiveRewardWindow* Send(std::any body) {
        engine::Facade::Instance().SendNotification("OpenReceiveRewardCommand", std::move(body));
        Frames(5);
        return dynamic_cast<ReceiveRewardWindow*>(ui()->GetWindow("ReceiveReward"));
    }
    // Reads the active rows in child order, so comparing the result checks order as well as
    // amounts.
    static std::vector<std::string> Amounts(ReceiveRewardWindow& w) {
        std::vector<std::string> out;
        for (engine::Transform* row : w.content->Children())
            if (row->sceneObject()->activeSelf())
                out.push_back(
                    row->Find("Amount")->sceneObject()->GetComponent<engine::Text>()->text);
        return out;
    }
};

}  // namespace

TEST_F(ReceiveRewardTest, EveryItemGetsARowInOrderAndContinueCloses) {
    ReceiveRewardWindow* w = Send(std::vector<ItemData>{{20, 1500}, {21, 30}, {6001, 1}});
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->IsOpen);
    EXPECT_EQ(w->title->text, "HINT");
    // Missing content gives an empty list, which fails the comparison without a crash. Amounts
    // appear in full here: 1500 stays "1500".
    EXPECT_EQ(w->content ? Amounts(*w) : std::vector<std::string>{},
              (std::vector<std::string>{"1500", "30", "1"}));
    // With the corner button hidden, the OK button pressed next is the way out.
    EXPECT_FALSE(w->closeBtn->sceneObject()->activeSelf());
    ASSERT_TRUE(Press("PopWindowReceiveReward/PopLayer/Container/List/OkBtn"));
    EXPECT_FALSE(IsOpen("ReceiveReward"));
}

TEST_F(ReceiveRewardTest, AnEmptyListOpensWithoutRowsAndAnotherBodyOpensNothing) {
    ReceiveRewardWindow* w = Send(std::vector<ItemData>{});
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Amounts(*w).empty());
    // The first window must be gone before the next Send, because GetWindow would otherwise return
    // it and the null check would fail.
    ui()->CloseWindow(UIConfig::ReceiveReward);
    Frames(3);
    // A single ItemData is not a vector of them, and std::any matches the exact type, so this body
    // is refused.
    EXPECT_EQ(Send(ItemData{20, 5}), nullptr);
}
