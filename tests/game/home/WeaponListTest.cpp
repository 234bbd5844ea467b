// The weapon list page: its order, its cards' star rows and red dots, equipping and Intensify.
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/WeaponDetailsComponent.h"
#include "game/home/WeaponDetailsWindow.h"
#include "game/home/WeaponListOrder.h"
#include "game/home/WeaponPanelParam.h"
#include "game/home/WeaponWindow.h"
#include "tests/game/home/WeaponFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace weapontest {
namespace {

using game::WeaponData;

// Keeps the order of the input, so comparing two results compares the sorting and not just the
// membership.
std::vector<int> Ids(const std::vector<WeaponData>& weapons) {
    std::vector<int> ids;
    for (const WeaponData& w : weapons) ids.push_back(w.id);
    return ids;
}

class WeaponList : public WeaponFixture {
protected:
    // Null when the page is not there or has no card for the id. Cards are spawned from a pool, so
    // fetch the pointer again after the page has been closed and reopened.
    game::WeaponDetailsComponent* Card(int id) {
        auto* page = Window<game::WeaponDetailsWindow>("WeaponDetails");
        if (!page) return nullptr;
        auto it = page->weaponCompoents.find(id);
        return it == page->weaponCompoents.end() ? nullptr : it->second;
    }
    // Looks at the object's own flag, not its parents', so an object with its flag on under a
    // hidden parent still counts as shown.
    static bool Shown(engine::SceneObject* o) { return o && o->activeSelf(); }
    std::string CardPath(int id) const {
        return "WeaponDetailsWindow/Panel/Bg2/WeaponList/Viewport/Content/WeaponItem_" +
               std::to_string(id);
    }
};

// 1001 rifle, 1002 shotgun, 1003 sniper, 1004 flame; quality bands start at levels 1, 6, 12.
TEST_F(WeaponList, EveryInputOrderGivesOneOrderOnBothScreens) {
    // The fields are id, level, count, grade and isNew. Together the rows reach each tie-break:
    // quality, then grade and level, then gun type.
    const std::vector<WeaponData> owned = {
        {1002, 3, 1, 2, false},  // green, grade 2, level 3
        {1003, 5, 1, 2, false},  // green, grade 2, level 5: the higher level first
        {1004, 3, 1, 2, false},  // same as 1002 but a later gun type
        {1005, 7, 1, 1, false},  // blue: quality first
        {1006, 3, 1, 2, false},  // rifle at the same figures as 1002: gun type 1 first
    };
    // 1001 leads because it is the equipped weapon; by its figures, level 1 and grade 1, it would
    // come last. 1005 follows since level 7 lies in the band from 6, then 1003 with level 5. The
    // last three tie on level 3 and grade 2, so gun type decides: rifle, shotgun, flame.
    const std::vector<int> expected = {1001, 1005, 1003, 1006, 1002, 1004};
    std::vector<WeaponData> order = owned;
    // next_permutation reaches every order only when it starts from the lowest one, and it needs
    // the same comparison as this sort.
    std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.id < b.id; });
    weapons = {{1001, 1, 1, 1, false}};
    weapons.insert(weapons.end(), owned.begin(), owned.end());
    Start();
    auto& tables =
        *engine::Facade::Instance().RetrieveProxy<game::DataTableProxy>("DataTableProxy");
    int permutations = 0;
    do {
        // Writes straight into the live profile, which spares a new Start for each permutation.
        vo().weapons = {{1001, 1, 1, 1, false}};
        vo().weapons.insert(vo().weapons.end(), order.begin(), order.end());
        ASSERT_EQ(Ids(game::WeaponListOrder::GetPlayerWeapon(character(), tables)), expected);
        ++permutations;
    } while (std::next_permutation(order.begin(), order.end(),
                                   [](auto& a, auto& b) { return a.id < b.id; }));
    // Five weapons with distinct ids give 5! = 120 orders; a smaller number would mean that the
    // loop began in the middle.
    EXPECT_EQ(permutations, 120);

    // The profile still holds the last permutation, with the five ids descending from 1006 to
    // 1002, so the page has to do the sorting itself to match.
    OpenList();
    EXPECT_EQ(Ids(Window<game::WeaponDetailsWindow>("WeaponDetails")->weapons), expected);
    // The first press expands the card; its Intensify button sits in BtnGup, which is hidden until
    // then.
    ASSERT_TRUE(Press(CardPath(1003)));
    ASSERT_TRUE(Press(CardPath(1003) + "/BtnGup/IntensifyBtn"));
    ASSERT_TRUE(Until([this] { return IsOpen("Weapon"); }));
    EXPECT_EQ(Ids(Window<game::WeaponWindow>("Weapon")->weapons), expected);
}

