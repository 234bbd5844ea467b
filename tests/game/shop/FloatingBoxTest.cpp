// The floating box over the packaged app in a home scene of its own, tapped through the input
// system as a finger would: its pose, which taps burst it, the roll, and the reward window's
// gold and video paths.
#include "engine/android/AdMediation.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "framework/kit/SceneManager.h"
#include "game/battle/input/InputManager.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/tables/DropPack.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenCollectEffectCommand.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/shop/FloatingBoxWindow.h"
#include "game/shop/GetFloatingBoxRewardCommand.h"
#include "game/shop/LoadFloatingBoxCommand.h"
#include "game/shop/OpenPackParam.h"
#include "game/shop/RaycastHitComponent.h"
#include "tests/game/shop/ShopFixture.h"

#include <algorithm>
#include <memory>

using namespace game;

namespace {

using Phase = engine::InputSystem::TouchPhase;

// Sets up the scene, camera and picker that the box needs and offers the steps the tests are built
// from: loading the box, tapping the screen, and reading the window, events and profile. Taps go
// through the input queue, so picker, command and window run as one chain.
class FloatingBoxTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        auto& facade = engine::Facade::Instance();
        facade.RegisterCommand<LoadFloatingBoxCommand>(LoadFloatingBoxCommand::NAME);
        facade.RegisterCommand<GetFloatingBoxRewardCommand>(GetFloatingBoxRewardCommand::NAME);
        // The result is not used; the call is there to have the input manager in place before the
        // first tap.
        InputManager::Instance();
        // The home scene as the stand-by page has it: the hero's root, turned, and the box's
        // place beside it; a camera in front.
        auto& world = engine::SceneWorld::Get();
        // The scene has to exist and be marked as loaded before it is made the active one below.
        const int id = world.CreateScene("Home_Login");
        world.GetScene(id)->isLoaded = true;
        engine::SceneObject* modelRoot = engine::SceneObject::Create("ModelRoot");
        modelRoot->transform().SetEulerAngles({0, 180, 0});
        // As a child of the turned root, the place takes over the root's half turn, and it moves
        // with it into the home scene.
        engine::SceneObject* place =
            engine::SceneObject::Create("FloatingBoxRoot", &modelRoot->transform());
        place->transform().localPosition = glm::vec3(2.5f, 1.5f, 1.0f);
        world.MoveToScene(modelRoot, id);
        SceneManager::Instance()->SetActiveScene("Home_Login");
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->tag = "MainCamera";
        // Stands at z 6 and is turned half round, so that it looks back at the model root near the
        // origin.
        eye->transform().localPosition = glm::vec3(0, 2.5f, 6);
        eye->transform().SetEulerAngles({0, 180, 0});
        camera = eye->AddComponent<engine::Camera>();
        holder = engine::SceneObject::Create("StandBy");
        picker = std::make_unique<RaycastHitComponent>();
        picker->OnCreate(holder, engine::Layers::NameToLayer("ActiveObj"));
    }
    void TearDown() override {
        // The picker ends first, while the scene and input it was created on are still there.
        picker->OnDelete();
        picker.reset();
        ShopFixture::TearDown();
    }

    // Loading takes some frames, so this waits for the scene proxy to know the box and then gives
    // it two more frames to settle. The result is null if the box never came, so callers must
    // check it before using the box.
    engine::SceneObject* LoadBox() {
        engine::Facade::Instance().SendNotification(LoadFloatingBoxCommand::NAME);
        FramesUntil([this] { return Box() != nullptr; });
        Frames(2);
        return Box();
    }
    engine::SceneObject* Box() const { return scene().FloatingBox(); }
    // Null without a box, and also when the box has no child at the expected path.
    engine::Transform* Balloon() const {
        return Box() ? Box()->transform().Find(LoadFloatingBoxCommand::BalloonPath) : nullptr;
    }
    // The balloon's place on the screen.
    glm::vec2 BoxPoint() const {
        // Needs a box with its balloon and does not check for them. A test that removes either has
        // to take the point beforehand.
        const glm::vec3 p = camera->WorldToScreenPoint(Balloon()->position());
        return {p.x, p.y};
    }
    // Press and release are queued in separate frames, so each phase is seen by a frame of its
    // own.
    void Tap(const glm::vec2& at) {
        engine::InputSystem::QueueTouch(Phase::Began, at);
        Frame();
        engine::InputSystem::QueueTouch(Phase::Ended, at);
        Frame();
    }
    // The window object may live on after closing, so it counts here only while it is open.
    FloatingBoxWindow* Reward() const {
        auto* w = dynamic_cast<FloatingBoxWindow*>(ui()->GetWindow("OpenFloatingBox"));
        return w && w->IsOpen ? w : nullptr;
    }
    // Opens the reward window directly with a chosen drop, passing by the box, the burst and the
    // random roll.
    FloatingBoxWindow* OpenReward(int type, int64_t amount) {
        DropItem reward;
        reward.type = type;
        reward.item = amount;
        auto* w = Open<FloatingBoxWindow>(UIConfig::OpenFloatingBox, reward);
        Frames(2);
        return w;
    }
    // Counts the ad events whose text contains the key, wherever it stands in them.
    int EventsWith(const std::string& key) const {
        const std::vector<std::string> events = Events("af_ads");
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            return e.find(key) != std::string::npos;
        }));
    }
    // Gathers the flying effects in the order they were sent; a body of another type is skipped.
    std::vector<CollectEffectData> Flights() const {
        std::vector<CollectEffectData> out;
        for (const screentest::Sent* s : All(OpenCollectEffectCommand::NAME))
            if (const auto* e = std::any_cast<CollectEffectData>(&s->body)) out.push_back(*e);
        return out;
    }
    // Adds up all entries with this id, since one item may be spread over several.
    int64_t Items(int id) const {
        int64_t n = 0;
        for (const ItemData& item : vo().items)
            if (item.id == id) n += item.amount;
        return n;
    }
    static bool Logged(const std::string& fragment) {
        const auto& lines = engine::Log::Captured();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
            return l.text.find(fragment) != std::string::npos;
        });
    }

    engine::Camera* camera = nullptr;
    engine::SceneObject* holder = nullptr;
    std::unique_ptr<RaycastHitComponent> picker;
};

