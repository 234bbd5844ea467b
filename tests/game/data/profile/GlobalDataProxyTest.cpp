/*
 * Exercises the settings proxy against real files in a temporary folder: language, volumes,
 * feature unlocks, device quality, constant configuration and the save key. Each test starts the
 * proxy through a shared fixture, which registers the save store first and the settings proxy
 * after it. A restart removes only the settings proxy, so the next start has to rebuild its state
 * from disk. Where a test must know what was written, it opens a second store with the same key
 * and reads the file, not the proxy's memory. Screen, device, quality, log and configuration text
 * are process-wide and are put back before every test.
 */
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemInfo.h"
#include "engine/mvc/Facade.h"
#include "framework/kit/AudioManager.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/tables/ConstantConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace game;
namespace fs = std::filesystem;

namespace {

// Shared by the registered store and the extra stores that tests open, because both must read the
// same global.dat.
constexpr const char* kKey = "0123456789abcdef";

class GlobalDataProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's saves.
        folder = fs::temp_directory_path() /
                 ("global_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same id may have left. remove_all on a path that
        // does not exist is not an error.
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::Runtime::Get().Reset();
        // The path has to be set before Start(), since the settings are read and first saved while
        // the proxy is being registered.
        PersistentDataProxy::SetPersistentDataPath(folder.string());
        engine::Facade::Instance().Reset();
        engine::SystemInfo::Reset();
        engine::QualitySettings::Reset();
        engine::Screen::SetResolution(1080, 2340);
        ConstantConfig::SetAssetText("");
        engine::Log::ClearCaptured();
    }
    void TearDown() override {
        engine::Facade::Instance().Reset();
        engine::Screen::Reset();
        ConstantConfig::SetAssetText("");
        engine::Runtime::Get().Reset();
        fs::remove_all(folder);
    }

    // Registers the store only when it is absent, so a Start() after Restart() reuses it, while
    // the settings proxy is new each time. The facade owns the proxy: the returned reference must
    // not be used after Restart().
    GlobalDataProxy& Start() {
        auto& facade = engine::Facade::Instance();
        if (!facade.HasProxy(PersistentDataProxy::NAME))
            facade.RegisterProxy(std::make_unique<PersistentDataProxy>(kKey, true));
        facade.RegisterProxy(std::make_unique<GlobalDataProxy>());
        return *facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    }
    // Only removes the proxy. The caller changes device or files next and then calls Start() to
    // load again.
    void Restart() { engine::Facade::Instance().RemoveProxy(GlobalDataProxy::NAME); }

    fs::path folder;
};

}  // namespace