TEST_F(WeaponList, ACardShowsItsStarsAndItsDot) {
    struct Case {
        const char* name;
        WeaponData weapon;
        bool equipped;
        int64_t gold, materials;
        // Counts the spare copies, that is count minus the one in use, against the star cost of
        // the grade: 4 copies at grade 3 give 3/3, a single copy at grade 1 gives 0/1.
        std::string progress;
        float fill;
        // Green for a full row or MAX, blue as long as copies are missing.
        std::string bar;
        // Lit when the next star can be paid, or when the weapon is equipped and its next level
        // can be paid. With 500 gold and 2 materials against 100 and 2, only the equipped card
        // lights up; with 1 material neither reason holds.
        bool dot;
    };
    // Star costs: 1 copy at grade 1, 2 at 2, 3 at 3, 4 at 4, none above. Level 1 costs 100
    // gold and 2 materials.
    const Case cases[] = {
        {"four copies against three",
         {1002, 1, 4, 3, false},
         false,
         0,
         0,
         "3/3",
         1,
         "bar_stargreen_weapon",
         true},
        {"one spare short",
         {1002, 1, 3, 3, false},
         false,
         0,
         0,
         "2/3",
         2.0f / 3,
         "bar_starblue_weapon",
         false},
        {"highest star",
         {1002, 1, 1, 5, false},
         false,
         0,
         0,
         "MAX",
         1,
         "bar_stargreen_weapon",
         false},
        {"highest star, equipped, level affordable",
         {1002, 1, 1, 5, false},
         true,
         500,
         2,
         "MAX",
         1,
         "bar_stargreen_weapon",
         true},
        {"affordable but not equipped",
         {1002, 1, 1, 1, false},
         false,
         500,
         2,
         "0/1",
         0,
         "bar_starblue_weapon",
         false},
        {"equipped, materials short",
         {1002, 1, 1, 1, false},
         true,
         500,
         1,
         "0/1",
         0,
         "bar_starblue_weapon",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once for this test. Closing that app and
        // opening a new one per case keeps the calls paired, with the framework's own TearDown
        // ending the last case.
        TearDown();
        SetUp();
        weapons = {{1001, 1, 1, 1, false}, c.weapon};
        // Exactly one weapon is equipped in each case: the one under test, or else 1001.
        equipped = c.equipped ? c.weapon.id : 1001;
        gold = c.gold;
        materials = c.materials;
        Start();
        OpenList();
        Frames(5);  // the star sprites load from their atlas
        game::WeaponDetailsComponent* card = Card(c.weapon.id);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->starProgress->text, c.progress);
        EXPECT_FLOAT_EQ(card->starFill->fillAmount(), std::min(c.fill, 1.0f));
        EXPECT_EQ(card->starFill->spriteName(), c.bar);
        EXPECT_EQ(Shown(card->redpot), c.dot);
        // The cards are collapsed here, so this dot stays off even in the cases where the card's
        // own dot is lit.
        EXPECT_FALSE(Shown(card->intensifyRedpot));
        EXPECT_EQ(Shown(card->equipmented), c.equipped);
    }
}

TEST_F(WeaponList, TheDotMovesToIntensifyWhileTheCardIsExpanded) {
    // Two copies at grade 1 leave one spare for a star that costs one. There are no materials for
    // a level, so the dot comes from the star alone.
    weapons = {{1001, 1, 2, 1, false}};
    Start();
    OpenList();
    game::WeaponDetailsComponent* card = Card(1001);
    ASSERT_TRUE(card);
    EXPECT_TRUE(Shown(card->redpot));
    EXPECT_TRUE(Shown(card->starRow));
    ASSERT_TRUE(Press(CardPath(1001)));
    EXPECT_TRUE(Shown(card->btnGup));
    EXPECT_FALSE(Shown(card->starRow));
    EXPECT_TRUE(Shown(card->intensifyRedpot));
    EXPECT_FALSE(Shown(card->redpot));
    // The card is a toggle: the second press collapses it, and the dot moves back.
    ASSERT_TRUE(Press(CardPath(1001)));
    EXPECT_TRUE(Shown(card->redpot));
    EXPECT_FALSE(Shown(card->intensifyRedpot));
}

TEST_F(WeaponList, OneWeaponIsOneEquippedCardWithoutNeighbours) {
    Start();
    OpenList();
    auto* page = Window<game::WeaponDetailsWindow>("WeaponDetails");
    ASSERT_EQ(page->weaponCompoents.size(), 1u);
    game::WeaponDetailsComponent* card = Card(1001);
    // 0 stands for no neighbour, as it does in OpenUpgrade.
    EXPECT_EQ(card->param.lastWeaponId, 0);
    EXPECT_EQ(card->param.nextWeaponId, 0);
    EXPECT_TRUE(Shown(card->equipmented));
    EXPECT_EQ(card->sceneObject()->name, "WeaponItem_1001");
}

