/*
 * Keeps the device's settings, the function unlocks and a cached copy of the constant
 * configuration in memory, and sets picture quality and resolution for the device. Registration
 * finds the save store first, then loads the settings through it, then applies the quality. A
 * settings setter changes the record in memory, writes the whole record and, for the volumes,
 * hands the value to the audio manager. The configuration getters go through ConstantCfgData,
 * which loads on first use, and answer with -1, none or empty values when there is nothing to
 * read.
 */
#include "game/data/profile/GlobalDataProxy.h"

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "framework/kit/AudioManager.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/tables/GameConsts.h"

namespace game {

namespace {

// Folds a missing list and an empty one into the same "none", so callers test once. The result is
// a copy, independent of the cached configuration.
std::optional<std::vector<ItemData>> NonEmpty(const std::vector<ItemData>* list) {
    if (!list || list->empty()) return std::nullopt;
    return *list;
}

// A level stands still (pause or revive window) at time scale 0.
bool GamePaused() {
    return engine::Time::timeScale() == 0;
}

}  // namespace

GlobalDataProxy::GlobalDataProxy() : engine::Proxy(NAME) {}

void GlobalDataProxy::OnRegister() {
    // Must come before LoadSettings, which with a null store logs an error and falls back to
    // defaults that cannot be saved.
    saveProxy =
        engine::Facade::Instance().RetrieveProxy<PersistentDataProxy>(PersistentDataProxy::NAME);
    LoadSettings();
    ApplyDeviceQuality();
    const engine::DeviceInfo& d = engine::SystemInfo::Device();
    engine::Log::Info("@@@@@@@@@@@@ GDT:{}, GDN:{}, GDV:{}, OS:{}, OSF:{}, DM:{}, SM:{}, GM:{}",
                      d.graphicsDeviceType, d.graphicsDeviceName, d.graphicsDeviceVendor,
                      d.operatingSystem, d.operatingSystemFamily, d.deviceModel, d.systemMemorySize,
                      d.graphicsMemorySize);
}

void GlobalDataProxy::OnRemove() {
    // From here on SaveGlobalData returns false, and the setters change memory only.
    saveProxy = nullptr;
}

void GlobalDataProxy::LoadSettings() {
    if (!saveProxy) {
        engine::Log::Error("GlobalDataProxy: no {} registered; settings are not saved",
                           PersistentDataProxy::NAME);
    } else if (saveProxy->ExistFile(PersistentKey)) {
        // A file that exists but does not read falls through to the defaults below, just like a
        // missing one.
        if (auto loaded = saveProxy->ReadFile<GlobalDataVO>(PersistentKey)) {
            globalVO = *loaded;
            return;
        }
    }
    // The defaults take their language from the system: both Chinese settings give simplified
    // Chinese, everything else English. They are saved at once, so the next start finds a file.
    globalVO = GlobalDataVO{};
    const int system = engine::SystemInfo::Device().systemLanguage;
    globalVO.localization =
        (system == GameConsts::LanguageChineseSimplified || system == GameConsts::LanguageChinese)
            ? GameConsts::LanguageChineseSimplified
            : GameConsts::LanguageEnglish;
    SaveGlobalData();
}

void GlobalDataProxy::ApplyDeviceQuality() {
    const engine::DeviceInfo& d = engine::SystemInfo::Device();
    // These values stand for any graphics type but Vulkan. On Vulkan the memory decides: 6000
    // gives quality 1 at width 720, while exactly 8192 already gives quality 2 at width 1080.
    int quality = 0, frameRate = 30, width = 720;
    if (d.graphicsDeviceType == "Vulkan") {
        frameRate = 60;
        if (d.systemMemorySize < 8192) {
            quality = 1;
            width = 720;
        } else {
            quality = 2;
            width = 1080;
        }
    }
    engine::QualitySettings::SetQualityLevel(quality);
    engine::QualitySettings::SetTargetFrameRate(frameRate);
    ResetResolutionWithWidth(width, frameRate);
}

// Returns false without a store; the settings in memory stay changed even then.
bool GlobalDataProxy::SaveGlobalData() {
    if (!saveProxy) return false;
    return saveProxy->WriteFile(PersistentKey, globalVO);
}

void GlobalDataProxy::SetLocalization(int localization) {
    globalVO.localization = localization;
    SaveGlobalData();
}

void GlobalDataProxy::SetMusicVolume(float musicVolume) {
    globalVO.musicVolume = musicVolume;
    SaveGlobalData();
    // The value is stored before this test, so it is kept even when there is no audio manager yet.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetBgmVolume(musicVolume);
        // A paused level keeps its music paused until the level resumes.
        if (musicVolume > 0 && !GamePaused()) audio->Resume();
    }
}

