// The shop window over the packaged app: its sections, the batches of cells, the jump and the
// scroll, and what it does once closed.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/data/ui/UIConfig.h"
#include "game/shop/ShopCommonItem.h"
#include "tests/game/shop/ShopFixture.h"

using namespace game;

namespace {

// Reads the window's own fields. m_cellYs lists the shown sections from top to bottom, and a
// position in it is the index that ScrollToIdxVertical and Target take.
class ShopWindowTest : public shoptest::ShopFixture {
protected:
    std::vector<ShopType> Shown(const ShopWindow& w) const {
        std::vector<ShopType> out;
        for (const auto& [type, section] : w.m_cellYs) out.push_back(type);
        return out;
    }
    float ContentY(ShopWindow& w) const { return w.transformContent->anchoredPosition().y; }
    // Where the scroll rule puts the list for a section (heights as laid out now).
    float Target(ShopWindow& w, int index) const {
        const float s = w.transformContent->sceneObject()
                            ->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()
                            ->spacing;
        float sum = 0, total = 0;
        for (int i = 0; i < static_cast<int>(w.m_cellYs.size()); ++i) {
            const float h = w.m_cellYs[i].second.Get()->sizeDelta().y;
            if (i < index) sum += h + s;
            total += h + s;
        }
        // The loop adds a spacing after each section, the last one too, but the layout has none
        // there, so one is taken off.
        const float content = total - s;
        float y = std::min(sum, content);
        const float gap = w.rectTransform()->sizeDelta().y - (content - y + 191);
        return gap > 0 ? y - gap : y;
    }
    // Copies the rows of the loaded shop table except the given types, so a section can be emptied
    // while the others keep their real contents.
    std::vector<ShopConfigDataVO> RealRowsWithout(std::initializer_list<ShopType> hidden) const {
        std::vector<ShopConfigDataVO> rows;
        for (const auto& [id, row] : shop().m_Properties)
            if (std::find(hidden.begin(), hidden.end(), row.Type) == hidden.end())
                rows.push_back(row);
        return rows;
    }
};

TEST_F(ShopWindowTest, SectionsFollowTheFixedOrderAndAnEmptyOneIsHiddenAndSkippedByTheJump) {
    Rows(RealRowsWithout({ShopType::VideoPackage}));
    ShopWindow* w = OpenShop(ShopType::Diamond);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shown(*w),
              (std::vector<ShopType>{ShopType::Vip, ShopType::TreasureChest,
                                     ShopType::SpecialPackage, ShopType::Diamond, ShopType::Stamina,
                                     ShopType::Gold, ShopType::Stuff}));
    EXPECT_FALSE(w->videoPackageTrans.Get()->activeSelf());
    // Common sections are named after their type and hold their cells named by id.
    EXPECT_EQ(w->m_cellYs[3].second.Get()->sceneObject()->name, "Diamond");
    EXPECT_NE(w->transform()->Find("Panel/Scroll View/Viewport/Content/Diamond/10301"), nullptr);
    Wait(1);
    EXPECT_FLOAT_EQ(ContentY(*w), Target(*w, 3));
    EXPECT_GT(ContentY(*w), 0);
}

TEST_F(ShopWindowTest, EighteenCellsComeInTwoBatchesTwoUpdatesApartAndTheJumpStillRuns) {
    std::vector<ShopConfigDataVO> rows;
    for (int i = 0; i < 18; ++i) {
        // Each row is a copy of a real diamond pack under an id of its own, 20000 to 20017, so the
        // 18 cells differ only by id.
        ShopConfigDataVO row = Row(10301);
        row.ID = 20000 + i;
        rows.push_back(row);
    }
    Rows(rows);
    // Opened with Open and not OpenShop, so that the count can be followed from the frame on which
    // no cell exists yet.
    auto* w = Open<ShopWindow>(UIConfig::Shop, ShopType::Diamond);
    ASSERT_NE(w, nullptr);
    std::vector<size_t> cells;
    for (int i = 0; i < 6; ++i) {
        // The count is read before the frame runs, so the first entry is the state right after
        // opening.
        cells.push_back(w->shopCommonItemList.size());
        Frame();
    }
    // A batch every second update.
    EXPECT_EQ(cells, (std::vector<size_t>{0, 9, 9, 18, 18, 18}));
    // The scroll distance depends on the laid-out section heights, so no tween exists yet at this
    // point; it appears within the next 0.2 s.
    EXPECT_TRUE(w->shopQuickJump.Get() == nullptr);
    Wait(0.2f);
    EXPECT_NE(w->shopQuickJump.Get(), nullptr);
}

TEST_F(ShopWindowTest, CellsAppearWhileTheTimeScaleIsHeldAtZero) {
    engine::Time::SetTimeScale(0);
    auto* w = Open<ShopWindow>(UIConfig::Shop, ShopType::None);
    ASSERT_NE(w, nullptr);
    Frames(20);
    EXPECT_TRUE(w->shopObjInfoQueue.empty());
    // shopCommonItemList covers these four section types only. The VIP, treasure chest and special
    // package sections are not counted in it.
    EXPECT_EQ(w->shopCommonItemList.size(), shop().GetCommodityId(ShopType::Diamond).size() +
                                                shop().GetCommodityId(ShopType::Stamina).size() +
                                                shop().GetCommodityId(ShopType::Gold).size() +
                                                shop().GetCommodityId(ShopType::Stuff).size());
    // The time scale is global, so the normal value is put back for the tests that run after this
    // one.
    engine::Time::SetTimeScale(1);
}

