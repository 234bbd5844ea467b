/*
 * Checks the hostage bars and occupy panels as windows, with no model behind them. The open
 * helpers pass a WorldParam whose notification brings the new window to its mediator, then step
 * one frame. The tests change records or send notifications and compare the window's widgets with
 * the mediator's map. Opening twice under one key has to leave a single open window. The last test
 * also splits captions into letters, which needs no window.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/WorldParam.h"
#include "game/battle/objectives/OccupyPointWindowParam.h"
#include "game/battle/state/OccupyDataVO.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle_ui/HostageHpProgressMediator.h"
#include "game/battle_ui/HostageHpProgressWindow.h"
#include "game/battle_ui/OccupyPointMediator.h"
#include "game/battle_ui/OccupyPointWindow.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/HUDFixture.h"

using game::HostageHpProgressMediator;
using game::HostageHpProgressWindow;
using game::OccupyPointMediator;
using game::OccupyPointWindow;

namespace hudtest {

namespace {

// The floating bars over their authored templates, opened as the level director opens them.
class WorldBarsTest : public HUDFixture {
protected:
    void SetUp() override {
        HUDFixture::SetUp();
        engine::Facade::Instance().RegisterProxy(std::make_unique<game::OccupyProxy>());
        occupy =
            engine::Facade::Instance().RetrieveProxy<game::OccupyProxy>(game::OccupyProxy::NAME);
    }
    // The bar is given the record's pointer, not a copy, so later changes to the record reach it.
    // The record therefore has to outlive the bar.
    HostageHpProgressWindow* OpenBar(game::BattlePropertyVO* vo) {
        game::WorldParam param;
        param.position = {0, 1.5f, 0};
        param.notification = HostageHpProgressMediator::CREATEWINDOW;
        param.userdata = vo;
        auto* w = dynamic_cast<HostageHpProgressWindow*>(
            ui()->OpenWindow(game::UIConfig::UIWorld::HostageHpBar, param));
        Frame();
        return w;
    }
    // The uid is the key that ties the panel to its record and to the score notifications. The
    // record may be missing when the panel opens.
    OccupyPointWindow* OpenPanel(const std::string& uid, int languageId = 10101) {
        game::WorldParam param;
        param.notification = OccupyPointMediator::CREATE_OCCUPYPROGRESS;
        param.userdata = game::OccupyPointWindowParam{uid, languageId};
        auto* w = dynamic_cast<OccupyPointWindow*>(
            ui()->OpenWindow(game::UIConfig::UIWorld::OccupyPointProgress, param));
        Frame();
        return w;
    }
    template <typename M>
    M* Mediator(const char* name) {
        return dynamic_cast<M*>(engine::Facade::Instance().RetrieveMediator(name));
    }
    // The local record ends with this call, so the returned pointer is the one the proxy holds.
    // Setting its status is how a test moves the player in or out.
    game::OccupyDataVO* Point(const std::string& uid, int status) {
        game::OccupyDataVO vo;
        vo.uid = uid;
        vo.status = status;
        occupy->RegisterOccData(uid, vo);
        return occupy->GetOccData(uid);
    }
    // A null window counts as closed, so a failed cast in the open helpers shows up as a failed
    // check.
    static bool Open(const game::UIWindow* w) { return w && w->IsOpen; }

    game::OccupyProxy* occupy = nullptr;
};

}  // namespace

TEST_F(WorldBarsTest, OneBarPerHostageAndItClosesOnceItsHostageDies) {
    // The first number is the maximum health and the second the current one: 3 of 4 gives the fill
    // of 0.75 checked below.
    game::BattlePropertyVO* vo = Record("h1", 4, 3, game::NpcType::Hostage, 10202);
    vo->createIndex = 2;
    HostageHpProgressWindow* older = OpenBar(vo);
    HostageHpProgressWindow* bar = OpenBar(vo);
    ASSERT_TRUE(Open(bar));
    auto* mediator = Mediator<HostageHpProgressMediator>(HostageHpProgressMediator::NAME);
    ASSERT_NE(mediator, nullptr);
    EXPECT_FALSE(Open(older)) << "the newer bar replaces the older";
    ASSERT_EQ(mediator->m_Windows.size(), 1u);
    EXPECT_EQ(mediator->m_Windows["h1"].Get(), bar);
    EXPECT_TRUE(Shown(bar->alternatorIcon));
    Frame();
    EXPECT_FLOAT_EQ(bar->fillImg->fillAmount(), 0.75f);

    // Another window kind under the same name changes nothing.
    game::UIWindow* other = hud;
    // The body is a plain UIWindow pointer to a window that is not a hostage bar, and the mediator
    // must leave its map as it was.
    engine::Facade::Instance().SendNotification(HostageHpProgressMediator::CREATEWINDOW, other);
    EXPECT_EQ(mediator->m_Windows.size(), 1u);

    // Cleared so that the count below covers just what follows the death.
    notes.clear();
    vo->hp = 0;
    // Three frames pass and still one closing notification is expected, so a bar that repeated it
    // each frame would fail.
    Frames(3);
    EXPECT_EQ(Notes(HostageHpProgressMediator::DESTROYWINODW).size(), 1u);
    EXPECT_FALSE(Open(bar));
    EXPECT_TRUE(mediator->m_Windows.empty());
}

TEST_F(WorldBarsTest, APersonShowsItsBarOnlyAfterTheFirstContact) {
    HostageHpProgressWindow* person = OpenBar(Record("p", 2, 2, game::NpcType::Hostage, 10201));
    // This record has neither a table row for its id nor a maximum health, so it covers both
    // fallbacks: the template's own look, and an empty bar in place of a division by zero.
    HostageHpProgressWindow* broken = OpenBar(Record("z", 0, 2, game::NpcType::Hostage, 99999));
    Frame();
    EXPECT_TRUE(Shown(person->personIcon));
    EXPECT_FALSE(Shown(person->fillImg->sceneObject()));
    EXPECT_FALSE(Shown(broken->personIcon)) << "no row: the template's look";
    EXPECT_EQ(broken->fillImg->fillAmount(), 0.0f) << "no maximum health: an empty bar";
    // Wrapped in a std::string because std::any would keep a bare literal as a const char*, which
    // does not match a cast to std::string.
    Send(HostageHpProgressMediator::ONINTERACTION, std::string("p"));
    EXPECT_FALSE(Shown(person->personIcon));
    EXPECT_TRUE(Shown(person->fillImg->sceneObject()));
    Send(HostageHpProgressMediator::DESTROYALLWINDOW);
    EXPECT_FALSE(Open(person));
    EXPECT_FALSE(Open(broken));
}

TEST_F(WorldBarsTest, AnOccupyPanelShowsOnlyWhileThePlayerIsInsideAndReadsItsScore) {
    OccupyPointWindow* older = OpenPanel("o1");
    OccupyPointWindow* panel = OpenPanel("o1");
    ASSERT_TRUE(Open(panel));
    EXPECT_FALSE(Open(older));
    auto* mediator = Mediator<OccupyPointMediator>(OccupyPointMediator::NAME);
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->m_Progress.size(), 1u);
    EXPECT_EQ(panel->progressLabel->text, "0.00%");
    Frames(2);
    EXPECT_FALSE(Shown(panel->sceneObject())) << "no record yet: hidden";

    // The record arrives after the panel has opened, and the next frame must find it.
    game::OccupyDataVO* point = Point("o1", 1);
    Frame();
    EXPECT_TRUE(Shown(panel->sceneObject())) << "looked up again each frame";
    // One effect for each of the four letters of "Gold", the default caption.
    EXPECT_EQ(panel->uiEffect.size(), 4u) << "the first frame inside jumps at once";

    struct Case {
        float value, max;
        const char* type;
        const char* shown;
        float fill;
    };
    // The order matters. 3 of 8 shows 37.50%, then a maximum of 0 must show zero without dividing.
    // The last case is addressed to another point, so the panel must keep that zero; had it taken
    // the score, it would read 100.00%.
    for (const Case c : {Case{3, 8, "o1", "37.50%", 0.375f}, Case{5, 0, "o1", "0.00%", 0},
                         Case{8, 8, "elsewhere", "0.00%", 0}}) {
        SCOPED_TRACE(c.shown);
        Send(OccupyPointMediator::CHANGE_OCCUPYPROGRESS, game::FillAmountData{c.value, c.max},
             c.type);
        EXPECT_EQ(panel->progressLabel->text, c.shown);
        EXPECT_FLOAT_EQ(panel->fillBar->fillAmount(), c.fill);
    }

    // Status 1 showed the panel, and any other value tried here, namely 2, hides it without
    // closing it. Closing takes the notification sent below.
    point->status = 2;
    Frame();
    EXPECT_FALSE(Shown(panel->sceneObject()));
    Send(OccupyPointMediator::DESTROY_OCCUPYPROGRESS, std::string("o1"));
    EXPECT_FALSE(Open(panel));
    EXPECT_TRUE(mediator->m_Progress.empty());
}

TEST_F(WorldBarsTest, CaptionLettersSitSideBySideAndJumpEveryTwoSeconds) {
    OccupyPointWindow* panel = OpenPanel("o2", 10101);  // "Gold"
    ASSERT_TRUE(Open(panel));
    ASSERT_EQ(panel->textGroup->childCount(), 4);
    // The width comes from the template's first letter, so the expected places follow it if the
    // template changes.
    const float w = panel->textGroup->GetChild(0)
                        ->sceneObject()
                        ->GetComponent<engine::RectTransform>()
                        ->sizeDelta()
                        .x;
    for (int k = 0; k < 4; ++k) {
        auto* rect =
            panel->textGroup->GetChild(k)->sceneObject()->GetComponent<engine::RectTransform>();
        // The letters start at 40 and each stands one width further: with a width of 30 they would
        // be at 40, 70, 100 and 130. The group's own width, checked after the loop, leaves out the
        // 40.
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 40 + k * w);
        EXPECT_EQ(rect->sceneObject()->GetComponent<engine::Text>()->text,
                  std::string(1, "Gold"[k]));
    }
    EXPECT_FLOAT_EQ(panel->textGupRect->sizeDelta().x, 4 * w);

    Point("o2", 1);
    Frame();
    // Kept to be compared later: a new jump puts another effect object in the same slot.
    const auto firstJump = panel->uiEffect.front().Get();
    ASSERT_NE(firstJump, nullptr);
    Frames(60);  // one second
    EXPECT_LT(panel->timer, 2.0f);
    // Together with the 60 frames above this makes 130, about 2.17 s, just past the two-second
    // interval.
    Frames(70);
    EXPECT_NE(panel->uiEffect.front().Get(), firstJump) << "jumped again after two seconds";

    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> letters;
    };
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string fffd = "\xEF\xBF\xBD";
    // Letters are counted in UTF-16 units. The four-byte character is U+1F600, a surrogate pair in
    // UTF-16, and each half becomes one replacement character. Bytes that do not form a whole
    // character are replaced one by one, so the first two bytes of a three-byte sequence give two.
    const Case cases[] = {
        {"plain", "ab", {"a", "b"}},
        {"two Chinese characters", "占领", {"占", "领"}},
        {"beyond the basic plane: two units", "a\xF0\x9F\x98\x80", {"a", fffd, fffd}},
        {"a stray byte", "x\x80", {"x", fffd}},
        {"cut short", "\xE5\x8D", {fffd, fffd}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OccupyPointWindow::Letters(c.text), c.letters);
    }
}

}  // namespace hudtest