void GlobalDataProxy::SetSoundVolume(float soundVolume) {
    globalVO.soundVolume = soundVolume;
    SaveGlobalData();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetSfxVolume(soundVolume);
        // Same condition as for the music: at time scale 0 the new volume is set, but nothing is
        // resumed.
        if (soundVolume > 0 && !GamePaused()) audio->Resume();
    }
}

bool GlobalDataProxy::IsFuncUnlock(FuncUnlock key) const {
    // Looks up with find, as operator[] would insert an entry for each function asked about. An
    // entry stored as false counts as locked too.
    auto it = funcUnlockState.find(key);
    return it != funcUnlockState.end() && it->second;
}

void GlobalDataProxy::SetFuncUnlockState(FuncUnlock key, bool tf) {
    funcUnlockState[key] = tf;
    // Every call, also when nothing changed: the dock refreshes on each.
    SendNotification(FUNC_UNLOCK, key);
}

void GlobalDataProxy::UnlockAllFuncs() {
    // Steps through the enum by number, so the functions must stay contiguous from Shop to
    // ExitBattle; one added outside that range would stay locked here.
    for (int key = static_cast<int>(FuncUnlock::Shop);
         key <= static_cast<int>(FuncUnlock::ExitBattle); ++key)
        funcUnlockState[static_cast<FuncUnlock>(key)] = true;
}

void GlobalDataProxy::GetConstantData() {
    std::optional<ConstantConfig> asset = ConstantConfig::Load();
    if (!asset) {
        engine::Log::Error("ConstantConfigData load failed!!!");
        // Leaves an earlier copy in place. When there is none, the next ConstantCfgData call tries
        // the load again.
        return;
    }
    // A copy through JSON, so changes made here never reach the asset.
    ConstantConfigDataVO copy;
    std::string error;
    TableReader::ReadRecord(TableReader::WriteRecord(asset->constantCfgData), copy, error);
    constantCfgData = std::move(copy);
    engine::Log::Info("ConstantConfigData load succeed!!!");
}

// The pointer leads into the cached member. A later GetConstantData replaces the content, so
// references to its lists must not be kept across that call.
const ConstantConfigDataVO* GlobalDataProxy::ConstantCfgData() {
    if (!constantCfgData) GetConstantData();
    return constantCfgData ? &*constantCfgData : nullptr;
}

int GlobalDataProxy::GetChallengeUpdateCount(LevelType type) {
    const ConstantConfigDataVO* cfg = ConstantCfgData();
    if (!cfg) return -1;
    // The first entry of a type wins. -1 covers both a missing configuration and a type without an
    // entry, which keeps them apart from a configured 0.
    for (const ChallengeUpdateCount& entry : cfg->challengeData)
        if (entry.levelType == type) return entry.count;
    return -1;
}

std::optional<std::vector<ItemData>> GlobalDataProxy::GetVipEveryDayReward() {
    const ConstantConfigDataVO* cfg = ConstantCfgData();
    return NonEmpty(cfg ? &cfg->vipEveryDayReward : nullptr);
}

