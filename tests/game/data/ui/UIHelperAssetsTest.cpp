// The UI helpers that reach the asset pipeline: icons by table row, the click sounds and the
// challenge button's looks, over a small packed app and presses through the event system.

#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/kit/AudioManager.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/BtnExtend.h"
#include "game/data/ui/CustomToggle.h"
#include "game/data/ui/UIUtils.h"
#include "tests/framework/kit/ResourceFixture.h"

using engine::AudioEventKind;
using engine::AudioMixer;
using engine::LogLevel;
using engine::PointerDriver;
using namespace game;

namespace {

const char* kIcons = R"({
  "1003": {"IconType": 2, "IconRoute": "''", "Atlas": "Icons", "IconName": "icon_gold"},
  "1004": {"IconType": 1, "IconRoute": "Assets/Main/Icons/Key.png", "Atlas": "''",
           "IconName": "''"},
  "1005": {"IconType": 2, "IconRoute": "''", "Atlas": "Icons", "IconName": "icon_none"},
  "1006": {"IconType": 1, "IconRoute": "Assets/Main/Icons/None.png", "Atlas": "''",
           "IconName": "''"},
  "1007": {"IconType": 2, "IconRoute": "''", "Atlas": "Nowhere", "IconName": "icon_gold"},
  "1008": {"IconType": 0, "IconRoute": "Assets/Main/Icons/Key.png", "Atlas": "Icons",
           "IconName": "icon_gold"}
})";

const std::map<std::string, std::string> kFiles = {
    {"bundles.json", R"({"bundles": {"icons": {"folders": ["Assets/Main/Icons"]},
                                     "atlas": {"folders": ["Assets/Main/SpriteAtlas"]},
                                     "sounds": {"folders": ["Assets/Main/Sounds"]}}})"},
    {"Assets/Main/Icons/Key.png", R"({"width": 64, "height": 32})"},
    {"Assets/Main/SpriteAtlas/Icons.spriteatlas",
     R"({"sprites": {"icon_gold": [80, 80], "icon_diamond": [80, 80]}})"},
    {"Assets/Main/SpriteAtlas/Challenge.spriteatlas",
     R"({"sprites": {"btn_challenge": [240, 90], "btn_challenge_grey": [240, 90]}})"},
    {"Assets/Main/Sounds/Archetype.prefab",
     R"({"name": "Archetype", "components": [{"type": "AudioSource",
         "fields": {"playOnAwake": false}}]})"},
    {"Assets/Main/Sounds/Sound/click_1.OGG", R"({"length": 0.2})"},
    {"Assets/Main/Sounds/Sound/clickdown_1.OGG", R"({"length": 0.2})"},
};

// The same app whose challenge atlas lacks the grey look.
std::map<std::string, std::string> WithoutGreyButton() {
    auto files = kFiles;
    files["Assets/Main/SpriteAtlas/Challenge.spriteatlas"] =
        R"({"sprites": {"btn_challenge": [240, 90]}})";
    return files;
}

