/*
 * Drives two hint widgets and the pop-ups they open, one pair for the next sign-in reward and one
 * for the next stage with a chest. A widget looks up its proxies in OnCreate, decides in its
 * refresh method whether to show itself, and opens its pop-up through UIManager when pressed. The
 * sign-in pop-up is given only a title and asks CharacterProxy again, while the chest pop-up
 * receives the widget's result as a NextChestHintParam inside a PopWindowParam. Proxies and
 * widgets are borrowed pointers, tested before use and dropped in OnDelete.
 */
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "game/daily/NextChestHintComponent.h"
#include "game/daily/NextRewardHintWindows.h"
#include "game/daily/NextSignInRewardComponent.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"

namespace game {

namespace {

// Localization ids. Values passed after an id fill in its text, so their number and order belong
// to that text: kStageText takes chapter and stage, kDaysLeftText a single count.
constexpr int kStageText = 10002;
constexpr int kChestTitleText = 94001;
constexpr int kChestHintText = 94002;
constexpr int kStagesLeftText = 94003;
constexpr int kConfirmText = 94004;
constexpr int kThisStageText = 94005;
constexpr int kSignInTitleText = 95001;
constexpr int kSignInDayText = 95004;
constexpr int kDaysLeftText = 95005;
constexpr int kWidgetDayText = 95006;

// Callers keep the result in a member and test it for null instead of assuming that the proxy is
// registered.
template <typename P>
P* Retrieve(const char* name) {
    return engine::Facade::Instance().RetrieveProxy<P>(name);
}

const ItemConfigData* ItemRow(DataTableProxy* tables, int itemId) {
    return tables ? tables->GetVO<ItemConfigData>("Item_C", itemId) : nullptr;
}

// Without a row the image keeps the picture it already had.
void SetIcon(engine::Image* image, const ItemConfigData* row) {
    if (image && row) UIUtils::LoadIcon(*image, row->IconId);
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Callers touch no member of the window after this call, so they do not depend on the window
// outliving it. Keep that order when adding steps.
void CloseSelf(UIWindow* window) {
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(window);
}

}  // namespace

// ---- NextSignInRewardComponent ----

void NextSignInRewardComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    btn = object ? object->GetComponent<engine::Button>() : nullptr;
    icon = FindWidget<engine::Image>("Icon");
    label = FindWidget<engine::Text>("Text");
    charProxy = Retrieve<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = Retrieve<DataTableProxy>(DataTableProxy::NAME);
    globalProxy = Retrieve<GlobalDataProxy>(GlobalDataProxy::NAME);
    if (btn) {
        // The handle is captured beside the raw pointer so that a press arriving after the
        // component is gone is dropped before any member is used.
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(btn->onClick, [self, this] {
            if (!self.Get()) return;
            OnClick();
            UIUtils::OnButtonSound();
        });
    }
    // Must stay last: the refresh reads the widgets and proxies found above, and without the
    // proxies it would hide the object.
    RefreshPanel();
}

void NextSignInRewardComponent::RefreshPanel() {
    engine::SceneObject* object = sceneObject();
    if (!object) return;
    int itemId = 0;
    int dayIndex = 0;
    // The tests run left to right, so the unlock check comes before the reward query. itemId and
    // dayIndex are filled only by that last call, which is why they are used only once shown is
    // known to be true. A result of 0 still counts as shown; -1 means no reward.
    const bool shown = globalProxy && charProxy && globalProxy->IsFuncUnlock(FuncUnlock::SignUp) &&
                       charProxy->GetNextRewardData(itemId, dayIndex) != -1;
    // Set in both directions, so a later refresh can bring back a widget that an earlier one hid.
    object->SetActive(shown);
    if (!shown) return;
    SetIcon(icon, ItemRow(dataProxy, itemId));
    // dayIndex counts from 0 while the text counts from 1: index 6 is shown as day 7.
    if (dataProxy) SetText(label, dataProxy->GetLocalization(kWidgetDayText, dayIndex + 1));
}

void NextSignInRewardComponent::OnClick() {
    PopWindowParam param;
    param.title = dataProxy ? dataProxy->GetLocalization(kSignInTitleText) : std::string();
    param.showCloseBtn = true;
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::NextSignInReward, param);
}

void NextSignInRewardComponent::OnDelete() {
    btn = nullptr;
    icon = nullptr;
    label = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    globalProxy = nullptr;
    UIComponent::OnDelete();
}

// ---- NextChestHintComponent ----

void NextChestHintComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    NextChestIcon = FindWidget<engine::Image>("Icon");
    NextChestLabel = FindWidget<engine::Text>("Text");
    btn = object ? object->GetComponent<engine::Button>() : nullptr;
    charProxy = Retrieve<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = Retrieve<DataTableProxy>(DataTableProxy::NAME);
    chapterProxy = Retrieve<ChapterProxy>(ChapterProxy::NAME);
    if (btn) {
        engine::Handle<engine::Trackable> self(this);
        // The click sound is played inside OnBtnClick here, so the handler does not add one as the
        // sign-in widget's does.
        subscriptions.Listen(btn->onClick, [self, this] {
            if (self.Get()) OnBtnClick();
        });
    }
    // Stays hidden after creation. OnCreate does not search for a chest, so the owner has to call
    // RefreshNextChestIcon.
    if (object) object->SetActive(false);
}

void NextChestHintComponent::RefreshNextChestIcon() {
    engine::SceneObject* object = sceneObject();
    if (!object) return;
    // Hiding and clearing first means that each early return below leaves a hidden widget with
    // iconId 0, never the result of an earlier refresh.
    object->SetActive(false);
    nextChestParam.Clear();
    if (!charProxy || !chapterProxy) return;
    int chapter = 0;
    int stage = 0;
    charProxy->GetCurChapterAndStage(chapter, stage);
    // The search starts at the current stage itself; if its Preview is not 0, the loop is skipped
    // and this stage is the one shown.
    const ChapterData* row = chapterProxy->GetStageData(chapter, stage);
    int rowChapter = chapter;
    // Rows k stages on, across chapters, until one gives a chest or none is left.
    for (int k = 1; row && row->Preview == 0; ++k) {
        int nextChapter = 0;
        int nextStage = 0;
        // k is counted from the current stage, so chapter and stage must not change inside the
        // loop. With Preview 0 on the current stage and the next, and 500 on the one after, the
        // loop stops after k = 2 with that row. A return of 0 means that no stage is left.
        if (chapterProxy->GetNextStageIndex(chapter, stage, nextChapter, nextStage, k) == 0) {
            row = nullptr;
            break;
        }
        row = chapterProxy->GetStageData(nextChapter, nextStage);
        // Remembered apart from chapter, which stays the starting point; the label and the pop-up
        // need the chapter in which the row was found.
        rowChapter = nextChapter;
    }
    if (!row || row->Preview == 0) return;
    // Preview doubles as the item id of the chest.
    const ItemConfigData* chest = ItemRow(dataProxy, row->Preview);
    object->SetActive(true);
    SetIcon(NextChestIcon, chest);
    // For a row in chapter 3 with Level_Num 5 and a chest icon 812 this stores {3, 5, 812}.
    // Without an item row iconId is 0, and OnBtnClick then opens nothing.
    nextChestParam = {rowChapter, row->Level_Num, chest ? chest->IconId : 0};
    if (dataProxy)
        SetText(NextChestLabel, dataProxy->GetLocalization(kStageText, rowChapter, row->Level_Num));
}

void NextChestHintComponent::OnBtnClick() {
    UIUtils::OnButtonSound();
    if (nextChestParam.iconId == 0) return;
    PopWindowParam param;
    param.title = dataProxy ? dataProxy->GetLocalization(kChestTitleText) : std::string();
    param.showCloseBtn = true;
    // Copied by value into a std::any. The pop-up casts back to exactly NextChestHintParam, so a
    // change of type has to be made on both sides.
    param.userdata = nextChestParam;
    if (UIManager* ui = UIManager::Instance())
        ui->OpenWindow(UIConfig::MainPanelTreasureBoxHint, param);
}

void NextChestHintComponent::OnDelete() {
    NextChestIcon = nullptr;
    NextChestLabel = nullptr;
    btn = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    chapterProxy = nullptr;
    nextChestParam.Clear();
    UIComponent::OnDelete();
}

// ---- MainPanelNextSignInRewardWindow ----

void MainPanelNextSignInRewardWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    charProxy = Retrieve<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = Retrieve<DataTableProxy>(DataTableProxy::NAME);
    // The type cannot be deduced from the path, hence the explicit operator() calls below. A null
    // container gives null widgets, which the helpers tolerate.
    auto find = [this]<typename T>(const char* path) -> T* {
        return container ? container->FindComponent<T>(path) : nullptr;
    };
    rewardName = find.operator()<engine::Text>("BgImg/RewardName");
    rewardIcon = find.operator()<engine::Image>("BgImg/RewardIcon");
    hint = find.operator()<engine::Text>("BgImg/Hint");
    tips = find.operator()<engine::Text>("BgImg/Tips");
    confirmBtn = find.operator()<engine::Button>("BgImg/ConfirmBtn");
    btnLabel = find.operator()<engine::Text>("BgImg/ConfirmBtn/Label");
    if (confirmBtn) {
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(confirmBtn->onClick, [self, this] {
            // IsOpen is tested as well as the handle, because the window object can still exist
            // when it is no longer open.
            if (!self.Get() || !IsOpen) return;
            OnClick();
            UIUtils::OnButtonSound();
        });
    }
    // This may close the window while it is still being created, so nothing that uses the window
    // should follow.
    RefreshPanel();
}