std::optional<std::vector<ItemData>> GlobalDataProxy::GetVipSevenDayReward() {
    const ConstantConfigDataVO* cfg = ConstantCfgData();
    return NonEmpty(cfg ? &cfg->sevenDayReward : nullptr);
}

std::optional<std::vector<ItemData>> GlobalDataProxy::GetVipThirtyDarReward() {
    const ConstantConfigDataVO* cfg = ConstantCfgData();
    return NonEmpty(cfg ? &cfg->thirtyDayReward : nullptr);
}

GoldChallengeCfgData GlobalDataProxy::GetGoldChallengeCfg() {
    const ConstantConfigDataVO* cfg = ConstantCfgData();
    return cfg ? cfg->goldLevelCfg : GoldChallengeCfgData{};
}

TreasureBoxChallengeCfgData GlobalDataProxy::GetTreasureBoxChallengeCfg() {
    const ConstantConfigDataVO* cfg = ConstantCfgData();
    return cfg ? cfg->treasureBoxLevelCfg : TreasureBoxChallengeCfgData{};
}

OccuptedChallengeCfgData GlobalDataProxy::GetOccupyChallengeCfgData() {
    const ConstantConfigDataVO* cfg = ConstantCfgData();
    return cfg ? cfg->occupyLevelCfg : OccuptedChallengeCfgData{};
}

OccuptedChallengeCfgData GlobalDataProxy::GetResuceChallengeCfgData() {
    const ConstantConfigDataVO* cfg = ConstantCfgData();
    return cfg ? cfg->resuceLevelCfg : OccuptedChallengeCfgData{};
}

std::vector<int> GlobalDataProxy::PlayerReviveBuffLists() {
    const ConstantConfigDataVO* cfg = ConstantCfgData();
    return cfg ? cfg->playerReviveAddBuffLest : std::vector<int>{};
}

void GlobalDataProxy::AddAutoShowWindow(int commodityId) {
    // An id already present keeps its place in the order and its type.
    if (!m_AutoShowWindow.Contains(commodityId))
        m_AutoShowWindow.Set(commodityId, ShopType::SpecialPackage);
}

std::optional<std::pair<int, int>> GlobalDataProxy::ResolutionWithWidth(int screenWidth,
                                                                        int screenHeight,
                                                                        int width) {
    // A width equal to the screen's also gives none, so the picture is never enlarged; the first
    // test also keeps the division from a zero width. Multiplying before dividing keeps the
    // proportions: width 1080 on a 1440 x 3200 screen gives 1080 * 3200 / 1440 = 2400, where
    // dividing first would give 2160.
    if (screenWidth <= 0 || width >= screenWidth) return std::nullopt;
    return std::pair<int, int>{width, width * screenHeight / screenWidth};
}

std::optional<std::pair<int, int>> GlobalDataProxy::ResolutionWithHeight(int screenWidth,
                                                                         int screenHeight,
                                                                         int height) {
    if (screenHeight <= 0 || height >= screenHeight) return std::nullopt;
    // Height 1600 on a 1440 x 3200 screen gives 1600 * 1440 / 3200 = 720 for the width.
    return std::pair<int, int>{height * screenWidth / screenHeight, height};
}

void GlobalDataProxy::ResetResolutionWithWidth(int width, int rate) {
    if (auto size = ResolutionWithWidth(engine::Screen::width(), engine::Screen::height(), width)) {
        engine::Screen::SetResolution(size->first, size->second);
        // Remembered only along with a real change: on a screen 720 wide, asking for 720 leaves
        // the earlier rate, or 0.
        refreshRate = rate;
    }
}

void GlobalDataProxy::ResetResolutionWithHeight(int height, int rate) {
    if (auto size =
            ResolutionWithHeight(engine::Screen::width(), engine::Screen::height(), height)) {
        engine::Screen::SetResolution(size->first, size->second);
        refreshRate = rate;
    }
}

}  // namespace game
