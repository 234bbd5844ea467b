/*
 * Checks the numbers a canvas layout produces: rectangle sizes from anchors and size deltas, world
 * corners, projection between screen and rectangle, and positions written by layout groups. The
 * tests build small trees with the UITest helpers, change one thing, then compare with values
 * worked out by hand. Some results are read right after a setter, others after
 * Canvas::ForceUpdateCanvases or a runtime step. Where that update stands in a test matters,
 * because it separates what is computed on reading from what a canvas walk has to write.
 */
#include "UITestScene.h"

#include "engine/camera/Camera.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UIGeometry.h"

using namespace engine;

namespace {

// Compares the axes separately, so a failure names the axis that is off. The tolerance is
// absolute, 0.01 unit by default; the camera test passes 0.05 for points that go through a
// projection.
void ExpectNear(glm::vec2 a, glm::vec2 b, float eps = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

TEST_F(UITest, AnchorsPivotAndWorldCornersOnAnOverlay) {
    Screen::SetResolution(2560, 1440);
    Canvas* canvas = MakeCanvas("HUD");
    canvas->UpdateRoot();
    // 2560 / 1920 and 1440 / 1080 are both 4/3, so width and height ask for the same scale. The
    // root then measures 2560 / (4/3) = 1920 by 1440 / (4/3) = 1080 canvas units.
    EXPECT_NEAR(canvas->scaleFactor(), 2560.0f / 1920.0f, 1e-4f);
    RectTransform* root = canvas->GetComponent<RectTransform>();
    ExpectNear(root->rect().size(), {1920, 1080});

    // A top bar stretched across the top edge, 100 high.
    RectTransform* bar = MakeNode("Bar", *canvas->transform());
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    // The size delta is added to the span between the anchors. Across, the span is the full 1920
    // plus 0; upwards both anchors sit at 1, so the span is 0 and the height is the delta, 100.
    bar->SetSizeDelta({0, 100});
    bar->SetAnchoredPosition({0, 0});
    ExpectNear(bar->rect().size(), {1920, 100});
    auto corners = bar->GetWorldCorners();  // overlay: world units are screen pixels
    // Corner 0 is the lower left and corner 2 the upper right. The 100 units of height are 133.33
    // pixels at scale 4/3, so the lower edge is at 1440 - 133.33 = 1306.67.
    ExpectNear(glm::vec2(corners[0]), {0, 1440 - 100 * 2560.0f / 1920.0f});
    ExpectNear(glm::vec2(corners[2]), {2560, 1440});

    // A direct local-position write is taken over; the safe-area form moves the panel.
    bar->transform()->localPosition.y -= 10;
    ExpectNear(bar->anchoredPosition(), {0, -10});
    // A negative delta on a zero span gives a negative height, and rect() reports it as it is,
    // without clamping to 0.
    bar->SetSizeDelta({0, -62});
    ExpectNear(bar->rect().size(), {1920, -62});

    // The screen changes: the stretched bar follows once canvases update.
    Screen::SetResolution(1920, 1080);
    Canvas::ForceUpdateCanvases();
    // At 1920 wide the scale is 1. The pivot lies on the bar's top edge, so corner 2 is at 1080 -
    // 10 = 1070 whatever the height is, even the negative one.
    ExpectNear(glm::vec2(bar->GetWorldCorners()[2]), {1920, 1070});
    ExpectNear(UIGeometry::ScreenCenterOf(*root), {960, 540});
}

TEST_F(UITest, CameraCanvasProjectsThroughItsCamera) {
    SceneObject* camObj = SceneObject::Create("UI Camera");
    Camera* cam = camObj->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas("Window");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(cam);
    canvas->UpdateRoot();
    RectTransform* btn = MakeNode("Btn", *canvas->transform(), {300, -200}, {100, 50});
    const glm::vec2 s = UIGeometry::ScreenCenterOf(*btn);
    // The node is placed from the canvas centre, and (960, 540) is the centre of a 1920 x 1080
    // screen, so the button's centre is expected at (1260, 340).
    ExpectNear(s, {960 + 300, 540 - 200}, 0.05f);
    glm::vec2 local;
    ASSERT_TRUE(
        UIGeometry::ScreenPointToLocalPointInRectangle(*btn, {960 + 320, 540 - 190}, cam, local));
    // The point (1280, 350) is 20 right of and 10 above the button's centre. Local coordinates
    // count from the pivot, here the centre, and come back in canvas units.
    ExpectNear(local, {20, 10}, 0.05f);
    // x = 1320 is 60 right of the centre while the half width is 50. y = 340 is exactly the
    // centre's height, so x alone puts the point outside.
    EXPECT_FALSE(UIGeometry::RectangleContainsScreenPoint(*btn, {960 + 360, 340}, cam));
}

TEST_F(UITest, LayoutGroupsPlaceChildrenAndFitTheContent) {
    Canvas* canvas = MakeCanvas("Shop");
    RectTransform* content = MakeNode("Content", *canvas->transform(), {0, 0}, {400, 0});
    // With the pivot on the top edge, the content grows downwards when the fitter changes its
    // height.
    content->SetPivot({0.5f, 1});
    auto* v = content->sceneObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->padding = {5, 5, 20, 30};
    auto* fit = content->sceneObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* a = MakeNode("A", *content->transform(), {0, 0}, {100, 50});
    RectTransform* b = MakeNode("B", *content->transform(), {0, 0}, {100, 70});
    RectTransform* hidden = MakeNode("Hidden", *content->transform(), {0, 0}, {100, 999});
    // An inactive child takes no part in the layout: neither its 999 of height nor a further gap
    // of 10 may enter the sum below, which comes to 180.
    hidden->sceneObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(content->rect().height, 20 + 50 + 10 + 70 + 30, 1e-3f);
    // The group places children from the content's top left corner to their own centre, with y
    // pointing up, so going down is negative. A lands at (55, -45) and B, one height and one gap
    // lower, at (55, -115).
    ExpectNear(a->anchoredPosition(), {5 + 50, -(20 + 25)});
    ExpectNear(b->anchoredPosition(), {5 + 50, -(20 + 50 + 10 + 35)});

    RectTransform* grid = MakeNode("Grid", *canvas->transform(), {0, 0}, {700, 0});
    auto* g = grid->sceneObject()->AddComponent<GridLayoutGroup>();
    // Two cells need 322 * 2 + 10 = 654 and fit in 700; three would need 986. Three cells
    // therefore make two rows, 570 high.
    g->SetCellSize({322, 280});
    g->spacing = {10, 10};
    grid->sceneObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* cells[3];
    for (int i = 0; i < 3; ++i) cells[i] = MakeNode("Cell" + std::to_string(i), *grid->transform());
    Canvas::ForceUpdateCanvases();
    // MakeNode created the cells at 100 x 100; the grid overwrites that with its cell size.
    ExpectNear(cells[2]->sizeDelta(), {322, 280});
    EXPECT_NEAR(grid->rect().height, 280 * 2 + 10, 1e-3f);  // two per row in 700
    // The second cell starts at 322 + 10 = 332, and its centre is half a cell further, at 493.
    ExpectNear(cells[1]->anchoredPosition(), {332 + 161, -140});
}

// Rectangles are cached and canvases walk only after their tree changed: whatever changes,
// what the next frame shows must be as if everything had been laid out afresh.
TEST_F(UITest, CachedRectanglesAndSkippedWalksNeverShowStaleGeometry) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    engine::RectTransform* a = MakeNode("A", *canvas->transform(), {-300, 0}, {200, 100});
    engine::RectTransform* b = MakeNode("B", *canvas->transform(), {300, 0}, {50, 40});
    engine::RectTransform* half = MakeNode("Half", *a->transform(), {0, 0}, {0, 0});
    half->SetAnchors({0, 0}, {0.5f, 1});  // the left half of its parent
    engine::Runtime::Get().StepFrames(2);
    EXPECT_EQ(half->rect().size(), glm::vec2(100, 100));

    // No frame runs between this and the next two checks. Half now spans from -200 to 0 in its
    // parent, hence 200 wide with its centre at -100.
    a->SetSizeDelta({400, 100});
    EXPECT_EQ(half->rect().size(), glm::vec2(200, 100)) << "a parent's new size, at once";
    EXPECT_FLOAT_EQ(half->transform()->localPosition.x, -100) << "and its place, at once";

    // Passing false keeps the local values instead of the world pose. The size is half of B's 50
    // at once, but the position is checked after the step: from -25 to 0, centre -12.5.
    half->transform()->SetParent(b->transform(), false);
    EXPECT_EQ(half->rect().size(), glm::vec2(25, 40)) << "a new parent's size, at once";
    engine::Runtime::Get().Step(1.0f / 60);
    EXPECT_FLOAT_EQ(half->transform()->localPosition.x, -12.5f)
        << "placed against the new parent by the canvas at the end of the frame";

    // Changes in another tree leave this canvas unwalked; its own changes still show.
    engine::SceneObject* bullet = engine::SceneObject::Create("Bullet");
    engine::Runtime::Get().Step(1.0f / 60);
    engine::SceneObject::Destroy(bullet);
    engine::RectTransform* left = MakeNode("Left", *canvas->transform(), {0, 0}, {0, 0});
    left->SetAnchors({0, 0}, {0.5f, 1});
    half->transform()->SetParent(left->transform(), false);
    engine::Runtime::Get().Step(1.0f / 60);
    // Left is 960 wide and reaches from -480 to 480 around its own pivot. Half covers -480 to 0 of
    // that, so its centre is at -240.
    EXPECT_FLOAT_EQ(half->transform()->localPosition.x, -240) << "the left quarter of 1920";

    // Placing a rectangle twice with nothing else changed in between moves it both times, and
    // a write of one coordinate alone is taken over.
    b->SetAnchoredPosition({10, 0});
    b->SetAnchoredPosition({20, 0});
    EXPECT_FLOAT_EQ(b->transform()->localPosition.x, 20);
    b->transform()->localPosition.x += 5;
    EXPECT_FLOAT_EQ(b->anchoredPosition().x, 25);
    EXPECT_FLOAT_EQ(b->GetWorldCorners()[0].x, 960) << "the screen's middle, 25 right, less half";
}
