// Pack opening over the packaged app: what "OpenPackCommand" grants, and the reveal timeline of
// the pack window on scaled time, pressed through the event system.

#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropPack.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/shop/OpenPackCommand.h"
#include "game/shop/OpenPackWindow.h"
#include "game/shop/ShopRegistration.h"
#include "tests/game/battle_ui/ScreenFixture.h"

#include <gmock/gmock.h>

#include <functional>

using namespace game;

namespace {

// Press looks buttons up by these object paths, so a rename in the window's layout shows up as a
// failed press and not as a compile error.
constexpr const char* Continue = "OpenPack/Panel/Button";
constexpr const char* Skip = "OpenPack/Panel/SkipBtn";
constexpr const char* Close = "OpenPack/Panel/ButtonClose";

// There are two ways in: FixedChest builds a body for the command, which grants and then shows,
// while OpenWith opens the window directly and grants nothing through the command. Both count
// their close callbacks in `closed`, so a test that mixes them has to compare against an earlier
// value.
class OpenPackTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        RegisterShopClasses();
        engine::Facade::Instance().RegisterCommand<OpenPackCommand>(OpenPackCommand::NAME);
        // The first-acquisition pop-up belongs to the weapon screens: a bare window stands in.
        engine::ClassRegistry::Register<UIWindow, UIWindow>("Game.WeaponFirstAcquisitionWindow");
        StubTemplate(UIConfig::WeaponFirstAcquisition.templatePath);
    }
    // The same id serves as pack and chest, and the flag marks the pack as a fixed list, so no
    // random roll decides the result. The callback captures the fixture and must not run after the
    // test has ended.
    OpenPackCommandParam FixedChest(int id = 7101) {
        OpenPackCommandParam p;
        p.packId = id;
        p.chest.id = id;
        p.chest.amount = 1;
        p.isFixRewardTreasureBox = true;
        p.onOpenPackPanelCloseCallback = [this] { ++closed; };
        return p;
    }
    // Null when no such window exists or when it is of another class, so callers check the result
    // before they use it.
    OpenPackWindow* Window() const {
        return dynamic_cast<OpenPackWindow*>(ui()->GetWindow("OpenPack"));
    }
    // The window opened straight with these items, as the floating box does.
    OpenPackWindow* OpenWith(std::vector<DropItem> items, int chest = 7101,
                             std::optional<std::vector<WeaponDataParam>> weapons = {}) {
        // `weapons` keeps two cases apart: no value means the pack had no weapon branch, and an
        // empty vector means weapons were handled but none of them was new.
        OpenPackParam p;
        p.chest.id = chest;
        p.chest.amount = 1;
        p.items = std::move(items);
        p.weapons = std::move(weapons);
        p.onOpenPackWindowClose = [this] { ++closed; };
        return Open<OpenPackWindow>(UIConfig::OpenPack, p);
    }
    DropItem Item(int id, int64_t amount) {
        return {id, amount, tables().GetVO<ItemConfigData>("Item_C", id)};
    }
    // For a weapon the drop's second field holds the weapon id and not an amount: Item(20, 500) is
    // 500 of type 20, while Weapon(1003) is type 3 with id 1003.
    DropItem Weapon(int id) { return {3, id, tables().GetVO<ItemConfigData>("Item_C", id)}; }
    // An empty handle counts as inactive, so a false result also covers an object that has not
    // arrived yet.
    static bool Active(const engine::Handle<engine::SceneObject>& h) {
        return h.Get() && h.Get()->activeSelf();
    }
    static bool Shown(engine::Component* c) { return c && c->sceneObject()->activeSelf(); }
    // Counts the active children only, so a hidden row that stays under the content does not raise
    // the number.
    int Rows(OpenPackWindow& w) const {
        int n = 0;
        for (engine::Transform* row : w.content->Children()) n += row->sceneObject()->activeSelf();
        return n;
    }
    int closed = 0;
};

}  // namespace

TEST_F(OpenPackTest, AFixedChestGrantsItsListCountsTheDailyTaskSavesAndShowsIt) {
    const int64_t gold = character().Gold();
    const int64_t keys = character().GetItemCount(6001);
    engine::Facade::Instance().SendNotification("OpenPackCommand", FixedChest());
    // No frame passes between sending and these checks, so the command has to grant while
    // SendNotification runs, before the window has been revealed. Only the save gets time to
    // happen.
    EXPECT_EQ(character().Gold(), gold + 500);
    EXPECT_EQ(character().GetItemCount(6001), keys + 1);
    Wait(1.5f);  // the coalescing save
    EXPECT_EQ(Saved().gold, gold + 500);
    OpenPackWindow* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsOpen);
    ASSERT_EQ(w->param.items.size(), 2u);
    EXPECT_EQ(w->param.items[0].type, 20);
    // A pack without weapons leaves the list unset, not empty.
    EXPECT_FALSE(w->param.weapons.has_value());
}

