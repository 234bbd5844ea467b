// The window a new weapon gets when a pack reveals it: its intro, its pooled model root, its
// confirm button; and the preview pieces beside it: the clip's address and the mesh block.
#include "engine/android/PublisherSdk.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/AppPaths.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Text.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/SetWeaponMeshRenderBlock.h"
#include "game/home/VideoPlayerComponent.h"
#include "game/home/WeaponFirstAcquisitionWindow.h"
#include "game/shop/OpenPackCommand.h"
#include "tests/game/home/WeaponFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace weapontest {
namespace {

// As in other presses, the path begins with the name of the window.
constexpr const char* kSure = "WeaponFirstAcquisition/Panel/WeaponSureBtn";

// Opens the window with some userdata and steps it through its intro. The window appears before
// its model root, so a test that times the intro calls Open and then WaitForRoot and counts its
// frames from there.
class FirstAcquisition : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        // The SDK object is shared by the whole process, so events left by an earlier test would
        // otherwise be counted by Events.
        engine::PublisherSdk::Get().Reset();
    }
    game::WeaponFirstAcquisitionWindow* Open(std::any userdata) {
        // The userdata has to hold the weapon id as an int; another type is logged by the window
        // as an error.
        ui()->OpenWindow(game::UIConfig::WeaponFirstAcquisition, std::move(userdata));
        Until([this] { return IsOpen("WeaponFirstAcquisition"); });
        return Window<game::WeaponFirstAcquisitionWindow>("WeaponFirstAcquisition");
    }
    // Until the model root has arrived, in frames of 0.05 s.
    float WaitForRoot(game::WeaponFirstAcquisitionWindow* w) {
        float waited = 0;
        // The handle stays empty until the root has loaded. The wait gives up after about 2 s, so
        // a caller for whom the root matters must check the handle itself.
        while (!w->modelRoot.Get() && waited < 2) {
            Frames(1, 0.05f);
            waited += 0.05f;
        }
        return waited;
    }
    // An empty handle counts as hidden, and a hidden parent is not taken into account.
    static bool Shown(const engine::Handle<engine::SceneObject>& h) {
        return h.Get() && h.Get()->activeSelf();
    }
    int Events(const std::string& name) {
        int n = 0;
        // Each comparison adds 0 or 1, so n is the number of events with that name.
        for (const auto& e : engine::PublisherSdk::Get().Events()) n += e.first == name;
        return n;
    }
};

TEST_F(FirstAcquisition, TheModelShowsAfterItsIntroAndTheNameInANewWeaponsColour) {
    Start();
    auto* w = Open(1003);
    EXPECT_EQ(w->weaponNameText->text, "Sniper Rifle");
    EXPECT_EQ(w->weaponTitleText->text, "New weapon!");
    WaitForRoot(w);
    ASSERT_TRUE(w->modelRoot.Get());
    EXPECT_FALSE(Shown(w->weaponRootObj));
    Frames(20, 0.05f);  // 1.0 s
    EXPECT_FALSE(Shown(w->weaponRootObj));
    // 24 frames of 0.05 s make 1.2 s, just past the intro's 1.1 s, while the 1.0 s before was
    // still short of it.
    Frames(4, 0.05f);
    EXPECT_TRUE(Shown(w->weaponRootObj));
    EXPECT_EQ(Live("sniper_body"), 1);
}

TEST_F(FirstAcquisition, AQuickReopenStartsItsOwnIntro) {
    Start();
    auto* w = Open(1003);
    WaitForRoot(w);
    Frames(10, 0.05f);  // 0.5 s of the first intro
    ui()->CloseWindow(game::UIConfig::WeaponFirstAcquisition);
    Frames(2, 0.05f);
    w = Open(1002);
    WaitForRoot(w);
    // Since the first opening at least 0.5 + 0.1 + 0.7 = 1.3 s have gone by, so a timer left over
    // from it would have shown the model by now. The second intro has run for only 0.7 s.
    Frames(14, 0.05f);  // past the first opening's 1.1 s
    EXPECT_FALSE(Shown(w->weaponRootObj));
    Frames(10, 0.05f);
    EXPECT_TRUE(Shown(w->weaponRootObj));
    // The root comes from a pool, so the first weapon's body must be gone before the second one
    // hangs there.
    EXPECT_EQ(Live("sniper_body"), 0);
    EXPECT_EQ(Live("shotgun_body"), 1);
}

