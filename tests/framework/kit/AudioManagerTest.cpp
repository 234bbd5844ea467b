/*
 * Checks music, sub-channel and effect playback, then the timed return of pooled copies, by
 * stepping the engine instead of waiting on a clock. The audio fixture serves sounds from an
 * in-memory map, so a Play by path has to load first and shows its result some frames later, while
 * PlayNow works only with a clip already cached. Results are read from the audio sources, the
 * mixer's voices and events, and the reference counts in the resource cache.
 */
#include "engine/assets/Template.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/AutoRecycle.h"
#include "framework/kit/SceneObjectPool.h"
#include "tests/framework/kit/ResourceFixture.h"

#include <cmath>

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::LogLevel;
using game::AudioManager;
using game::AudioParams;
using game::AudioSourceType;
using game::AudioState;

namespace {

// Path to file content. Clip lengths are in seconds: click_1 at 0.2 s is over within the 20 frames
// a test waits, while long at 20 s is still sounding when the thirty-first effect needs a player.
// The archetype does not play on awake, so a new player stays silent until told otherwise.
const std::map<std::string, std::string> kSounds = {
    {"Assets/Main/Sounds/Archetype.prefab",
     R"({"name": "Archetype", "components": [{"type": "AudioSource",
         "fields": {"playOnAwake": false}}]})"},
    {"Assets/Main/Sounds/Music/battle.ogg", R"({"length": 30})"},
    {"Assets/Main/Sounds/Music/home.ogg", R"({"length": 30})"},
    {"Assets/Main/Sounds/Sound/click_1.OGG", R"({"length": 0.2})"},
    {"Assets/Main/Sounds/Sound/long.ogg", R"({"length": 20})"},
};
const char* kBattle = "Assets/Main/Sounds/Music/battle.ogg";
const char* kHome = "Assets/Main/Sounds/Music/home.ogg";
const char* kClick = "Assets/Main/Sounds/Sound/click_1.OGG";
const char* kLong = "Assets/Main/Sounds/Sound/long.ogg";

class AudioManagerTest : public testsupport::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        engine::RegisterAudioTypes();
        Start(kSounds);
        audio = AudioManager::Instance();
    }
    AudioSource* MainSource() { return audio->mainPlayer()->audioSource.Get(); }
    AudioSource* SubSource() { return audio->subPlayer()->audioSource.Get(); }
    // Loads a clip the way start-up preloads sounds, so tests can play it directly.
    AudioClip* Clip(const std::string& path) {
        // Stays null if the wait ends without a result. The load's reference is never given back,
        // so the clip stays cached for PlayNow and adds one to the refCount values checked later.
        AudioClip* clip = nullptr;
        rm->LoadAssetAsync<AudioClip>(path, [&](AudioClip* c, const std::any&) { clip = c; });
        FramesUntil([&] { return clip != nullptr; });
        return clip;
    }
    void LoadArchetype() {
        audio->InitArchetype("Assets/Main/Sounds/Archetype.prefab");
        FramesUntil([&] { return audio->HasArchetype(); });
        ASSERT_TRUE(audio->HasArchetype());
    }

    static void Frames(int n) { engine::Runtime::Get().StepFrames(n); }

    AudioManager* audio = nullptr;
};

}  // namespace

TEST_F(AudioManagerTest, PlayersLiveOnTheirOwnChildren) {
    ASSERT_NE(MainSource(), nullptr);
    EXPECT_EQ(MainSource()->sceneObject()->name, "MainPlayer");
    EXPECT_EQ(SubSource()->sceneObject()->name, "SubSource");
    EXPECT_FALSE(MainSource()->playOnAwake);
    EXPECT_EQ(MainSource()->transform()->parent(), &audio->sceneObject()->transform());
}

TEST_F(AudioManagerTest, MusicFadesInThenFadesOutAndStops) {
    audio->SetBgmVolume(0.8f);
    audio->Play(kBattle, AudioSourceType::Main);
    FramesUntil([&] { return MainSource()->isPlaying(); });
    ASSERT_TRUE(MainSource()->isPlaying());
    EXPECT_EQ(MainSource()->clip()->name, "battle");

    // Each frame moves 5 % of the way up: 1 - 0.95^n of the target after n frames.
    const float start = MainSource()->volume();
    EXPECT_LT(start, 0.1f);
    Frame();
    EXPECT_NEAR(MainSource()->volume(), start + (0.8f - start) * 0.05f, 1e-5f);
    // Steps of 5 % of a shrinking gap do not close it by themselves, so exact equality needs the
    // fade to end by setting the target itself.
    FramesUntil([&] { return MainSource()->volume() == 0.8f; }, 400);
    EXPECT_EQ(MainSource()->volume(), 0.8f);  // lands on the target, not just near it

    audio->StopMain();
    Frame();
    EXPECT_LT(MainSource()->volume(), 0.8f);
    EXPECT_TRUE(MainSource()->isPlaying());  // still fading
    FramesUntil([&] { return !MainSource()->isPlaying(); }, 400);
    EXPECT_FALSE(MainSource()->isPlaying());
    EXPECT_EQ(MainSource()->volume(), 0.0f);
    EXPECT_EQ(MainSource()->clip(), nullptr);
    EXPECT_EQ(audio->mainPlayer()->State, AudioState::Stop);
}

