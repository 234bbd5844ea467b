/*
 * Drives the window manager through opening, loading, focus, closing and pooling, with a template
 * loader of the fixture's own. The loader answers at the end of a frame, so a window is first seen
 * loading and, after one Frame, open. The test windows and mediators append marks to one shared
 * string, and comparing that string pins down the order of the callbacks: C and D for create and
 * delete, F+ and F- for focus, S for the safe area, R and X for a mediator registering and
 * leaving.
 */
#include "engine/assets/Template.h"
#include "engine/camera/Screen.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UIComponentTypes.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "framework/app/ui/AppUIRegistration.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/ReferencePool.h"
#include "framework/kit/SceneObjectPool.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace game;
using engine::Facade;

namespace {
std::string g_log;  // pooled windows outlive single tests' locals
}  // namespace

// In the game's namespace, so their full class names are "Game.X" as the pool keys them.
namespace game {

struct TestWindow : UIWindow {
    void OnCreate(engine::SceneObject* o, std::any data) override {
        // data is moved into the base method, so the lines after it must read the userdata member
        // instead.
        UIWindow::OnCreate(o, std::move(data));
        g_log += "C(" + config.name + ")";
        // A payload that is not an int adds nothing: C(Shop)7 means the int 7 arrived, and C(Shop)
        // alone means that no int did.
        if (const int* n = std::any_cast<int>(&userdata)) g_log += std::to_string(*n);
    }
    void OnDelete() override {
        // The mark is written before the base method takes the window down, while the name can
        // still be read from config.
        g_log += "D(" + config.name + ")";
        UIWindow::OnDelete();
    }
    void OnFocus(bool tf) override { g_log += (tf ? "F+(" : "F-(") + config.name + ")"; }
    void ApplySafeArea(const engine::Rect& area) override {
        // The mark is the height that the safe area lacks against the screen, so S0 stands for an
        // area of full height.
        g_log += "S" + std::to_string(static_cast<int>(engine::Screen::height() - area.height));
    }
};

// Adds nothing to its base, so whatever the widget test sees on a Cell is the work of UIComponent
// and its holder.
struct Cell : UIComponent {};

struct LogMediator : engine::Mediator {
    LogMediator(const std::string& name, const std::any& view) : Mediator(name, view) {}
    void OnRegister() override { g_log += "R(" + MediatorName() + ")"; }
    void OnRemove() override { g_log += "X(" + MediatorName() + ")"; }
};
// The name handed to the base is the same string the class is registered under in SetUp. Tests use
// it both in mediatorName and to look the mediator up, so the two must stay equal.
struct MediatorA : LogMediator {
    explicit MediatorA(const std::any& v) : LogMediator("Game.MediatorA", v) {}
};
struct MediatorB : LogMediator {
    explicit MediatorB(const std::any& v) : LogMediator("Game.MediatorB", v) {}
};
struct WorldMediator : LogMediator {
    explicit WorldMediator(const std::any& v) : LogMediator("Game.WorldMediator", v) {}
    // Windows in the order in which their notifications arrived.
    std::vector<UIWindow*> seen;
    std::vector<std::string> ListNotificationInterests() const override { return {"HP_BAR_OPEN"}; }
    void HandleNotification(const engine::Notification& n) override {
        // A body that is not a UIWindow pointer is skipped.
        if (auto* w = n.BodyAs<UIWindow*>()) seen.push_back(*w);
    }
};

}  // namespace game

