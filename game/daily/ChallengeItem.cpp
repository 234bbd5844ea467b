/*
 * Shows one daily challenge type with its tries left and starts its level on a click. OnCreate
 * takes the LevelType from its data and calls RefreshLevelStatus, which fetches the challenge
 * entry and sets the button from it. OnBtnClick relies on that entry: its difficulty picks the
 * table row whose mission is loaded, and its count pays for the try. The profile is saved after
 * the count and the daily task have changed.
 */
#include "game/daily/ChallengeItem.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/ChallengeData.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChallengeAttribute.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/BtnExtend.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kTriesText = 50005;

}  // namespace

// Gives the localization id of the type's name. 0 marks a type without one, for which
// RefreshLevelStatus leaves the texts untouched.
int ChallengeItem::NameText(LevelType type) {
    switch (type) {
        case LevelType::Boss:
            return 50002;
        case LevelType::TreasureChest:
            return 50003;
        case LevelType::Occupy:
            return 50004;
        case LevelType::Rescue:
            return 50012;
        default:
            return 0;
    }
}

void ChallengeItem::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    challengeData = nullptr;
    // Stands until the data supplies a type. Without one, RefreshLevelStatus is not called here
    // and a click stops at the null challengeData.
    levelType = LevelType::Test;
    WidgetLookup find(transform(), "ChallengeItem", "Challenge");
    challengeName = find.Get<engine::Text>("Name");
    challengeBtn = find.Get<engine::Button>("GoBtn");
    redpot = find.Object("GoBtn/Redpot");
    if (challengeBtn) {
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(challengeBtn->onClick, [self, this] {
            if (self.Get()) OnBtnClick();
        });
        subscriptions.Listen(challengeBtn->onClick, [] { UIUtils::OnButtonSound(); });
        challengeBtn->SetInteractable(true);
    }
    if (const auto* type = std::any_cast<LevelType>(&data)) {
        levelType = *type;
        RefreshLevelStatus();
    }
}

void ChallengeItem::OnDelete() {
    // Listeners go first, so no click reaches the handler while its pointers are being cleared.
    subscriptions.Clear();
    challengeName = nullptr;
    challengeBtn = nullptr;
    redpot = nullptr;
    challengeData = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    UIComponent::OnDelete();
}

void ChallengeItem::RefreshLevelStatus() {
    challengeData = charProxy ? charProxy->GetChallengeDataWithType(levelType) : nullptr;
    if (!challengeData) {
        engine::Log::Error("日常玩法数据为空，请检查");
        return;
    }
    // A count below 0 (a type the settings lack) is no tries, not endless ones.
    const int tries = std::max(challengeData->remainingTimes, 0);
    // A count of -1 becomes 0, which disables the button and hides redpot; 2 turns both on and
    // puts 2 in the button's text.
    if (challengeBtn) challengeBtn->SetInteractable(tries > 0);
    if (redpot) redpot->SetActive(tries > 0);
    const int name = NameText(levelType);
    // The button and redpot are already set at this point, so they are right even for a type
    // without a name.
    if (name == 0 || !dataProxy) return;
    if (challengeBtn)
        UIUtils::SetTextTMP(*challengeBtn, "Text", dataProxy->GetLocalization(kTriesText, tries));
    if (challengeName) challengeName->SetText(dataProxy->GetLocalization(name));
    if (challengeBtn) BtnExtend::OnBtnStateChange(*challengeBtn);
}

void ChallengeItem::OnBtnClick() {
    if (!challengeData || !charProxy || !dataProxy) return;
    // Checked again although the button is disabled without tries, because the decrement below
    // must not take the count under 0.
    if (challengeData->remainingTimes <= 0) return;
    const ChallengeAttribute* row =
        dataProxy->GetChallengeDataWithType(levelType, challengeData->difficultyLevel);
    if (!row) {
        engine::Log::Error("ChallengeItem::OnBtnClick: no Difficulty_C row for type {} at {}",
                           static_cast<int>(levelType), challengeData->difficultyLevel);
        return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::Loading, row->missionID);
    // Reached once the table row is known, so a missing row costs no try. With 1 left, the count
    // falls to 0 and the next refresh keeps the button off.
    challengeData->remainingTimes -= 1;
    engine::Trace::Event("daily", "challenge enter {} {} tries {}", static_cast<int>(levelType),
                         row->missionID, challengeData->remainingTimes);
    charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::JoinChallenge);
    charProxy->SavePlayerData(false);
    // Off even when tries remain, so a second click does not spend another; RefreshLevelStatus
    // turns it on again.
    if (challengeBtn) challengeBtn->SetInteractable(false);
    SendNotification(REFRESH_CHALLENGE_REDPOT);
}

}  // namespace game
