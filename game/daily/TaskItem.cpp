/*
 * Shows one daily task as a list entry and acts on its button, either claiming a finished task or
 * leading to the place where an unfinished one can be done. OnCreate receives the task record, and
 * InitItemData copies its table row and fills the widgets. The record's status drives both the
 * button's look, through StyleOf, and the branch a press takes. A claim starts the flying icons
 * and marks the task received; the progress display is notified only when the icons finish. The
 * record is borrowed, so it must outlive the item's use of it.
 */
#include "game/daily/TaskItem.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "game/daily/CommonEffectTaskParam.h"
#include "game/daily/DailyTaskMediator.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/platform/EventValues.h"
#include "game/platform/PlatformManager.h"

#include <string>

namespace game {

namespace {

constexpr int kClaimText = 70002;
constexpr int kGoText = 70003;
constexpr int kDoneText = 70004;
constexpr int kBagTitleText = 10026;
constexpr int kPointIcon = 3060;
constexpr const char* REFRESH_DAILYTASK_REDPOT = "REFRESH_DAILYTASK_REDPOT";

struct ButtonStyle {
    const char* sprite;
    int label;
    bool clickable;
    bool redpot;
};

// Any status other than the two named ones, Received included, gets the grey button that cannot be
// pressed.
ButtonStyle StyleOf(DailyTaskStatus status) {
    switch (status) {
        case DailyTaskStatus::Unfinished:
            return {"btn_blue", kGoText, true, false};
        case DailyTaskStatus::NotReceived:
            return {"btn_m_green", kClaimText, true, true};
        default:
            return {"btn_m_grey", kDoneText, false, false};
    }
}

}  // namespace

void TaskItem::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    engine::Facade& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    okBtn = FindWidget<engine::Button>("OkBtn");
    btnLabel = FindWidget<engine::Text>("OkBtn/Text");
    redpot = FindObject("OkBtn/Redpot");
    icon = FindWidget<engine::Image>("Bg/Icon");
    taskName = FindWidget<engine::Text>("NameBg/Name");
    description = FindWidget<engine::Text>("Description");
    amount = FindWidget<engine::Text>("Bg/Amount");
    // Stays false until InitItemData finds a row, which keeps OnConfirmBtnClick from paying out or
    // jumping on empty config data.
    hasRow = false;
    dailyData = nullptr;
    // The payload must hold exactly a DailyTaskData*. This form of any_cast yields null for any
    // other type, even a pointer to const, instead of throwing; the item then stays unfilled and
    // its button gets no listener.
    if (DailyTaskData* const* task = std::any_cast<DailyTaskData*>(&data)) dailyData = *task;
    if (!dailyData) return;
    InitItemData();
}

// Needs a non-null dailyData, which OnCreate ensures. A missing row returns before the listener is
// attached, so a press then does nothing.
void TaskItem::InitItemData() {
    const DailyTaskConfigData* row = dataProxy
                                         ? dataProxy->GetVO<DailyTaskConfigData>(
                                               GameConsts::DataTable::DailyTaskList, dailyData->Id)
                                         : nullptr;
    if (!row) {
        engine::Log::Error("TaskItem::InitItemData: no daily task row {}", dailyData->Id);
        return;
    }
    // A copy, so later presses do not depend on the table keeping its row in place.
    dailyConfigData = *row;
    hasRow = true;
    UpdateBtnClick();
    if (okBtn) {
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(okBtn->onClick, [self, this] {
            if (!self.Get()) return;
            OnConfirmBtnClick();
            UIUtils::OnButtonSound();
        });
    }
    if (icon) UIUtils::LoadIcon(*icon, dailyConfigData.Icon);
    if (taskName) taskName->SetText(dataProxy->GetLocalization(dailyConfigData.TaskName));
    // Progress and target go in as text arguments, for instance 2 and 5. They are written only
    // here; UpdateBtnClick does not refresh them.
    if (description)
        description->SetText(dataProxy->GetLocalization(
            dailyConfigData.TaskDesc, dailyData->currentValue, dailyConfigData.TaskNum));
    if (amount) amount->SetText(std::to_string(dailyConfigData.TaskRewardNum));
}

// Reads the status afresh on each call, so it has to run after a status change for the button to
// show it.
void TaskItem::UpdateBtnClick() {
    if (!dailyData) return;
    const ButtonStyle style = StyleOf(dailyData->taskStatus);
    if (okBtn) {
        okBtn->SetInteractable(style.clickable);
        if (auto* image = okBtn->sceneObject()->GetComponent<engine::Image>())
            SpriteExtensions::LoadSpriteFromAtlas(image, "DailyTask", style.sprite, {}, {});
    }
    if (btnLabel && dataProxy) btnLabel->SetText(dataProxy->GetLocalization(style.label));
    if (redpot) redpot->SetActive(style.redpot);
}

