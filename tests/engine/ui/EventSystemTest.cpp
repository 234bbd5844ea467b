/*
 * Builds small canvases and drives them with simulated touches, then checks which element took
 * each one. PointerDriver turns a path into an element and sends a press or drag at its place on
 * screen; the EventSystem picks the topmost hit there, and the widget's listeners write to
 * counters or logs that the tests read. Sorting, masks, fade groups and filters all decide that
 * hit, so a press on a named button can end on something else. Node positions count from the
 * parent's centre, and (960, 540) is the centre of the screen. Listeners capture locals of the
 * test by reference or pointer, so those must outlive the touches sent.
 */
#include "UITestScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

// Makes a 160 by 80 image, which catches the touches, and puts a Button on the same object. The
// listener keeps the pointer itself, so several buttons may share one counter, as the mask test
// does.
Button* MakeButton(const std::string& name, Transform& parent, glm::vec2 pos, int* clicks) {
    Image* img = UITest::MakeImage(name, parent, pos, {160, 80});
    auto* b = img->sceneObject()->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
}

}  // namespace

TEST_F(UITest, PressByPathReachesAVisibleButtonOnly) {
    Canvas* hud = MakeCanvas("HUD");
    RectTransform* panel = MakeNode("Panel", *hud->transform(), {0, 0}, {1920, 1080});
    int clicks = 0;
    MakeButton("PauseBtn", *panel->transform(), {800, 450}, &clicks);

    // found says that the path led to an active element, delivered that the press really reached
    // it. The checks below pull the two apart by covering the button and by making it not
    // interactable.
    PressResult r = PointerDriver::Press("HUD/Panel/PauseBtn");
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.delivered);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(r.screenPosition.x, 960 + 800, 1e-2f);

    // A fade group over it that blocks touches: the press lands on the cover.
    Canvas* cover = MakeCanvas("Cover", 10);
    Image* shade = MakeImage("Shade", *cover->transform(), {0, 0}, {1920, 1080});
    shade->color = Colors::clear;  // invisible still catches touches
    auto* group = cover->sceneObject()->AddComponent<FadeGroup>();
    // An alpha of 0 hides the image but does not stop it from catching touches; blocksRaycasts
    // alone decides that.
    group->alpha = 0;
    r = PointerDriver::Press("HUD/Panel/PauseBtn");
    EXPECT_TRUE(r.found);
    EXPECT_FALSE(r.delivered);
    EXPECT_EQ(r.hitName, "Shade");
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(shade->EffectiveAlpha(), 0, 1e-6f);

    // The same group letting touches through: the button takes them again.
    group->blocksRaycasts = false;
    EXPECT_TRUE(PointerDriver::Press("HUD/Panel/PauseBtn"));
    EXPECT_EQ(clicks, 2);

    // A group above the button that is not interactable: the press arrives, the button ignores it.
    panel->sceneObject()->AddComponent<FadeGroup>()->interactable = false;
    EXPECT_FALSE(PointerDriver::Press("HUD/Panel/PauseBtn").delivered);
    EXPECT_EQ(clicks, 2);

    // A path that leads nowhere sends no press and logs a warning with the full path, which tells
    // a wrong name from a covered button.
    EXPECT_FALSE(PointerDriver::Press("HUD/Panel/Missing").found);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no active element HUD/Panel/Missing"));
}

TEST_F(UITest, FindingByPathSeesWindowsComeAndGoAndWidgetsSwitchedInsideThem) {
    // Found windows are kept between looks: every way the answer can change must still show.
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Btn"), nullptr);
    Canvas* win = MakeCanvas("Win");
    RectTransform* panel = MakeNode("Panel", *win->transform());
    SceneObject* btn = MakeNode("Btn", *panel->transform())->sceneObject();
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Btn"), btn) << "a window that opened";
    btn->SetActive(false);
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Btn"), nullptr) << "a widget switched off";
    btn->SetActive(true);
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Btn"), btn) << "and on again";
    SceneObject* later = MakeNode("Later", *panel->transform())->sceneObject();
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Later"), later) << "a widget added inside";
    // The button itself stays switched on here; only its parent is off. Find has to look at the
    // whole chain above an element, not at its own flag alone.
    panel->sceneObject()->SetActive(false);
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Btn"), nullptr) << "its panel switched off";
    panel->sceneObject()->SetActive(true);
    win->sceneObject()->SetActive(false);
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Btn"), nullptr) << "the window closed";
    win->sceneObject()->SetActive(true);
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Btn"), btn) << "and open again";

    // A second copy of the window, where only the second has the widget.
    Canvas* second = MakeCanvas("Win(Clone)");
    SceneObject* other =
        MakeNode("Other", *MakeNode("Panel", *second->transform())->transform())->sceneObject();
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Other"), other);
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Btn"), btn) << "the first copy still answers";
    SceneObject::Destroy(win->sceneObject());
    // One frame lets the destruction take effect. A kept reference to the window must not be
    // handed out after it, while the second copy is still found.
    Runtime::Get().Step(0.02f);
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Btn"), nullptr) << "the window destroyed";
    EXPECT_EQ(PointerDriver::Find("Win/Panel/Other"), other);
}

