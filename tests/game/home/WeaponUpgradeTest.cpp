// The upgrade screen: the upgrade table with its material pop-up, browsing by arrows and swipe,
// the star-up and its lock, and the preview's models.
#include "engine/android/PublisherSdk.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/VideoPlayerComponent.h"
#include "game/home/WeaponModelComponent.h"
#include "game/home/WeaponPropertyComponent.h"
#include "game/home/WeaponWindow.h"
#include "tests/game/home/WeaponFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace weapontest {
namespace {

constexpr const char* kUpgrade = "WeaponWindow/Panel/BtnGroup/Upgrade";
// The star-up button, although its object is called Equipment.
constexpr const char* kStarUp = "WeaponWindow/Panel/BtnGroup/Equipment";
constexpr const char* kLeft = "WeaponWindow/Panel/CutArrow/Left";
constexpr const char* kRight = "WeaponWindow/Panel/CutArrow/Right";
constexpr const char* kSwipe = "WeaponWindow/Panel/PropertyGup";
// Presses go by object names, so this path begins with PopWindowMaterial, while the UI manager
// knows the same pop-up as "UpgradePop".
constexpr const char* kBuy = "PopWindowMaterial/PopLayer/BtnArea/ButtonGreen";

// The text with every `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, since an empty string is found at every position.
    // Without a match the text comes back unchanged.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Gives a table's whole text, so that a test can alter one value and hand the result to Start
// under the same name. A name without a file gives an empty string.
std::string Table(const std::string& name) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) /
                     ("Assets/Main/Tables/" + name + ".json"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class WeaponUpgrade : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        // The SDK is one shared object that outlives the fixture; the reset makes Events count
        // from zero in each test and each case.
        engine::PublisherSdk::Get().Reset();
    }
    game::WeaponWindow* Screen() { return Window<game::WeaponWindow>("Weapon"); }
    // The id of the weapon on the screen, or 0 when its param holds none. The screen has to exist,
    // as Screen() is used without a null test.
    int Shown() { return Screen()->weaponParam.data ? Screen()->weaponParam.data->id : 0; }
    // Takes the parents into account, unlike the Shown of the list tests: a button under a hidden
    // parent is not active.
    static bool Active(engine::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }
    // The same item id that Start writes from the materials field.
    int64_t Materials() { return character().GetItemCount(5001); }
    int Events(const std::string& name) {
        int n = 0;
        for (const auto& e : engine::PublisherSdk::Get().Events()) n += e.first == name;
        return n;
    }
    // Counts the direct children whose own flag is on. A model below a hidden modelRoot therefore
    // still counts, and a missing point counts as no models.
    int ModelsUnderPoint() {
        engine::SceneObject* point = Screen()->subWindow->weaponModelPoint.Get();
        int n = 0;
        if (point)
            for (engine::Transform* child : point->transform().Children())
                n += child->sceneObject()->activeSelf();
        return n;
    }
};