TEST_F(FloatingBoxTest, TheBoxFloatsInItsPoseWithItsBalloonShownAndIsReported) {
    engine::SceneObject* box = LoadBox();
    ASSERT_NE(box, nullptr);
    engine::Transform& t = box->transform();
    EXPECT_EQ(t.parent()->sceneObject()->name, "FloatingBoxRoot");
    // Position, turn and scale are local, measured against FloatingBoxRoot, so the turned root and
    // its offset do not enter the numbers.
    EXPECT_NEAR(glm::distance(glm::vec3(t.localPosition), glm::vec3(1.015f, 2.18f, 0.874f)), 0,
                1e-4f);
    EXPECT_NEAR(t.localEulerAngles().y, 12.5f, 1e-3f);
    EXPECT_NEAR(glm::vec3(t.localScale).x, 0.005f, 1e-6f);
    ASSERT_NE(Balloon(), nullptr);
    EXPECT_TRUE(Balloon()->sceneObject()->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(EventsWith("af_ads_flyboxstartlid"), 1);
}

TEST_F(FloatingBoxTest, TheFirstTapBurstsTheBoxAndASecondDuringTheBurstAddsNothing) {
    ASSERT_NE(LoadBox(), nullptr);
    const glm::vec2 at = BoxPoint();
    // Taken before the tap, as the start from which the next box is timed.
    const int64_t tapped = engine::Clock::LocalTicks();
    Tap(at);
    Tap(at);  // within the 0.2 s of the burst
    EXPECT_EQ(Count(GetFloatingBoxRewardCommand::NAME), 1);
    // The body sent again, as a second touch of the same frame would: still one roll.
    engine::Facade::Instance().SendNotification(
        GetFloatingBoxRewardCommand::NAME,
        std::any_cast<engine::SceneObject*>(All(GetFloatingBoxRewardCommand::NAME)[0]->body));
    Frames(3);
    ASSERT_NE(Balloon(), nullptr);
    // The burst hides the balloon's renderer at once, while the box itself stays until the burst
    // is over.
    EXPECT_FALSE(Balloon()->sceneObject()->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(Reward(), nullptr) << "the window waits for the burst";
    // Goes past the 0.2 s of the burst.
    Wait(0.3f);
    EXPECT_EQ(Box(), nullptr) << "back in its pool";
    ASSERT_TRUE(FramesUntil([this] { return Reward() != nullptr; }, 30));
    EXPECT_EQ(EventsWith("af_ads_flyboxclicklid"), 1);
    // The next box is due 180 s after the tap; the 2 s of slack cover the time between reading the
    // clock and the roll.
    EXPECT_NEAR(static_cast<double>(scene().NextFloatingBoxTick() - tapped),
                180.0 * engine::DateTime::TicksPerSecond, 2.0 * engine::DateTime::TicksPerSecond);
    // A tap on the open window is not one on the scene.
    Tap(at);
    EXPECT_EQ(Count(GetFloatingBoxRewardCommand::NAME), 2) << "the tap and the resend";
}

TEST_F(FloatingBoxTest, ATapOnlyCountsOnTheBoxAndWithNoWindowOfTheStackOpen) {
    ASSERT_NE(LoadBox(), nullptr);
    Tap({20, 20});
    EXPECT_EQ(Count(GetFloatingBoxRewardCommand::NAME), 0) << "beside the box";
    PopWindowParam param;
    param.userdata = 10001;
    ASSERT_TRUE(ui()->OpenWindow(UIConfig::VipPay, param));
    FramesUntil([this] { return IsOpen("VipPay"); });
    // Aims at the box itself, so it is the open window that has to stop this tap.
    Tap(BoxPoint());
    EXPECT_EQ(Count(GetFloatingBoxRewardCommand::NAME), 0) << "under a pop-up of the stack";
    ui()->CloseWindow(UIConfig::VipPay);
    Frames(2);
    // The same aim counts once the window is closed, which shows that the tap before was not
    // simply a miss.
    Tap(BoxPoint());
    EXPECT_EQ(Count(GetFloatingBoxRewardCommand::NAME), 1);
}

TEST_F(FloatingBoxTest, ABoxWithoutItsBalloonLogsThePathAndStillOpensItsWindow) {
    ASSERT_NE(LoadBox(), nullptr);
    // Read before the rename, because Balloon() returns null afterwards and BoxPoint would use
    // that null.
    const glm::vec2 at = BoxPoint();
    // With another name the balloon is no longer found at its path, though the box can still be
    // hit.
    Balloon()->sceneObject()->name = "obj_balloon_gone";
    Tap(at);
    Wait(0.5f);
    EXPECT_TRUE(Logged(GetFloatingBoxRewardCommand::BalloonPath));
    EXPECT_NE(Reward(), nullptr);
}

TEST_F(FloatingBoxTest, AmountsAreMultipliedInSinglePrecisionAndRoundedUpUnlessWhole) {
    struct Case {
        int64_t amount;
        float mul;
        int64_t expected;
    };
    // 3 x 1.2 gives 3.6 and becomes 4, and 7 x 1.3 gives 9.1 and becomes 10, while 100 x 1.5 is
    // whole and stays 150. Working 500 x 1.1f in double would round up to 551.
    const Case cases[] = {{100, 1.5f, 150}, {3, 1.2f, 4}, {2, 3.0f, 6},
                          {500, 1.1f, 550},  // 550.0000119 in double: whole in float
                          {1, 1.0f, 1},     {7, 1.3f, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(GetFloatingBoxRewardCommand::MultipliedAmount(c.amount, c.mul), c.expected)
            << c.amount << " x " << c.mul;
}

TEST_F(FloatingBoxTest, ThePackYieldsAnItemOfTheTablesForEverySeed) {
    // Fixed seeds walk through many different rolls and make a failing one repeatable.
    for (int seed = 0; seed < 64; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        const std::vector<DropItem> drops = DropPack::OpenFloatingBox(tables(), 9999990);
        ASSERT_FALSE(drops.empty()) << seed;
        // The last drop is the one looked at; it must point to a table row, so that the window has
        // something to show.
        EXPECT_NE(drops.back().vo, nullptr) << seed << " type " << drops.back().type;
        EXPECT_GT(drops.back().item, 0);
    }
}

// Follows one drop of 150 gold through both ways out of the window: the back button pays 150 when
// the icons land, the video pays 450.
TEST_F(FloatingBoxTest, GoldIsTakenByTheBackButtonWhenItLandsOrTripledByTheVideo) {
    FloatingBoxWindow* w = OpenReward(20, 150);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->goldLabelGup));
    // The label shows what the video would give, 3 x 150, and not the 150 of the drop.
    EXPECT_EQ(w->goldNumTex->text, "450");
    EXPECT_EQ(w->btnLabel->text, Text(96001));
    // The item counter's whole group is hidden for gold.
    EXPECT_FALSE(Shown(w->itemCount->sceneObject()->transform().parent()->sceneObject()));
    const int64_t gold = vo().gold;
    // The press turns both buttons off, so it reads as not taken: the effects tell.
    Press("OpenFloatingBox/Panel/BackBtn");
    EXPECT_EQ(Reward(), nullptr);
    std::vector<CollectEffectData> flights = Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].endPosType, CollectEffectEndPosType::Gold);
    EXPECT_FLOAT_EQ(flights[0].durationFlyToEndPos, 0.5f);
    EXPECT_EQ(vo().gold, gold) << "not before the icons land";
    // Plays the part of the landing icons: this callback is what adds the gold to the profile.
    flights[0].onFinishCallBack(flights[0].IconId);
    EXPECT_EQ(vo().gold, gold + 150);
    ASSERT_GE(Count("UPDATE_GOLD"), 1);
    // The pointer form gives null for any other type, so this also pins the body to int64_t. The
    // value is the amount gained, not the new total.
    const auto* body = std::any_cast<int64_t>(&All("UPDATE_GOLD").back()->body);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(*body, 150);

    // The video triples it, and the chest shows it.
    w = OpenReward(20, 150);
    ASSERT_TRUE(Press("OpenFloatingBox/Panel/RewardBtn"));
    WatchVideo();
    // 150 from the back button before and 450 from the video now.
    EXPECT_EQ(vo().gold, gold + 150 + 450);
    EXPECT_EQ(Reward(), nullptr);
    EXPECT_TRUE(IsOpen("OpenPack"));
    EXPECT_EQ(EventsWith("af_ads_flyboxvideolid"), 1);
}