namespace {

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resets come before everything else, because the proxy and the event system made
        // below live in the facade and the runtime and would be lost to a later reset.
        engine::Runtime::Get().Reset();
        Facade::Instance().Reset();
        engine::Log::ClearCaptured();
        g_log.clear();
        engine::UIComponentTypes::RegisterAll();
        AppUIRegistration::RegisterAll();
        engine::ClassRegistry::Register<UIWindow, TestWindow>("Game.TestWindow");
        engine::ClassRegistry::Register<engine::Mediator, MediatorA>("Game.MediatorA");
        engine::ClassRegistry::Register<engine::Mediator, MediatorB>("Game.MediatorB");
        engine::ClassRegistry::Register<engine::Mediator, WorldMediator>("Game.WorldMediator");
        Facade::Instance().RegisterProxy(std::make_unique<MediatorCacheProxy>());
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        AddTemplate("Assets/Test/Window.prefab", "Window", "ScreenSpaceOverlay");
        AddTemplate("Assets/Test/Camera.prefab", "CameraWindow", "ScreenSpaceCamera");
        AddTemplate("Assets/Test/World.prefab", "World", "WorldSpace");
        // Stands in for the bundle loader. It must be set before a test opens its first window,
        // and it answers later rather than at once, which leaves room to look at a window, or
        // close it, while it loads.
        UIManager::SetTemplateLoader([this](const std::string& path, engine::Transform* parent,
                                            std::function<void(engine::SceneObject*)> done) {
            ++loads;
            // An unknown path is kept as null and answered with null, which is how a failed load
            // is played.
            engine::Template* tpl = templates.count(path) ? templates[path].get() : nullptr;
            // The parent may be destroyed before the frame ends, so it is held by a handle, and
            // the copy is then spawned without a parent.
            engine::Handle<engine::SceneObject> p(parent->sceneObject());
            // The captures are by value because the locals are gone when the callback runs. The
            // raw template pointer stays valid as long as the fixture owns the template.
            engine::Runtime::Get().CallAtEndOfFrame([tpl, p, done] {
                if (!tpl) return done(nullptr);
                // This runs for each load that succeeds, also when an earlier window has already
                // brought in the same template.
                SceneObjectPool::CreatePool(tpl);
                done(SceneObjectPool::Spawn(tpl, p ? &p->transform() : nullptr));
            });
        });
        ui = UIManager::Instance();
    }
    void TearDown() override {
        // The loader holds a pointer to this fixture, so it is taken out before the fixture dies.
        // The runtime is then reset while the templates that waiting callbacks point to still
        // exist.
        UIManager::UseDefaultTemplateSource();
        Facade::Instance().Reset();
        engine::Runtime::Get().Reset();
    }

    // Builds a template from one pattern: a root with a canvas, a panel stretched over it and a
    // 200 by 80 button in the panel. The name and the render mode are blank in the text and filled
    // in afterwards.
    void AddTemplate(const std::string& path, const std::string& name, const std::string& mode) {
        auto tree = engine::Json::parse(R"({"name": "", "components": [
            {"type": "RectTransform"}, {"type": "Canvas", "fields": {"renderMode": ""}},
            {"type": "GraphicRaycaster"}],
            "children": [{"name": "Panel", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                 "sizeDelta": [0, 0]}}],
              "children": [{"name": "Btn", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
                {"type": "Image"}, {"type": "Button"}]}]}]})");
        // This names the scene object, not the window. The window called Loading is therefore
        // pressed under the path CameraWindow/Panel/Btn.
        tree["name"] = name;
        // Index 1 is the Canvas, so the order of the component list above must not change without
        // this line.
        tree["components"][1]["fields"]["renderMode"] = mode;
        auto tpl = engine::Template::FromJson(name, tree);
        tpl->path = path;
        templates[path] = std::move(tpl);
    }

    // Makes the parameters for a window of the logging class. Entries that keep the default path
    // share one template and so draw their copies from the same pool.
    static UIWindowParams Entry(const std::string& name, WindowMode mode,
                                UILayer layer = UILayer::Default,
                                const std::string& path = "Assets/Test/Window.prefab") {
        UIWindowParams p;
        p.name = name;
        p.windowMode = mode;
        p.layer = layer;
        p.windowClass = "Game.TestWindow";
        p.templatePath = path;
        return p;
    }
    // One step is enough for a requested template to arrive, since the loader answers at the end
    // of the frame.
    static void Frame() { engine::Runtime::Get().Step(1.0f / 60); }

    // Owns the templates by path; the loader and the pool calls work with plain pointers into it.
    std::map<std::string, std::unique_ptr<engine::Template>> templates;
    UIManager* ui = nullptr;
    // Counts requests to the loader, including those for a path that has no template.
    int loads = 0;
};

}  // namespace