class UIHelperAssetsTest : public testsupport::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        engine::RegisterAudioTypes();
        AudioMixer::Get().ClearEvents();
    }
    void TearDown() override {
        engine::Facade::Instance().Reset();
        ResourceFixture::TearDown();
    }

    // The packed app, the icon table and a 1920 x 1080 screen with an event system.
    void Open(const Files& files = kFiles) {
        Start(files);
        engine::Facade::Instance().RegisterProxy(
            std::make_unique<DataTableProxy>(std::vector<TableText>{{"Icon_C", kIcons}}));
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::SceneObject* o = engine::SceneObject::Create("Window");
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<engine::Canvas>();
        auto* scaler = o->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1920, 1080};
        o->AddComponent<engine::GraphicRaycaster>();
        window = o;
    }
    engine::Image* MakeImage(const std::string& name, glm::vec2 pos = {0, 0}) {
        engine::SceneObject* o = engine::SceneObject::Create(name, &window->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({200, 100});
        rt->SetAnchoredPosition(pos);
        return o->AddComponent<engine::Image>();
    }
    // Start-up's sound set-up: the effect players' template and the clips held in the cache.
    void PreloadSounds() {
        AudioManager* audio = AudioManager::Instance();
        audio->InitArchetype("Assets/Main/Sounds/Archetype.prefab");
        int clips = 0;
        for (const char* path :
             {GameConsts::AudioSource::ClickButton, GameConsts::AudioSource::TogglePage})
            rm->LoadAssetAsync<engine::AudioClip>(
                path, [&clips](engine::AudioClip* c, const std::any&) { clips += c ? 1 : 0; });
        ASSERT_TRUE(FramesUntil([&] { return clips == 2 && audio->HasArchetype(); }));
        AudioMixer::Get().ClearEvents();
    }
    // Clip names of the one-shots that played on an effect player, in order.
    static std::vector<std::string> EffectsPlayed() {
        std::vector<std::string> out;
        for (const engine::AudioEvent& e : AudioMixer::Get().Events())
            if (e.kind == AudioEventKind::PlayOneShot && e.source != "MainPlayer" &&
                e.source != "SubSource")
                out.push_back(e.clip);
        return out;
    }
    static std::string SpriteOf(const engine::Image& image) {
        return image.sprite() ? image.sprite()->name : "";
    }

    engine::SceneObject* window = nullptr;
};

}  // namespace

TEST_F(UIHelperAssetsTest, IconsOfAtlasAndSingleSpriteRowsArriveInALaterFrame) {
    Open();
    engine::Image* gold = MakeImage("Gold");
    engine::Image* key = MakeImage("Key");
    UIUtils::LoadIcon(*gold, 1003);
    UIUtils::LoadIcon(*key, 1004);
    EXPECT_EQ(gold->sprite(), nullptr);  // never inside the call
    EXPECT_EQ(key->sprite(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return gold->sprite() && key->sprite(); }));
    EXPECT_EQ(gold->sprite()->name, "icon_gold");
    EXPECT_EQ(gold->sprite()->atlasName, "Icons");
    EXPECT_EQ(key->sprite()->atlasName, "");
    EXPECT_EQ(key->sprite()->size, glm::vec2(64, 32));

    // A new icon replaces the old picture.
    UIUtils::LoadIcon(*key, 1003);
    ASSERT_TRUE(FramesUntil([&] { return SpriteOf(*key) == "icon_gold"; }));
    EXPECT_FALSE(engine::Log::Contains(LogLevel::Warning, "LoadIcon"));
}

TEST_F(UIHelperAssetsTest, IconsThatCannotLoadLeaveTheImageAsItWasAndLog) {
    struct Case {
        int iconId;
        const char* what;  // in the logged line
    };
    const Case cases[] = {
        {42, "no row 42"},                     // not in the table
        {1005, "icon_none"},                   // not in its atlas
        {1006, "Assets/Main/Icons/None.png"},  // no such picture
        {1007, "Nowhere"},                     // no such atlas
    };
    Open();
    engine::Image* image = MakeImage("Icon");
    UIUtils::LoadIcon(*image, 1003);
    ASSERT_TRUE(FramesUntil([&] { return image->sprite() != nullptr; }));
    engine::Sprite* before = image->sprite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iconId);
        engine::Log::ClearCaptured();
        UIUtils::LoadIcon(*image, c.iconId);
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(image->sprite(), before);
        EXPECT_TRUE(engine::Log::Contains(LogLevel::Warning, c.what) ||
                    engine::Log::Contains(LogLevel::Error, c.what));
    }
    // Types other than 1 and 2 show nothing, whatever the row names.
    UIUtils::LoadIcon(*image, 1008);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(image->sprite(), before);
}

