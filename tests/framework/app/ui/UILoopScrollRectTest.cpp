/*
 * Checks a scroll list that keeps scene objects only for the entries near the viewport and
 * recycles them through a pool. The fixture builds a canvas, a 400 by 500 viewport and a vertical
 * content with a layout, then each test adds the list component to that viewport. HeadIndex and
 * TailIndex bound the entries that have an object, so the pool's spawned count is compared with
 * that range. An entry keeps its place in the list when its object is recycled.
 */
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIComponentTypes.h"
#include "framework/app/ui/UILoopScrollRect.h"
#include "framework/kit/SceneObjectPool.h"

#include <gtest/gtest.h>

using namespace game;
using namespace engine;

namespace {

class LoopScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Log::ClearCaptured();
        // Must come before the template and any layout work, because the JSON names its component
        // by type string.
        UIComponentTypes::RegisterAll();
        item = Template::FromJson("Item", Json::parse(R"({"name": "Item", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [400, 100]}}]})"));
        SceneObject* canvasObj = SceneObject::Create("Canvas");
        canvasObj->AddComponent<RectTransform>();
        canvasObj->AddComponent<Canvas>();
        view = SceneObject::Create("Scroll View", &canvasObj->transform());
        auto* rt = view->AddComponent<RectTransform>();
        rt->SetSizeDelta({400, 500});
        SceneObject* content = SceneObject::Create("Content", &view->transform());
        auto* crt = content->AddComponent<RectTransform>();
        // Stretched along the top edge with the pivot at the top, so the content grows downwards
        // and a larger y means scrolled further down.
        crt->SetAnchors({0, 1}, {1, 1});
        crt->SetPivot({0.5f, 1});
        crt->SetSizeDelta({0, 0});
        layout = content->AddComponent<VerticalLayoutGroup>();
        // Each item is 100 high, so from one item to the next it is 110.
        layout->spacing = 10;
        content->AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        scroll = view->AddComponent<ScrollRect>();
        scroll->contentRef.SetPath("Content");
        scroll->horizontal = false;
        // Without inertia and limits, the position a test sets is not moved again by the scroll
        // rect.
        scroll->inertia = false;
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
    }
    void TearDown() override { Runtime::Get().Reset(); }

    // The list is given a plain pointer to this template, so it has to outlive the scene, which
    // TearDown resets first.
    std::unique_ptr<Template> item;
    SceneObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    // Only the addresses matter: they identify entries when the list is searched by data.
    int data[100] = {};
};

}  // namespace

TEST_F(LoopScrollTest, ShowsOnlyWhatFitsAndRecyclesTheHead) {
    auto* list = view->AddComponent<UILoopScrollRect>();
    for (int& d : data) list->AddItemWrap(item.get(), &d);
    Runtime::Get().StepFrames(1);
    EXPECT_TRUE(list->isInited);
    EXPECT_EQ(list->HeadIndex, 0);
    // Item 5 starts at 5 * 110 = 550, the first one to start below the 500 pixel viewport.
    EXPECT_EQ(list->TailIndex, 5);  // items until 500 pixels are passed
    EXPECT_EQ(SceneObjectPool::CountSpawned(item.get()), 6);

    // Scrolled down by more than a viewport plus the head item: the head goes, the view stays.
    list->SetContentPosition({0, 620});
    // Raised by hand, because the list does its recycling in answer to this event and no user is
    // scrolling.
    scroll->onValueChanged.Invoke(glm::vec2(0.0f));
    EXPECT_EQ(list->HeadIndex, 1);
    EXPECT_NEAR(list->ContentPosition().y, 510, 1e-3f);
    EXPECT_EQ(list->GetItem(list->GetItemWrap(0)), nullptr);

    // Removing a shown entry deletes its item too.
    const int spawned = SceneObjectPool::CountSpawned(item.get());
    // Index 2 lies inside the shown range, which now begins at 1, so it must have an object.
    SceneObject* shown = list->GetItem(list->GetItemWrap(2));
    ASSERT_NE(shown, nullptr);
    list->RemoveItemWrap(2);
    EXPECT_EQ(SceneObjectPool::CountSpawned(item.get()), spawned - 1);
    EXPECT_EQ(list->GetItemWrapCount(), 99);
    EXPECT_NE(list->GetItemWrap(&data[0]), nullptr);
    // Entry 0 lies before the shown range and has no object; taking it out moves every later index
    // down by one, so the head goes from 1 to 0.
    EXPECT_NE(list->RemoveItemWrap(&data[0]), nullptr);
    EXPECT_EQ(list->HeadIndex, 0);

    list->Clear();
    EXPECT_EQ(SceneObjectPool::CountSpawned(item.get()), 0);
    // -1 marks that nothing is shown.
    EXPECT_EQ(list->TailIndex, -1);
}

TEST_F(LoopScrollTest, AddingAtTheTailWhileItShowsScrollsThere) {
    auto* list = view->AddComponent<UILoopScrollRect>();
    // Three items are 3 * 100 + 2 * 10 = 320 high, so all fit into 500 and the tail is in view.
    for (int i = 0; i < 3; ++i) list->AddItemWrap(item.get(), &data[i]);
    Runtime::Get().StepFrames(1);
    EXPECT_EQ(list->TailIndex, 2);
    list->AddItemToTail(item.get(), &data[3]);
    // The new entry gets its object inside the call, with no frame stepped in between.
    EXPECT_EQ(list->TailIndex, 3);
    EXPECT_TRUE(list->ToTail());
    EXPECT_NE(list->GetItem(list->GetItemWrap(3)), nullptr);
}

TEST_F(LoopScrollTest, BothDirectionsIsRefused) {
    // Changed before the list is added, because it checks the directions as it comes up, and no
    // frame is stepped before the result is read.
    scroll->horizontal = true;
    auto* list = view->AddComponent<UILoopScrollRect>();
    EXPECT_FALSE(list->enabled());
    EXPECT_TRUE(Log::Contains(LogLevel::Error,
                              "Vertical or Horizontal must be different in UILoopScrollRect"));
}