// Codes 40 and 6 both end as 40, while 10 and a language outside the supported ones end as 10.
TEST_F(GlobalDataProxyTest, FirstRunPicksTheLanguageFromTheDeviceAndSavesAtOnce) {
    struct Case {
        int system;
        int saved;
    };
    const Case cases[] = {{40, 40}, {6, 40}, {10, 10}, {13 /* German */, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // Every case needs a first run; with the file of the previous case in place, its saved
        // language would win. On the first pass there is nothing to remove, which is fine.
        fs::remove(folder / "global.dat");
        engine::DeviceInfo device;
        device.systemLanguage = c.system;
        engine::SystemInfo::SetDevice(device);
        GlobalDataProxy& global = Start();
        EXPECT_EQ(global.Localization(), c.saved);
        EXPECT_FLOAT_EQ(global.MusicVolume(), 1);
        // Nothing in the test asks for a save, so finding the language through a separate store
        // shows that Start() itself wrote the file.
        PersistentDataProxy store(kKey, true);
        EXPECT_EQ(store.ReadFile<GlobalDataVO>("global")->localization, c.saved);
        Restart();
    }
}

TEST_F(GlobalDataProxyTest, SettingsSurviveARestart) {
    GlobalDataProxy& global = Start();
    global.SetLocalization(10);
    // Zero is a real saved value. A fresh profile has music volume 1, so reading 0 back shows that
    // silence is not mistaken for a missing setting.
    global.SetMusicVolume(0);
    global.SetSoundVolume(0.5f);
    Restart();
    engine::DeviceInfo chinese;
    chinese.systemLanguage = 40;  // a saved choice wins over the device
    engine::SystemInfo::SetDevice(chinese);
    GlobalDataProxy& again = Start();
    EXPECT_EQ(again.Localization(), 10);
    EXPECT_FLOAT_EQ(again.MusicVolume(), 0);
    EXPECT_FLOAT_EQ(again.SoundVolume(), 0.5f);
}

// A file that cannot be read must not block the start or be lost: it is moved to a name beginning
// with global.dat.bad-, and a new global.dat takes its place.
TEST_F(GlobalDataProxyTest, AnUnreadableSaveGivesFreshSettingsAndIsKept) {
    std::ofstream(folder / "global.dat", std::ios::binary) << "not a save";
    GlobalDataProxy& global = Start();
    EXPECT_EQ(global.Localization(), 10);
    EXPECT_TRUE(fs::exists(folder / "global.dat"));
    bool kept = false;
    // rfind with position 0 matches only at the start of the name, so whatever follows the prefix
    // may vary.
    for (const auto& e : fs::directory_iterator(folder))
        kept |= e.path().filename().string().rfind("global.dat.bad-", 0) == 0;
    EXPECT_TRUE(kept);
}

TEST_F(GlobalDataProxyTest, FunctionUnlocksNotifyOnEveryCall) {
    GlobalDataProxy& global = Start();
    std::vector<FuncUnlock> bodies;
    engine::Facade::Instance().AddListener([&](const engine::Notification& n) {
        // Copies the value out of the notification, so the list stays usable after the call that
        // sent it.
        if (n.Name() == GlobalDataProxy::FUNC_UNLOCK) bodies.push_back(*n.BodyAs<FuncUnlock>());
    });
    EXPECT_FALSE(global.IsFuncUnlock(FuncUnlock::Shop));
    global.SetFuncUnlockState(FuncUnlock::Shop, true);
    EXPECT_TRUE(global.IsFuncUnlock(FuncUnlock::Shop));
    // Neither a repeated state nor a false on a locked function is filtered out, so listeners must
    // cope with notifications that change nothing.
    global.SetFuncUnlockState(FuncUnlock::Shop, true);
    global.SetFuncUnlockState(FuncUnlock::Bag, false);
    EXPECT_EQ(bodies,
              (std::vector<FuncUnlock>{FuncUnlock::Shop, FuncUnlock::Shop, FuncUnlock::Bag}));
    EXPECT_FALSE(global.IsFuncUnlock(FuncUnlock::Bag));

    bodies.clear();
    // The bulk unlock sends no notification at all. A listener that needs the new state has to
    // query it. Values 1 to 10 are opened, and Max, the end marker, stays locked.
    global.UnlockAllFuncs();
    EXPECT_TRUE(bodies.empty());
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(global.IsFuncUnlock(static_cast<FuncUnlock>(k)));
    EXPECT_FALSE(global.IsFuncUnlock(FuncUnlock::Max));
}

TEST_F(GlobalDataProxyTest, DeviceQualityFollowsTheGraphicsApiAndMemory) {
    struct Case {
        const char* api;
        int memory;
        int quality, frameRate;
        std::pair<int, int> screen;
    };
    // The graphics API outranks memory: OpenGLES3 with 12000 still gets level 0 and 30 frames.
    // Under Vulkan, 6144 gives level 1 and 8192 level 2. Scaling keeps the aspect ratio: 2340 *
    // 720 / 1080 = 1560.
    const Case cases[] = {{"Vulkan", 6144, 1, 60, {720, 1560}},
                          {"Vulkan", 8192, 2, 60, {1080, 2340}},
                          {"OpenGLES3", 12000, 0, 30, {720, 1560}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.api) + " " + std::to_string(c.memory));
        // A previous case may have shrunk the screen to 720, and a screen that narrow would not be
        // scaled again, so each case begins at full size.
        engine::Screen::SetResolution(1080, 2340);
        engine::DeviceInfo device;
        device.graphicsDeviceType = c.api;
        device.systemMemorySize = c.memory;
        engine::SystemInfo::SetDevice(device);
        Start();
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.quality);
        EXPECT_EQ(engine::QualitySettings::targetFrameRate(), c.frameRate);
        EXPECT_EQ(std::make_pair(engine::Screen::width(), engine::Screen::height()), c.screen);
        Restart();
    }
    // A screen already narrower than the target keeps its resolution.
    EXPECT_FALSE(GlobalDataProxy::ResolutionWithWidth(640, 1386, 720));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "@@@@@@@@@@@@ GDT:OpenGLES3"));
}

