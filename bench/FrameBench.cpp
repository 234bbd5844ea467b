// Cost of one frame of the runtime with nothing to do but what is on screen, and how that cost
// grows with what changed rather than with what exists.

#include "engine/assets/Template.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentTypes.h"
#include "game/battle/input/GameControls.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <benchmark/benchmark.h>

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A component that does a little work each frame, as battle components do.
class Spinner : public engine::Component {
public:
    void Update() override { angle += 1.0f; }
    float angle = 0;
};
// One that only carries data: it has no frame hooks at all.
class Marker : public engine::Component {};

engine::SceneObject* Node(const char* name, engine::Transform* parent) {
    engine::SceneObject* o = engine::SceneObject::Create(name, parent);
    o->AddComponent<engine::RectTransform>();
    return o;
}

// The start-up window as the game ships it, and a window of `widgets` widgets: panels of ten
// images, texts and buttons, the shape of a shop or HUD screen.
struct Screen {
    std::unique_ptr<engine::Template> startup;
    std::unique_ptr<game::GameControls> controls;
    engine::RectTransform* changing = nullptr;

    explicit Screen(int widgets) {
        engine::Runtime::Get().Reset();
        engine::Screen::SetResolution(1280, 720);
        engine::UIComponentTypes::RegisterAll();
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        controls = std::make_unique<game::GameControls>();
        controls->Enable();

        std::ifstream in(std::string(GAME_CONTENT_DIR) + "/Assets/Main/UI/Startup/Startup.prefab");
        std::stringstream text;
        text << in.rdbuf();
        startup = engine::Template::FromJson("Startup", engine::Json::parse(text.str()));
        startup->Instantiate();

        engine::SceneObject* root = engine::SceneObject::Create("Window");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
        root->AddComponent<engine::GraphicRaycaster>();
        for (int p = 0; p < widgets / 10; ++p) {
            engine::SceneObject* panel = Node("Panel", &root->transform());
            panel->GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
            for (int i = 0; i < 10; ++i) {
                engine::SceneObject* w = Node("Widget", &panel->transform());
                if (i % 3 == 0) w->AddComponent<engine::Image>();
                if (i % 3 == 1) w->AddComponent<engine::Text>();
                if (i % 3 == 2) {
                    w->AddComponent<engine::Image>();
                    w->AddComponent<engine::Button>();
                }
                auto* rt = w->GetComponent<engine::RectTransform>();
                rt->SetAnchoredPosition({i * 20.0f, p * 10.0f});
                if (!changing) changing = rt;
            }
        }
        engine::Runtime::Get().StepFrames(3, Frame);
    }
    ~Screen() { engine::Runtime::Get().Reset(); }
};

void BM_IdleFrame(benchmark::State& state) {
    Screen screen(300);
    for (auto _ : state) engine::Runtime::Get().Step(Frame);
}
BENCHMARK(BM_IdleFrame);

void BM_OneWidgetOf300Changes(benchmark::State& state) {
    Screen screen(300);
    float x = 0;
    for (auto _ : state) {
        x = x > 100 ? 0 : x + 1;
        // It moves and grows, as a health bar or a counter does.
        screen.changing->SetAnchoredPosition({x, 0});
        screen.changing->SetSizeDelta({100 + x, 20});
        engine::Runtime::Get().Step(Frame);
    }
}
BENCHMARK(BM_OneWidgetOf300Changes);

// The battle spawns and destroys objects every frame while the HUD stays as it is.
void BM_IdleScreenWhileObjectsComeAndGo(benchmark::State& state) {
    Screen screen(300);
    for (auto _ : state) {
        engine::SceneObject* bullet = engine::SceneObject::Create("Bullet");
        bullet->AddComponent<Marker>();
        engine::Runtime::Get().Step(Frame);
        engine::SceneObject::Destroy(bullet);
    }
}
BENCHMARK(BM_IdleScreenWhileObjectsComeAndGo);

void BM_FrameWith500Components(benchmark::State& state) {
    engine::Runtime::Get().Reset();
    for (int i = 0; i < 250; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Enemy");
        o->AddComponent<Spinner>();
        o->AddComponent<Marker>();
    }
    engine::Runtime::Get().StepFrames(3, Frame);
    for (auto _ : state) engine::Runtime::Get().Step(Frame);
    engine::Runtime::Get().Reset();
}
BENCHMARK(BM_FrameWith500Components);

}  // namespace
