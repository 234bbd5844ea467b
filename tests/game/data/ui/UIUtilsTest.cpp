#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/kit/TimerManager.h"
#include "game/data/ui/UIUtils.h"

#include <gtest/gtest.h>

using game::UIUtils;

namespace {

class UIUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        node = engine::SceneObject::Create("Node");
    }
    void TearDown() override { engine::Runtime::Get().Reset(); }
    // Frames of 0.1 s until the task ends; -1 when it runs past the limit.
    int FramesUntilEnd(game::TimerHandle task, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            engine::Runtime::Get().Step(0.1f);
            if (!task.Get()) return i;
        }
        return -1;
    }
    engine::SceneObject* node = nullptr;
};

}  // namespace

TEST_F(UIUtilsTest, PlainFadeRunsAtItsRateOnScaledTime) {
    auto* group = node->AddComponent<engine::FadeGroup>();
    game::TimerHandle task = UIUtils::FadeOut(*group, false, 2);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FALSE(group->blocksRaycasts);
    engine::Runtime::Get().Step(0.25f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    engine::Time::SetTimeScale(0);
    engine::Runtime::Get().StepFrames(10, 0.1f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    engine::Time::SetTimeScale(1);
    engine::Runtime::Get().Step(0.25f);
    EXPECT_EQ(group->alpha, 0);
    engine::Runtime::Get().Step(0.1f);
    EXPECT_FALSE(task.Get());
}

// Without the snap the lerp fades never reach 0 or 1 exactly and their tasks live for ever.
TEST_F(UIUtilsTest, LerpFadesEndWithinBoundedFrames) {
    auto* group = node->AddComponent<engine::FadeGroup>();
    auto* image = node->AddComponent<engine::Image>();
    group->SetAlpha(1);
    int frames = FramesUntilEnd(UIUtils::FadeOutLerp(*group, true, 0.1f));
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 70);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_GT(FramesUntilEnd(UIUtils::FadeInLerp(*group, true, 0.1f)), 0);
    EXPECT_EQ(group->alpha, 1);

    image->color = {0.2f, 0.3f, 0.4f, 0};
    EXPECT_GT(FramesUntilEnd(UIUtils::FadeInLerp(*image, 0.1f)), 0);
    EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_GT(FramesUntilEnd(UIUtils::FadeOutLerp(*image, 0.1f)), 0);
    EXPECT_EQ(image->color.a, 0);
}

TEST_F(UIUtilsTest, ProgressMovesTowardsItsTargetAndEnds) {
    auto* slider = node->AddComponent<engine::Slider>();
    std::vector<float> seen;
    game::TimerHandle up =
        UIUtils::ProgressTo(*slider, 0.5f, 1, [&](float v) { seen.push_back(v); });
    EXPECT_EQ(FramesUntilEnd(up), 5);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(seen.size(), 5u);

    // Towards a lower value: one step down, and the task ends at once.
    EXPECT_EQ(FramesUntilEnd(UIUtils::ProgressTo(*slider, 0.1f, 1)), 1);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);

    auto* image = node->AddComponent<engine::Image>();
    image->SetFillAmount(0);
    EXPECT_EQ(FramesUntilEnd(UIUtils::ProgressTo(*image, 1, 5)), 2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(UIUtilsTest, TaskOfADestroyedWidgetEnds) {
    auto* group = node->AddComponent<engine::FadeGroup>();
    game::TimerHandle task = UIUtils::FadeIn(*group, true, 0.01f);
    engine::SceneObject::Destroy(node);
    engine::Runtime::Get().StepFrames(2, 0.1f);
    EXPECT_FALSE(task.Get());
}

TEST_F(UIUtilsTest, MoveTowardsRunsOnRealTime) {
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({0, 0});
    engine::Time::SetTimeScale(0);
    game::TimerHandle task = UIUtils::MoveTowradsRealtime(*rect, {0, 10}, 100);
    engine::Runtime::Get().StepFrames(3, 0.02f);
    EXPECT_NEAR(rect->anchoredPosition().y, 6, 1e-3f);
    engine::Runtime::Get().StepFrames(3, 0.02f);
    EXPECT_EQ(rect->anchoredPosition(), (glm::vec2{0, 10}));
    engine::Runtime::Get().StepFrames(2, 0.02f);
    EXPECT_FALSE(task.Get());
    engine::Time::SetTimeScale(1);
}

TEST_F(UIUtilsTest, SetTextFindsTheLabelByPathOrDoesNothing) {
    engine::SceneObject* child = engine::SceneObject::Create("Title", &node->transform());
    auto* label = child->AddComponent<engine::Text>();
    auto* holder = node->AddComponent<engine::FadeGroup>();
    UIUtils::SetTextTMP(*holder, "Title", "Hello");
    UIUtils::SetText(*holder, "Missing", "x");
    EXPECT_EQ(label->text, "Hello");

    label->SetText("ab");
    engine::Tween* typing = UIUtils::DOText(*label, std::nullopt, 1);
    ASSERT_NE(typing, nullptr);
    engine::Runtime::Get().StepFrames(12, 0.1f);
    EXPECT_EQ(label->text, "");
}

TEST_F(UIUtilsTest, CanvasToCanvasPosMapsAWidgetIntoAnotherCanvas) {
    engine::SceneObject* source = engine::SceneObject::Create("Source");
    source->AddComponent<engine::RectTransform>();
    auto* sourceCanvas = source->AddComponent<engine::Canvas>();
    engine::SceneObject* widget = engine::SceneObject::Create("Widget", &source->transform());
    widget->AddComponent<engine::RectTransform>();
    widget->transform().SetPosition({300, 400, 0});

    engine::SceneObject* target = engine::SceneObject::Create("Target");
    target->AddComponent<engine::RectTransform>();
    auto* targetCanvas = target->AddComponent<engine::Canvas>();
    target->transform().SetPosition({540, 960, 0});

    glm::vec2 local{0, 0};
    ASSERT_TRUE(
        UIUtils::CanvasToCanvasPos(widget->transform(), *targetCanvas, *sourceCanvas, local));
    EXPECT_NEAR(local.x, -240, 1e-3f);
    EXPECT_NEAR(local.y, -560, 1e-3f);
}