TEST_F(ShopWindowTest, AJumpNearTheEndKeepsTheListEndAboveTheWindowBottom) {
    ShopWindow* w = OpenShop(ShopType::None);
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(ContentY(*w), 0);  // no jump asked for
    const int last = static_cast<int>(w->m_cellYs.size()) - 1;
    w->ScrollToIdxVertical(last);
    Wait(1);
    // Starts at minus one spacing because the loop below adds 30 after each section, the last
    // included.
    float content = -w->transformContent->sceneObject()
                         ->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()
                         ->spacing;
    for (const auto& [type, section] : w->m_cellYs) content += section.Get()->sizeDelta().y + 30;
    const float windowHeight = w->rectTransform()->sizeDelta().y;
    // At the end of the list the section cannot reach the top. The scroll stops where the list end
    // plus 191 meets the window bottom.
    EXPECT_FLOAT_EQ(content - ContentY(*w) + 191, windowHeight);
    // Out of range: nothing moves.
    const float before = ContentY(*w);
    w->ScrollToIdxVertical(last + 1);
    w->ScrollToIdxVertical(-1);
    Wait(1);
    EXPECT_FLOAT_EQ(ContentY(*w), before);
}

TEST_F(ShopWindowTest, ASecondJumpKillsTheFirstTweenUnfinished) {
    ShopWindow* w = OpenShop(ShopType::None);
    ASSERT_NE(w, nullptr);
    engine::Facade::Instance().SendNotification("QUICKJUMP", ShopType::Stuff);
    Wait(0.3f);
    // A copy of the handle, since the window's own member will refer to the second tween. Once the
    // first tween is killed, Get on this copy gives null.
    engine::TweenHandle first = w->shopQuickJump;
    ASSERT_NE(first.Get(), nullptr);
    engine::Facade::Instance().SendNotification("QUICKJUMP", ShopType::TreasureChest);
    Wait(0.15f);
    EXPECT_EQ(first.Get(), nullptr);
    Wait(1);
    // Both jumps drive the same content position. If the first still ran, it would pull the list
    // towards Stuff and away from section 1.
    EXPECT_FLOAT_EQ(ContentY(*w), Target(*w, 1));
}

TEST_F(ShopWindowTest, TheJumpAndItsTweenEndWithTheWindow) {
    auto* w = Open<ShopWindow>(UIConfig::Shop, ShopType::Stuff);
    ASSERT_NE(w, nullptr);
    // The jump is filed only after the last cell has been made, so the test waits for the queue to
    // empty and then closes the window before the jump has run its course.
    FramesUntil([w] { return w->shopObjInfoQueue.empty(); });
    Frames(2);  // the jump is filed
    ui()->CloseWindow(UIConfig::Shop);
    Frames(2);
    // The pooled window opens again with no jump: the old one must not move it.
    w = Open<ShopWindow>(UIConfig::Shop, ShopType::None);
    ASSERT_NE(w, nullptr);
    Wait(1);
    EXPECT_FLOAT_EQ(ContentY(*w), 0);
    // One object for each of the four common sections. Any left over from the first opening would
    // make the number larger.
    EXPECT_EQ(w->tempItemObjs.size(), 4u);  // the common sections were given back and taken anew
}

TEST_F(ShopWindowTest, ADiamondPackForACellNotSpawnedYetFliesNothing) {
    auto* w = Open<ShopWindow>(UIConfig::Shop, ShopType::None);
    ASSERT_NE(w, nullptr);
    // Sent before the first frame, while the list holds no cell the diamonds could fly from. The
    // same notification has an effect below, once the queue is empty.
    engine::Facade::Instance().SendNotification(ShopProxy::SHOP_BUY_DIAMOND, Row(10301));
    Frame();
    EXPECT_EQ(Count("OpenCollectEffectCommand"), 0);
    FramesUntil([w] { return w->shopObjInfoQueue.empty(); });
    engine::Facade::Instance().SendNotification(ShopProxy::SHOP_BUY_DIAMOND, Row(10301));
    EXPECT_EQ(Count("OpenCollectEffectCommand"), 1);
}

TEST_F(ShopWindowTest, ACellWithoutATableRowLogsItAndShowsNothingWhileTheOthersWork) {
    ShopWindow* w = OpenShop(ShopType::Diamond);
    ASSERT_NE(w, nullptr);
    Wait(1);
    engine::SceneObject* section = w->parentTrans.diamondParTrans.Get();
    ASSERT_NE(section, nullptr);
    // A real cell under the diamond section, given an id the table does not have. It must be
    // hidden without disturbing its neighbours, which the press on 10301 confirms.
    engine::SceneObject* stray = SceneObjectPool::Spawn(w->commonItemCell, &section->transform());
    w->OnCommonObjCreateHandle(stray, 99999);
    EXPECT_FALSE(stray->activeSelf());
    bool named = false;
    // Looks for the id anywhere in the captured log, so the wording of the message is free to
    // change.
    for (const auto& line : engine::Log::Captured())
        named |= line.text.find("99999") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_TRUE(Press(CellPath("Diamond", 10301)));
}

}  // namespace