void MainPanelNextSignInRewardWindow::RefreshPanel() {
    int itemId = 0;
    int dayIndex = 0;
    const int d = charProxy ? charProxy->GetNextRewardData(itemId, dayIndex) : -1;
    // Also covers a missing charProxy, which is why the pointer is used below without another
    // test.
    if (d == -1) {
        CloseSelf(this);
        return;
    }
    const ItemConfigData* row = ItemRow(dataProxy, itemId);
    if (!dataProxy) return;
    if (row) SetText(rewardName, dataProxy->GetLocalization(row->NameId));
    SetIcon(rewardIcon, row);
    SetText(hint, dataProxy->GetLocalization(kSignInDayText, dayIndex + 1));
    const SignInData* sign = charProxy->SignInDataVo();
    const bool claimedOnce = sign && sign->accumulatedRecivedDays > 0;
    // Once a day has been claimed, the count shown is one higher: d = 2 reads as 3 if
    // accumulatedRecivedDays is above 0, and as 2 otherwise.
    SetText(tips, dataProxy->GetLocalization(kDaysLeftText, claimedOnce ? d + 1 : d));
    SetText(btnLabel, dataProxy->GetLocalization(kConfirmText));
    // White is the colour the name gets if the quality lookup leaves the variable unchanged.
    glm::vec4 color{1, 1, 1, 1};
    dataProxy->GetWeaponQuality(itemId, 1, color);
    if (rewardName) rewardName->color = color;
}

void MainPanelNextSignInRewardWindow::OnClick() {
    // Confirming only closes the pop-up; nothing is claimed here.
    CloseSelf(this);
}

void MainPanelNextSignInRewardWindow::OnDelete() {
    rewardIcon = nullptr;
    rewardName = hint = tips = btnLabel = nullptr;
    confirmBtn = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    PopWindow::OnDelete();
}

// ---- MainPanelTreasureBoxHintWindow ----

void MainPanelTreasureBoxHintWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    dataProxy = Retrieve<DataTableProxy>(DataTableProxy::NAME);
    chapterProxy = Retrieve<ChapterProxy>(ChapterProxy::NAME);
    charProxy = Retrieve<CharacterProxy>(CharacterProxy::NAME);
    auto find = [this]<typename T>(const char* path) -> T* {
        return container ? container->FindComponent<T>(path) : nullptr;
    };
    bg = find.operator()<engine::Image>("BgImg");
    chestIcon = find.operator()<engine::Image>("BgImg/BoxIcon");
    hintLabel = find.operator()<engine::Text>("BgImg/Hint");
    tipsLabel = find.operator()<engine::Text>("BgImg/Tips");
    confirm = find.operator()<engine::Button>("BgImg/ConfirmBtn");
    if (confirm) {
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(confirm->onClick, [self, this] {
            if (!self.Get() || !IsOpen) return;
            CloseSelf(this);
            UIUtils::OnButtonSound();
        });
    }
    // The payload is wrapped twice: data holds a PopWindowParam whose userdata holds the hint. The
    // pointer form of any_cast gives null on a mismatch instead of throwing, and the window then
    // stays unfilled. data is passed to the base without std::move because it is read again here.
    const auto* pop = std::any_cast<PopWindowParam>(&data);
    const auto* param = pop ? std::any_cast<NextChestHintParam>(&pop->userdata) : nullptr;
    if (!param || !dataProxy) return;
    // iconId is already the icon's id, so no item row is looked up here.
    if (chestIcon) UIUtils::LoadIcon(*chestIcon, param->iconId);
    SetText(hintLabel,
            dataProxy->GetLocalization(kChestHintText, param->nextChapter, param->nextStage));
    int n = 0;
    if (chapterProxy && charProxy) {
        const int chapter = charProxy->Chapter();
        // The player's stage is turned into a position in its chapter first, because
        // param->nextStage is a position too and the count needs both ends in the same terms.
        const int position = chapterProxy->GetStageIndex(chapter, charProxy->Stage());
        n = chapterProxy->GetNextHasChestLevelNum(chapter, position, param->nextChapter,
                                                  param->nextStage);
    }
    // n = 3 gives the stages-left text with 3. Zero, a negative result or a missing proxy gives
    // kThisStageText.
    SetText(tipsLabel, n <= 0 ? dataProxy->GetLocalization(kThisStageText)
                              : dataProxy->GetLocalization(kStagesLeftText, n));
    if (confirm)
        if (auto* rect = confirm->sceneObject()->GetComponent<engine::RectTransform>())
            UIUtils::SetTextTMP(*rect, "Label", dataProxy->GetLocalization(kConfirmText));
}

void MainPanelTreasureBoxHintWindow::OnDelete() {
    bg = chestIcon = nullptr;
    hintLabel = tipsLabel = nullptr;
    confirm = nullptr;
    dataProxy = nullptr;
    chapterProxy = nullptr;
    charProxy = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