TEST_F(UIManagerTest, SingleWindowOpensOnceAndTakesTheLatestEntry) {
    engine::Trace::Enable("window");
    std::vector<std::string> trace;
    engine::Trace::SetSink(
        [&](const std::string& c, const std::string& d) { trace.push_back(c + " " + d); });
    UIWindowParams p = Entry("Shop", WindowMode::Single);
    UIWindow* a = ui->OpenWindow(p, 7);
    p.orderInLayer = 9;
    // The first load is still pending here. The call gives the same window and replaces its
    // config, so the order becomes 9, but it asks for no second load.
    UIWindow* b = ui->OpenWindow(p, 8);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->config.orderInLayer, 9);
    EXPECT_TRUE(a->IsLoading);
    EXPECT_EQ(ui->GetWindow("Shop"), a);  // listed while loading
    Frame();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(a->IsOpen);
    // Focus comes before OnCreate, and the safe area comes last.
    EXPECT_EQ(g_log, "F+(Shop)C(Shop)7S0");  // the first userdata only
    EXPECT_EQ(ui->OpenWindow(p, 9), a);      // open already: same window
    ui->CloseWindow(a);
    EXPECT_EQ(ui->GetWindow("Shop"), nullptr);
    // Three calls to OpenWindow leave a single open line, so calls that only find the existing
    // window are not traced.
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0], "window open Shop");
    EXPECT_EQ(trace[1], "window close Shop");
    // The sink refers to the local trace list, so it is removed before that list goes out of
    // scope.
    engine::Trace::SetSink({});
}

TEST_F(UIManagerTest, MultipleWindowsAreEachNewAndNeverKeptByName) {
    UIWindow* a = ui->OpenWindow(Entry("Tip", WindowMode::Multiple, UILayer::Top));
    UIWindow* b = ui->OpenWindow(Entry("Tip", WindowMode::Multiple, UILayer::Top));
    EXPECT_NE(a, b);
    EXPECT_EQ(ui->WindowsOf(UILayer::Top).size(), 2u);
    // With two windows of one name, the lookup by name gives the one opened first.
    EXPECT_EQ(ui->GetWindow("Tip"), a);
    Frame();
    EXPECT_EQ(ui->StackSize(), 0);
    // There is no F- mark: windows of this mode do not take the focus from each other, just as
    // they stay out of the stack.
    EXPECT_EQ(g_log, "F+(Tip)C(Tip)S0F+(Tip)C(Tip)S0");
}

TEST_F(UIManagerTest, FocusStackFollowsOpeningAndClosing) {
    UIWindow* a = ui->OpenWindow(Entry("A", WindowMode::SingleInStack));
    UIWindow* b = ui->OpenWindow(Entry("B", WindowMode::SingleInStack));
    Frame();
    // The focus moves when a template arrives, not when OpenWindow is called. A is complete before
    // B arrives, and A then loses the focus before B gains it.
    EXPECT_EQ(g_log, "F+(A)C(A)S0F-(A)F+(B)C(B)S0");
    EXPECT_EQ(ui->CurrentFocusWindow(), b);
    EXPECT_TRUE(b->IsFocus());
    EXPECT_EQ(ui->StackSize(), 2);

    // A Single window opened later is not what the back action closes.
    UIWindow* single = ui->OpenWindow(Entry("Banner", WindowMode::Single));
    Frame();
    g_log.clear();
    EXPECT_TRUE(ui->CloseWindowFromStack());
    // The top window first loses the focus, then is deleted, and only then does the window below
    // it gain the focus.
    EXPECT_EQ(g_log, "F-(B)D(B)F+(A)");
    EXPECT_EQ(ui->StackSize(), 1);
    EXPECT_TRUE(single->IsOpen);

    // Closing a window below the top leaves the focus where it is, and it leaves the stack when
    // it reaches the top.
    UIWindow* c = ui->OpenWindow(Entry("C", WindowMode::SingleInStack));
    Frame();
    g_log.clear();
    ui->CloseWindow(a);
    EXPECT_EQ(ui->CurrentFocusWindow(), c);
    // C already had the focus and is told so again, so OnFocus(true) can come twice with no
    // OnFocus(false) between. Code in OnFocus must bear that.
    EXPECT_EQ(g_log, "F-(A)D(A)F+(C)");
    // The closed A is still counted while C lies above it. Closing C then removes both entries,
    // which takes the size from 2 to 0 and not to 1.
    EXPECT_EQ(ui->StackSize(), 2);
    ui->CloseWindow(c);
    EXPECT_EQ(ui->StackSize(), 0);
    EXPECT_EQ(ui->CurrentFocusWindow(), nullptr);
    // On an empty stack the back action reports false, which tells the caller that nothing was
    // closed.
    EXPECT_FALSE(ui->CloseWindowFromStack());
}