TEST_F(UITest, RaycastsFollowSortingAndRaycastTargets) {
    SceneObject* camObj = SceneObject::Create("UI Camera");
    Camera* cam = camObj->AddComponent<Camera>();
    cam->depth = 1;
    Canvas* low = MakeCanvas("Low");
    low->renderMode = RenderMode::ScreenSpaceCamera;
    low->SetWorldCamera(cam);
    // Both canvases use one camera, so only the sorting order, 50 against 60, decides between
    // them.
    low->sortingOrder = 50;
    Canvas* high = MakeCanvas("High");
    high->renderMode = RenderMode::ScreenSpaceCamera;
    high->SetWorldCamera(cam);
    high->sortingOrder = 60;
    // The lowest sorting order of the three, yet its image wins below: the render mode is compared
    // before the sorting order.
    Canvas* overlay = MakeCanvas("Overlay", -5);
    MakeImage("LowImg", *low->transform());
    Image* highImg = MakeImage("HighImg", *high->transform());
    EventSystem* es = EventSystem::current();
    ASSERT_NE(es, nullptr);
    // The overlay canvas has no image yet, so it catches nothing and the higher camera canvas
    // wins.
    EXPECT_EQ(es->RaycastTop({960, 540})->name, "HighImg");
    Image* top = MakeImage("OverlayImg", *overlay->transform());
    EXPECT_EQ(es->RaycastTop({960, 540})->name, "OverlayImg");  // overlays draw above cameras
    // Two ways out of the raycast: an image that is no longer a target, and an object that is
    // switched off. What is left is the lowest canvas.
    top->raycastTarget = false;
    highImg->sceneObject()->SetActive(false);
    EXPECT_EQ(es->RaycastTop({960, 540})->name, "LowImg");
    // Later siblings draw on top inside one canvas.
    MakeImage("Later", *low->transform());
    EXPECT_EQ(es->RaycastTop({960, 540})->name, "Later");
    EXPECT_TRUE(es->IsPointerOverUI({960, 540}));
    EXPECT_FALSE(es->IsPointerOverUI({10, 10}));

    // The touch moves off the images and back with no frame stepped between, so the answer must
    // come from its latest position, not from a result stored once a frame.
    es->PointerDown(0, {960, 540});
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    es->PointerMove(0, {10, 10});
    EXPECT_FALSE(es->IsPointerOverGameObject(0)) << "moved off: answered when asked";
    es->PointerMove(0, {960, 540});
    EXPECT_TRUE(es->IsPointerOverGameObject());
    es->PointerUp(0, {960, 540});
    // The finger was lifted right over an image, but a touch that has ended is over nothing. The
    // mouse differs: it counts as over an element without a press.
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
    es->PointerMove(EventSystem::MousePointer, {960, 540});
    EXPECT_TRUE(es->IsPointerOverGameObject(EventSystem::MousePointer)) << "the mouse hovers";
}

