#pragma once

#include "engine/mvc/Proxy.h"
#include "game/data/profile/GlobalDataVO.h"
#include "game/data/records/IntMap.h"
#include "game/data/tables/ConstantConfigDataVO.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/tables/LanguageQuery.h"
#include "game/data/tables/ShopConfigDataVO.h"

#include <glm/vec2.hpp>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace game {

class PersistentDataProxy;

// What belongs to the device and the current run rather than to the player's progress: the
// saved settings, the function unlocks, the constant configuration, the device quality and a few
// per-run counters of the home screen.
class GlobalDataProxy : public engine::Proxy, public LanguageQuery {
public:
    static constexpr const char* NAME = "GlobalDataProxy";
    // Sent at every SetFuncUnlockState with the FuncUnlock value as body.
    static constexpr const char* FUNC_UNLOCK = "FUNC_UNLOCK";
    static constexpr const char* PersistentKey = "global";

    GlobalDataProxy();

    void OnRegister() override;
    void OnRemove() override;

    // Settings.
    int Localization() const override { return globalVO.localization; }
    float MusicVolume() const { return globalVO.musicVolume; }
    float SoundVolume() const { return globalVO.soundVolume; }
    void SetLocalization(int localization);
    void SetMusicVolume(float musicVolume);
    void SetSoundVolume(float soundVolume);
    bool SaveGlobalData();
    const GlobalDataVO& GlobalVO() const { return globalVO; }

    // Function unlocks; a function absent from the map is locked.
    bool IsFuncUnlock(FuncUnlock key) const;
    void SetFuncUnlockState(FuncUnlock key, bool tf);
    void UnlockAllFuncs();  // keys 1 to 10, without notifications
    void ClearFuncUnlockState() { funcUnlockState.clear(); }

    // Constant configuration, loaded on first use; null while the asset is missing.
    const ConstantConfigDataVO* ConstantCfgData();
    void GetConstantData();
    int GetChallengeUpdateCount(LevelType type);
    std::optional<std::vector<ItemData>> GetVipEveryDayReward();
    std::optional<std::vector<ItemData>> GetVipSevenDayReward();
    std::optional<std::vector<ItemData>> GetVipThirtyDarReward();
    // The four challenge settings; zeros while the configuration is missing.
    GoldChallengeCfgData GetGoldChallengeCfg();
    TreasureBoxChallengeCfgData GetTreasureBoxChallengeCfg();
    OccuptedChallengeCfgData GetOccupyChallengeCfgData();
    OccuptedChallengeCfgData GetResuceChallengeCfgData();
    std::vector<int> PlayerReviveBuffLists();

    // Per-run state.
    void AddAutoShowWindow(int commodityId);
    IntMap<ShopType> m_AutoShowWindow;  // commodity id -> ShopType, in the order added
    bool IsFirstLogin() const { return isFirstLogin; }
    void SetIsFirstLogin(bool value) { isFirstLogin = value; }
    int CurrentMainWindowWinNum() const { return currentMainWindowWinNum; }
    void SetCurrentMainWindowWinNum(int value) { currentMainWindowWinNum = value; }
    int NextMainWindowWinNum() const { return nextMainWindowWinNum; }
    void SetNextMainWindowWinNum(int value) { nextMainWindowWinNum = value; }
    float levelStartTime = 0;  // real time since start-up when the level was entered
    // Screen point of the stand-by page's bag button: written by the home screen, read by the
    // flying rewards; not saved.
    glm::vec2 bagMainVec{0, 0};

    // Graphics. The resolution a width or height asks for, or none when the screen is already
    // that small: width x (width x height / screen width), integer division.
    static std::optional<std::pair<int, int>> ResolutionWithWidth(int screenWidth, int screenHeight,
                                                                  int width);
    static std::optional<std::pair<int, int>> ResolutionWithHeight(int screenWidth,
                                                                   int screenHeight, int height);
    void ResetResolutionWithWidth(int width, int refreshRate);
    void ResetResolutionWithHeight(int height, int refreshRate);
    // Exclusive full screen at this rate since the last resolution change; 0 before any.
    int RefreshRate() const { return refreshRate; }

private:
    void LoadSettings();
    void ApplyDeviceQuality();

    PersistentDataProxy* saveProxy = nullptr;
    GlobalDataVO globalVO;
    std::map<FuncUnlock, bool> funcUnlockState;
    bool isFirstLogin = false;
    int currentMainWindowWinNum = 0;
    int nextMainWindowWinNum = 0;
    std::optional<ConstantConfigDataVO> constantCfgData;
    int refreshRate = 0;
};

}  // namespace game