TEST_F(UIManagerTest, ClosingByLayerAndClosingAll) {
    ui->OpenWindow(Entry("Hud", WindowMode::Single, UILayer::Default));
    ui->OpenWindow(Entry("Pause", WindowMode::SingleInStack, UILayer::Info));
    UIWindow* loading = ui->OpenWindow(Entry("LoadingView", WindowMode::Single, UILayer::Top));
    Frame();
    // Closes Hud and Pause, which lie on other layers, and keeps LoadingView. The stack entry of
    // Pause goes with its window.
    ui->CloseWindowExceptLayer(UILayer::Top);
    EXPECT_EQ(ui->GetWindow("Hud"), nullptr);
    EXPECT_EQ(ui->GetWindow("Pause"), nullptr);
    EXPECT_EQ(ui->GetWindow("LoadingView"), loading);
    EXPECT_TRUE(loading->IsOpen);
    EXPECT_EQ(ui->StackSize(), 0);
    ui->CloseWindowByLayer(UILayer::Background);  // never used: nothing

    // LoadingView is still open, so CloseAllWindows meets both a window from the stack and one
    // outside it.
    ui->OpenWindow(Entry("Pause", WindowMode::SingleInStack, UILayer::Info));
    Frame();
    ui->CloseAllWindows();
    EXPECT_EQ(ui->StackSize(), 0);
    EXPECT_EQ(ui->CurrentFocusWindow(), nullptr);
    EXPECT_EQ(ui->GetWindow("LoadingView"), nullptr);
    EXPECT_EQ(ui->GetWindow("Pause"), nullptr);
}

TEST_F(UIManagerTest, UnknownClassOpensNothing) {
    UIWindowParams p = Entry("Ghost", WindowMode::Single);
    p.windowClass = "Game.NoSuchWindow";
    EXPECT_EQ(ui->OpenWindow(p), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "Cannot find class type: Game.NoSuchWindow"));
    EXPECT_EQ(ui->GetWindow("Ghost"), nullptr);
    // The class is looked up before the template is asked for, so an unknown class costs no load
    // and leaves no entry in the lists.
    EXPECT_EQ(loads, 0);
    // This overload takes text, and text that does not parse gives null like an unknown class.
    EXPECT_EQ(ui->OpenWindow(std::string("{broken"), {}), nullptr);
}