TEST_F(UITest, MaskClipsTouchesOutsideTheViewport) {
    Canvas* c = MakeCanvas("List");
    // The viewport reaches 100 units from its centre each way. The outer button spans 260 to 340,
    // so it lies wholly outside and its press is clipped although its path is right.
    RectTransform* viewport = MakeNode("Viewport", *c->transform(), {0, 0}, {200, 200});
    viewport->sceneObject()->AddComponent<RectMask>();
    int clicks = 0;
    MakeButton("Inside", *viewport->transform(), {0, 0}, &clicks);
    MakeButton("Outside", *viewport->transform(), {0, 300}, &clicks);
    EXPECT_TRUE(PointerDriver::Press("List/Viewport/Inside"));
    EXPECT_FALSE(PointerDriver::Press("List/Viewport/Outside"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, TogglesInAGroupTurnTheOldOneOffFirst) {
    Canvas* c = MakeCanvas("Tabs");
    RectTransform* bar = MakeNode("Bar", *c->transform(), {0, 0}, {1000, 100});
    auto* group = bar->sceneObject()->AddComponent<ToggleGroup>();
    std::string log;
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        Image* img = MakeImage("T" + std::to_string(i), *bar->transform(), {-300.0f + 300 * i, 0});
        toggles[i] = img->sceneObject()->AddComponent<Toggle>();
        toggles[i]->SetGroup(group);
        // Captured by value, since the loop variable is gone when the listener runs; the log is
        // captured by reference and shared, so it shows the order across toggles.
        const char name = static_cast<char>('0' + i);
        toggles[i]->onValueChanged.AddListener([&log, name](bool on) {
            log += name;
            log += on ? '+' : '-';
        });
    }
    // No toggle was on before, so there is no "off" call to report.
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(log, "0+");
    log.clear();
    EXPECT_TRUE(PointerDriver::Press("Tabs/Bar/T2"));
    // The old toggle reports off before the new one reports on, so listeners that show and hide
    // pages never see two on at once.
    EXPECT_EQ(log, "0-2+");
    log.clear();
    PointerDriver::Press("Tabs/Bar/T2");  // on stays on without allowSwitchOff
    toggles[2]->SetIsOn(true);            // no change, no call
    EXPECT_EQ(log, "");
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

TEST_F(UITest, ScrollViewDragsOnItsEnabledAxisWithEvents) {
    Canvas* c = MakeCanvas("Shop");
    RectTransform* view = MakeNode("Scroll View", *c->transform(), {0, 0}, {400, 400});
    view->sceneObject()->AddComponent<Image>();
    view->sceneObject()->AddComponent<RectMask>();
    RectTransform* content = MakeNode("Content", *view->transform(), {0, 0}, {400, 1200});
    // Anchors and pivot at the top edge make an anchored y of 0 the top of the list, with y
    // growing as the content moves up. Content of 1200 in a view of 400 leaves a range of 800.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->sceneObject()->AddComponent<ScrollRect>();
    scroll->contentRef.SetPath("Content");
    scroll->horizontal = false;
    // Clamped with no inertia, so the content stands exactly where the drag leaves it and the
    // numbers below can be checked without stepping frames.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    int begins = 0, ends = 0, changes = 0;
    scroll->onBeginDrag.AddListener([&](PointerEventData&) { ++begins; });
    scroll->onEndDrag.AddListener([&](PointerEventData&) { ++ends; });
    scroll->onValueChanged.AddListener([&](glm::vec2) { ++changes; });
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);

    int clicks = 0;
    MakeButton("Cell", *content->transform(), {0, 500}, &clicks);
    // Dragging a cell scrolls the list and cancels the cell's click.
    ASSERT_TRUE(PointerDriver::Drag("Shop/Scroll View/Content/Cell", {30, 200}));
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(clicks, 0);
    // The drag counts from where it began (past the 10-pixel threshold: the first of 5 steps).
    EXPECT_NEAR(content->anchoredPosition().y, 160, 1e-2f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-4f);  // horizontal is off
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 160.0f / 800.0f, 1e-3f);
    // Clamped at the end.
    PointerDriver::DragAt({960, 540}, {0, 2000});
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-2f);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-2f);
    // With both axes off a drag must leave the content alone.
    scroll->vertical = false;
    PointerDriver::DragAt({960, 540}, {0, 200});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-2f);
}

TEST_F(UITest, TriggerAndSliderTakeTheirEvents) {
    Canvas* c = MakeCanvas("Weapon");
    Image* area = MakeImage("Area", *c->transform(), {0, 0}, {600, 300});
    auto* trigger = area->sceneObject()->AddComponent<EventTrigger>();
    std::string log;
    trigger->AddListener(PointerEventKind::Down, [&](PointerEventData&) { log += "d"; });
    trigger->AddListener(PointerEventKind::BeginDrag, [&](PointerEventData&) { log += "b"; });
    trigger->AddListener(PointerEventKind::EndDrag, [&](PointerEventData& e) {
        // Compares the end of the drag with where the finger went down, so the log tells the
        // direction as well as the order: R for right, L for left.
        log += e.position.x > e.pressPosition.x ? "R" : "L";
    });
    PointerDriver::Drag("Weapon/Area", {-150, 0});
    EXPECT_EQ(log, "dbL");
    // The same drag held over frames.
    log.clear();
    // TouchDown returns the point it pressed, or nothing when it could not press, so later moves
    // can be given relative to it. The pointer id 3 must be the same in each call of one touch.
    std::optional<glm::vec2> at = PointerDriver::TouchDown("Weapon/Area", 3);
    ASSERT_TRUE(at);
    // Frames pass while the finger is down; they must neither end the touch nor send its events
    // again.
    Runtime::Get().StepFrames(2);
    PointerDriver::TouchMove(*at + glm::vec2(40, 0), 3);
    EXPECT_TRUE(EventSystem::current()->IsPressed(3));
    Runtime::Get().StepFrames(2);
    PointerDriver::TouchUp(*at + glm::vec2(80, 0), 3);
    EXPECT_EQ(log, "dbR");

    RectTransform* bar = MakeNode("Bar", *c->transform(), {0, 300}, {500, 40});
    bar->sceneObject()->AddComponent<Image>();
    RectTransform* fillArea = MakeNode("Fill Area", *bar->transform(), {0, 0}, {500, 40});
    RectTransform* fill = MakeNode("Fill", *fillArea->transform());
    // With no size of its own, the fill spans exactly its anchors, so the slider shows its value
    // by moving the right anchor: 50 of 200 puts it at 0.25.
    fill->SetSizeDelta({0, 0});
    auto* slider = bar->sceneObject()->AddComponent<Slider>();
    slider->fillRectRef.SetPath("Fill Area/Fill");
    // The maximum is set before the value because SetValue clamps to the range at the time of the
    // call.
    slider->SetMaxValue(200);
    slider->SetValue(500);  // clamped
    EXPECT_FLOAT_EQ(slider->value(), 200);
    slider->SetValue(50);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-5f);
    float seen = -1;
    // Added after the calls above, so only the press can change seen; the -1 would remain if no
    // event came.
    slider->onValueChanged.AddListener([&](float v) { seen = v; });
    // The bar is 500 wide around x = 960, so it starts at 710, and 1085 lies (1085 - 710) / 500 =
    // 0.75 along: 150 of 200.
    PointerDriver::PressAt({960 + 125, 540 + 300});  // three quarters along
    EXPECT_NEAR(seen, 150, 0.5f);
}

