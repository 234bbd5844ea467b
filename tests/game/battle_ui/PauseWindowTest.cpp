// The pause pop-up over the packaged app: the frozen level, the two sliding toggles and what
// they save.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/AudioPlayer.h"
#include "game/battle_ui/PauseWindow.h"
#include "game/battle_ui/PopToggleAnime.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/ScreenFixture.h"

using namespace game;

namespace {

// Full path from the UI root, as Press() takes it; Label() and Knob() start from the window's
// container instead, so their paths are shorter.
constexpr const char* Music = "PopWindowPause/PopLayer/Container/Music/PopToggle";
constexpr const char* Sound = "PopWindowPause/PopLayer/Container/Sound/PopToggle";

class PauseWindowTest : public screentest::ScreenFixture {
protected:
    // As the HUD's pause button opens it: continue closes it, quit leaves the level.
    PauseWindow* OpenPause() {
        PopWindowParam param;
        param.title = "paused";
        param.greenBtn.show = true;
        param.greenBtn.callback = [this](const std::any&) { ui()->CloseWindow(UIConfig::Pause); };
        param.redBtn.show = true;
        return Open<PauseWindow>(UIConfig::Pause, param);
    }
    // Counts the log lines of global saves so far. Opening the app may already have logged some,
    // so tests compare it with an earlier reading and not with a fixed number.
    int GlobalWrites() const { return engine::Log::Count(engine::LogLevel::Info, "Write: global"); }
    static std::string Label(PauseWindow& w, bool music) {
        engine::Transform* t =
            w.container->Find(std::string(music ? "Music" : "Sound") + "/PopToggle/Label");
        return t->sceneObject()->GetComponent<engine::Text>()->text;
    }
    static glm::vec2 Knob(PauseWindow& w, bool music) {
        engine::Transform* t =
            w.container->Find(std::string(music ? "Music" : "Sound") + "/PopToggle/Knob");
        return t->sceneObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
    }
};

}  // namespace

// The scale starts at 0.5 and later at 2, so a close that put back the earlier value would fail:
// it sets 1 whatever was there before.
TEST_F(PauseWindowTest, OpenFreezesTheLevelAndEveryCloseRestoresTimeScaleOne) {
    engine::Time::SetTimeScale(0.5f);
    PauseWindow* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(pause->title->text, Text(30009));
    EXPECT_EQ(Label(*pause, true), Text(30002));
    ASSERT_TRUE(Press("PopWindowPause/PopLayer/BtnArea/ButtonGreen"));
    EXPECT_FALSE(IsOpen("Pause"));
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // The back action closes it as well.
    engine::Time::SetTimeScale(2);
    OpenPause();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(ui()->CloseWindowFromStack());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(PauseWindowTest, OpeningWithSoundOffShowsItOffAndPlaysAndSavesNothing) {
    global().SetSoundVolume(0);
    // Taken after SetSoundVolume, so a save made by that call is not counted against the window.
    const int writes = GlobalWrites();
    PauseWindow* pause = OpenPause();
    // Half a second is enough for the toggle clip to load and the knob to settle, so a sound
    // wrongly started by the opening would show up in Played().
    Wait(0.5f);
    EXPECT_FALSE(pause->soundToggle->isOn());
    EXPECT_TRUE(pause->musicToggle->isOn());
    EXPECT_EQ(Label(*pause, false), Text(30003));
    EXPECT_EQ(Knob(*pause, false), pause->soundToggleAnime->off);
    EXPECT_EQ(Played("toggle_on"), 0);
    EXPECT_EQ(GlobalWrites(), writes);
}

TEST_F(PauseWindowTest, MusicOffAndOnPlaysTheToggleSoundOnceAndEndsAtFullVolume) {
    PauseWindow* pause = OpenPause();
    const int writes = GlobalWrites();
    ASSERT_TRUE(Press(Music));
    EXPECT_EQ(global().MusicVolume(), 0);
    EXPECT_EQ(Played("toggle_on"), 0);
    // The first press was silent and this one switches music back on, so a count of 1 below ties
    // the sound to switching on alone.
    ASSERT_TRUE(Press(Music));
    EXPECT_EQ(global().MusicVolume(), 1);
    EXPECT_EQ(global().SoundVolume(), 1);
    Wait(0.5f);  // the clip loads from its bundle
    EXPECT_EQ(Played("toggle_on"), 1);
    EXPECT_EQ(GlobalWrites(), writes + 2);  // each change is saved at once
    EXPECT_EQ(Label(*pause, true), Text(30002));
}

TEST_F(PauseWindowTest, SwitchingMusicOrSoundBackOnLeavesTheLevelsAudioPausedUntilTheClose) {
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    OpenPause();
    // The level's player must be paused to begin with, or the checks in the loop would prove
    // nothing.
    ASSERT_EQ(audio->mainPlayer()->State, AudioState::Pause);
    for (const char* toggle : {Music, Sound}) {
        SCOPED_TRACE(toggle);
        ASSERT_TRUE(Press(toggle));
        // Two presses bring the volume from 1 to 0 and back to 1. Restoring a volume must not
        // resume the level's player, since the pause window is still open.
        ASSERT_TRUE(Press(toggle));  // back on
        EXPECT_EQ(audio->mainPlayer()->State, AudioState::Pause);
    }
    ASSERT_TRUE(Press("PopWindowPause/PopLayer/BtnArea/ButtonGreen"));
    EXPECT_NE(audio->mainPlayer()->State, AudioState::Pause) << "the close resumes it";
}

// With the time scale at 0 an animation on scaled time would never leave its start. The knob
// reaches its off position within half a second of waiting, and the scale is checked to be still 0
// at that moment, so the slide must run on unscaled time.
TEST_F(PauseWindowTest, TheKnobSlidesToItsEndOnRealTimeWhileTheLevelIsFrozen) {
    PauseWindow* pause = OpenPause();
    Wait(0.5f);
    EXPECT_EQ(Knob(*pause, false), pause->soundToggleAnime->on);
    ASSERT_TRUE(Press(Sound));
    EXPECT_EQ(global().SoundVolume(), 0);
    EXPECT_EQ(Label(*pause, false), Text(30003));
    Wait(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Knob(*pause, false), pause->soundToggleAnime->off);
    // Volume changes stay after the close.
    ui()->CloseWindow(UIConfig::Pause);
    Frame();
    EXPECT_EQ(global().SoundVolume(), 0);
}