TEST_F(UIManagerTest, CanvasRulesPerLayer) {
    UIWindow* top = ui->OpenWindow(
        Entry("Loading", WindowMode::Single, UILayer::Top, "Assets/Test/Camera.prefab"));
    UIWindowParams info = Entry("Pop", WindowMode::Single, UILayer::Info);
    info.orderInLayer = 4;
    UIWindow* pop = ui->OpenWindow(info);
    UIWindow* world = ui->OpenWindow(
        Entry("Bar", WindowMode::Single, UILayer::SceneLayer, "Assets/Test/World.prefab"));
    Frame();
    ASSERT_NE(top->Canvas(), nullptr);
    // The layer overrides the template. Camera.prefab asks for ScreenSpaceCamera but becomes an
    // overlay on Top, Window.prefab asks for an overlay but goes through the UI camera on Info,
    // and World.prefab keeps WorldSpace on SceneLayer.
    EXPECT_EQ(top->Canvas()->renderMode, engine::RenderMode::ScreenSpaceOverlay);
    ASSERT_NE(pop->Canvas(), nullptr);
    EXPECT_EQ(pop->Canvas()->renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(pop->Canvas()->worldCamera(), ui->UICamera());
    EXPECT_EQ(pop->Canvas()->sortingLayerName, "Info");
    EXPECT_EQ(pop->Canvas()->sortingOrder, 4);
    EXPECT_EQ(world->Canvas()->sortingLayerName, "SceneLayer");
    EXPECT_EQ(world->Canvas()->renderMode, engine::RenderMode::WorldSpace);

    ASSERT_NE(ui->UICamera(), nullptr);
    EXPECT_EQ(ui->UICamera()->sceneObject()->name, "UI Camera");
    // Clearing depth alone leaves the colours drawn by earlier cameras in place beneath the UI.
    EXPECT_EQ(ui->UICamera()->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(ui->UICamera()->depth, 1);

    // Reopened from the pools, the top window's canvas is still an overlay.
    engine::Canvas* canvas = top->Canvas();
    ui->CloseWindow(top);
    // The canvas pointer can still be read because the copy went back to its pool. Closing resets
    // the layer name, so the next user of the copy does not start on the old layer.
    EXPECT_EQ(canvas->sortingLayerName, "Default");
    UIWindow* again = ui->OpenWindow(
        Entry("Loading", WindowMode::Single, UILayer::Top, "Assets/Test/Camera.prefab"));
    Frame();
    EXPECT_EQ(again->Canvas()->renderMode, engine::RenderMode::ScreenSpaceOverlay);

    // The window's button takes a press by path through the event system.
    int clicks = 0;
    again->sceneObject()
        ->transform()
        .Find("Panel/Btn")
        ->sceneObject()
        ->GetComponent<engine::Button>()
        ->onClick.AddListener([&] { ++clicks; });
    engine::PressResult r = engine::PointerDriver::Press("CameraWindow/Panel/Btn");
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.hitName, "Btn");
    EXPECT_TRUE(r.delivered) << r.screenPosition.x << "," << r.screenPosition.y;
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIManagerTest, ClosedBeforeArrivalIsFreedAndFailedTemplateNeverOpens) {
    UIWindowParams p = Entry("Late", WindowMode::SingleInStack);
    p.mediatorName = {"Game.MediatorA"};
    // Later counts are compared with this one, so the test does not rest on an absolute number of
    // components.
    const size_t live = UIComponent::LiveCount();
    UIWindow* w = ui->OpenWindow(p);
    // The window leaves the lists at once, but the load under way still finishes. Its answer finds
    // a closed window, and the copy it brings goes to the pool.
    ui->CloseWindow(w);
    EXPECT_EQ(ui->GetWindow("Late"), nullptr);
    Frame();               // the template arrives
    EXPECT_EQ(g_log, "");  // no OnCreate, no mediator
    EXPECT_FALSE(Facade::Instance().HasMediator("Game.MediatorA"));
    EXPECT_EQ(UIComponent::LiveCount(), live);  // freed, not leaked
    engine::Template* tpl = templates["Assets/Test/Window.prefab"].get();
    EXPECT_EQ(SceneObjectPool::CountSpawned(tpl), 0);
    // The copy was spawned on arrival and handed back: none in use, one at rest.
    EXPECT_EQ(SceneObjectPool::CountPooled(tpl), 1);
    EXPECT_EQ(ui->StackSize(), 0);

    UIWindowParams broken =
        Entry("Broken", WindowMode::Single, UILayer::Default, "Assets/Missing.prefab");
    broken.mediatorName = {"Game.MediatorA"};
    UIWindow* b = ui->OpenWindow(broken);
    // A missing template is only known at the end of the frame, so the caller gets a window first
    // and the manager drops it later. A non-null result does not promise that the window will
    // open.
    ASSERT_NE(b, nullptr);
    Frame();
    EXPECT_EQ(ui->GetWindow("Broken"), nullptr);
    EXPECT_FALSE(Facade::Instance().HasMediator("Game.MediatorA"));
    EXPECT_EQ(UIComponent::LiveCount(), live);
    // Late's window object went back to the pool, and Broken took it out and returned it, so one
    // object rests there and not two.
    EXPECT_EQ(ReferencePool::Count("Game.TestWindow"), 1);
    EXPECT_EQ(g_log, "");
    // It can be asked for again later.
    EXPECT_NE(ui->OpenWindow(broken), nullptr);
}

TEST_F(UIManagerTest, MediatorsRegisterInOrderAndComeBackFromTheCache) {
    UIWindowParams p = Entry("Weapon", WindowMode::Single);
    p.mediatorName = {"Game.MediatorA", "Game.MediatorB"};
    UIWindow* w = ui->OpenWindow(p);
    Frame();
    // Mediators register after the window has been created and has its safe area, in the order of
    // mediatorName.
    EXPECT_EQ(g_log, "F+(Weapon)C(Weapon)S0R(Game.MediatorA)R(Game.MediatorB)");
    engine::Mediator* first = Facade::Instance().RetrieveMediator("Game.MediatorA");
    EXPECT_EQ(*std::any_cast<UIWindow*>(&first->ViewComponent()), w);
    g_log.clear();
    ui->CloseWindow(w);
    // On closing, the mediators leave first, so OnRemove runs before the window loses its focus
    // and is deleted.
    EXPECT_EQ(g_log, "X(Game.MediatorA)X(Game.MediatorB)F-(Weapon)D(Weapon)");
    UIWindow* again = ui->OpenWindow(p);
    EXPECT_EQ(again, w);  // the pooled window object comes back
    Frame();
    // The same mediator object is registered again, so state kept in its members lives on from one
    // window to the next.
    EXPECT_EQ(Facade::Instance().RetrieveMediator("Game.MediatorA"), first);
}

TEST_F(UIManagerTest, WorldWindowsShareOneMediatorAndAnnounceThemselves) {
    UIWindowParams p =
        Entry("HostageBar", WindowMode::Multiple, UILayer::SceneLayer, "Assets/Test/World.prefab");
    p.mediatorName = {"Game.WorldMediator"};
    engine::SceneObject* hostage = engine::SceneObject::Create("Hostage");
    hostage->transform().localPosition = {5, 0, 5};
    UIWindow* windows[3];
    for (int i = 0; i < 3; ++i) {
        WorldParam wp;
        // Only the first window hangs below the hostage. The others get no root and are placed by
        // their position.
        if (i == 0) wp.SetRoot(&hostage->transform());
        wp.position = {1.0f * i, 2, 3};
        wp.notification = "HP_BAR_OPEN";
        wp.userdata = 100 + i;
        windows[i] = ui->OpenWindow(p, wp);
    }
    Frame();
    auto* m =
        dynamic_cast<WorldMediator*>(Facade::Instance().RetrieveMediator("Game.WorldMediator"));
    ASSERT_NE(m, nullptr);
    // For these windows the view component is a map of windows and not a single window, which lets
    // one mediator serve all three.
    EXPECT_NE(std::any_cast<UIWindowMap>(&m->ViewComponent()), nullptr);
    ASSERT_EQ(m->seen.size(), 3u);
    EXPECT_EQ(m->seen[2], windows[2]);
    // Counting the letter works only because no window or mediator name in this test has a capital
    // R.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), 'R'), 1);
    EXPECT_NE(g_log.find("C(HostageBar)100"), std::string::npos);  // the inner userdata
    EXPECT_EQ(windows[0]->sceneObject()->transform().parent(), &hostage->transform());
    // The third window has i = 2, so its x is 1.0 * 2 = 2.
    EXPECT_NEAR(windows[2]->sceneObject()->transform().position().x, 2, 1e-4f);
    for (UIWindow* w : windows) ui->CloseWindow(w);
    // Unlike the mediator of a Single window, this one stays registered after its last window has
    // closed.
    EXPECT_TRUE(Facade::Instance().HasMediator("Game.WorldMediator"));
}

TEST_F(UIManagerTest, WidgetsAreDeletedWithTheirWindowAndReused) {
    UIWindow* w = ui->OpenWindow(Entry("List", WindowMode::Single));
    Frame();
    Cell* cell = w->AddComponent<Cell>(w->sceneObject(), 5);
    EXPECT_EQ(cell->holder, w);
    EXPECT_EQ(*std::any_cast<int>(&cell->userdata), 5);
    int clicks = 0;
    auto* btn = w->transform()->Find("Panel/Btn")->sceneObject()->GetComponent<engine::Button>();
    w->subscriptions.Listen(btn->onClick, [&] { ++clicks; });
    ui->CloseWindow(w);
    // The pointer can still be read after the close because the widget went to the pool and was
    // not freed.
    EXPECT_EQ(cell->holder, nullptr);
    EXPECT_EQ(btn->onClick.ListenerCount(), 0);  // the window's listeners went with it
    UIWindow* again = ui->OpenWindow(Entry("List", WindowMode::Single));
    Frame();
    // The pool hands out the very object that the closed window gave back.
    EXPECT_EQ(again->AddComponent<Cell>(again->sceneObject()), cell);
    // Destroying a widget by itself also takes it off its holder's component list, so the window
    // does not meet it again on closing.
    cell->Destroy();
    EXPECT_TRUE(again->components.empty());
}

TEST_F(UIManagerTest, SafeAreaReachesTheWindow) {
    engine::Screen::SetResolution(2560, 1440);
    // The area is 1316 high on a screen of 1440, so the window logs 1440 - 1316 = 124.
    engine::Screen::SetSafeArea({0, 0, 2560, 1316});
    ui->OpenWindow(Entry("Main", WindowMode::Single));
    Frame();
    EXPECT_NE(g_log.find("S124"), std::string::npos);
}

namespace game {
struct ClosingMediator : engine::Mediator {
    explicit ClosingMediator(const std::any& v) : Mediator("Game.ClosingMediator", v) {}
    void OnRegister() override {
        // The pointer form of any_cast gives null when the view is not a single window, as with
        // world windows, and then nothing is closed.
        if (auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
            UIManager::Instance()->CloseWindow(*w);
    }
};
}  // namespace game

// A mediator that closes its window as it registers: the mediators after it are not left
// registered for a window that is gone.
TEST_F(UIManagerTest, MediatorClosingItsWindowOnRegisterLeavesNoMediatorBehind) {
    engine::ClassRegistry::Register<engine::Mediator, ClosingMediator>("Game.ClosingMediator");
    UIWindowParams p = Entry("Gift", WindowMode::SingleInStack);
    // The closing mediator stands first, so the turn of MediatorB comes when the window is already
    // closed.
    p.mediatorName = {"Game.ClosingMediator", "Game.MediatorB"};
    UIWindow* w = ui->OpenWindow(p);
    Frame();
    EXPECT_FALSE(w->IsOpen);
    EXPECT_FALSE(Facade::Instance().HasMediator("Game.ClosingMediator"));
    EXPECT_FALSE(Facade::Instance().HasMediator("Game.MediatorB")) << g_log;
    EXPECT_EQ(ui->StackSize(), 0);
    // Opened again, it registers afresh instead of finding a stale one.
    engine::Log::ClearCaptured();
    p.mediatorName = {"Game.MediatorB"};
    UIWindow* again = ui->OpenWindow(p);
    Frame();
    EXPECT_TRUE(again->IsOpen);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "was exist"));
}