TEST_F(AudioManagerTest, NewMusicCutsTheOldAndRisesFromSilence) {
    audio->Play(kBattle, AudioSourceType::Main);
    FramesUntil([&] { return MainSource()->isPlaying() && MainSource()->volume() > 0.5f; });
    // Remembers the old clip across the switch, because clip() returns the new one by the time the
    // cache is searched. The count of 1 is read with this handle in place, so the handle itself
    // takes no reference.
    engine::Handle<AudioClip> battle(MainSource()->clip());
    ASSERT_TRUE(battle);
    EXPECT_EQ(rm->FindCacheByAsset(battle.Get())->refCount, 1);

    audio->Play(kHome, AudioSourceType::Main);
    FramesUntil([&] { return MainSource()->clip() && MainSource()->clip()->name == "home"; });
    EXPECT_EQ(MainSource()->clip()->name, "home");
    EXPECT_LT(MainSource()->volume(), 0.1f);
    EXPECT_EQ(AudioMixer::Get().CountEvents(engine::AudioEventKind::Stop), 1);
    // The player held the only reference: tying the new clip released the old one at once.
    EXPECT_EQ(rm->FindCacheByAsset(battle.Get()), nullptr);
}

TEST_F(AudioManagerTest, ZeroVolumeStopsAndStaysStoppedUntilPlayedAgain) {
    audio->Play(kBattle, AudioSourceType::Main);
    FramesUntil([&] { return MainSource()->isPlaying() && MainSource()->volume() > 0.5f; });
    audio->SetBgmVolume(0);
    FramesUntil([&] { return !MainSource()->isPlaying(); }, 400);
    EXPECT_EQ(audio->mainPlayer()->State, AudioState::Stop);
    audio->SetBgmVolume(1);
    // Gives a player that wrongly reacted to the new volume time to start again; only the Play
    // below may do that.
    Frames(30);
    EXPECT_FALSE(MainSource()->isPlaying());
    audio->Play(kBattle, AudioSourceType::Main);
    FramesUntil([&] { return MainSource()->isPlaying(); });
    EXPECT_TRUE(MainSource()->isPlaying());
}

TEST_F(AudioManagerTest, ApplicationPauseHoldsBothChannelsAndReturnResumes) {
    audio->Play(kBattle, AudioSourceType::Main);
    audio->Play(kHome, AudioSourceType::Sub);
    FramesUntil([&] { return MainSource()->isPlaying() && SubSource()->isPlaying(); });

    engine::Runtime::Get().SetApplicationPaused(true);
    Frame();
    EXPECT_TRUE(MainSource()->isPaused());
    EXPECT_TRUE(SubSource()->isPaused());
    // Frames still run during an application pause, so an exactly equal time after 60 of them
    // shows that playback is held, not merely silent.
    const float heldAt = MainSource()->time();
    Frames(60);
    EXPECT_EQ(MainSource()->time(), heldAt);

    audio->SetSfxVolume(0);  // the sub player comes back to a volume of 0: it stops
    engine::Runtime::Get().SetApplicationPaused(false);
    // No frame has run since the return, so both states must be settled inside
    // SetApplicationPaused(false). The sub source may still sound for a while after its state is
    // Stop, which is why its silence is waited for below.
    EXPECT_EQ(audio->mainPlayer()->State, AudioState::Playing);
    EXPECT_EQ(audio->subPlayer()->State, AudioState::Stop);
    Frame();
    EXPECT_TRUE(MainSource()->isPlaying());
    EXPECT_GT(MainSource()->time(), heldAt);
    FramesUntil([&] { return !SubSource()->isPlaying(); }, 400);
    EXPECT_FALSE(SubSource()->isPlaying());
}

TEST_F(AudioManagerTest, StoppedSubForgetsItsClipAndResumesSilent) {
    audio->Play(kHome, AudioSourceType::Sub);
    FramesUntil([&] { return SubSource()->isPlaying(); });
    audio->StopSub(true);
    FramesUntil([&] { return !SubSource()->isPlaying(); }, 400);
    audio->Resume();
    Frames(10);
    EXPECT_FALSE(SubSource()->isPlaying());
    EXPECT_EQ(SubSource()->clip(), nullptr);
}

