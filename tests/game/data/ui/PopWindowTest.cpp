#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ui/PopWindow.h"
#include "tests/game/data/WindowFixture.h"

using namespace game;

namespace {

class PopWindowTest : public windowtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        engine::ClassRegistry::Register<UIWindow, PopWindow>("Game.PopWindow");
    }
    static UIWindowParams Entry(const std::string& name) {
        UIWindowParams p;
        p.name = name;
        p.layer = UILayer::Top;
        p.windowMode = WindowMode::SingleInStack;
        p.windowClass = "Game.PopWindow";
        p.templatePath = "Assets/Main/UI/PopWindow/PopWindowFrame.prefab";
        return p;
    }
    PopWindow* Open(const std::string& name, std::any userdata) {
        auto* w = dynamic_cast<PopWindow*>(ui()->OpenWindow(Entry(name), std::move(userdata)));
        Frame();
        return w;
    }
    static bool Shown(engine::Component* c) { return c && c->sceneObject()->activeSelf(); }
    PopWindowParam Param() {
        PopWindowParam p;
        p.title = "Buy?";
        p.content = "100 gold";
        p.showCloseBtn = true;
        p.greenBtn.show = true;
        p.greenBtn.label = "Yes";
        p.greenBtn.userdata = 7;
        p.greenBtn.callback = [this](const std::any& u) { green.push_back(std::any_cast<int>(u)); };
        p.redBtn.show = true;
        p.redBtn.label = "No";
        p.redBtn.callback = [this](const std::any&) { ++red; };
        return p;
    }
    std::vector<int> green;
    int red = 0;
};

}  // namespace

TEST_F(PopWindowTest, BuildsTheFrameFromItsParam) {
    PopWindowParam p = Param();
    p.redBtn.show = false;
    p.greenBtn.showIcon = true;  // no sprite named: the template's picture stays
    PopWindow* w = Open("A", p);
    ASSERT_TRUE(w && w->IsOpen);
    EXPECT_EQ(w->title->text, "Buy?");
    EXPECT_EQ(w->content->text, "100 gold");
    EXPECT_TRUE(Shown(w->content));
    EXPECT_TRUE(Shown(w->closeBtn));
    EXPECT_TRUE(Shown(w->greenBtn));
    EXPECT_FALSE(Shown(w->redBtn));
    auto* label =
        w->greenBtn->transform()->Find("Text")->sceneObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "Yes");
    EXPECT_TRUE(w->greenBtn->transform()->Find("Image")->sceneObject()->activeSelf());

    // The green button calls back with its userdata and leaves the window open.
    w->greenBtn->onClick.Invoke();
    EXPECT_EQ(green, std::vector<int>{7});
    EXPECT_TRUE(w->IsOpen);
}

TEST_F(PopWindowTest, BackgroundClickTable) {
    struct Case {
        const char* name;
        bool disable, withGreen, withRed;
        int greens, reds;
        bool closes;
    };
    const Case cases[] = {{"closes by default", false, false, false, 0, 0, true},
                          {"green wins over red", false, true, true, 1, 0, false},
                          {"red", false, false, true, 0, 1, false},
                          {"disabled does nothing", true, true, false, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        green.clear();
        red = 0;
        PopWindowParam p = Param();
        p.disableBackgroundClose = c.disable;
        p.backgroundCloseWithGreen = c.withGreen;
        p.backgroundCloseWithRed = c.withRed;
        PopWindow* w = Open(c.name, p);
        ASSERT_TRUE(w && w->IsOpen);
        w->bgBtn->onClick.Invoke();
        EXPECT_EQ(static_cast<int>(green.size()), c.greens);
        EXPECT_EQ(red, c.reds);
        EXPECT_EQ(ui()->GetWindow(c.name) == nullptr, c.closes);
        ui()->CloseAllWindows();
    }
}

// Our fix: closing a pop-up closes that pop-up, even when another one has the focus.
TEST_F(PopWindowTest, CloseButtonClosesItsOwnPopUpNotTheFocusedOne) {
    PopWindow* a = Open("A", Param());
    PopWindow* b = Open("B", Param());
    ASSERT_EQ(ui()->CurrentFocusWindow(), b);
    a->closeBtn->onClick.Invoke();
    EXPECT_EQ(ui()->GetWindow("A"), nullptr);
    EXPECT_NE(ui()->GetWindow("B"), nullptr);
    EXPECT_EQ(ui()->CurrentFocusWindow(), b);
}

TEST_F(PopWindowTest, ButtonsWithoutCallbacksAndOtherUserdataAreHarmless) {
    // Another userdata: the template's frame as it is.
    PopWindow* plain = Open("Plain", std::string("not a param"));
    ASSERT_TRUE(plain && plain->IsOpen);
    EXPECT_EQ(plain->title->text, "Title");
    EXPECT_TRUE(Shown(plain->redBtn));
    EXPECT_EQ(plain->closeBtn->onClick.ListenerCount(), 0);
    ui()->CloseWindow(plain);

    PopWindowParam p = Param();
    p.greenBtn.callback = nullptr;
    PopWindow* w = Open("A", p);
    w->greenBtn->onClick.Invoke();
    EXPECT_TRUE(w->IsOpen);
}

TEST_F(PopWindowTest, AReopenedPopUpKeepsNoOldHandlers) {
    PopWindow* w = Open("A", Param());
    ui()->CloseWindow(w);
    PopWindow* again = Open("A", Param());
    ASSERT_TRUE(again && again->IsOpen);
    EXPECT_EQ(again->greenBtn->onClick.ListenerCount(), 1);
    again->greenBtn->onClick.Invoke();
    EXPECT_EQ(green.size(), 1u);
}