TEST_F(UIManagerTest, AWindowDestroyedBehindTheManagersBackDropsOutOfItsLists) {
    UIWindow* tip = ui->OpenWindow(Entry("Tip", WindowMode::Multiple, UILayer::Top));
    UIWindow* banner = ui->OpenWindow(Entry("Banner", WindowMode::Single, UILayer::Top));
    Frame();
    ASSERT_EQ(ui->WindowsOf(UILayer::Top).size(), 2u);
    // Destroy is called on the window itself, not through the manager, so the manager has to learn
    // of it from the window.
    tip->Destroy();
    banner->Destroy();
    // The pool may hand the same memory to the next window: no list may still name it.
    EXPECT_TRUE(ui->WindowsOf(UILayer::Top).empty());
    EXPECT_EQ(ui->GetWindow("Tip"), nullptr);
    UIWindow* again = ui->OpenWindow(Entry("Banner", WindowMode::Single, UILayer::Top));
    ASSERT_NE(again, nullptr);
    // A leftover Banner entry would be found by name and returned as it is. Loading shows that a
    // fresh window was started.
    EXPECT_TRUE(again->IsLoading);
    Frame();
    EXPECT_TRUE(again->IsOpen);
    // Closing by layer works through the layer's windows, so a dead entry left there would be
    // reached here.
    ui->CloseWindowByLayer(UILayer::Top);
    EXPECT_FALSE(again->IsOpen);
}