namespace {

// A highlight mask: it catches every touch except those inside the hole.
struct HoleFilter : Component, RaycastFilter {
    Rect hole;
    bool IsRaycastLocationValid(const glm::vec2& screenPoint, Camera*) override {
        return !hole.Contains(screenPoint);
    }
};

}  // namespace

TEST_F(UITest, RaycastFiltersLetTouchesThroughTheirHole) {
    Canvas* window = MakeCanvas("Shop");
    int clicks = 0;
    MakeButton("Buy", *window->transform(), {0, 0}, &clicks);
    Canvas* guide = MakeCanvas("Guidance", 100);
    Image* mask = MakeImage("Mask", *guide->transform(), {0, 0}, {1920, 1080});
    auto* filter = mask->sceneObject()->AddComponent<HoleFilter>();
    // The hole is in screen pixels: 900 to 1020 across and 500 to 580 up, around the button's
    // centre at (960, 540).
    filter->hole = Rect(900, 500, 120, 80);
    EXPECT_TRUE(PointerDriver::Press("Shop/Buy"));  // the centre lies in the hole
    // The hole is now in a corner, away from the button, so the full-screen mask takes the press.
    filter->hole = Rect(0, 0, 10, 10);
    PressResult r = PointerDriver::Press("Shop/Buy");
    EXPECT_FALSE(r.delivered);
    EXPECT_EQ(r.hitName, "Mask");
    filter->SetEnabled(false);  // a disabled filter does not judge
    EXPECT_EQ(PointerDriver::Press("Shop/Buy").hitName, "Mask");
    // Of the three presses, only the one through the hole was counted.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, ElasticScrollSpringsBackAndInertiaCoasts) {
    Canvas* c = MakeCanvas("Bag");
    RectTransform* view = MakeNode("BagList", *c->transform(), {0, 0}, {400, 400});
    view->sceneObject()->AddComponent<Image>();
    RectTransform* content = MakeNode("Content", *view->transform(), {0, 0}, {400, 1200});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->sceneObject()->AddComponent<ScrollRect>();
    scroll->contentRef.SetPath("Content");
    scroll->horizontal = false;
    // Pulled down past the top: less than the finger moved, then back to the top.
    PointerDriver::DragAt({960, 540}, {0, -300}, 5);
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -240);
    Runtime::Get().StepFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    // A flick keeps moving after the release and slows to a stop inside the bounds.
    EventSystem* es = EventSystem::current();
    es->PointerDown(0, {960, 400});
    // A frame runs before each move so that time passes between them: 30 pixels in 1/60 s is 1800
    // a second. Moves sent without frames between them would give no time to measure a speed over.
    for (int i = 1; i <= 4; ++i) {
        Runtime::Get().Step(1.0f / 60);
        es->PointerMove(0, {960, 400 + 30.0f * i});
    }
    // Lifted at the last position, so the release adds no movement of its own and whatever follows
    // comes from inertia.
    es->PointerUp(0, {960, 520});
    const float released = content->anchoredPosition().y;
    Runtime::Get().StepFrames(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    Runtime::Get().StepFrames(600);
    EXPECT_LE(content->anchoredPosition().y, 800.5f);
    // Compared exactly: the coasting must end at a true zero, not fade for ever.
    EXPECT_EQ(scroll->velocity.y, 0);
}