TEST_F(OpenPackTest, ABodyOfAnotherKindGrantsAndOpensNothing) {
    const int64_t gold = character().Gold();
    // The number is the id of a real chest, but the body is an int and not an
    // OpenPackCommandParam, so it has to be rejected by type. The frames that follow give a window
    // time to appear if one had been asked for.
    engine::Facade::Instance().SendNotification("OpenPackCommand", 7101);
    Frames(5);
    EXPECT_EQ(character().Gold(), gold);
    EXPECT_EQ(ui()->GetWindow("OpenPack"), nullptr);
}

namespace {

// The first seed whose roll of the gold chest's pack holds a weapon, and that weapon.
std::pair<uint64_t, int> SeedWithAWeapon(DataTableProxy& tables) {
    // Seeds start at 1 so that a returned 0 can mean that none was found, which callers assert on
    // first.
    for (uint64_t s = 1; s < 500; ++s) {
        // Seeding anew for each try makes the roll depend on `s` alone. The search leaves the
        // generator moved on, so callers must seed again with the returned value before their own
        // roll.
        engine::Random::Seed(s);
        for (const DropItem& d : DropPack::OpenPack(tables, 3001))
            if (d.vo && d.vo->ItemType == ItemType::WEAPON) return {s, static_cast<int>(d.item)};
    }
    return {0, 0};
}

}  // namespace

TEST_F(OpenPackTest, ARolledPackGrantsItsWeaponsAndHandsTheNewOnesToTheWindow) {
    const auto [seed, weaponId] = SeedWithAWeapon(tables());
    ASSERT_NE(seed, 0u);
    // A new weapon must not be in the profile yet; an owned one would only have its count raised
    // and would not reach the window's list.
    ASSERT_EQ(character().GetPlayerWeapon(weaponId), nullptr);
    // Replays the roll that the search found. This holds only while nothing else draws a random
    // number before the command opens the pack.
    engine::Random::Seed(seed);
    OpenPackCommandParam p;
    p.packId = 3001;
    p.chest.id = 7001;
    engine::Facade::Instance().SendNotification("OpenPackCommand", p);
    ASSERT_NE(character().GetPlayerWeapon(weaponId), nullptr);
    EXPECT_EQ(character().GetPlayerWeapon(weaponId)->count, 1);
    Frames(5);
    OpenPackWindow* w = Window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->param.weapons.has_value());
    ASSERT_EQ(w->param.weapons->size(), 1u);
    EXPECT_EQ(w->param.weapons->front().personWeaponData->id, weaponId);
}

TEST_F(OpenPackTest, AnOwnedWeaponRaisesItsCountAndShowsNoFirstAcquisition) {
    const auto [seed, weaponId] = SeedWithAWeapon(tables());
    ASSERT_NE(seed, 0u);
    // Owning one beforehand makes the same roll a duplicate: the count goes from 1 to 2 and the
    // list of new weapons stays empty.
    character().AddWeapon(weaponId, 1);
    engine::Random::Seed(seed);
    OpenPackCommandParam p;
    p.packId = 3001;
    p.chest.id = 7001;
    engine::Facade::Instance().SendNotification("OpenPackCommand", p);
    EXPECT_EQ(character().GetPlayerWeapon(weaponId)->count, 2);
    Frames(5);
    OpenPackWindow* w = Window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->param.weapons.has_value());  // the weapon branch, with nothing new
    EXPECT_TRUE(w->param.weapons->empty());
    // One press per card and one to spare. Each round waits 4.5 s because a purple card holds the
    // continue button for 4 s, so a shorter wait could press too early.
    for (size_t i = 0; i < w->param.items.size() + 1; ++i) {
        Wait(4.5f);
        Press(Continue);
    }
    // Looks for the window itself and not just for an open one, so a pop-up still on its way would
    // fail here too.
    EXPECT_EQ(ui()->GetWindow("WeaponFirstAcquisition"), nullptr);
}

