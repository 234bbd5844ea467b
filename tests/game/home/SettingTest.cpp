// The settings and language pop-ups over the packaged app: opening changes nothing, the
// switches save and sound, and a new language is stored, shown and announced once.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ConstantConfigDataVO.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/LanguageItem.h"
#include "game/home/LanguageWindow.h"
#include "game/home/SettingWindow.h"
#include "tests/game/home/GrowthFixture.h"

using namespace game;

namespace {

constexpr const char* SoundToggle = "PopWindowSetting/PopLayer/Container/Sound/PopToggle";
constexpr const char* MusicToggle = "PopWindowSetting/PopLayer/Container/Music/PopToggle";
constexpr const char* LanguageRow = "PopWindowSetting/PopLayer/Container/Language";
// This path finds the first language's button, the simplified Chinese one; the second is reached
// through the window's items instead.
constexpr const char* LanguageButton = "PopWindowLanguage/PopLayer/Container/LanguageButton";

class SettingTest : public growthtest::GrowthFixture {
protected:
    // Passes the title and close button in the parameter, since the title shown is checked against
    // the same text.
    SettingWindow* OpenSettings() {
        PopWindowParam param;
        param.title = Text(30001);
        param.showCloseBtn = true;
        return Open<SettingWindow>(UIConfig::Setting, param);
    }
    // The settings window must be open already, because the row pressed here belongs to it. The
    // result is null if the language window did not open.
    LanguageWindow* OpenLanguages() {
        Press(LanguageRow);
        FramesUntil([this] { return IsOpen("Language"); });
        return dynamic_cast<LanguageWindow*>(ui()->GetWindow("Language"));
    }
    // Counts the log lines written when the global data is saved. The number is a running total,
    // so tests take it beforehand and compare the difference.
    int GlobalWrites() const { return engine::Log::Count(engine::LogLevel::Info, "Write: global"); }
    static std::string RowText(SettingWindow& w, const char* row) {
        return w.container->Find(std::string(row) + "/Text")
            ->sceneObject()
            ->GetComponent<engine::Text>()
            ->text;
    }
};

}  // namespace

TEST_F(SettingTest, OpeningShowsTheSavedSwitchesAndPlaysAndSavesNothing) {
    // Music goes off before the window opens, so the two switches differ and a mix-up would show.
    // The count of writes is taken after this change, which leaves it out.
    global().SetMusicVolume(0);
    const int writes = GlobalWrites();
    SettingWindow* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    // Clips load from a bundle, so a sound played by mistake needs this time before it would be
    // counted.
    Wait(0.5f);
    EXPECT_TRUE(w->soundToggle->isOn());
    EXPECT_FALSE(w->musicToggle->isOn());
    EXPECT_EQ(RowText(*w, "Sound"), Text(30007));
    EXPECT_EQ(RowText(*w, "Music"), Text(30006));
    EXPECT_EQ(RowText(*w, "Language"), Text(30013));
    EXPECT_EQ(w->title->text, Text(30001));
    EXPECT_EQ(w->privacyBtn->sceneObject()->GetComponent<engine::Text>()->text, Text(31003));
    EXPECT_EQ(Played("toggle_on"), 0);
    EXPECT_EQ(GlobalWrites(), writes);
}

TEST_F(SettingTest, SwitchingOnSetsTheVolumeFirstSoTheToggleSoundIsHeard) {
    global().SetSoundVolume(0);
    OpenSettings();
    const int writes = GlobalWrites();
    ASSERT_TRUE(Press(SoundToggle));
    // The volume goes from 0 to 1 before the toggle sound is asked for; in the other order it
    // would start while sound is still off.
    EXPECT_EQ(global().SoundVolume(), 1);
    Wait(0.5f);  // the clip loads from its bundle
    EXPECT_EQ(Played("toggle_on"), 1);
    ASSERT_TRUE(Press(MusicToggle));
    EXPECT_EQ(global().MusicVolume(), 0);
    Wait(0.5f);
    // Switching music off makes no toggle sound, so the count stays at the one from the sound
    // switch.
    EXPECT_EQ(Played("toggle_on"), 1);
    EXPECT_EQ(GlobalWrites(), writes + 2);  // each switch saved at once
}