TEST_F(WeaponUpgrade, TheUpgradeTable) {
    // Gold is tested before materials: with both short there is just the gold tip and no pop-up.
    // Only when the gold suffices does a lack of materials open the pop-up, and then without a
    // tip.
    struct Case {
        const char* name;
        int64_t gold, materials;
        int level;  // after the press
        int64_t goldAfter, materialsAfter;
        const char* tip;
        bool pop;
    };
    // Level 1 costs 100 gold and 2 materials.
    const Case cases[] = {
        {"everything held", 500, 2, 2, 400, 0, nullptr, false},
        {"gold and materials short", 50, 0, 1, 50, 0, "Not enough gold", false},
        {"gold short", 50, 5, 1, 50, 5, "Not enough gold", false},
        {"materials short", 500, 1, 1, 500, 1, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        gold = c.gold;
        materials = c.materials;
        Start();
        OpenUpgrade(1001);
        ASSERT_TRUE(Press(kUpgrade));
        // Gives a pop-up time to open; without these frames the cases that expect none would prove
        // little.
        Frames(5);
        EXPECT_EQ(Weapon(1001).level, c.level);
        EXPECT_EQ(character().Gold(), c.goldAfter);
        EXPECT_EQ(Materials(), c.materialsAfter);
        EXPECT_EQ(IsOpen("UpgradePop"), c.pop);
        const std::vector<std::string> tips = Tips();
        if (c.tip) {
            // Compares the whole list, so a second tip fails the case as well.
            EXPECT_EQ(tips, std::vector<std::string>{c.tip});
        } else
            EXPECT_TRUE(tips.empty());
        // Expected once both after a level-up and when the pop-up opens; a gold tip goes without
        // it.
        EXPECT_EQ(Sent("ONWEAPONEQIOPMENT"), c.tip ? 0 : 1);
        if (c.level == 2) {
            EXPECT_EQ(Screen()->items.at(1001)->level->text, "2");
            bool expFlies = false;
            // The experience reward is recognised by the type of its body and not by a
            // notification name, so all the notes are searched. Several effects may fly; one that
            // ends at Exp with this icon is enough.
            for (const auto& [name, body] : notes)
                if (const auto* fly = std::any_cast<game::CollectEffectData>(&body))
                    expFlies |= fly->endPosType == game::CollectEffectEndPosType::Exp &&
                                fly->IconId == 1006;
            EXPECT_TRUE(expFlies);
        }
    }
}

TEST_F(WeaponUpgrade, BuyingTheMissingMaterialsTakesTheirPriceAndLeavesTheLevel) {
    // Materials stay at 0, so both of the 2 that level 1 needs are missing.
    gold = 500;
    diamonds = 50;
    Start();
    OpenUpgrade(1001);
    ASSERT_TRUE(Press(kUpgrade));
    ASSERT_TRUE(Until([this] { return IsOpen("UpgradePop"); }));
    Frames(3);
    auto* label =
        engine::PointerDriver::Find(std::string(kBuy) + "/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "10");  // 2 missing x 5 diamonds
    auto* slot = engine::PointerDriver::Find(
        "PopWindowMaterial/PopLayer/Container/UpgradeItemGroup/Item0/Label");
    ASSERT_TRUE(slot && slot->activeInHierarchy());
    EXPECT_EQ(slot->GetComponent<engine::Text>()->text, "2");
    // Only what is missing gets a slot. The gold is held, so the second slot stays off.
    EXPECT_FALSE(ui()->GetWindow("UpgradePop")
                     ->FindObject("PopLayer/Container/UpgradeItemGroup/Item1")
                     ->activeSelf());
    // Holds either because no model has loaded yet or because its root is hidden behind the
    // pop-up. ModelsUnderPoint cannot tell the second case, hence the look at modelRoot itself.
    EXPECT_FALSE(ModelsUnderPoint() > 0 && Screen()->subWindow->modelRoot.Get()->activeSelf());

    ASSERT_TRUE(Press(kBuy));
    Frames(3);
    EXPECT_FALSE(IsOpen("UpgradePop"));
    // 50 diamonds less the price of 10. Gold and level stay as they were, because buying does not
    // upgrade.
    EXPECT_EQ(character().Diamond(), 40);
    EXPECT_EQ(Materials(), 2);
    EXPECT_EQ(character().Gold(), 500);
    EXPECT_EQ(Weapon(1001).level, 1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Bought"});
    EXPECT_EQ(Events("af_materialinfo"), 1);
    EXPECT_TRUE(Screen()->subWindow->modelRoot.Get()->activeSelf());  // back with the focus

    // The bought materials are now spent by an ordinary upgrade: 500 - 100 leaves 400 gold and 2 -
    // 2 leaves no materials.
    ASSERT_TRUE(Press(kUpgrade));
    EXPECT_EQ(Weapon(1001).level, 2);
    EXPECT_EQ(Materials(), 0);
    EXPECT_EQ(character().Gold(), 400);
}

TEST_F(WeaponUpgrade, TooFewDiamondsCloseThePopUpAndChangeNothing) {
    // The price is 10 diamonds as above, so 5 are too few.
    diamonds = 5;
    Start();
    OpenUpgrade(1001);
    ASSERT_TRUE(Press(kUpgrade));
    ASSERT_TRUE(Until([this] { return IsOpen("UpgradePop"); }));
    ASSERT_TRUE(Press(kBuy));
    Frames(3);
    EXPECT_FALSE(IsOpen("UpgradePop"));
    EXPECT_EQ(character().Diamond(), 5);
    EXPECT_EQ(Materials(), 0);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Not enough diamonds"});
    EXPECT_EQ(Events("af_materialinfo"), 0);
}

TEST_F(WeaponUpgrade, CostRowsWithBlankOrUnknownEntries) {
    struct Case {
        const char* name;
        // ItemID and ConsumeNum belong together by slot key: "1": 20 with "1": 100 means 100 of
        // item 20, which is gold. In the first case slot 0 and the slot with id 0 drop out, so
        // just 100 of 500 gold is paid. In the second the unknown item stops the whole payment,
        // gold included. In the third a gold cost of 0 marks the highest level.
        const char* row;  // the level-1 row of weapon 1001
        int level;
        int64_t goldAfter;
        const char* tip;
        const char* log;
    };
    const Case cases[] = {
        {"slot and id 0 are neither shown, priced nor paid",
         R"({"Level": 1, "Exp": 10, "ItemID": {"0": 5001, "1": 20, "2": 0}, "ConsumeNum": {"0": 9, "1": 100, "2": 7}})",
         2, 400, nullptr, nullptr},
        {"an unknown item opens no pop-up and pays nothing",
         R"({"Level": 1, "Exp": 10, "ItemID": {"1": 20, "2": 9999}, "ConsumeNum": {"1": 100, "2": 1}})",
         1, 500, nullptr, "Item_C row 9999"},
        {"the highest level",
         R"({"Level": 1, "Exp": 10, "ItemID": {"1": 20}, "ConsumeNum": {"1": 0}})", 1, 500,
         "Already at the highest level", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Wraps the row as weapon id, then level, then row. This replaces the entire table, so no
        // other weapon and no other level has a cost here. Gold is left at its default of 500 in
        // each case.
        Start({{"WeaponConsume_C", std::string(R"({"1001": {"1": )") + c.row + "}}"}});
        OpenUpgrade(1001);
        Press(kUpgrade);
        Frames(3);
        EXPECT_EQ(Weapon(1001).level, c.level);
        EXPECT_EQ(character().Gold(), c.goldAfter);
        EXPECT_FALSE(IsOpen("UpgradePop"));
        // A blank slot must not leave an item with id 0 in the profile.
        for (const game::ItemData& item : vo().items) {
            EXPECT_NE(item.id, 0);
        }
        if (c.tip) {
            EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        }
        if (c.log) {
            EXPECT_GT(engine::Log::Count(engine::LogLevel::Error, c.log), 0);
        }
    }
}

// Calls Start already in SetUp, so changing the profile fields in a test comes too late; its tests
// edit vo() instead.
class WeaponBrowse : public WeaponUpgrade {
protected:
    void SetUp() override {
        WeaponUpgrade::SetUp();
        // All green at grade 1: by gun type, rifle, shotgun, sniper.
        weapons = {{1001, 1, 1, 1, false}, {1003, 1, 1, 1, false}, {1002, 1, 1, 1, false}};
        Start();
    }
    // Counts finished slides, as ON_MOVESTOP is sent once for each browse.
    int Stops() const { return Sent("ON_MOVESTOP"); }
};

TEST_F(WeaponBrowse, TheArrowsShowWhereNeighboursAre) {
    OpenUpgrade(1001, 0, 1002);
    EXPECT_FALSE(Active(Screen()->leftBtn));
    EXPECT_TRUE(Active(Screen()->rightBtn));
    // Taken after opening, so that only the slides of this test are counted.
    const int stops = Stops();
    ASSERT_TRUE(Press(kRight));
    Run(1);
    EXPECT_EQ(Shown(), 1002);
    EXPECT_EQ(Stops(), stops + 1);
    // The panel that slid out has been removed, so the map holds just the weapon on show.
    EXPECT_EQ(Screen()->items.size(), 1u);
    EXPECT_TRUE(Active(Screen()->leftBtn));
    ASSERT_TRUE(Press(kRight));
    Run(1);
    EXPECT_EQ(Shown(), 1003);
    // 1003 is the last of the order 1001, 1002, 1003, so there is nothing to the right.
    EXPECT_FALSE(Active(Screen()->rightBtn));
    ASSERT_TRUE(Press(kLeft));
    Run(1);
    EXPECT_EQ(Shown(), 1002);
    EXPECT_EQ(Stops(), stops + 3);
    EXPECT_EQ(Live("Property"), 1);
}

TEST_F(WeaponBrowse, ASwipeOfMoreThanTwentyPixelsBrowsesOnce) {
    OpenUpgrade(1001, 0, 1002);
    // 15 pixels stay below the threshold of 20.
    Swipe(kSwipe, -15);
    Run(1);
    EXPECT_EQ(Shown(), 1001);
    // Each Swipe steps just two frames, about 0.03 s, so the second one falls into the slide of
    // the first. Were it not ignored, the screen would end on 1003.
    Swipe(kSwipe, -120);  // left: the next weapon
    Swipe(kSwipe, -120);  // during the slide: ignored
    Run(1);
    EXPECT_EQ(Shown(), 1002);
    Swipe(kSwipe, 120);
    Run(1);
    EXPECT_EQ(Shown(), 1001);
    EXPECT_EQ(Screen()->items.size(), 1u);
}

TEST_F(WeaponBrowse, OnlyOneWeaponHidesBothArrows) {
    // Keeps only the first weapon, 1001. Done before opening, so that the screen builds its list
    // from the single weapon.
    vo().weapons.resize(1);
    OpenUpgrade(1001);
    EXPECT_FALSE(Active(Screen()->leftBtn));
    EXPECT_FALSE(Active(Screen()->rightBtn));
}

TEST_F(WeaponUpgrade, AStarUpLocksTheGrowthControlsForThreeSeconds) {
    // Two copies at grade 1: the star costs one, which leaves count 1 and grade 2.
    weapons = {{1001, 1, 2, 1, false}, {1002, 1, 1, 1, false}};
    Start();
    OpenUpgrade(1001, 0, 1002);
    Press(kStarUp);  // the press locks the button it came through
    EXPECT_EQ(Weapon(1001).grade, 2);
    EXPECT_EQ(Weapon(1001).count, 1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Star up!"});
    ASSERT_EQ(Sent("STARTUPWEAPON_UPSTAR"), 1);
    for (engine::Button* b :
         {Screen()->upLevelBtn, Screen()->upStarBtn, Screen()->leftBtn, Screen()->rightBtn})
        EXPECT_FALSE(b->IsInteractable());
    EXPECT_TRUE(Screen()->backBtn->IsInteractable());
    // The lock has to stop swipes too, and not only the buttons.
    Swipe(kSwipe, -120);
    // Together with the few frames of the press and the swipe this stays under 3 s; the further
    // second below goes past it.
    Run(2.5f);
    EXPECT_EQ(Shown(), 1001);
    EXPECT_EQ(Sent("ENDWITHWEAPON_UPSTART"), 0);
    Run(1);
    EXPECT_EQ(Sent("ENDWITHWEAPON_UPSTART"), 1);
    EXPECT_TRUE(Screen()->upLevelBtn->IsInteractable());
    // The model shown for the star-up has gone back to its pool.
    EXPECT_EQ(Live("m4_show"), 0);
    EXPECT_EQ(ModelsUnderPoint(), 1);  // the weapon model is back
    auto* panel = Screen()->items.at(1001);
    // The one copy left is the weapon itself, so no spare counts towards the 2 that grade 2 needs.
    EXPECT_EQ(panel->starFillProgress->text, "0/2");
}

TEST_F(WeaponUpgrade, AStarUpShortOfCopiesOnlyTips) {
    // Two copies leave one spare, while the star at grade 2 costs two.
    weapons = {{1001, 1, 2, 2, false}};
    Start();
    OpenUpgrade(1001);
    ASSERT_TRUE(Press(kStarUp));
    EXPECT_EQ(Weapon(1001).grade, 2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Not enough copies for the next star"});
    EXPECT_EQ(Sent("STARTUPWEAPON_UPSTAR"), 0);
}

TEST_F(WeaponUpgrade, AStarUpModelThatCannotLoadKeepsTheLockUntilTheScreenCloses) {
    weapons = {{1001, 1, 2, 1, false}};
    // Points the star-up model at a name that cannot be loaded; the rest of the table stays as
    // authored.
    Start({{"SkillConfig_C", Replaced(Table("SkillConfig_C"), "m4_show", "m4_gone")}});
    OpenUpgrade(1001);
    Press(kStarUp);
    // Well past the 3 s of a normal lock: time alone does not release it when the model never
    // arrives.
    Run(5);
    EXPECT_EQ(Sent("ENDWITHWEAPON_UPSTART"), 0);
    EXPECT_FALSE(Screen()->upLevelBtn->IsInteractable());
    // Back is left out of the lock, which makes it the way out of this state. A newly opened
    // screen starts unlocked.
    ASSERT_TRUE(Press("WeaponWindow/Panel/BackBtn"));
    Frames(3);
    EXPECT_FALSE(IsOpen("Weapon"));
    OpenUpgrade(1001);
    EXPECT_TRUE(Screen()->upLevelBtn->IsInteractable());
}

TEST_F(WeaponUpgrade, ModelsThatArriveLateGoBackToTheirPools) {
    weapons = {{1001, 1, 1, 1, false}, {1002, 1, 1, 1, false}};
    Start();
    OpenUpgrade(1001);
    game::WeaponModelComponent* preview = Screen()->subWindow;
    // Both requests are made without a frame between them, so the first is out of date before its
    // model arrives. Only the latest request may keep its model; the m4_body has to be given back.
    preview->ShowWeaponMoudel(1001);
    preview->ShowWeaponMoudel(1002);
    Frames(10);
    EXPECT_EQ(ModelsUnderPoint(), 1);
    EXPECT_EQ(Live("m4_body"), 0);
    EXPECT_EQ(Live("shotgun_body"), 1);
    // Asks for a model and closes before it can load. A late arrival must not stay in the scene,
    // nor may the preview's ModelRoot. The preview pointer is not used after this.
    preview->ShowWeaponMoudel(1001);
    ui()->CloseWindow(game::UIConfig::Weapon);
    Frames(10);
    EXPECT_EQ(Live("m4_body"), 0);
    EXPECT_EQ(Live("shotgun_body"), 0);
    EXPECT_EQ(Live("ModelRoot"), 0);
}

TEST_F(WeaponUpgrade, AWeaponWithoutItsRowShowsNoModelAndLogs) {
    // The quotes and the colon limit the change to the row's key, so that 1002 turning up as a
    // value elsewhere stays as it is.
    Start({{"SkillConfig_C", Replaced(Table("SkillConfig_C"), "\"1002\":", "\"1902\":")}});
    // Added to the live profile after Start, so that 1001 gets a right-hand neighbour.
    vo().weapons.push_back({1002, 1, 1, 1, false});
    OpenUpgrade(1001, 0, 1002);
    ASSERT_TRUE(Press(kRight));
    Run(1);
    EXPECT_EQ(Shown(), 1002);
    EXPECT_EQ(ModelsUnderPoint(), 0);
    EXPECT_GT(engine::Log::Count(engine::LogLevel::Warning, "no SkillConfig_C row 1002"), 0);
    ASSERT_TRUE(Press(kLeft));  // still usable
    Run(1);
    EXPECT_EQ(Shown(), 1001);
}

TEST_F(WeaponUpgrade, ClosingDropsTheQueuedExperience) {
    gold = 500;
    // Just enough for a single level, whose experience is still queued when the screen closes.
    materials = 2;
    Start();
    OpenUpgrade(1001);
    ASSERT_TRUE(Press(kUpgrade));
    // Read after the press, so the difference below is what closing alone sends.
    const int before = Sent("UPDATE_LEVEL_UI");
    ASSERT_TRUE(Press("WeaponWindow/Panel/BackBtn"));
    EXPECT_EQ(Sent("UPDATE_LEVEL_UI"), before + 1);
    EXPECT_EQ(Sent("REFRESH_WEAPON_PROPERTY"), 1);
}

TEST_F(WeaponUpgrade, ThePanelLoopsItsWeaponsClipAndAnEmptyPathPlaysNothing) {
    weapons = {{1001, 1, 1, 1, false}, {1002, 1, 1, 1, false}};
    // Blanks the clip of the shotgun, weapon 1002, and leaves the one of 1001 as it is.
    Start({{"SkillConfig_C", Replaced(Table("SkillConfig_C"), "\"VideoPath\": \"shotgun\"",
                                      "\"VideoPath\": \"\"")}});
    OpenUpgrade(1001, 0, 1002);
    engine::VideoPlayer* clip = Screen()->items.at(1001)->player->player;
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->url, game::VideoPlayerComponent::ClipUrl("m4"));
    EXPECT_TRUE(clip->isLooping);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(clip->isPrepared()) << clip->error();
    ASSERT_TRUE(Press(kRight));
    Run(1);
    ASSERT_EQ(Shown(), 1002);
    // The player component exists even without a clip; it is merely not started. at() would throw
    // if the slide had not brought in this panel.
    engine::VideoPlayer* none = Screen()->items.at(1002)->player->player;
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->isPlaying());
}

// Needs no running app, so it is a plain TEST without the fixture.
TEST(WeaponProperty, TheAdditionHasAtMostSevenDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // As a float 0.15 is about 0.150000006, so the percentage is about 15.0000006; seven
    // significant digits cut that to 15, and trailing zeros are dropped. The plus sign is a fixed
    // prefix, which is why -0.05 reads "+-5%".
    const Case cases[] = {{0, "+0%"},         {0.15000000000000002f, "+15%"},
                          {0.05f, "+5%"},     {0.2f, "+20%"},
                          {0.125f, "+12.5%"}, {-0.05f, "+-5%"}};
    for (const Case& c : cases)
        EXPECT_EQ(game::WeaponPropertyComponent::AdditionText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace weapontest