TEST_F(OpenPackTest, TheRevealRunsCardByCardOnScaledTimeThenListsEveryItem) {
    // Two items of different quality take two different card slots: the gold goes through green
    // and the key through gray.
    OpenPackWindow* w = OpenWith({Item(20, 500), Item(6001, 1)});
    ASSERT_NE(w, nullptr);
    Frames(10);  // the model root and the chest arrive
    engine::SceneObject* chest = w->chestModel.Get();
    ASSERT_NE(chest, nullptr);
    // While it is on show the chest is on the layer of the 3D interface camera; the end of the
    // test checks that closing undoes this.
    EXPECT_EQ(chest->layer(), engine::Layers::NameToLayer("UICamera3D"));
    EXPECT_EQ(chest->transform().parent(), &w->chestRoot.Get()->transform());
    EXPECT_FALSE(Active(w->smokeEffect));
    Wait(0.4f);
    EXPECT_TRUE(Active(w->smokeEffect));

    Wait(0.7f);  // the first step, 1 s after the chest: gold is quality 1, green
    EXPECT_TRUE(Active(w->green.chest_effect));
    EXPECT_FALSE(Active(w->green.card));
    // At about 1.6 s the card is visible, but both buttons are still held back, so a press cannot
    // cut the card short.
    Wait(0.5f);
    EXPECT_TRUE(Active(w->green.card));
    EXPECT_EQ(w->green.label.Get()->text, "+500");
    EXPECT_FALSE(w->continueBtn->IsInteractable());
    EXPECT_FALSE(Shown(w->skipBtn));
    // The waits now add up to about 2.2 s since the chest arrived, which is why other tests wait
    // 2.2 s before their first press on a gold card.
    Wait(0.6f);
    EXPECT_TRUE(w->continueBtn->IsInteractable());
    EXPECT_TRUE(Shown(w->continueTip));
    EXPECT_TRUE(Shown(w->skipBtn));

    Press(Continue);  // the key: quality 4, the gray card at once
    // The press hides the old card and locks the button in the same call, so a quick second press
    // cannot jump over the next card.
    EXPECT_FALSE(Active(w->green.card));
    EXPECT_FALSE(w->continueBtn->IsInteractable());
    Wait(0.1f);
    EXPECT_TRUE(Active(w->gray.card));
    EXPECT_EQ(w->gray.label.Get()->text, "+1");
    Wait(1);
    Press(Continue);  // the list
    EXPECT_FALSE(Shown(w->skipBtn));
    Wait(0.1f);
    EXPECT_TRUE(
        chest->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // Rows come one after another: the first within 0.1 s, the second by 0.5 s. The close button
    // appears only after the last row, so the window cannot be closed with its button over a
    // half-built list.
    EXPECT_EQ(Rows(*w), 1);
    EXPECT_FALSE(Shown(w->closeBtn));
    Wait(0.4f);
    EXPECT_EQ(Rows(*w), 2);
    EXPECT_TRUE(Shown(w->closeBtn));
    // The list takes the continue button's listener: a press does nothing any more.
    w->continueBtn->SetInteractable(true);
    Press(Continue);
    Wait(1);
    EXPECT_EQ(Rows(*w), 2);
    // The index counts the rows made so far; a listener left on the continue button would have
    // pushed it past 2 or added rows.
    EXPECT_EQ(w->createIndex, 2);

    ASSERT_TRUE(Press(Close));
    EXPECT_FALSE(IsOpen("OpenPack"));
    EXPECT_EQ(closed, 1);
    // The chest can still be read after the close because its copy goes back to a pool. It must
    // return with its default layer, or the next user of the copy would get one set up for the
    // interface camera.
    EXPECT_EQ(chest->layer(), engine::Layers::NameToLayer("Default"));
    // The tutorial events depend on the stage, which this test leaves alone, so none of the
    // presses above may report one.
    EXPECT_TRUE(Events("af_tutorial").empty());
}

TEST_F(OpenPackTest, NothingMovesWhileTheGameIsPaused) {
    OpenPackWindow* w = OpenWith({Item(20, 500)});
    Frames(10);
    // Wait goes on counting while scaled time stands still, so three seconds pass here without the
    // smoke or the first step.
    engine::Time::SetTimeScale(0);
    Wait(3);
    EXPECT_FALSE(Active(w->smokeEffect));
    EXPECT_EQ(w->index, 0);
    engine::Time::SetTimeScale(1);
    // Slightly more than the 1 s to the first step: the timeline goes on from where it stood.
    Wait(1.1f);
    EXPECT_EQ(w->index, 1);
}

TEST_F(OpenPackTest, SkipGoesToTheListAndDropsAPendingFirstAcquisition) {
    std::vector<WeaponDataParam> weapons(1);
    weapons[0].personWeaponData = WeaponData{1003, 1, 1, 1, true};
    OpenPackWindow* w = OpenWith({Item(20, 500), Weapon(1003), Item(6001, 1)}, 7101, weapons);
    Wait(2.2f);
    Press(Continue);  // the new weapon: quality 3 waits 4 s
    // A weapon's label shows a count of 1, not the 1003 in the drop's second field. A missing
    // label turns into an empty string, which fails the comparison without a crash.
    EXPECT_EQ(w->purple.label.Get() ? w->purple.label.Get()->text : "", "\u00d71");
    // One of the card's 4 s has gone, so the first-acquisition window is still pending when Skip
    // is pressed.
    Wait(1);
    ASSERT_TRUE(Press(Skip));
    // Runs well past the moment at which the pending window would have opened.
    Wait(5);
    EXPECT_FALSE(IsOpen("WeaponFirstAcquisition"));
    // The list holds the key as well, although its card was never shown.
    EXPECT_EQ(Rows(*w), 3);
    EXPECT_TRUE(Shown(w->closeBtn));
}

TEST_F(OpenPackTest, ANewWeaponsCardOpensItsFirstAcquisitionOnceItHasShown) {
    std::vector<WeaponDataParam> weapons(1);
    weapons[0].personWeaponData = WeaponData{1003, 1, 1, 1, true};
    OpenPackWindow* w = OpenWith({Weapon(1003)}, 7101, weapons);
    Wait(1.5f);
    EXPECT_EQ(w->index, 1);
    // The step that shows the card only notes the weapon id; the pop-up opens later from this
    // field, which is then cleared.
    EXPECT_EQ(w->weaponId, 1003);
    Wait(3.5f);
    EXPECT_FALSE(IsOpen("WeaponFirstAcquisition"));  // a purple card shows for 4 s
    // This makes 6 s in all. At 5 s the pop-up was still closed, because the card's 4 s start only
    // after the opening steps.
    Wait(1);
    ASSERT_TRUE(IsOpen("WeaponFirstAcquisition"));
    // The weapon id travels as the window's userdata and has to be an int, since any_cast throws
    // for another type.
    EXPECT_EQ(std::any_cast<int>(ui()->GetWindow("WeaponFirstAcquisition")->userdata), 1003);
    EXPECT_EQ(w->weaponId, 0);
}

TEST_F(OpenPackTest, TheTutorialStageReportsEachButton) {
    // Set before the window opens, so the whole reveal takes place on the tutorial stage.
    vo().stage = OpenPackWindow::TutorialStage;
    OpenWith({Item(20, 500), Item(6001, 1)});
    Wait(2.2f);
    Press(Continue);
    Wait(1.1f);
    ASSERT_TRUE(Press(Skip));
    Wait(1);
    ASSERT_TRUE(Press(Close));
    const std::vector<std::string> events = Events("af_tutorial");
    // One event for each of the three presses, in press order. Only the prefix is compared; what
    // follows the bar is left open.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(events[0], ::testing::StartsWith("af_tutorial af_tutorial_continue:200007|"));
    EXPECT_THAT(events[1], ::testing::StartsWith("af_tutorial af_tutorial_skip:200007|"));
    EXPECT_THAT(events[2], ::testing::StartsWith("af_tutorial af_tutorial_sure:200007|"));
}

TEST_F(OpenPackTest, AChestWithoutAModelAndAnEmptyPackStillEndInTheList) {
    struct Case {
        const char* name;
        int chest;
        std::vector<DropItem> items;
        int rows;
    };
    // Chest 0 has no model to wait for, so the timeline must start without one. An empty pack has
    // no card to press through and must reach the list by itself.
    const Case cases[] = {{"no model row", 0, {Item(20, 500)}, 1}, {"empty pack", 7101, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPackWindow* w = OpenWith(c.items, c.chest);
        Wait(1.2f);
        // With one item the card needs about 2.2 s before the press counts; without items the
        // first 1.2 s are enough.
        if (!c.items.empty()) {
            Wait(1);
            Press(Continue);
        }
        Wait(0.5f);
        EXPECT_EQ(Rows(*w), c.rows);
        EXPECT_TRUE(Shown(w->closeBtn));
        ASSERT_TRUE(Press(Close));
        Frames(3);
    }
    // The counter belongs to the fixture and runs across both cases, one close each.
    EXPECT_EQ(closed, 2);
}

TEST_F(OpenPackTest, ModelsArrivingAfterTheCloseGoBackToTheirPoolsAndNothingFires) {
    // Names of the copies, from an opening that runs.
    OpenPackWindow* w = OpenWith({Item(20, 500)});
    FramesUntil([w] { return w->chestModel.Get() != nullptr; });
    // The names are copied as strings because the objects leave the scene when the window closes.
    // The cases below search for later copies under the same names.
    const std::string root = w->modelRoot.Get()->name;
    const std::string chest = w->chestModel.Get()->name;
    // Proves that the search finds this name while the model is out; without it the null checks
    // further down would also pass for a wrong name.
    ASSERT_NE(engine::SceneWorld::Get().Find(root), nullptr);
    ui()->CloseWindow(UIConfig::OpenPack);
    Frames(3);
    EXPECT_EQ(engine::SceneWorld::Get().Find(root), nullptr);
    EXPECT_EQ(engine::SceneWorld::Get().Find(chest), nullptr);

    struct Case {
        const char* name;
        std::function<bool()> closeWhen;
    };
    const Case cases[] = {
        {"before the model root arrives", [] { return true; }},
        {"while the chest is on its way", [this] { return Window()->modelRoot.Get() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is taken anew for each case, so each opening must answer its caller exactly
        // once, even when it closes before its models are there.
        const int before = closed;
        OpenWith({Item(20, 500)});
        FramesUntil(c.closeWhen);
        ui()->CloseWindow(UIConfig::OpenPack);
        // Long enough for the late models to arrive and for the first timeline steps to come due,
        // had they not been cancelled.
        Wait(3);
        EXPECT_EQ(closed, before + 1);
        EXPECT_EQ(engine::SceneWorld::Get().Find(root), nullptr);
        EXPECT_EQ(engine::SceneWorld::Get().Find(chest), nullptr);
    }
}

TEST_F(OpenPackTest, ASecondChestWaitsForTheFirstsWindowAndBothAnswerTheirCallers) {
    OpenPackCommandParam second = FixedChest(7102);
    int secondClosed = 0;
    second.onOpenPackPanelCloseCallback = [&secondClosed] { ++secondClosed; };
    engine::Facade::Instance().SendNotification("OpenPackCommand", FixedChest());
    engine::Facade::Instance().SendNotification("OpenPackCommand", second);  // still loading
    ASSERT_TRUE(FramesUntil([this] { return Window() && Window()->IsOpen; }));
    // The second request must neither replace the parameters of the window that is loading nor
    // open beside it.
    EXPECT_EQ(Window()->param.chest.id, 7101);
    ui()->CloseWindow(UIConfig::OpenPack);
    // The callback runs inside CloseWindow, with no frame in between.
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(FramesUntil([this] { return Window() && Window()->IsOpen; }))
        << "the second chest's reveal follows";
    EXPECT_EQ(Window()->param.chest.id, 7102);
    // Closing the first window must not answer the second caller; each callback belongs to its own
    // chest.
    EXPECT_EQ(secondClosed, 0);
    ui()->CloseWindow(UIConfig::OpenPack);
    EXPECT_EQ(secondClosed, 1);
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(OpenPackTest, AWindowThatCannotLoadStillAnswersItsCaller) {
    // The loader reports failure with a null object at the end of the frame and not inside the
    // call, so the second request below is made while the first is still pending.
    UIManager::SetTemplateLoader([](const std::string& path, engine::Transform*,
                                    std::function<void(engine::SceneObject*)> done) {
        EXPECT_EQ(path, UIConfig::OpenPack.templatePath);
        engine::Runtime::Get().CallAtEndOfFrame([done] { done(nullptr); });
    });
    engine::Facade::Instance().SendNotification("OpenPackCommand", FixedChest());
    engine::Facade::Instance().SendNotification("OpenPackCommand", FixedChest(7102));
    Frames(3);
    // Two answers mean that a failed load also releases the request waiting behind it, and that
    // this one fails and answers in turn.
    EXPECT_EQ(closed, 2) << "the player is not left waiting behind the result";
    EXPECT_EQ(Window(), nullptr);
}