TEST_F(AudioManagerTest, MusicFollowsTheTransformItWasGiven) {
    engine::SceneObject* hero = engine::SceneObject::Create("Hero");
    hero->transform().SetPosition({1, 0, 2});
    audio->Play(kBattle, AudioSourceType::Main, &hero->transform());
    FramesUntil([&] { return MainSource()->isPlaying(); });
    EXPECT_EQ(MainSource()->transform()->position(), glm::vec3(1, 0, 2));
    // A second position is needed: the first would also match a player that copied the position
    // once at the start.
    hero->transform().SetPosition({5, 0, 5});
    Frame();
    EXPECT_EQ(MainSource()->transform()->position(), glm::vec3(5, 0, 5));
}

TEST_F(AudioManagerTest, TransformGoneBeforeTheClipArrivesPlaysAtTheOrigin) {
    engine::SceneObject* hero = engine::SceneObject::Create("Hero");
    hero->transform().SetPosition({1, 0, 2});
    audio->Play(kBattle, AudioSourceType::Main, &hero->transform());
    // No frame runs between Play and Destroy, so the transform is gone before the clip is there.
    // Expecting the origin and not (1, 0, 2) means the position is not captured when Play is
    // called.
    engine::SceneObject::Destroy(hero);
    FramesUntil([&] { return MainSource()->isPlaying(); });
    ASSERT_TRUE(MainSource()->isPlaying());
    EXPECT_EQ(MainSource()->transform()->position(), glm::vec3(0));
    EXPECT_FALSE(audio->mainPlayer()->trackTransform);
}

TEST_F(AudioManagerTest, ThirtyOneEffectsReuseTheOldestOfThirtyPlayers) {
    LoadArchetype();
    ASSERT_NE(Clip(kLong), nullptr);
    audio->SetSfxVolume(0.5f);
    // The x coordinate records the order of the plays, 0 to 29. No frame runs between them, so no
    // sound can end and free its player, and each play needs a new one.
    for (int i = 0; i < AudioManager::SFX_QUEUE_MAX; ++i)
        audio->PlayNow(kLong, AudioSourceType::SFX, AudioParams{{float(i), 0, 0}});
    EXPECT_EQ(audio->EffectPlayerCount(), 30);
    EXPECT_EQ(AudioMixer::Get().Voices().size(), 30u);
    EXPECT_FLOAT_EQ(AudioMixer::Get().Voices()[0].volume, 0.5f);
    const auto& first = AudioMixer::Get().Events();
    EXPECT_EQ(first.back().position, glm::vec3(29, 0, 0));
    engine::Handle<AudioSource> oldest(AudioMixer::Get().Voices()[0].source);

    audio->PlayNow(kLong, AudioSourceType::SFX, AudioParams{{99, 0, 0}});
    EXPECT_EQ(audio->EffectPlayerCount(), 30);
    EXPECT_EQ(AudioMixer::Get().Voices().size(), 30u);  // the oldest sound was cut
    // The move to x = 99 shows that this very player was reused; a one-shot count of 1 shows its
    // old sound was stopped and not left to overlap the new one.
    EXPECT_EQ(oldest->transform()->position(), glm::vec3(99, 0, 0));
    EXPECT_EQ(oldest->oneShotCount(), 1);
    EXPECT_EQ(game::SceneObjectPool::CountSpawned(
                  game::SceneObjectPool::GetTemplate(oldest->sceneObject())),
              30);
}

TEST_F(AudioManagerTest, FinishedEffectPlayersAreReusedBeforeNewOnesAreMade) {
    LoadArchetype();
    AudioClip* click = Clip(kClick);
    audio->PlayNow(kClick, AudioSourceType::SFX);
    audio->PlayNow(kClick, AudioSourceType::SFX);
    EXPECT_EQ(audio->EffectPlayerCount(), 2);
    Frames(20);  // both clicks are over
    audio->PlayNow(kClick, AudioSourceType::SFX);
    EXPECT_EQ(audio->EffectPlayerCount(), 2);
    // Each play took a reference and each reuse gave one back; the test's own load keeps one.
    EXPECT_EQ(rm->FindCacheByAsset(click)->refCount, 3);
}

TEST_F(AudioManagerTest, EffectsBeforeTheTemplateAreDroppedWithAWarning) {
    AudioClip* click = Clip(kClick);
    audio->PlayNow(kClick, AudioSourceType::SFX);
    audio->Play(kClick, AudioSourceType::SFX);
    // PlayNow has the cached clip at hand, but Play delivers it through a load, so frames must run
    // before it meets the missing template. Each gives one warning, hence 2.
    Frames(2);
    EXPECT_EQ(audio->EffectPlayerCount(), 0);
    EXPECT_EQ(engine::Log::Count(LogLevel::Warning, "no effect-player template loaded"), 2);
    EXPECT_TRUE(AudioMixer::Get().Voices().empty());
    // The dropped sounds gave their references back; the test's own load keeps its one.
    EXPECT_EQ(rm->FindCacheByAsset(click)->refCount, 1);
}