TEST_F(SettingTest, ANewLanguageIsStoredShownAndAnnouncedOnceTheSameOneOnlyCloses) {
    // English, as a new player on this device: the settings visit taps the first button.
    SettingWindow* w = OpenSettings();
    EXPECT_EQ(RowText(*w, "Language"), Text(30013));
    LanguageWindow* languages = OpenLanguages();
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->items.size(), 2u);
    EXPECT_EQ(languages->items[0]->language, GameConsts::LanguageChineseSimplified);
    EXPECT_EQ(languages->items[1]->language, GameConsts::LanguageEnglish);

    // The current one only closes.
    languages->items[1]->languageButton->onClick.Invoke();
    Frame();
    EXPECT_FALSE(IsOpen("Language"));
    EXPECT_EQ(Count(LanguageItem::REFRESH_UI_LANGUAGE), 0);
    EXPECT_EQ(global().Localization(), GameConsts::LanguageEnglish);

    // The language window was closed, so it is opened anew; the items of the first visit are not
    // used again.
    ASSERT_NE(OpenLanguages(), nullptr);
    ASSERT_TRUE(Press(LanguageButton));
    EXPECT_FALSE(IsOpen("Language"));
    // Only the language window closes; the settings stay open beneath it and re-label their rows
    // in place.
    EXPECT_TRUE(IsOpen("Setting"));
    EXPECT_EQ(global().Localization(), GameConsts::LanguageChineseSimplified);
    EXPECT_EQ(Count(LanguageItem::REFRESH_UI_LANGUAGE), 1);
    EXPECT_EQ(RowText(*w, "Language"), tables().GetLocalization(30012));
    EXPECT_EQ(RowText(*w, "Sound"), tables().GetLocalization(30007));
    // A fixed Chinese word, because the comparisons above read the same table as the window and
    // would also hold if both still gave English.
    EXPECT_EQ(RowText(*w, "Sound"), "音效");  // re-labelled in Chinese
}

TEST_F(SettingTest, ThePrivacyButtonOpensTheAddressOfTheSettings) {
    // The list of opened addresses is static and outlives a test, so entries from earlier ones are
    // cleared before the exact comparison.
    engine::Application::ClearOpenedURLs();
    OpenSettings();
    ASSERT_TRUE(Press("PopWindowSetting/PopLayer/Container/PrivacyLicense"));
    const ConstantConfigDataVO* constants = global().ConstantCfgData();
    ASSERT_NE(constants, nullptr);
    EXPECT_EQ(engine::Application::openedURLs(),
              std::vector<std::string>{constants->privacyPolicyUrl});
}

TEST_F(SettingTest, ChineseByEitherValueIsNamedChineseButOnlyTheSavedValueIsHighlighted) {
    EXPECT_EQ(SettingWindow::LanguageNameText(6), 30012);
    EXPECT_EQ(SettingWindow::LanguageNameText(40), 30012);
    EXPECT_EQ(SettingWindow::LanguageNameText(10), 30013);
    // The buttons stand for LanguageChineseSimplified and LanguageEnglish. This saved value equals
    // neither, so the row is named Chinese while both buttons keep the "off" sprite.
    global().SetLocalization(GameConsts::LanguageChinese);
    SettingWindow* w = OpenSettings();
    EXPECT_EQ(RowText(*w, "Language"), Text(30012));
    LanguageWindow* languages = OpenLanguages();
    ASSERT_NE(languages, nullptr);
    // A few frames let the items set their sprites before they are read.
    Frames(3);
    for (LanguageItem* item : languages->items)
        EXPECT_EQ(item->sceneObject()->GetComponent<engine::Image>()->spriteName(), "language_off");
}
