#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ui/DebugWindow.h"

#include <gtest/gtest.h>

namespace {

engine::SceneObject* Child(engine::SceneObject* parent, const char* name) {
    return engine::SceneObject::Create(name, &parent->transform());
}

}  // namespace

TEST(DebugWindow, CountsFramesPerSecondAndShowsTheScreen) {
    engine::Runtime::Get().Reset();
    engine::Screen::SetResolution(1080, 1920);
    engine::SceneObject* root = engine::SceneObject::Create("DebugWindow");
    auto* fps = Child(root, "FPS")->AddComponent<engine::Text>();
    auto* res = Child(root, "Resolution")->AddComponent<engine::Text>();
    auto* b1 = Child(root, "B1")->AddComponent<engine::Button>();
    Child(root, "B2")->AddComponent<engine::Button>();
    auto* window = root->AddComponent<game::DebugWindow>();

    engine::Runtime::Get().StepFrames(70, 1.0f / 60.0f);
    EXPECT_EQ(window->deleteBtn, b1);
    EXPECT_EQ(res->text, "1080x1920");
    // A steady 60 frames per second reads about 60.
    ASSERT_EQ(fps->text.rfind("FPS:", 0), 0u) << fps->text;
    const int shown = std::stoi(fps->text.substr(4));
    EXPECT_GE(shown, 58);
    EXPECT_LE(shown, 61);
    EXPECT_LT(window->frameCout, 15);

    engine::Log::ClearCaptured();
    window->OnPrintClick();  // no bundles loaded: nothing to list
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "@@@@@@@@@@@@"), 0);
    EXPECT_EQ(b1->onClick.ListenerCount(), 1);
    engine::SceneObject::Destroy(root);
    engine::Runtime::Get().Step(0.016f);
    engine::Runtime::Get().Reset();
}

TEST(DebugWindow, FrameTimingLeavesTheRateLabelAlone) {
    engine::Runtime::Get().Reset();
    engine::SceneObject* root = engine::SceneObject::Create("DebugWindow");
    auto* fps = Child(root, "FPS")->AddComponent<engine::Text>();
    fps->SetText("template");
    auto* window = root->AddComponent<game::DebugWindow>();
    window->supportFrameTiming = true;
    engine::Runtime::Get().StepFrames(130, 1.0f / 60.0f);
    EXPECT_EQ(fps->text, "template");
    engine::Runtime::Get().Reset();
}