TEST_F(GlobalDataProxyTest, ConstantConfigurationIsACopyLoadedOnFirstUse) {
    GlobalDataProxy& global = Start();
    // Without configuration text the getters still answer: -1 for a count, an empty optional for a
    // reward list and zeroed values for the gold level.
    EXPECT_EQ(global.GetChallengeUpdateCount(LevelType::Boss), -1);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "ConstantConfigData load failed!!!"));
    EXPECT_FALSE(global.GetVipEveryDayReward());
    EXPECT_FLOAT_EQ(global.GetGoldChallengeCfg().passTime, 0);

    // The earlier failure is not final: the next getter loads the new text. It also mixes the
    // accepted spellings, a level type as number or name and a range as array or object.
    ConstantConfig::SetAssetText(R"({"constantCfgData": {
        "challengeData": [{"levelType": 3, "count": 2}, {"levelType": "Occupy", "count": 4}],
        "vipEveryDayReward": [{"id": 21, "amount": 50}],
        "goldLevelCfg": {"passTime": 90, "hpParcent": 0.5},
        "collectEffectCfgData": {"randomX": [-50, 50], "randomY": {"x": -20, "y": 20}},
        "playerReviveAddBuffLest": [7]}, "saveKey": "0123456789abcdef"})");
    EXPECT_EQ(global.GetChallengeUpdateCount(LevelType::Boss), 2);
    EXPECT_EQ(global.GetChallengeUpdateCount(LevelType::Occupy), 4);
    // Here -1 means that the loaded list has no row for this type, so the value alone does not
    // tell a failed load from a missing entry.
    EXPECT_EQ(global.GetChallengeUpdateCount(LevelType::Rescue), -1);
    EXPECT_EQ(*global.GetVipEveryDayReward(), (std::vector<ItemData>{{21, 50}}));
    EXPECT_FALSE(global.GetVipSevenDayReward());
    EXPECT_FLOAT_EQ(global.GetGoldChallengeCfg().passTime, 90);
    EXPECT_FLOAT_EQ(global.ConstantCfgData()->collectEffectCfgData.randomX.y, 50);
    EXPECT_FLOAT_EQ(global.ConstantCfgData()->collectEffectCfgData.randomY.x, -20);
    EXPECT_EQ(global.PlayerReviveBuffLists(), std::vector<int>{7});
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Info, "ConstantConfigData load succeed!!!"));
}

TEST_F(GlobalDataProxyTest, AutoShowWindowKeepsOneEntryPerCommodity) {
    GlobalDataProxy& global = Start();
    global.AddAutoShowWindow(301);
    global.AddAutoShowWindow(302);
    // The repeated 301 adds no second entry, which leaves two, with 301 still in front.
    global.AddAutoShowWindow(301);
    ASSERT_EQ(global.m_AutoShowWindow.size(), 2u);
    EXPECT_EQ(global.m_AutoShowWindow.begin()->first, 301);
    EXPECT_EQ(global.m_AutoShowWindow.Get(302), ShopType::SpecialPackage);
    EXPECT_EQ(global.bagMainVec, glm::vec2(0, 0));
}

TEST_F(GlobalDataProxyTest, VolumesAreSavedAndGoToTheAudioManager) {
    GlobalDataProxy& global = Start();
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    // Pausing first makes the two later checks meaningful: volume 0 must leave the player paused,
    // and 0.5 must set it playing again.
    audio->Pause();
    global.SetMusicVolume(0);
    EXPECT_FLOAT_EQ(audio->BgmVolume(), 0);
    EXPECT_EQ(audio->mainPlayer()->State, AudioState::Pause);  // a silent change resumes nothing
    // The same store object is read again after later changes and sees the new values, so each
    // read goes to the file.
    PersistentDataProxy store(kKey, true);
    EXPECT_FLOAT_EQ(store.ReadFile<GlobalDataVO>("global")->musicVolume, 0);

    global.SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->BgmVolume(), 0.5f);
    EXPECT_EQ(audio->mainPlayer()->State, AudioState::Playing);
    global.SetSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(audio->SfxVolume(), 0.25f);
    EXPECT_FLOAT_EQ(store.ReadFile<GlobalDataVO>("global")->soundVolume, 0.25f);
}

TEST_F(GlobalDataProxyTest, TheSaveKeyIsASettingOfSixteenBytes) {
    EXPECT_FALSE(ConstantConfig::LoadSaveKey());
    ConstantConfig::SetAssetText(R"({"constantCfgData": {}, "saveKey": "short"})");
    EXPECT_FALSE(ConstantConfig::LoadSaveKey());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "is 5 bytes, not 16"));
    ConstantConfig::SetAssetText(R"({"constantCfgData": {}, "saveKey": "0123456789abcdef"})");
    EXPECT_EQ(ConstantConfig::LoadSaveKey(), "0123456789abcdef");
    // The error may give the length of a rejected key but never its text, so every captured entry
    // is searched for it.
    for (const auto& entry : engine::Log::Captured())
        EXPECT_EQ(entry.text.find("short"), std::string::npos) << entry.text;
}
