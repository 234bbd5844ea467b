/*
 * Holds back what the profile changed until the screens ask for it: an experience record goes out
 * as a notification per request, a diamond record is returned to the caller. Level-ups wait for
 * the experience queue to empty and are then merged into one command. Score callbacks are kept
 * apart by type; they leave once fired, when their owner is removed or when all are cleared.
 */
#include "game/data/profile/UIEffectRequestProxy.h"

#include "engine/core/Log.h"
#include "engine/core/SafeInvoke.h"
#include "engine/mvc/Facade.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/LevelUpParam.h"

#include <algorithm>

namespace game {

CharacterProxy* UIEffectRequestProxy::CharProxy() const {
    return engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
}

void UIEffectRequestProxy::RetrieveExpAddEff() {
    if (expAddSeq.empty()) return;
    // Taken off the queue before sending, so a handler that registers or retrieves again sees the
    // queue already advanced.
    PlayerDataTranscript record = std::move(expAddSeq.front());
    expAddSeq.pop_front();
    SendNotification(UPDATE_LEVEL_UI, record);
}

void UIEffectRequestProxy::OnExpAddEffClear() {
    if (!levelAddSeq.empty() && expAddSeq.empty()) UpLevelSeqMerge();
}

// Adds up levels and reward amounts: records of 1 level with 50 and 2 levels with 100 become one
// command with 3 levels and 150.
void UIEffectRequestProxy::UpLevelSeqMerge() {
    ItemData reward{41, 0};
    int32_t levels = 0;
    for (const PlayerDataTranscript& record : levelAddSeq) {
        const auto* param = std::any_cast<LevelUpParam>(&record.userData);
        // The pointer form of any_cast gives null for another type, so such a record adds nothing.
        if (!param) continue;
        levels += param->upgradeLevel;
        if (param->reward) reward.amount += param->reward->amount;
    }
    CharacterProxy* character = CharProxy();
    const int32_t level = character ? character->Level() : 0;
    // The level before the gains must be at least 1: level 5 with 3 gained passes, with 5 gained
    // it does not.
    if (level - levels <= 0) {
        engine::Log::Error("等级累加值错误 : {}", levels);
        return;
    }
    levelAddSeq.clear();
    SendNotification("OpenLevelUpCommand", LevelUpParam{levels, reward, false});
}

void UIEffectRequestProxy::ClearEffSeq() {
    // Noted before clearing, since only skipped experience records call for the refresh at the
    // end.
    const bool dropped = !expAddSeq.empty();
    expAddSeq.clear();
    if (!levelAddSeq.empty()) UpLevelSeqMerge();
    if (!dropped) return;
    CharacterProxy* character = CharProxy();
    PlayerDataTranscript record;
    if (character) {
        record.level = character->Level();
        record.exp = static_cast<float>(character->Exp());
    }
    SendNotification(UPDATE_LEVEL_UI, record);
    if (character) character->SetPTSValua();
}

PlayerDataTranscript UIEffectRequestProxy::RetrieveDiamondEff() {
    if (diamondSeq.empty()) return {};
    PlayerDataTranscript record = std::move(diamondSeq.front());
    diamondSeq.pop_front();
    return record;
}

void UIEffectRequestProxy::ClearDiamondEff() {
    diamondSeq.clear();
    SendNotification(CharacterProxy::UPDATA_DIAMOND_RAW);
}

void UIEffectRequestProxy::RegisterCallBackEffect(CallBackEffect param) {
    const CallBackEffectType type = param.type;
    callBackEffects[type].emplace_back(nextCallBackSerial++, std::move(param));
}

void UIEffectRequestProxy::InvokeCallBackEffect(CallBackEffectType type, int32_t integral) {
    auto found = callBackEffects.find(type);
    if (found == callBackEffects.end()) return;
    // Walk a copy: a callback may register, invoke or clear.
    const auto entries = found->second;
    std::vector<uint64_t> fired;
    for (const auto& [serial, effect] : entries) {
        // A trigger of 100 fires at 100 or above; lower scores leave the entry waiting.
        if (effect.triggerIntegral > integral) continue;
        if (effect.callBack)
            engine::SafeInvoke("UIEffectRequestProxy", "callback",
                               [&effect = effect] { effect.callBack(effect.userData); });
        fired.push_back(serial);
    }
    // A callback may have erased this type's list, so the earlier iterator cannot be reused.
    found = callBackEffects.find(type);
    if (found == callBackEffects.end()) return;
    auto& list = found->second;
    std::erase_if(list, [&](const auto& entry) {
        return std::find(fired.begin(), fired.end(), entry.first) != fired.end();
    });
    if (list.empty()) callBackEffects.erase(found);
}

void UIEffectRequestProxy::RemoveCallBackEffects(engine::HandleId owner) {
    if (!owner) return;
    for (auto it = callBackEffects.begin(); it != callBackEffects.end();) {
        std::erase_if(it->second,
                      [owner](const auto& entry) { return entry.second.owner == owner; });
        // erase already returns the next element, hence no increment in the loop header.
        it = it->second.empty() ? callBackEffects.erase(it) : std::next(it);
    }
}

size_t UIEffectRequestProxy::CallBackEffectCount() const {
    size_t n = 0;
    for (const auto& [type, list] : callBackEffects) n += list.size();
    return n;
}

void UIEffectRequestProxy::OnRemove() {
    expAddSeq.clear();
    levelAddSeq.clear();
    diamondSeq.clear();
    callBackEffects.clear();
}

}  // namespace game
