/*
 * Fires the player's fury skill through a cut-down scene director and follows it from release to
 * end. A release sets onSkill and starts a timer that drains the bar, while the whirlwind, the
 * ground effect and the screen effect arrive some frames later, so the tests wait for the
 * director's handles before looking at them. When the bar is empty the pieces go back and the
 * handles are cleared. Further tests cover re-firing, sounds, refused releases, and the auras that
 * LoadHalo attaches to a carrier in the same delayed way.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"
#include "framework/app/entity/EntityManager.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/AudioPlayer.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/combat/HaloComponent.h"
#include "game/battle/combat/HaloSystem.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/combat/WhirlwindComponent.h"
#include "game/battle/combat/WhirlwindSystem.h"
#include "game/battle/director/SceneComponent.h"
#include "tests/game/battle/combat/CombatFixture.h"

#include <glm/geometric.hpp>

#include <cmath>

using namespace combattest;

namespace {

// The prefabs behind these paths are supplied by MoreFiles. A spawned copy is named after its
// prefab with "(Spawn)" added, which is what the tests search for, as in "Ground(Spawn)".
constexpr const char* kWhirlwind = "Assets/Test/Whirlwind.prefab";
constexpr const char* kGround = "Assets/Test/Ground.prefab";
constexpr const char* kScreen = "Assets/Test/Screen.prefab";
constexpr const char* kAura = "Assets/Test/Aura.prefab";

// The director's skill operations only: the level around it is the combat fixture's.
class SkillDirector : public SceneComponent {
public:
    // Calls BaseComponent directly and so passes over SceneComponent's own attach step. The
    // proxies therefore have to be fetched here.
    void OnAttach(Entity* e, const std::any& userdata) override {
        BaseComponent::OnAttach(e, userdata);
        FetchProxies();
    }
    // Mirrors OnAttach: SceneComponent's own detach step is passed over as well.
    void OnDetach(Entity* e) override { BaseComponent::OnDetach(e); }
};

// The player at the origin facing +Z with a full bar and a whirlwind skill (speed 2, radius 3,
// a check every 0.5 s), the main camera, the director, and the sounds of the skill.
class FurySkillTest : public CombatFixture {
protected:
    // The animator carries what the fade test needs: the "destroy" trigger leads from any state to
    // "Fade", which lasts 1 s, while "Spin" loops until then. The archetype is the prefab
    // InitArchetype loads in SetUp, and its source stays silent until told to play.
    Files MoreFiles() const override {
        return {{kWhirlwind, R"({"name": "Whirlwind", "components": [{"type": "Animator",
                   "fields": {"controller": {"parameters": [{"name": "destroy", "type": "Trigger"},
                   {"name": "velocityX", "type": "Float"}, {"name": "velocityY", "type": "Float"}],
                   "defaultState": "Spin", "states": [{"name": "Spin", "length": 1, "loop": true},
                   {"name": "Fade", "length": 1}], "transitions": [{"from": "Any", "to": "Fade",
                   "conditions": [{"parameter": "destroy", "mode": "If"}]}]}}}]})"},
                {kGround, R"({"name": "Ground"})"},
                {kScreen, R"({"name": "Screen"})"},
                {kAura, R"({"name": "Aura"})"},
                {"Assets/Main/Sounds/Archetype.prefab",
                 R"({"name": "Archetype", "components": [{"type": "AudioSource",
                   "fields": {"playOnAwake": false}}]})"},
                {"Assets/Test/release.ogg", R"({"length": 1})"},
                {"Assets/Test/hum.ogg", R"({"length": 2})"},
                {"Assets/Test/end.ogg", R"({"length": 1})"}};
    }
    // Sound 2009 is the one the skill's record names; 2010 and 2011 appear nowhere else in the
    // fixture, yet the sound test expects their clips as the hum and the end. The two halo rows
    // differ only in TargetType, so a difference between their auras comes from that field.
    std::vector<TableText> MoreTables() const override {
        return {{"Sound_C", R"({"2009": {"StrSoundRoute": "Assets/Test/release.ogg"},
                               "2010": {"StrSoundRoute": "Assets/Test/hum.ogg"},
                               "2011": {"StrSoundRoute": "Assets/Test/end.ogg"}})"},
                {"BuffConfig_C", R"({"50": {"Group": 1, "Type": 2, "BuffValue": {"1": 5}}})"},
                {"HaloSkill_C", R"({
                  "1": {"Range": 3, "Buff": {"1": 50}, "TargetType": 0,
                        "StrEffect": "Assets/Test/Aura.prefab"},
                  "2": {"Range": 3, "Buff": {"1": 50}, "TargetType": 1,
                        "StrEffect": "Assets/Test/Aura.prefab"}})"}};
    }
    void SetUp() override {
        // Comes before the archetype is loaded below, because that prefab holds an AudioSource.
        engine::RegisterAudioTypes();
        CombatFixture::SetUp();
        WhirlwindSystem::Initialize();
        HaloSystem::Initialize();
        AudioManager::Instance()->InitArchetype("Assets/Main/Sounds/Archetype.prefab");
        // The screen effect is parented to the main camera, so one has to exist before the first
        // release.
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().localPosition = {0, 10, -10};
        camera->AddComponent<engine::Camera>();
        vo = Record(player);
        vo->fury = 100;
        vo->furyTime = AttributeParam(10);
        vo->furySkillDamage = AttributeParam(1);
        vo->skillVO.Type = SceneComponent::WhirlwindSkill;
        // Keyed 1 for the speed, 2 for the radius and 3 for the check interval, as the values read
        // back from the spawned whirlwind confirm.
        vo->skillVO.Params = IntMap<float>{{1, 2}, {2, 3}, {3, 0.5f}};
        vo->skillVO.StrEffect = kWhirlwind;
        vo->skillVO.StrGroundEffect = kGround;
        vo->skillVO.StrUIEffect = kScreen;
        vo->skillVO.StrHitEffect = kHit;
        vo->skillVO.SoundId = 2009;
        director = Entity::Create()->AddComponent<SkillDirector>();
        // Done last, so the sound counts in a test start from zero.
        engine::AudioMixer::Get().ClearEvents();
    }

    void Release() { director->ReleaseSpecialSkill(player->GUID); }
    // True once all three pieces are there. A skill that makes no whirlwind leaves skillEntity
    // empty, so a test of such a skill has to wait for the two effects by themselves.
    bool Arrived() const {
        return director->skillEntity.Get() && director->cameraEffect.Get() &&
               director->skillEffect.Get();
    }
    // Seconds of game time until the skill ends, in frames of 1/60 s.
    float RunToEnd(float limit = 30) {
        // Measured in game time, so the result does not depend on how fast the test runs. The
        // limit ends the loop for a skill that never finishes; the value returned is then about
        // 30, which fails the check on the duration.
        const float start = engine::Time::time();
        while (vo->onSkill && engine::Time::time() - start < limit) Frame();
        return engine::Time::time() - start;
    }
    // Asks the entity manager and not the director's handle, so a second copy the director no
    // longer points to is counted too.
    static int Whirlwinds() {
        return static_cast<int>(EntityManager::Instance()
                                    ->FindAllEntities([](Entity* e) {
                                        return e->IsAlive &&
                                               e->GetComponent<WhirlwindComponent>() != nullptr;
                                    })
                                    .size());
    }
    // A piece that went back may be destroyed or merely switched off while its handle still
    // resolves; both count as not shown.
    static bool Shown(const engine::Handle<engine::SceneObject>& o) {
        return o.Get() && o.Get()->activeSelf();
    }

    BattlePropertyVO* vo = nullptr;
    SceneComponent* director = nullptr;
};

}  // namespace

TEST_F(FurySkillTest, AFullBarLastsTheSkillsTimeAndTheWhirlwindFadesForASecond) {
    struct Case {
        const char* what;
        float furyTimePlus;
        float seconds;
    };
    for (const Case& c :
         {Case{"a new player's 10 s", 0, 10}, Case{"the talent's 2 s more", 2, 12}}) {
        SCOPED_TRACE(c.what);
        vo->fury = 100;
        vo->furyTime.valuePlus = c.furyTimePlus;
        // Taken before the release, so the frames spent waiting for the pieces are part of the
        // measured time. The drain has to start with the release and not with the arrival: 10 s,
        // or 10 + 2 = 12 s with the bonus, to within a frame and a half.
        const float start = engine::Time::time();
        Release();
        EXPECT_TRUE(vo->onSkill);
        ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
        // Kept because the director's handle is empty once the skill ends, while the object itself
        // stays visible for its fade.
        const engine::Handle<engine::SceneObject> whirlwind(
            director->skillEntity.Get()->sceneObject());
        RunToEnd();
        EXPECT_NEAR(engine::Time::time() - start, c.seconds, 1.5f / 60);
        EXPECT_EQ(vo->fury, 0);
        EXPECT_FALSE(director->skillEntity.Get());
        // Passes if the timer is gone or merely stopped; what matters is that it no longer drains.
        EXPECT_FALSE(director->skillTimer.Get() && !director->skillTimer.Get()->IsStopped());
        EXPECT_FALSE(director->cameraEffect.Get()) << "both effects go back with the skill";
        EXPECT_FALSE(director->skillEffect.Get());
        ASSERT_TRUE(Shown(whirlwind)) << "the whirlwind fades out first";
        // One frame for the animator to act on its trigger and enter the fade.
        Frame();
        EXPECT_TRUE(whirlwind.Get()
                        ->GetComponentInChildren<engine::Animator>()
                        ->GetCurrentAnimatorStateInfo(0)
                        .IsName("Fade"));
        // Together with the frame above these make 63 frames, 1.05 s, just past the one-second
        // fade.
        for (int i = 0; i < 62; ++i) Frame();
        EXPECT_FALSE(Shown(whirlwind)) << "and is gone after a second";
    }
}

TEST_F(FurySkillTest, ABarOfNoDurationEndsAtOnceEvenInAPausedFrame) {
    struct Case {
        const char* what;
        float frame;
    };
    // A frame of zero length on top of a zero duration is the harder case, since a share of the
    // bar worked out from the two would be 0/0.
    for (const Case& c : {Case{"a running frame", 1.0f / 60}, Case{"a paused frame", 0}}) {
        SCOPED_TRACE(c.what);
        vo->fury = 100;
        vo->furyTime = AttributeParam(0);
        Release();
        Frame(c.frame);
        EXPECT_FALSE(vo->onSkill);
        // NaN compares unequal to everything, itself included, so this equality fails for NaN as
        // well as for a bar that is not empty.
        EXPECT_EQ(vo->fury, 0) << "never NaN";
        // The skill ended one frame after the release, when its pieces may still be loading. These
        // frames let them arrive, and the checks below then ask that none of them stayed.
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(Whirlwinds(), 0) << "what arrives after the end goes straight back";
        EXPECT_FALSE(director->cameraEffect.Get());
        EXPECT_FALSE(director->skillEffect.Get());
        EXPECT_EQ(engine::SceneWorld::Get().Find("Ground(Spawn)"), nullptr);
        EXPECT_EQ(engine::SceneWorld::Get().Find("Screen(Spawn)"), nullptr);
    }
}

TEST_F(FurySkillTest, TheSkillsPiecesGoWhereTheyBelong) {
    // A quarter turn about Y carries +Z onto +X, so "ahead" differs from the world's forward axis
    // and a piece placed without regard to the player's rotation would be noticed.
    player->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // facing +X
    Release();
    ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
    engine::SceneObject* screen = director->cameraEffect.Get();
    EXPECT_EQ(screen->transform().parent(), &engine::Camera::main()->sceneObject()->transform());
    EXPECT_EQ(screen->transform().localPosition, glm::vec3(0, 0, 6));
    EXPECT_EQ(director->skillEffect.Get()->transform().parent(), player->transform());
    Entity* whirlwind = director->skillEntity.Get();
    // At speed 2 the whirlwind covers 0.033 m a frame, so the 0.1 m margin leaves room for two
    // frames of travel.
    EXPECT_LT(glm::distance(whirlwind->Position(), glm::vec3(1, 0, 0)), 0.1f)
        << "1 m ahead, and it has moved a frame or two";
    // The direction is in the whirlwind's own frame: it reads +Z although the movement measured
    // below runs along the world's +X.
    EXPECT_EQ(whirlwind->GetComponent<MovementComponent>()->moveDirection, glm::vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(whirlwind->GetComponent<SpeedComponent>()->speed, 2);
    auto* range = whirlwind->GetComponent<RangeCheckComponent>();
    EXPECT_EQ(range->supposeLayer, engine::Layers::GetMask({"Enemy"}));
    EXPECT_FLOAT_EQ(range->checkDistanceMax, 3);
    EXPECT_FLOAT_EQ(range->checkInterval, 0.5f);
    // Measured from here and not from the player, so the frames used up by the arrival do not
    // matter: 60 frames at speed 2 make 2 m.
    const glm::vec3 from = whirlwind->Position();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(whirlwind->Position().x - from.x, 2, 0.1f) << "along the player's facing";
    EXPECT_NEAR(whirlwind->Position().z, 0, 1e-3f);
}

TEST_F(FurySkillTest, ASkillOfAnotherTypeShowsItsEffectsAndDrainsButMakesNoWhirlwind) {
    vo->skillVO.Type = 4;
    Release();
    ASSERT_TRUE(
        FramesUntil([&] { return director->cameraEffect.Get() && director->skillEffect.Get(); }));
    // Extra frames, so that a whirlwind made by mistake would have time to show up before the
    // count.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(director->skillEntity.Get());
    EXPECT_EQ(Whirlwinds(), 0);
    EXPECT_NE(engine::SceneWorld::Get().Find("Whirlwind(Spawn)"), nullptr) << "a plain object";
    EXPECT_LT(vo->fury, 100);
    // The clock starts only after the arrival and the five frames, which the drain has already
    // used, hence the wider margin of 0.2 s, or twelve frames.
    EXPECT_NEAR(RunToEnd(), 10, 0.2f);
}

TEST_F(FurySkillTest, ARefireReplacesTheWhirlwindTheEffectsAndTheDrain) {
    Release();
    ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
    // A second of drain takes about 10 of the 100, so the bar is clearly below full when the
    // second release comes and a refill would be seen.
    for (int i = 0; i < 60; ++i) Frame();
    // Copies of the handles, because the next release overwrites the director's fields and the old
    // pieces could not be checked through them.
    const engine::Handle<Entity> oldWhirlwind = director->skillEntity;
    const engine::Handle<engine::SceneObject> oldScreen = director->cameraEffect;
    const engine::Handle<engine::SceneObject> oldGround = director->skillEffect;
    const TimerHandle oldDrain = director->skillTimer;
    const float fury = vo->fury;
    Release();
    // No frame runs between the release and these checks, so the old pieces have to be dealt with
    // inside the call itself.
    EXPECT_FALSE(oldWhirlwind.Get() && oldWhirlwind.Get()->IsAlive) << "destroyed at once";
    EXPECT_FALSE(Shown(oldScreen)) << "the old effects go back, or they would stay for good";
    EXPECT_FALSE(Shown(oldGround));
    EXPECT_FALSE(oldDrain.Get() && !oldDrain.Get()->IsStopped());
    EXPECT_FLOAT_EQ(vo->fury, fury) << "a re-fire drains on from where the bar is";
    ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
    EXPECT_EQ(Whirlwinds(), 1);
    // A re-fire before anything arrived: the first release's copies go back as they come.
    Release();
    Release();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Whirlwinds(), 1);
    // Counted among the player's children, because Find returns a single object and could not tell
    // one ground effect from two.
    int grounds = 0;
    for (engine::Transform* child : player->transform()->Children())
        grounds +=
            child->sceneObject()->activeSelf() && child->sceneObject()->name == "Ground(Spawn)";
    EXPECT_EQ(grounds, 1);
    RunToEnd();
    // Seventy frames are about 1.17 s, enough for the last whirlwind to finish its one-second
    // fade.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(Whirlwinds(), 0);
    EXPECT_EQ(engine::SceneWorld::Get().Find("Ground(Spawn)"), nullptr);
    EXPECT_EQ(engine::SceneWorld::Get().Find("Screen(Spawn)"), nullptr);
}

TEST_F(FurySkillTest, TheWhirlwindHumsOnTheSecondChannelWhileItLives) {
    Release();
    ASSERT_TRUE(FramesUntil([&] { return Arrived(); }));
    Entity* whirlwind = director->skillEntity.Get();
    AudioPlayer* sub = AudioManager::Instance()->subPlayer();
    // A wait of its own, as the clip may come later than the whirlwind.
    ASSERT_TRUE(FramesUntil([&] { return sub->currentClip.Get() != nullptr; }));
    EXPECT_EQ(sub->currentClip.Get()->name, "hum");
    EXPECT_EQ(sub->State, AudioState::Playing);
    EXPECT_EQ(sub->trackTransform.Get(), whirlwind->sceneObject()) << "it follows the whirlwind";
    EXPECT_TRUE(FramesUntil([] {
        return engine::AudioMixer::Get().CountEvents(engine::AudioEventKind::PlayOneShot,
                                                     "release") == 1;
    }));
    RunToEnd();
    const glm::vec3 end = whirlwind->Position();
    EXPECT_EQ(sub->State, AudioState::Stop);
    EXPECT_EQ(sub->currentClip.Get(), nullptr) << "its clip is dropped";
    ASSERT_TRUE(FramesUntil([] {
        return engine::AudioMixer::Get().CountEvents(engine::AudioEventKind::PlayOneShot, "end") ==
               1;
    }));
    // The end sound has to play where the whirlwind stopped, so the position recorded with the
    // event is compared with the whirlwind's.
    for (const engine::AudioEvent& e : engine::AudioMixer::Get().Events())
        if (e.clip == "end") {
            EXPECT_LT(glm::distance(e.position, end), 0.1f);
        }
}

TEST_F(FurySkillTest, OnlyALivingPlayersBarFires) {
    struct Case {
        const char* what;
        bool enemyUid;
        int64_t hp;
    };
    // Each case breaks one condition: the enemy's uid comes with a living player, and the player's
    // own uid with hp 0, so a refusal can be traced to a single cause.
    for (const Case& c : {Case{"an enemy's uid", true, 10}, Case{"a dead player", false, 0}}) {
        SCOPED_TRACE(c.what);
        Entity* enemy = Enemy("Zombie", {5, 0, 5});
        vo->hp = c.hp;
        director->ReleaseSpecialSkill(c.enemyUid ? enemy->GUID : player->GUID);
        // A wrongly accepted release would need some frames to bring its pieces in.
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_FALSE(vo->onSkill);
        EXPECT_FALSE(Record(enemy)->onSkill);
        EXPECT_FALSE(director->skillTimer.Get());
        EXPECT_EQ(Whirlwinds(), 0);
    }
}

// ---- auras

TEST_F(FurySkillTest, AnAuraCoversTheSideItsRowNamesAndSitsOnItsCarrier) {
    struct Case {
        const char* what;
        bool carrierIsPlayer;
        int haloSkillId;
        const char* layer;
    };
    // Row 1 has TargetType 0, the carrier's own side, and row 2 has TargetType 1, the other side.
    // The layer therefore depends on carrier and row together: row 2 means "Player" for an enemy
    // and "Enemy" for the player.
    const Case cases[] = {
        {"an enemy's aura for its own side", false, 1, "Enemy"},
        {"an enemy's aura for the other side", false, 2, "Player"},
        {"the player's aura for its own side", true, 1, "Player"},
        {"the player's aura for the other side", true, 2, "Enemy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity* carrier = c.carrierIsPlayer ? player : Enemy("Brute", {0, 0, 5});
        Record(carrier)->haloSkillId = c.haloSkillId;
        director->LoadHalo(carrier, Record(carrier));
        Entity* aura = nullptr;
        ASSERT_TRUE(FramesUntil([&] {
            // The aura is searched for by its component, since LoadHalo is not asked for a result
            // and the entity appears some frames later.
            aura = EntityManager::Instance()->FindEntity([](Entity* e) {
                return e->IsAlive && e->GetComponent<HaloComponent>() != nullptr;
            });
            return aura != nullptr;
        }));
        EXPECT_EQ(aura->transform()->parent(), carrier->transform());
        // The scale equals the row's Range of 3, so the visible size follows the reach.
        EXPECT_EQ(aura->LocalScale(), glm::vec3(3));
        EXPECT_NEAR(aura->transform()->localPosition.y, 0.1f, 1e-5f);
        auto* range = aura->GetComponent<RangeCheckComponent>();
        EXPECT_EQ(range->supposeLayer, engine::Layers::GetMask({c.layer}));
        EXPECT_FLOAT_EQ(range->checkDistanceMax, 3);
        EXPECT_FLOAT_EQ(range->checkInterval, 0.1f);
        EXPECT_EQ(aura->GetComponent<HaloComponent>()->haloConfig.TargetType, c.haloSkillId - 1);
        // Registered under the carrier: its death takes the aura away.
        scene->OnMonsterDieRemoveHale(carrier->GUID);
        // The next case depends on this as well: with an old aura still alive, FindEntity could
        // return it instead of the new one.
        EXPECT_FALSE(aura->IsAlive);
    }
}

TEST_F(FurySkillTest, AnAuraArrivingAfterItsCarrierDiedGoesBack) {
    Entity* brute = Enemy("Brute", {0, 0, 5});
    Record(brute)->haloSkillId = 1;
    director->LoadHalo(brute, Record(brute));
    // No frame has run since LoadHalo, so the carrier dies while its aura is still on the way.
    Record(brute)->hp = 0;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(EntityManager::Instance()->FindEntity([](Entity* e) {
        return e->IsAlive && e->GetComponent<HaloComponent>() != nullptr;
    }),
              nullptr);
    // Checked apart from the entity, because the spawned prefab could be left in the scene even
    // when no aura component was added to it.
    EXPECT_EQ(engine::SceneWorld::Get().Find("Aura(Spawn)"), nullptr);
}
