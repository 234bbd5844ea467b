#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Proxy.h"
#include "game/data/profile/PlayerDataTranscript.h"

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class CharacterProxy;

enum class CallBackEffectType : int32_t { IntegralTask = 0, IntegralDailtTask = 1 };

// A function to run once a displayed score reaches its trigger.
struct CallBackEffect {
    CallBackEffectType type = CallBackEffectType::IntegralTask;
    int32_t triggerIntegral = 0;
    std::function<void(const std::any&)> callBack;
    std::any userData;
    // Who filed it, so a widget that goes back to its pool can take its callbacks along.
    engine::HandleId owner;
};

// What the profile changed and the screens still have to show, one effect after another:
// experience gains, level-ups (merged into one pop-up) and diamond changes; plus score callbacks.
class UIEffectRequestProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.UIEffectRequestProxy";
    static constexpr const char* UPDATE_LEVEL_UI = "UPDATE_LEVEL_UI";

    UIEffectRequestProxy() : Proxy(NAME) {}

    void RegisterExpAddEff(PlayerDataTranscript data) { expAddSeq.push_back(std::move(data)); }
    void RegisterLevelAddEff(PlayerDataTranscript data) { levelAddSeq.push_back(std::move(data)); }
    void RegisterDiamondEff(PlayerDataTranscript data) { diamondSeq.push_back(std::move(data)); }

    void RetrieveExpAddEff();
    void OnExpAddEffClear();
    void UpLevelSeqMerge();
    void ClearEffSeq();
    PlayerDataTranscript RetrieveDiamondEff();
    void ClearDiamondEff();
    bool IsLevelUp() const { return !levelAddSeq.empty(); }

    void RegisterCallBackEffect(CallBackEffect param);
    void InvokeCallBackEffect(CallBackEffectType type, int32_t integral);
    void ClearCallBackEffects() { callBackEffects.clear(); }
    // Drops every callback filed by `owner`; a null owner drops nothing.
    void RemoveCallBackEffects(engine::HandleId owner);
    size_t CallBackEffectCount() const;

    void OnRemove() override;

    size_t ExpAddCount() const { return expAddSeq.size(); }
    size_t LevelAddCount() const { return levelAddSeq.size(); }
    size_t DiamondCount() const { return diamondSeq.size(); }

private:
    // Looked up each time: tests and restarts replace the profile proxy.
    CharacterProxy* CharProxy() const;

    std::deque<PlayerDataTranscript> expAddSeq;
    std::deque<PlayerDataTranscript> levelAddSeq;
    std::deque<PlayerDataTranscript> diamondSeq;
    // Each entry carries a serial, so a callback that registers or invokes others cannot make
    // the walk remove the wrong entry.
    std::map<CallBackEffectType, std::vector<std::pair<uint64_t, CallBackEffect>>> callBackEffects;
    uint64_t nextCallBackSerial = 1;
};

}  // namespace game