TEST_F(FloatingBoxTest, AnItemIsGivenOnlyByTheVideoAndTheBannersShopButtonActsAsBack) {
    FloatingBoxWindow* w = OpenReward(6001, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->btnLabel->text, Text(96002));
    EXPECT_EQ(w->itemCount->text, "X1");
    EXPECT_FALSE(Shown(w->goldLabelGup));
    const int64_t keys = Items(6001);
    // The banner's shop button lies outside this window but must close it the way the back button
    // does.
    engine::Facade::Instance().SendNotification("ON_BANNER_SHOPBTN_CLICK");
    Frames(2);
    EXPECT_EQ(Reward(), nullptr) << "left behind";
    // No effect was sent, so there is no later callback that could still hand over the item.
    EXPECT_TRUE(Flights().empty());
    EXPECT_EQ(Items(6001), keys);

    OpenReward(6001, 1);
    ASSERT_TRUE(Press("OpenFloatingBox/Panel/RewardBtn"));
    WatchVideo();
    // The item comes once; unlike gold, it is not tripled.
    EXPECT_EQ(Items(6001), keys + 1);
    ASSERT_TRUE(IsOpen("OpenPack"));
}

// The same scene, with ad units that get no video by default.
class FloatingBoxNoFillTest : public FloatingBoxTest {
protected:
    void ConfigureSim(engine::AndroidSimConfig& config) override { config.adDefaults.fill = false; }
};

TEST_F(FloatingBoxNoFillTest, NoVideoShowsTheTipAsksSlotOneAndKeepsTheWindow) {
    OpenReward(20, 150);
    // Lets the requests made at the start finish, since a unit with a request still open would
    // refuse a new one.
    Wait(1);
    // Remembered so that the last call checked below is known to have come after the press.
    const size_t calls = engine::AdMediation::Get().Calls().size();
    ASSERT_TRUE(Press("OpenFloatingBox/Panel/RewardBtn"));
    std::vector<std::string> tips = Tips();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), Text(49203));
    const auto& after = engine::AdMediation::Get().Calls();
    ASSERT_GT(after.size(), calls);
    EXPECT_EQ(after.back().method, "RequestRewardedVideo");
    // The drop's window asks for the unit of slot 1, which is the second of the list.
    EXPECT_EQ(after.back().unit, "u1");
    // The window stays open, so the player can still take the gold or try again.
    EXPECT_NE(Reward(), nullptr);
}

}  // namespace
