/*
 * Plays clips through an AudioSource and checks what the source and the mixer report about them.
 * The source starts and stops voices, while the shared AudioMixer lists those now sounding and
 * records Play, Stop and End events by clip name. Playback advances only as the runtime steps
 * frames, so a test starts a clip, steps a known number of frames and then looks. The last tests
 * cover how sources and clips are made from JSON once the audio types are registered.
 */
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Log::ClearCaptured();
        object = SceneObject::Create("Speaker");
        source = object->AddComponent<AudioSource>();
        // Switched off so that a test decides when sound begins; the deactivation test switches it
        // back on.
        source->playOnAwake = false;
    }
    void TearDown() override { Runtime::Get().Reset(); }

    // Frames of 0.1 s real time keep the arithmetic readable.
    void Frames(int n) { Runtime::Get().StepFrames(n, 0.1f); }

    // At 0.1 s a frame, music lasts ten frames and click ends within its third. Sources are given
    // bare pointers to these clips, which stay valid because TearDown resets the runtime before
    // the fixture's members are destroyed.
    AudioClip music{"music", 1.0f};
    AudioClip click{"click", 0.25f};
    SceneObject* object = nullptr;
    AudioSource* source = nullptr;
};

}  // namespace

TEST(AudioClip, ReadsTheStandInBody) {
    struct Case {
        const char* body;
        bool ok;
        float length;
    };
    // Zero is a valid length; a negative one, a quoted number or a missing key is refused with an
    // error text.
    const Case cases[] = {{R"({"length": 2.5})", true, 2.5f},
                          {R"({"length": 0})", true, 0.0f},
                          {R"({"length": -1})", false, 0},
                          {R"({"length": "2"})", false, 0},
                          {R"({})", false, 0},
                          {"not json", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::string error;
        auto clip = AudioClip::FromJson("bgm", c.body, error);
        ASSERT_EQ(clip != nullptr, c.ok);
        if (c.ok) {
            EXPECT_EQ(clip->length, c.length);
            EXPECT_EQ(clip->name, "bgm");
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST_F(AudioTest, ClipStopsPlayingItsLengthAfterItStarted) {
    source->SetClip(&music);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Nine frames make 0.9 s of a 1 s clip; the tenth reaches the end and records exactly one End
    // event.
    Frames(9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.9f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioMixer::Get().CountEvents(AudioEventKind::End, "music"), 1);
}

TEST_F(AudioTest, LoopingClipWrapsAndPlaysOn) {
    source->SetClip(&music);
    source->loop = true;
    source->Play();
    // 25 frames are 2.5 s, so the clip has wrapped twice and stands at 0.5 s. Wrapping records no
    // End event.
    Frames(25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    EXPECT_EQ(AudioMixer::Get().CountEvents(AudioEventKind::End), 0);
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeAndStopsOnPause) {
    source->SetClip(&music);
    source->Play();
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);  // the game's clock stopping does not hold sound

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Two seconds pass while paused and the position stays at 0.5 s. After UnPause five more
    // frames complete the 1 s, so the clip ends.
    Frames(20);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(5);
    EXPECT_FALSE(source->isPlaying());
    // The time scale is global, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(AudioTest, OneShotsLayerOverTheMainVoiceAndEndAlone) {
    source->SetClip(&music);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(&click, 0.5f);
    source->PlayOneShot(&click);
    auto voices = AudioMixer::Get().Voices();
    // The main voice comes first, then the one-shots in the order they started. voices[1] is the
    // first click, with source volume 0.5 times its own 0.5, which gives 0.25.
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.25f);
    EXPECT_TRUE(voices[1].oneShot);
    // After 0.3 s both 0.25 s clicks are over, while the 1 s main clip plays on.
    Frames(3);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_EQ(AudioMixer::Get().CountEvents(AudioEventKind::End, "click"), 2);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioMixer::Get().Voices().empty());
}

TEST_F(AudioTest, MuteSilencesWithoutStopping) {
    source->SetClip(&music);
    source->SetVolume(2.0f);  // clamped
    EXPECT_EQ(source->volume(), 1.0f);
    source->mute = true;
    source->Play();
    ASSERT_EQ(AudioMixer::Get().Voices().size(), 1u);
    // A muted voice stays in the mixer's list at volume 0, so its playback still runs.
    EXPECT_EQ(AudioMixer::Get().Voices()[0].volume, 0.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, NewClipEndsTheMainVoice) {
    source->SetClip(&music);
    source->Play();
    source->SetClip(&click);
    EXPECT_FALSE(source->isPlaying());
    // A clip cut short records Stop under the old clip's name; End is kept for clips that run out.
    EXPECT_EQ(AudioMixer::Get().CountEvents(AudioEventKind::Stop, "music"), 1);
    source->SetClip(&click);  // same clip: nothing happens
    EXPECT_EQ(AudioMixer::Get().CountEvents(AudioEventKind::Stop), 1);
}

TEST_F(AudioTest, InactiveSourceRefusesToPlayAndDeactivationSilences) {
    source->SetClip(&music);
    source->Play();
    // Deactivating the object stops the main voice. Until it is active again, Play and PlayOneShot
    // start nothing and log a warning that names the object.
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot(&click);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Speaker is not active"));

    // playOnAwake is read at each activation, not just the first, so setting it on an inactive
    // object still works.
    source->playOnAwake = true;
    object->SetActive(true);  // plays its clip as it wakes
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, UnloadedClipFallsSilentAndDestroyedSourceIsForgotten) {
    auto clip = std::make_unique<AudioClip>("temp", 5.0f);
    source->SetClip(clip.get());
    source->Play();
    // Frees the clip while it is playing. The source must notice by the next frame, and it can
    // then be given another clip.
    clip.reset();
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(&music);
    source->Play();
    SceneObject::Destroy(object);
    // A frame is stepped after Destroy before the mixer is asked, giving the removal time to
    // happen.
    Frames(1);
    EXPECT_TRUE(AudioMixer::Get().Voices().empty());
}

TEST_F(AudioTest, EventsCarryPositionAndGoToTheTrace) {
    std::vector<std::string> lines;
    Trace::Enable("audio");
    Trace::SetSink(
        [&](const std::string& c, const std::string& d) { lines.push_back(c + " " + d); });
    object->transform().SetPosition({1, 2, 3});
    source->SetClip(&music);
    source->SetVolume(0.5f);
    source->Play();
    // The sink refers to the local lines vector, so it is removed before that goes out of scope.
    // The trace category is global too and is switched off again.
    Trace::SetSink({});
    Trace::Enable("audio", false);

    ASSERT_FALSE(AudioMixer::Get().Events().empty());
    const AudioEvent& e = AudioMixer::Get().Events().back();
    EXPECT_EQ(e.kind, AudioEventKind::Play);
    EXPECT_EQ(e.position, glm::vec3(1, 2, 3));
    ASSERT_EQ(lines.size(), 1u);
    // The sink joins category and detail with a space, so "audio" is the category and the rest is
    // the detail.
    EXPECT_EQ(lines[0], "audio play music on Speaker vol=0.50");
}

TEST_F(AudioTest, TemplatesNameTheSourceWithCheckedFields) {
    // Several tests call this, so registering the same types again has to be harmless.
    RegisterAudioTypes();
    SceneObject* o = SceneObject::Create("FromTemplate");
    std::string error;
    auto* s = dynamic_cast<AudioSource*>(ComponentTypes::AddTo(
        *o, "AudioSource", Json::parse(R"({"volume":0.3,"loop":true,"playOnAwake":false})"),
        error));
    ASSERT_NE(s, nullptr) << error;
    EXPECT_FLOAT_EQ(s->volume(), 0.3f);
    EXPECT_TRUE(s->loop);
    EXPECT_FALSE(s->playOnAwake);
    // The source has no "pitch" field, so the whole component is refused and the error names the
    // key.
    EXPECT_EQ(ComponentTypes::AddTo(*o, "AudioSource", Json::parse(R"({"pitch":1})"), error),
              nullptr);
    EXPECT_NE(error.find("pitch"), std::string::npos);
}

TEST(AudioClip, SoundFilesLoadAsClipsOnceRegistered) {
    RegisterAudioTypes();
    std::string error;
    // "Object" asks for no particular type; the extension picks AudioClip, and capital .OGG works
    // as well. The clip's name drops both folder and extension.
    auto asset = AssetTypes::Read("Object", "Assets/Main/Sounds/Sound/click_1.OGG",
                                  R"({"length": 0.4})", error);
    auto* clip = dynamic_cast<AudioClip*>(asset.get());
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name, "click_1");
    EXPECT_FLOAT_EQ(clip->length, 0.4f);
    // An empty body has no length, so the file is refused just as in the FromJson cases.
    EXPECT_EQ(AssetTypes::Read("AudioClip", "Assets/a.ogg", "{}", error), nullptr);
}