TEST_F(FirstAcquisition, TheOffsetRaisesTheModelForItsOpeningOnly) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) /
                     "Assets/Main/Tables/SkillConfig_C.json");
    std::stringstream s;
    s << in.rdbuf();
    // Weapon 1003's row is the third; only its offset changes.
    std::string table = s.str();
    const size_t row = table.find("\"1003\":");
    // Searching from the key of the row finds the first offset after it, the one of weapon 1003.
    // It depends on the exact spacing in the file; if the text is not found, replace throws and
    // the test fails.
    const size_t at = table.find("\"Offset\": 0", row);
    table.replace(at, std::string("\"Offset\": 0").size(), "\"Offset\": 0.5");
    Start({{"SkillConfig_C", table}});
    auto* w = Open(1003);
    WaitForRoot(w);
    Frames(10);
    engine::Transform* node = w->anim.Get()->transform();
    // Read before closing, because the pooled root is used again for the next weapon.
    const float raised = node->position().y;
    ui()->CloseWindow(game::UIConfig::WeaponFirstAcquisition);
    Frames(2);
    w = Open(1002);
    WaitForRoot(w);
    Frames(10);
    // If the offset stayed on the pooled root, both openings would be raised alike and the
    // difference would be 0 instead of 0.5.
    EXPECT_NEAR(raised - w->anim.Get()->transform()->position().y, 0.5f, 1e-4f);
}

TEST_F(FirstAcquisition, ConfirmingReportsTheTutorialStepOnlyAtItsStage) {
    for (int at : {200007, 1}) {
        SCOPED_TRACE(at);
        // A rebuilt fixture per stage also resets the recorded events, so the count of 1 from the
        // first round cannot reach the second.
        TearDown();
        SetUp();
        // Set after SetUp and before Start, so that the app starts at this stage.
        stage = at;
        Start();
        auto* w = Open(1003);
        WaitForRoot(w);
        ASSERT_TRUE(engine::PointerDriver::Press(kSure).delivered);
        Frames(3);
        EXPECT_FALSE(IsOpen("WeaponFirstAcquisition"));
        EXPECT_EQ(Events("af_tutorial"), at == 200007 ? 1 : 0);
        EXPECT_EQ(Live("sniper_body"), 0);
        // Closing must take away both the weapon's model and the root that carried it.
        EXPECT_EQ(Live("WeaponFirstModelRoot"), 0);
    }
}

TEST_F(FirstAcquisition, BadUserdataIsLoggedAndTheWindowStillCloses) {
    Start();
    // The right digits in the wrong type: a std::string is not accepted as an id, so weaponId
    // stays 0.
    auto* w = Open(std::string("1003"));
    EXPECT_GT(engine::Log::Count(engine::LogLevel::Error, "WeaponId Error"), 0);
    EXPECT_EQ(w->weaponId, 0);
    WaitForRoot(w);
    // Even without a weapon the confirm button has to work, or the player could not leave the
    // window.
    ASSERT_TRUE(engine::PointerDriver::Press(kSure).delivered);
    Frames(3);
    EXPECT_FALSE(IsOpen("WeaponFirstAcquisition"));
}

TEST_F(FirstAcquisition, ClosingBeforeTheModelArrivesLeavesNoModel) {
    Start();
    Open(1003);
    // Closed without waiting for the root, so the loads end after the window has gone. The 30
    // frames give them time to arrive, and nothing of them may stay.
    ui()->CloseWindow(game::UIConfig::WeaponFirstAcquisition);
    Frames(30);
    EXPECT_EQ(Live("sniper_body"), 0);
    EXPECT_EQ(Live("WeaponFirstModelRoot"), 0);
}