TEST_F(WeaponList, EquippingTheEquippedWeaponOnlyTips) {
    Start();
    OpenList();
    ASSERT_TRUE(Press(CardPath(1001)));
    ASSERT_TRUE(Press(CardPath(1001) + "/BtnGup/EquipBtn"));
    EXPECT_EQ(Sent("ONWEAPONEQIOPMENT"), 0);
    ASSERT_EQ(Tips().size(), 1u);
    // The tip has to be the very last notification; anything sent after it would make the cast
    // below give null.
    const auto& [name, body] = notes.back();
    const auto* tip = std::any_cast<game::OpenTipsParam>(&body);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->content, "Already equipped");
    EXPECT_EQ(tip->startPos, glm::vec2(0, 300));
    EXPECT_EQ(tip->distance, 100);
}

TEST_F(WeaponList, EquippingAnotherMovesTheMarkerNotTheCard) {
    weapons = {{1001, 1, 1, 1, false}, {1003, 1, 1, 1, false}};
    Start();
    OpenList();
    ASSERT_TRUE(Press(CardPath(1003)));
    ASSERT_TRUE(Press(CardPath(1003) + "/BtnGup/EquipBtn"));
    EXPECT_EQ(character().WeaponId(), 1003);
    // The red dots are refreshed before the new equipment is announced. Order leaves out whatever
    // else was sent.
    EXPECT_EQ(Order({"RRFRESH_WEAPON_REDPOT", "ONWEAPONEQIOPMENT"}),
              (std::vector<std::string>{"RRFRESH_WEAPON_REDPOT", "ONWEAPONEQIOPMENT"}));
    EXPECT_TRUE(Shown(Card(1003)->equipmented));
    EXPECT_FALSE(Shown(Card(1001)->equipmented));
    // The open page keeps its order, so the card does not jump away under the finger. Only opening
    // it again sorts the newly equipped 1003 to the front.
    EXPECT_EQ(Ids(Window<game::WeaponDetailsWindow>("WeaponDetails")->weapons),
              (std::vector<int>{1001, 1003}));
    Run(1.5f);  // the coalescing save
    ui()->CloseWindow(game::UIConfig::WeaponDetails);
    Frames(2);
    OpenList();
    EXPECT_EQ(Ids(Window<game::WeaponDetailsWindow>("WeaponDetails")->weapons),
              (std::vector<int>{1003, 1001}));
}

TEST_F(WeaponList, IntensifyOpensTheUpgradeScreenOnTheCardsWeapon) {
    // Owned in the order 1001, 1003, 1002 but sorted by gun type to 1001, 1002, 1003. The
    // neighbours expected below come from the sorted list; the owned order would give 1003 before
    // 1002 and nothing after it.
    weapons = {{1001, 1, 1, 1, false}, {1003, 1, 1, 1, false}, {1002, 1, 1, 1, false}};
    Start();
    OpenList();
    ASSERT_TRUE(Press(CardPath(1002)));
    ASSERT_TRUE(Press(CardPath(1002) + "/BtnGup/IntensifyBtn"));
    ASSERT_TRUE(Until([this] { return IsOpen("Weapon"); }));
    auto* screen = Window<game::WeaponWindow>("Weapon");
    ASSERT_TRUE(screen->weaponParam.data);
    EXPECT_EQ(screen->weaponParam.data->id, 1002);
    EXPECT_EQ(screen->weaponParam.lastWeaponId, 1001);
    EXPECT_EQ(screen->weaponParam.nextWeaponId, 1003);
}

TEST_F(WeaponList, ClosingCollapsesTheCardsAndGivesThemBack) {
    weapons = {{1001, 1, 1, 1, false}, {1003, 1, 1, 1, false}};
    Start();
    OpenList();
    // Leaves a card expanded on purpose, so that the reopened page shows whether that state was
    // cleared before the card was used again.
    ASSERT_TRUE(Press(CardPath(1003)));
    ASSERT_EQ(Live("WeaponItem"), 2);
    ui()->CloseWindow(game::UIConfig::WeaponDetails);
    Frames(2);
    // Live counts spawned, active copies, so 0 means that both cards have left the scene.
    EXPECT_EQ(Live("WeaponItem"), 0);
    OpenList();
    game::WeaponDetailsComponent* card = Card(1003);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->itemStatesToggle->isOn());
    EXPECT_FALSE(Shown(card->btnGup));
}

}  // namespace
}  // namespace weapontest