TEST_F(UIHelperAssetsTest, AnImageDestroyedBeforeItsIconArrivesIsLeftAlone) {
    Open();
    engine::Image* atlasOne = MakeImage("AtlasOne");
    engine::Image* single = MakeImage("Single");
    engine::Image* missing = MakeImage("Missing");
    UIUtils::LoadIcon(*atlasOne, 1003);
    UIUtils::LoadIcon(*single, 1004);
    UIUtils::LoadIcon(*missing, 1005);
    engine::SceneObject::Destroy(atlasOne->sceneObject());
    engine::SceneObject::Destroy(single->sceneObject());
    engine::SceneObject::Destroy(missing->sceneObject());
    for (int i = 0; i < 120; ++i) Frame();  // past the auto-release delay too
    // Nothing holds the pictures any more.
    for (const char* key : {"Assets/Main/SpriteAtlas/Icons.spriteatlas@atlas@SpriteAtlas",
                            "Assets/Main/Icons/Key.png@icons@Sprite"}) {
        const AssetCache* cache = rm->FindCache(key);
        EXPECT_TRUE(cache == nullptr || cache->refCount == 0) << key;
    }
}

TEST_F(UIHelperAssetsTest, ClickSoundPlaysOnAnEffectPlayerOnlyOnceCached) {
    Open();
    AudioManager* audio = AudioManager::Instance();
    audio->InitArchetype("Assets/Main/Sounds/Archetype.prefab");
    ASSERT_TRUE(FramesUntil([&] { return audio->HasArchetype(); }));
    UIUtils::OnButtonSound();  // not preloaded: nothing, and nothing is loaded for it
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(EffectsPlayed().empty());
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Warning, "not loaded"));

    PreloadSounds();
    audio->SetSfxVolume(0.6f);
    AudioMixer::Get().ClearEvents();
    UIUtils::OnButtonSound();
    EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"click_1"});
    EXPECT_NEAR(AudioMixer::Get().Events().back().volume, 0.6f, 1e-5f);
    EXPECT_EQ(AudioMixer::Get().CountEvents(AudioEventKind::Play), 0);  // music untouched
}

TEST_F(UIHelperAssetsTest, ButtonsWithTheClickSoundAsSecondHandlerSoundOnEveryPress) {
    Open();
    PreloadSounds();
    engine::Image* img = MakeImage("OkBtn");
    auto* button = img->sceneObject()->AddComponent<engine::Button>();
    std::vector<size_t> soundsAtClick;
    button->onClick.AddListener([&] { soundsAtClick.push_back(EffectsPlayed().size()); });
    button->onClick.AddListener([] { UIUtils::OnButtonSound(); });
    EXPECT_TRUE(PointerDriver::Press("Window/OkBtn"));
    EXPECT_TRUE(PointerDriver::Press("Window/OkBtn"));
    EXPECT_EQ(soundsAtClick, (std::vector<size_t>{0, 1}));  // after the button's own handler
    EXPECT_EQ(EffectsPlayed(), (std::vector<std::string>{"click_1", "click_1"}));
    button->interactable = false;
    EXPECT_FALSE(PointerDriver::Press("Window/OkBtn"));
    EXPECT_EQ(EffectsPlayed().size(), 2u);
}

TEST_F(UIHelperAssetsTest, CustomToggleSoundsAfterItsOwnHandlingWhenOnAfterTheClick) {
    Open();
    PreloadSounds();
    auto* toggle = MakeImage("Music")->sceneObject()->AddComponent<CustomToggle>();
    std::vector<std::string> seen;  // value and effects so far, at each change
    toggle->onValueChanged.AddListener([&](bool on) {
        seen.push_back(std::string(on ? "on:" : "off:") + std::to_string(EffectsPlayed().size()));
    });
    EXPECT_TRUE(PointerDriver::Press("Window/Music"));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"clickdown_1"});
    EXPECT_TRUE(PointerDriver::Press("Window/Music"));  // off after the click: silent
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(EffectsPlayed().size(), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"on:0", "off:1"}));

    // Tabs in a group: the tab that is already on stays on, and a press on it still sounds.
    engine::Image* bar = MakeImage("Tabs", {0, 300});
    auto* group = bar->sceneObject()->AddComponent<engine::ToggleGroup>();
    CustomToggle* tabs[2];
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* o =
            engine::SceneObject::Create("Tab" + std::to_string(i), bar->transform());
        o->AddComponent<engine::RectTransform>()->SetAnchoredPosition({-60.0f + 120 * i, 0});
        o->GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        o->AddComponent<engine::Image>();
        tabs[i] = o->AddComponent<CustomToggle>();
        tabs[i]->SetGroup(group);
    }
    tabs[0]->SetIsOn(true);
    AudioMixer::Get().ClearEvents();
    EXPECT_TRUE(PointerDriver::Press("Window/Tabs/Tab1"));
    EXPECT_TRUE(PointerDriver::Press("Window/Tabs/Tab1"));
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_EQ(EffectsPlayed(), (std::vector<std::string>{"clickdown_1", "clickdown_1"}));
}

