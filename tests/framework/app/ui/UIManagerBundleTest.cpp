/*
 * Opens one window from bundled content and checks its canvas, its place in the scene, a button
 * press, its return to the pool and its opening sound. Both tests share a fixture that registers
 * the component types, starts on the content in kFiles and adds the event system. Loading takes
 * frames, so a test opens the window, steps until IsOpen holds and only then looks at scene
 * objects.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/UIComponentTypes.h"
#include "framework/app/ui/AppUIRegistration.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "tests/framework/kit/ResourceFixture.h"

using namespace game;

namespace {

// Keys are project paths, and the assets lie below the folders that bundles.json gives to a
// bundle, so a path used in a test must match a key exactly.
const std::map<std::string, std::string> kFiles = {
    {"bundles.json", R"({"bundles": {"ui_pause": {"folders": ["Assets/Main/UI/Pause"]},
                                     "sounds": {"folders": ["Assets/Main/Sounds"]}}})"},
    {"Assets/Main/Sounds/Archetype.prefab",
     R"({"name": "Archetype", "components": [{"type": "AudioSource",
         "fields": {"playOnAwake": false}}]})"},
    {"Assets/Main/Sounds/Sound/open.ogg", R"({"length": 0.4})"},
    {"Assets/Main/UI/Pause/PauseView.prefab", R"({"name": "PauseView", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler",
         "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]}},
        {"type": "GraphicRaycaster"}],
      "children": [{"name": "Panel", "components": [{"type": "RectTransform",
          "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
        "children": [{"name": "ResumeBtn", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [300, 120], "anchoredPosition": [0, -200]}},
          {"type": "Image"}, {"type": "Button"}]}]}]})"},
};

class UIManagerBundleTest : public testsupport::ResourceFixture {
protected:
    // The prefabs name their components by type string, so the types are registered before Start
    // brings the content in.
    void SetUp() override {
        ResourceFixture::SetUp();
        engine::UIComponentTypes::RegisterAll();
        engine::RegisterAudioTypes();
        AppUIRegistration::RegisterAll();
        Start(kFiles);
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
};

}  // namespace

TEST_F(UIManagerBundleTest, WindowFromAPackedTemplateOpensTakesPressesAndGoesBackToItsPool) {
    UIWindowParams p;
    p.name = "PauseView";
    p.layer = UILayer::Info;
    p.windowMode = WindowMode::SingleInStack;
    p.templatePath = "Assets/Main/UI/Pause/PauseView.prefab";
    UIManager* ui = UIManager::Instance();
    UIWindow* w = ui->OpenWindow(p);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return w->IsOpen; }));
    EXPECT_EQ(ui->StackSize(), 1);
    EXPECT_EQ(w->Canvas()->renderMode,
              engine::RenderMode::ScreenSpaceCamera);  // through the UI camera
    EXPECT_EQ(w->sceneObject()->transform().parent(), &ui->sceneObject()->transform());

    int clicks = 0;
    auto* btn =
        w->transform()->Find("Panel/ResumeBtn")->sceneObject()->GetComponent<engine::Button>();
    // The listener belongs to the window and goes when it closes. The button lives on in the pool
    // and would otherwise keep a reference to the local counter.
    w->subscriptions.Listen(btn->onClick, [&] { ++clicks; });
    engine::PressResult r = engine::PointerDriver::Press("PauseView/Panel/ResumeBtn");
    EXPECT_TRUE(r.delivered);
    // The reference height is 1080, so the centre lies at 540, and anchoredPosition y of -200 puts
    // the button at 340. This needs a screen at the reference size.
    EXPECT_NEAR(r.screenPosition.y, 540 - 200, 0.5f);
    EXPECT_EQ(clicks, 1);

    engine::SceneObject* copy = w->sceneObject();
    EXPECT_TRUE(ui->CloseWindowFromStack());
    EXPECT_FALSE(copy->activeSelf());  // back in its pool
    // The copy still exists but is inactive, and a press by path does not find inactive objects.
    EXPECT_FALSE(engine::PointerDriver::Press("PauseView/Panel/ResumeBtn").found);
}

TEST_F(UIManagerBundleTest, OpenSoundPlaysOnTheEffectChannel) {
    AudioManager* audio = AudioManager::Instance();
    audio->InitArchetype("Assets/Main/Sounds/Archetype.prefab");
    ASSERT_TRUE(FramesUntil([&] { return audio->HasArchetype(); }));
    UIWindowParams p;
    p.name = "PauseView";
    p.layer = UILayer::Info;
    p.windowMode = WindowMode::SingleInStack;
    p.templatePath = "Assets/Main/UI/Pause/PauseView.prefab";
    p.openSound = "Assets/Main/Sounds/Sound/open.ogg";
    UIWindow* w = UIManager::Instance()->OpenWindow(p);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return w->IsOpen; }));
    // The sound loads apart from the template, so an open window does not yet mean a playing
    // sound.
    ASSERT_TRUE(FramesUntil([&] { return audio->EffectPlayerCount() > 0; }));
    bool played = false;
    // A clip counts when its name contains "open", so it does not matter whether the mixer reports
    // a bare name or a path.
    for (const engine::AudioEvent& e : engine::AudioMixer::Get().Events())
        played = played || e.clip.find("open") != std::string::npos;
    EXPECT_TRUE(played);
}