TEST_F(AudioManagerTest, MissingAndUncachedClipsPlayNothing) {
    audio->Play("Assets/Main/Sounds/Music/none.ogg", AudioSourceType::Main);
    Frames(10);
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Error,
                                      "Audio load error: Assets/Main/Sounds/Music/none.ogg"));
    // home.ogg exists but has not been loaded, and PlayNow does not load it: it warns and leaves
    // the source idle. Once Clip has cached it, the same call plays.
    audio->PlayNow(kHome, AudioSourceType::Main);
    Frames(10);
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Warning, "not loaded"));
    EXPECT_FALSE(MainSource()->isPlaying());

    Clip(kHome);
    audio->PlayNow(kHome, AudioSourceType::Main);
    Frame();
    EXPECT_TRUE(MainSource()->isPlaying());
}

TEST_F(AudioManagerTest, DestroyingTheServiceTakesItsEffectPlayersBack) {
    LoadArchetype();
    Clip(kClick);
    audio->PlayNow(kClick, AudioSourceType::SFX);
    engine::Handle<AudioSource> player(AudioMixer::Get().Voices()[0].source);
    // Looked up while the player exists, since the template is found through its object. After
    // DestroyInstance neither the player nor the audio member may be used.
    engine::Template* archetype = game::SceneObjectPool::GetTemplate(player->sceneObject());
    ASSERT_NE(archetype, nullptr);
    AudioManager::DestroyInstance();
    EXPECT_FALSE(game::SceneObjectPool::HasPool(archetype));
}

namespace {

class AutoRecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        // Comes before Validate and FromJson, whose input names the AutoRecycle type as a string.
        game::AutoRecycle::RegisterComponentTypes();
        std::string error;
        const auto tree = engine::Json::parse(
            R"({"name": "Spark", "components": [{"type": "AutoRecycle", "fields": {"delay": 2}}]})");
        ASSERT_TRUE(engine::ObjectTreeBuilder::Validate(tree, "Spark", error)) << error;
        templ = engine::Template::FromJson("Spark", tree);
        game::SceneObjectPool::CreatePool(templ.get());
    }
    void TearDown() override { engine::Runtime::Get().Reset(); }
    static void Seconds(float s) { engine::Runtime::Get().StepSeconds(s, 0.1f); }
    std::unique_ptr<engine::Template> templ;
};

}  // namespace

TEST_F(AutoRecycleTest, EachHandOutWaitsTheWholeDelayAgain) {
    engine::SceneObject* copy = game::SceneObjectPool::Spawn(templ.get());
    ASSERT_NE(copy, nullptr);
    Seconds(1);
    game::SceneObjectPool::Recycle(copy);  // other code takes it back early
    EXPECT_FALSE(copy->activeSelf());
    // The pool hands the same object out again, so time left over from its first life would show.
    // With the old timer the copy would vanish 1 s into this second life; with a fresh one it
    // lasts 2 s, which falls between the checks at 1.5 s and 2.2 s.
    ASSERT_EQ(game::SceneObjectPool::Spawn(templ.get()), copy);
    Seconds(1.5f);  // 2.5 s after the first hand-out, 1.5 s after the second
    EXPECT_TRUE(copy->activeSelf());
    Seconds(0.7f);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(game::SceneObjectPool::CountPooled(templ.get()), 1);
}

TEST_F(AutoRecycleTest, RunsOnRealTimeAndCanRemoveItselfWhenHidden) {
    engine::SceneObject* copy = game::SceneObjectPool::Spawn(templ.get());
    auto* recycle = copy->GetComponent<game::AutoRecycle>();
    ASSERT_NE(recycle, nullptr);
    EXPECT_FLOAT_EQ(recycle->delay, 2.0f);
    // With scaled time stopped, only a real-time countdown can get past the 2 s delay during the
    // 2.2 s step.
    engine::Time::SetTimeScale(0);
    Seconds(2.2f);
    engine::Time::SetTimeScale(1);
    EXPECT_FALSE(copy->activeSelf());

    copy = game::SceneObjectPool::Spawn(templ.get());
    // Set before hiding, because the component acts on being deactivated; the short step
    // afterwards gives the removal time to happen.
    copy->GetComponent<game::AutoRecycle>()->autoDestroy = true;
    copy->SetActive(false);
    Seconds(0.1f);
    EXPECT_EQ(copy->GetComponent<game::AutoRecycle>(), nullptr);
}