// A page toggle whose change closes its window: the toggle is gone before the sound's turn.
TEST_F(UIHelperAssetsTest, CustomToggleDestroyedByItsOwnChangePlaysNothing) {
    Open();
    PreloadSounds();
    engine::Image* page = MakeImage("Page");
    auto* toggle = page->sceneObject()->AddComponent<CustomToggle>();
    toggle->onValueChanged.AddListener(
        [page](bool) { engine::SceneObject::Destroy(page->sceneObject()); });
    PointerDriver::Press("Window/Page");
    Frame();
    EXPECT_EQ(PointerDriver::Find("Window/Page"), nullptr);
    EXPECT_TRUE(EffectsPlayed().empty());
}

TEST_F(UIHelperAssetsTest, ChallengeButtonTurnsGreyWhenAPressUsesItsLastTry) {
    Open();
    auto* button = MakeImage("ChallengeBtn")->sceneObject()->AddComponent<engine::Button>();
    engine::Image* image = button->GetComponent<engine::Image>();
    int tries = 2;
    button->onClick.AddListener([&] {
        if (--tries == 0) button->interactable = false;
        BtnExtend::OnBtnStateChange(*button);
    });
    EXPECT_TRUE(PointerDriver::Press("Window/ChallengeBtn"));
    EXPECT_EQ(image->sprite(), nullptr);  // the look arrives with the atlas
    ASSERT_TRUE(FramesUntil([&] { return image->sprite() != nullptr; }));
    EXPECT_EQ(SpriteOf(*image), "btn_challenge");
    EXPECT_EQ(image->sprite()->atlasName, "Challenge");

    // The last try: the click runs, and leaves the button no longer taking presses.
    EXPECT_TRUE(PointerDriver::Press("Window/ChallengeBtn").found);
    EXPECT_EQ(tries, 0);
    ASSERT_TRUE(FramesUntil([&] { return SpriteOf(*image) == "btn_challenge_grey"; }));
    EXPECT_FALSE(PointerDriver::Press("Window/ChallengeBtn"));
    EXPECT_EQ(tries, 0);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(SpriteOf(*image), "btn_challenge_grey");

    // Tries come back (a new day): the window turns it on again.
    button->interactable = true;
    BtnExtend::OnBtnStateChange(*button);
    ASSERT_TRUE(FramesUntil([&] { return SpriteOf(*image) == "btn_challenge"; }));
    EXPECT_FALSE(engine::Log::Contains(LogLevel::Error, "图片加载失败"));
}

TEST_F(UIHelperAssetsTest, ChallengeLookThatCannotLoadClearsTheImageAndLogs) {
    Open(WithoutGreyButton());
    auto* button = MakeImage("ChallengeBtn")->sceneObject()->AddComponent<engine::Button>();
    engine::Image* image = button->GetComponent<engine::Image>();
    BtnExtend::OnBtnStateChange(*button);
    ASSERT_TRUE(FramesUntil([&] { return image->sprite() != nullptr; }));
    button->interactable = false;
    BtnExtend::OnBtnStateChange(*button);
    ASSERT_TRUE(FramesUntil([&] { return image->sprite() == nullptr; }));
    EXPECT_EQ(engine::Log::Count(LogLevel::Error, "图片加载失败"), 1);

    // A button gone before its look arrives: no callback, no log.
    engine::Log::ClearCaptured();
    BtnExtend::OnBtnStateChange(*button);
    engine::SceneObject::Destroy(button->sceneObject());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(engine::Log::Contains(LogLevel::Error, "图片加载失败"));
}