// Handles a press by status: a finished task is claimed, an unfinished one leads elsewhere, and a
// received one only refreshes the red dot.
void TaskItem::OnConfirmBtnClick() {
    if (!dailyData || !hasRow || !charProxy) {
        SendNotification(REFRESH_DAILYTASK_REDPOT);
        return;
    }
    if (dailyData->taskStatus == DailyTaskStatus::NotReceived) {
        const int id = dailyData->Id;
        // Held in a local so that the finish callback can capture the plain number without
        // reaching back into this item.
        const int points = dailyConfigData.TaskRewardNum;
        CollectEffectData effect;
        UIManager* ui = UIManager::Instance();
        // The icons start at the button's screen position with depth 0. Without a button or a
        // UIManager the effect keeps its default start.
        if (engine::Transform* t = okBtn ? &okBtn->sceneObject()->transform() : nullptr; t && ui)
            effect.startPos =
                glm::vec3(engine::UIGeometry::WorldToScreenPoint(ui->UICamera(), t->position()), 0);
        effect.endPosType = CollectEffectEndPosType::DailyTaskProgress;
        effect.IconId = kPointIcon;
        effect.isRandomTrans = true;
        effect.moveEaseCurve = engine::Ease::OutQuart;
        // By value: the row may be gone when the icons land, the page's mediator too.
        effect.onFinishCallBack = [points](const std::any&) {
            engine::Facade& facade = engine::Facade::Instance();
            auto* character = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
            if (!character) return;
            // The score is read when the icons finish and is taken to include this reward already,
            // so the old value is found by subtraction: a score of 60 with 20 points sends 40 as
            // the start and 20 as the gain.
            const float current = static_cast<float>(character->CurrDailyTaskScore());
            facade.SendNotification(DailyTaskMediator::UPDATEDAILYTASKPOINT,
                                    CommonEffectTaskParam{current - static_cast<float>(points),
                                                          static_cast<float>(points)});
        };
        SendNotification("OpenCollectEffectCommand", effect);
        SendNotification(REFRESH_DAILYTASK_REDPOT);
        // Received matches neither branch of this method, so once the record holds it, another
        // press cannot claim again. The button is repainted right after, from the new status.
        charProxy->SwitchDailyTaskStatus(id, DailyTaskStatus::Received);
        UpdateBtnClick();
        EventValues values;
        values.Add("af_dailyinfo", std::to_string(id));
        PlatformManager::instance()->trackRichEvent("af_dailycomplete", values);
    } else if (dailyData->taskStatus == DailyTaskStatus::Unfinished) {
        Skip(dailyConfigData.SkipType);
    }
    SendNotification(REFRESH_DAILYTASK_REDPOT);
}

// Leads to the screen named by the table row. An unlisted type does nothing.
void TaskItem::Skip(SkipType skipType) {
    switch (skipType) {
        case SkipType::MainWindow:
            SendNotification("OPENSTANDBYWINDOW", true);
            break;
        case SkipType::WeaponWindow:
            SendNotification("OPENWEAPONWINDOW", true);
            break;
        case SkipType::ShopWindow: {
            // The shop opens at the section that suits the task: video packages for watching ads,
            // stamina for buying stamina, and treasure chests for the rest.
            ShopType type = ShopType::TreasureChest;
            if (dailyConfigData.TaskType == DailyTaskType::LookAD)
                type = ShopType::VideoPackage;
            else if (dailyConfigData.TaskType == DailyTaskType::BuyStamina)
                type = ShopType::Stamina;
            SendNotification("QUICKJUMP_RESPONSETODOCKER", type);
            break;
        }
        case SkipType::BagWindow:
            // The bag is opened directly through the UIManager, not by a notification, so its
            // title and close button have to be set here.
            if (UIManager* ui = UIManager::Instance()) {
                PopWindowParam param;
                if (dataProxy) param.title = dataProxy->GetLocalization(kBagTitleText);
                param.showCloseBtn = true;
                ui->OpenWindow(UIConfig::Bag, param);
            }
            break;
        case SkipType::Challenge:
            SendNotification("OPENCHALLENGEWINDOW", true);
            break;
        default:
            break;
    }
}

// Clears the borrowed pointers and the row copy. With dailyData null and hasRow false,
// UpdateBtnClick returns at once and OnConfirmBtnClick can no longer claim. The base class is
// closed last.
void TaskItem::OnDelete() {
    okBtn = nullptr;
    btnLabel = nullptr;
    redpot = nullptr;
    icon = nullptr;
    taskName = description = amount = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    dailyData = nullptr;
    dailyConfigData = {};
    hasRow = false;
    UIComponent::OnDelete();
}

}  // namespace game