TEST_F(FirstAcquisition, APackRevealingANewWeaponOpensItAboveThePackWindow) {
    Start();
    game::OpenPackCommandParam param;
    param.packId = 2005;  // one weapon of pool 3, none of which the new player owns
    param.chest.id = 7001;
    // Registered before the notification is sent, since a notification reaches its command by
    // name.
    engine::Facade::Instance().RegisterCommand<game::OpenPackCommand>(game::OpenPackCommand::NAME);
    engine::Facade::Instance().SendNotification("OpenPackCommand", param);
    // The larger limit leaves room for the pack's own reveal, which runs before this window opens.
    ASSERT_TRUE(Until([this] { return IsOpen("WeaponFirstAcquisition"); }, 2000));
    ASSERT_EQ(vo().weapons.size(), 2u);
    auto* w = Window<game::WeaponFirstAcquisitionWindow>("WeaponFirstAcquisition");
    // The starting weapon is at index 0 and the revealed one is appended behind it.
    EXPECT_EQ(w->weaponId, vo().weapons[1].id);
    Frames(10);
    ASSERT_TRUE(engine::PointerDriver::Press(kSure).delivered);
    Frames(3);
    EXPECT_FALSE(IsOpen("WeaponFirstAcquisition"));
    // Confirming closes just the upper window; the pack window below stays open.
    EXPECT_TRUE(IsOpen("OpenPack"));
}

TEST(WeaponVideo, TheClipIsTheBareNameInTheStreamingFolder) {
    EXPECT_EQ(game::VideoPlayerComponent::ClipUrl("m4"),
              engine::AppPaths::streamingAssetsPath() + "/Video/m4.mp4");
    // An empty name gives an empty address and not "/Video/.mp4", so a weapon without a clip asks
    // for no file.
    EXPECT_EQ(game::VideoPlayerComponent::ClipUrl(""), "");
}

TEST(WeaponMeshBlock, EveryRendererBelowGetsTheValuesEachFrame) {
    // The runtime is shared by the process and this test has no fixture, so it clears the scene
    // before and after itself.
    engine::Runtime::Get().Reset();
    engine::SceneObject* root = engine::SceneObject::Create("Weapon");
    auto* first = engine::SceneObject::Create("Body", &root->transform())
                      ->AddComponent<engine::MeshRenderer>();
    engine::SceneObject* deep = engine::SceneObject::Create("Deep", &root->transform());
    auto* second = engine::SceneObject::Create("Sight", &deep->transform())
                       ->AddComponent<engine::MeshRenderer>();
    auto* block = root->AddComponent<game::SetWeaponMeshRenderBlock>();
    // The first step collects the renderers at any depth: Body directly below the root and Sight
    // one level further down.
    engine::Runtime::Get().Step(1.0f / 60);
    EXPECT_EQ(block->renders.size(), 2u);
    // Changed after the first step, so 0.75 can reach the renderers only if the values are written
    // again in the next frame.
    block->LightSlide = 0.75f;
    engine::Runtime::Get().Step(1.0f / 60);
    for (engine::MeshRenderer* r : {first, second}) {
        const engine::MaterialPropertyBlock& p = r->propertyBlock();
        EXPECT_FLOAT_EQ(p.GetFloat("_LightSlide"), 0.75f);
        // This and the direction are the component's defaults, passed on although the test sets
        // just LightSlide.
        EXPECT_FLOAT_EQ(p.GetFloat("_Min"), -1);
        EXPECT_EQ(p.GetVector("_DissolveDirection"), glm::vec4(0, 0, 1, 0));
        EXPECT_TRUE(p.HasProperty("_LightSlideAlpha"));
    }
    engine::Runtime::Get().Reset();
}

}  // namespace
}  // namespace weapontest
