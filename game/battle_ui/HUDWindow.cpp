/*
 * Builds and runs the in-battle HUD: hearts, gold, fury, pause, boss bar, buffs, tasks and target
 * arrows. OnCreate looks up the widgets and opens the pools, then InitHUD attaches the components
 * and draws the player's record. Later changes arrive as method calls, and those that take a
 * property record for hearts, gold or fury ignore records other than the player's. The window is
 * pooled, so OnDelete must return spawned copies, stop timers and tweens and drop component
 * pointers before the next level reuses it.
 */
#include "game/battle_ui/HUDWindow.h"

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/app/entity/EntityManager.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/objectives/PointerCreateParam.h"
#include "game/battle/objectives/PointerCreaterType.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/OnLevelCreateData.h"
#include "game/battle/state/TaskProxy.h"
#include "game/battle/state/TreasureChestData.h"
#include "game/battle_ui/BossHpBarComponent.h"
#include "game/battle_ui/BuffListComponent.h"
#include "game/battle_ui/IntegralUIComponent.h"
#include "game/battle_ui/SetOutScreenHintPosComponent.h"
#include "game/battle_ui/TaskUIComponent.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Returns the copies under `group` to their pool, last first.
void RecycleChildren(engine::Transform* group) {
    if (!group) return;
    // Counting down keeps the remaining indices valid when a recycled child leaves the group.
    for (int i = group->childCount() - 1; i >= 0; --i)
        SceneObjectPool::Recycle(group->GetChild(i)->sceneObject());
}

// A window template's hidden part as a pool of its own.
engine::Template* PoolFor(engine::SceneObject* root, engine::SceneObject* part,
                          const std::string& path) {
    // A missing part gives a null template, which the heart and arrow code takes as "spawn
    // nothing".
    if (!part) return nullptr;
    engine::Template* t = ChildTemplate::Of(root, path);
    if (t) SceneObjectPool::CreatePool(t);
    return t;
}

}  // namespace

void HUDWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    engine::Facade& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    battleProxy = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    dataTable = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    taskProxy = facade.RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    globalProxy = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);

    // Widgets are looked up before InitHUD at the end, which reads these fields to decide which
    // components to add.
    const WidgetLookup find(transform(), "HUDWindow", config.name);
    furyProgress = find.Get<engine::Image>("Panel/FuryButton/Progress");
    if (furyProgress) furyProgress->SetFillAmount(0);
    furyBtn = find.Get<engine::Button>("Panel/FuryButton/Button");
    if (furyBtn) {
        // Without the clearing, a reused window would add a second listener and one press would
        // release fury twice.
        furyBtn->onClick.RemoveAllListeners();
        furyBtn->onClick.AddListener([this] { OnFuryRelease(); });
        furyBtn->onClick.AddListener([] { UIUtils::OnButtonSound(); });
        // Stays off until ChangeFury reports a full bar.
        furyBtn->SetInteractable(false);
    }
    furyAnime = find.Object("Panel/FuryButton/Trigger");
    if (furyAnime) furyAnime->SetActive(false);
    pauseBtn = find.Get<engine::Button>("Panel/Top/PauseBtn");
    goldText = find.Get<engine::Text>("Panel/Top/GoldBar/Label");
    heartBgGup = find.Find("Panel/Top/HeartBackground");
    heartBg = find.Object("Panel/Top/HeartBg");
    heartBgTemplate = PoolFor(object, heartBg, "Panel/Top/HeartBg");
    heartFillGup = find.Find("Panel/Top/HeartFill");
    heartFill = find.Object("Panel/Top/Heart");
    heartFillTemplate = PoolFor(object, heartFill, "Panel/Top/Heart");
    boxProgress = find.Object("Panel/Middle/Score");
    // Children of an absent parent are not looked up; the same holds for the warning and timer
    // labels below.
    middleScoreText = boxProgress ? find.Object("Panel/Middle/Score/Image/Label") : nullptr;
    warning = find.Object("Panel/Middle/Warning");
    warningTitle =
        warning ? find.Get<engine::Text>("Panel/Middle/Warning/WarningText/Label1") : nullptr;
    warningMessage =
        warning ? find.Get<engine::Text>("Panel/Middle/Warning/WarningText/Label2") : nullptr;
    middleTextHint = find.Get<engine::Text>("Panel/Middle/Hint");
    mission = find.Object("Panel/Left/Mission");
    difficulty = find.Get<engine::Image>("Panel/Left/DiffHint");
    timer = find.Object("Panel/Left/Timer");
    topTimer = find.Get<engine::Text>("Panel/Top/LevelTimer");
    timerText = timer ? find.Get<engine::Text>("Panel/Left/Timer/Label") : nullptr;
    if (timerText) timerText->color = engine::Colors::white;
    buffGup = find.Object("Panel/Right/BuffGup");
    bossHpBar = find.Object("Panel/BossHealthBar");
    // Set again for each creation, because a pooled window keeps the value its last level left.
    hostageTakeDamageTipsCanHint = true;
    pointerCommon = find.Object("Panel/PointerCommon");
    pointerCollect = find.Object("Panel/PointerCollect");
    pointerResuce = find.Object("Panel/PointerResuce");
    pointerTemplates.clear();
    // Only templates that exist are stored, so OnDelete can recycle the list without null tests.
    for (auto [part, path] : {std::pair{pointerCommon, "Panel/PointerCommon"},
                              std::pair{pointerCollect, "Panel/PointerCollect"},
                              std::pair{pointerResuce, "Panel/PointerResuce"}})
        if (engine::Template* t = PoolFor(object, part, path)) pointerTemplates.push_back(t);
    pointerCompDic.clear();

    if (pauseBtn) {
        // Cleared first: the pooled window's button keeps its listeners from the last level.
        pauseBtn->onClick.RemoveAllListeners();
        // A missing proxy counts as locked: the button is hidden and gets no listener.
        if (globalProxy && globalProxy->IsFuncUnlock(FuncUnlock::ExitBattle)) {
            pauseBtn->sceneObject()->SetActive(true);
            pauseBtn->SetInteractable(true);
            pauseBtn->onClick.AddListener([this] { OnPauseBtnDown(); });
            pauseBtn->onClick.AddListener([] { UIUtils::OnButtonSound(); });
        } else {
            pauseBtn->sceneObject()->SetActive(false);
        }
    }

    // Without level data InitHUD is not run and no component is attached.
    if (const auto* level = std::any_cast<OnLevelCreateData>(&data)) {
        Entity* player = nullptr;
        if (EntityManager* entities = EntityManager::Instance())
            player =
                entities->FindEntity([&](Entity* e) { return e && e->GUID == level->playerUid; });
        // The player may not exist yet; the handle is then empty and InitPlayerEntity can fill it
        // later.
        playerEntity = engine::Handle<Entity>(player);
        InitHUD(level->sceneType);
    }
}

void HUDWindow::InitHUD(LevelType levelType) {
    HideTimer();
    BattlePropertyVO* vo =
        battleProxy ? battleProxy->GetProperty(battleProxy->PlayerUid()) : nullptr;
    // Left empty when there is no player, so a component sees "no data" and not a stored null
    // pointer. The buff data below follows the same rule.
    std::any playerUserdata;
    if (Entity* player = playerEntity.Get()) playerUserdata = player;
    if (bossHpBar) bossHpBarComponent = AddComponent<BossHpBarComponent>(bossHpBar);
    if (buffGup) {
        std::any buffUserdata;
        if (vo) buffUserdata = vo;
        buffComponent = AddComponent<BuffListComponent>(buffGup, buffUserdata);
    }
    if (mission) taskUIComponent = AddComponent<TaskUIComponent>(mission, playerUserdata);
    if (boxProgress)
        integralUIComponent = AddComponent<IntegralUIComponent>(boxProgress, playerUserdata);
    HideDifficultyHint();
    // The hint was hidden just above, so a level type of 1 or less, or one without challenge data,
    // shows none.
    if (static_cast<int>(levelType) > 1 && charProxy)
        if (ChallengeData* challenge = charProxy->GetChallengeDataWithType(levelType))
            DifficultyAscension(*challenge);
    // Our choice: without a player record the template's hearts and gold stay.
    if (!vo) return;
    OnGoldChange(*vo);
    // Backgrounds must come before OnHealthChange, which caps the filled hearts at the number of
    // backgrounds.
    InitHeartBg(*vo);
    OnHealthChange(*vo);
}

bool HUDWindow::IsPlayerRecord(const BattlePropertyVO& vo) const {
    return battleProxy && vo.uid == battleProxy->PlayerUid();
}

// Rebuilds the row from nothing. A fractional maximum is rounded up: for 3.5 the loop runs while i
// - 1 is 0, 1, 2 and 3, giving 4 hearts if the row holds them.
void HUDWindow::InitHeartBg(const BattlePropertyVO& vo) {
    if (!IsPlayerRecord(vo) || !heartBgGup || !heartBgTemplate) return;
    RecycleChildren(heartBgGup);
    const float hpMax = vo.hpMax.Value();
    // Never more backgrounds than the row holds: a huge health must not spawn without end.
    const int capacity = HeartCapacity();
    for (int i = 1; i <= capacity && static_cast<float>(i - 1) < hpMax; ++i)
        SceneObjectPool::Spawn(heartBgTemplate, heartBgGup);
}

// Counts how many hearts fit side by side. The last heart needs no gap after it, so one spacing is
// added to the row's width. Example: row 300, heart 40, spacing 10 gives floor(310 / 50) = 6;
// without the added spacing an exact fit would lose one heart.
int HUDWindow::HeartCapacity() const {
    engine::SceneObject* row = heartBgGup ? heartBgGup->sceneObject() : nullptr;
    const auto* rowRect = row ? row->GetComponent<engine::RectTransform>() : nullptr;
    const auto* heartRect = heartBg ? heartBg->GetComponent<engine::RectTransform>() : nullptr;
    if (!rowRect || !heartRect) return FallbackHeartCapacity;
    const auto* layout = row->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    const float spacing = layout ? layout->spacing : 0.0f;
    const float step = heartRect->sizeDelta().x + spacing;
    // Written as a negation so that NaN is caught along with zero and negative steps.
    if (!(step > 0)) return FallbackHeartCapacity;
    const float fits = std::floor((rowRect->sizeDelta().x + spacing) / step);
    // The cap is applied while the value is still a float, because converting one too large for
    // int is undefined. A row narrower than one heart still reports 1.
    return fits >= 1 ? static_cast<int>(std::min(fits, 1000.0f)) : 1;
}

// Changes only the difference between shown and wanted hearts. With 5 shown and hp 2, three are
// recycled; with 5 backgrounds, 2 shown and hp 9, wanted becomes 5 and three are spawned. Negative
// hp is raised to 0 and empties the row.
void HUDWindow::OnHealthChange(const BattlePropertyVO& vo) {
    if (!IsPlayerRecord(vo) || !heartFillGup || !heartFillTemplate) return;
    // Our choice: never more filled hearts than backgrounds, whatever a heal did to hp.
    int64_t wanted = vo.hp;
    if (heartBgGup) wanted = std::min<int64_t>(wanted, heartBgGup->childCount());
    wanted = std::max<int64_t>(wanted, 0);
    int64_t count = heartFillGup->childCount();
    while (count < wanted) {
        // A failed spawn ends the loop; count would otherwise never reach wanted and the loop
        // would not finish.
        if (!SceneObjectPool::Spawn(heartFillTemplate, heartFillGup)) break;
        ++count;
    }
    // The child count is checked as well as the local counter, so GetChild(0) is not asked of an
    // empty group.
    while (count > wanted && heartFillGup->childCount() > 0) {
        SceneObjectPool::Recycle(heartFillGup->GetChild(0)->sceneObject());
        --count;
    }
}

void HUDWindow::OnGoldChange(const BattlePropertyVO& vo) {
    if (!IsPlayerRecord(vo) || !goldText) return;
    NumberExtend::NumberADDUnit(*goldText, vo.gold);
}

void HUDWindow::ChangeFury(const BattlePropertyVO& vo) {
    if (!IsPlayerRecord(vo)) return;
    // Fury is on a scale of 0 to 100 and the fill on 0 to 1, so 45 fills 0.45 of the image.
    if (furyProgress) furyProgress->SetFillAmount(vo.fury / 100.0f);
    if (vo.fury == 100.0f) {
        if (furyBtn) furyBtn->SetInteractable(true);
        if (furyAnime) furyAnime->SetActive(true);
    }
}

// The button goes dead before the notification is sent, so a quick second press can't send it
// twice. ChangeFury enables it again.
void HUDWindow::OnFuryRelease() {
    if (furyBtn) furyBtn->SetInteractable(false);
    if (furyAnime) furyAnime->SetActive(false);
    SendNotification("SPECIAL_SKILL", charProxy ? charProxy->PlayerGUID() : std::string());
}

void HUDWindow::OnPauseBtnDown() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    auto text = [this](int id) {
        return dataTable ? dataTable->GetLocalization(id) : std::string();
    };
    // The pop-up holds these callbacks and may outlast this window. They capture the raw pointer
    // too, so the handle must be tested before any member is used.
    engine::Handle<engine::Trackable> self(this);
    PopWindowParam param;
    param.title = text(30009);
    param.greenBtn.show = true;
    param.greenBtn.showIcon = true;
    param.greenBtn.label = text(30010);
    param.greenBtn.callback = [self, this](const std::any& u) {
        if (self.Get()) ClosePause(u);
    };
    param.redBtn.show = true;
    param.redBtn.showIcon = true;
    param.redBtn.label = text(30011);
    param.redBtn.callback = [self, this](const std::any& u) {
        if (self.Get()) ExitBattle(u);
    };
    ui->OpenWindow(UIConfig::Pause, param);
}

void HUDWindow::ClosePause(const std::any&) {
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
}

// The pause pop-up is closed before the result is requested, so that CloseWindowFromStack acts
// before anything the request may open.
void HUDWindow::ExitBattle(const std::any&) {
    SendNotification("CLOSEPLOTWINDOW");
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
    SendNotification("BATTLE_RESULT_REQUEST", false, "False");
}

void HUDWindow::SetPauseButtonInterable(bool on) {
    if (pauseBtn) pauseBtn->SetInteractable(on);
}

// Arrows are keyed by their target's GUID. The tip opens even when the hostage has no arrow.
void HUDWindow::HostageOnHit(const std::string& guid) {
    auto it = pointerCompDic.find(guid);
    if (it != pointerCompDic.end())
        if (auto* arrow = dynamic_cast<SetOutScreenHintPosComponent*>(it->second))
            arrow->OnTargetHitDamage();
    HostageTakeDamageOpenTips(guid);
}

void HUDWindow::OnScoreChange(const TreasureChestData& data) {
    if (integralUIComponent) integralUIComponent->OnScoreChange(data);
}

void HUDWindow::InitPlayerEntity(Entity* entity) {
    playerEntity = engine::Handle<Entity>(entity);
}

// This and the short forwards below do nothing while their component is null, that is before
// InitHUD has added it or after ResetCoreWidgets.
void HUDWindow::BossHealthBar(const BattlePropertyVO& vo) {
    if (bossHpBarComponent) bossHpBarComponent->BossHealthBar(vo);
}

void HUDWindow::OnBossDeath() {
    if (bossHpBarComponent) bossHpBarComponent->OnBossDeath();
}

void HUDWindow::AddBuffIcon(BuffDataVO* buff) {
    if (buffComponent) buffComponent->AddBuffIcon(buff);
}

void HUDWindow::RemoveBuffIcon(BuffDataVO* buff) {
    if (buffComponent) buffComponent->RemoveBuffIcon(buff);
}

void HUDWindow::OnTaskStatusChange(int taskId) {
    if (taskUIComponent) taskUIComponent->OnTaskStatusChange(taskId);
}

void HUDWindow::ShowMessageLight(bool on) {
    if (taskUIComponent) taskUIComponent->ShowMessageLight(on);
}

void HUDWindow::HideTaskPanel() {
    if (taskUIComponent) taskUIComponent->HideTaskPanel();
}

void HUDWindow::RefreshCollectLetter(int itemId) {
    if (taskUIComponent) taskUIComponent->OnRefreshCollectLetter(itemId);
}

void HUDWindow::TreasureChestEffect(int index, int iconId) {
    if (integralUIComponent) integralUIComponent->TreasureChestEffect(index, iconId);
}

void HUDWindow::OnResureDie() {
    if (taskUIComponent) taskUIComponent->OnResureDie();
}

void HUDWindow::CreateScreenHint(const PointerCreateParam& param) {
    const auto* type = std::any_cast<PointerCreaterType>(&param.userData);
    Entity* target = param.targetEntity.Get();
    // The pointer's kind travels in userData; without it, or when the target entity has already
    // gone, no arrow is made.
    if (!type || !target) return;
    engine::SceneObject* part = nullptr;
    switch (*type) {
        case PointerCreaterType::Collect:
            part = pointerCollect;
            break;
        case PointerCreaterType::Resuce:
            part = pointerResuce;
            break;
        case PointerCreaterType::None:
        case PointerCreaterType::Common:
        case PointerCreaterType::Occupy:
        case PointerCreaterType::DefinedGoal:
            part = pointerCommon;
            break;
    }
    // Our fix: the map is asked first, so a second request leaves no orphan arrow behind.
    if (!part || pointerCompDic.count(target->GUID)) return;
    engine::Template* tpl = ChildTemplate::Of(part);
    // The copy is placed beside its template, under the same parent, so it shares the template's
    // coordinate space.
    engine::SceneObject* arrow =
        tpl ? SceneObjectPool::Spawn(tpl, part->transform().parent()) : nullptr;
    if (!arrow) return;
    arrow->SetActive(true);
    // HostageOnHit and DestroyUIPointer search by this same GUID, so a target has at most one
    // arrow.
    pointerCompDic[target->GUID] = AddComponent<SetOutScreenHintPosComponent>(arrow, param);
}

void HUDWindow::DestroyUIPointer(const std::string& guid) {
    auto it = pointerCompDic.find(guid);
    if (it == pointerCompDic.end()) return;
    UIComponent* arrow = it->second;
    // Don't read guid after this erase: ClearPointerList passes the map's own key by reference,
    // and the key dies with the entry. The erase also makes that method's loop end, since each
    // pass shrinks the map by one.
    pointerCompDic.erase(it);
    // The scene object is fetched and recycled while the component still exists; Destroy comes
    // last.
    if (engine::SceneObject* o = arrow->sceneObject()) SceneObjectPool::Recycle(o);
    arrow->Destroy();
}

void HUDWindow::ClearPointerList() {
    while (!pointerCompDic.empty()) DestroyUIPointer(pointerCompDic.begin()->first);
}

// Shrinks the panel by the height outside the safe area and moves it down by half of that. Screen
// 2400 with area 2300 gives unsafe 100, a size delta of -100 and a y of -50. The half is an
// integer division, so 101 also moves it by 50.
void HUDWindow::ApplySafeArea(const engine::Rect& area) {
    UIWindow::ApplySafeArea(area);
    const int unsafe = engine::Screen::height() - static_cast<int>(area.height);
    if (unsafe < 1) return;
    engine::Transform* panel = transform() ? transform()->Find("Panel") : nullptr;
    auto* rect = panel ? panel->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetSizeDelta({0.0f, static_cast<float>(-unsafe)});
    rect->SetAnchoredPosition({0.0f, static_cast<float>(-(unsafe / 2))});
}

// Runs a member function after a delay and remembers the timer, so StopTransients can cancel it.
// Without a TimerManager the action never runs.
void HUDWindow::AfterGameSeconds(float seconds, void (HUDWindow::*action)()) {
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    // Handles of finished timers are dropped on each call, so the list doesn't grow over a long
    // level.
    std::erase_if(transients, [](const TimerHandle& h) { return !h.Get(); });
    // Guards against a timer that fires after the window has been destroyed.
    engine::Handle<engine::Trackable> self(this);
    transients.push_back(timers->AddOneShotTask(seconds, [self, this, action] {
        if (self.Get()) (this->*action)();
    }));
}

void HUDWindow::StopTransients() {
    // A handle that yields null belongs to a task that no longer exists and needs no stop.
    for (TimerHandle& h : transients)
        if (TimerTask* t = h.Get()) t->Stop();
    transients.clear();
    if (TimerTask* t = countDownStart.Get()) t->Stop();
    countDownStart.Reset();
}

// Order matters: the recycling steps need the templates and groups, so ResetCoreWidgets, which
// forgets the templates, comes near the end and the base class last.
void HUDWindow::OnDelete() {
    // Without a template this window spawned no hearts, so whatever sits in the group is not
    // handed to the pool.
    if (heartBgTemplate) RecycleChildren(heartBgGup);
    if (heartFillTemplate) RecycleChildren(heartFillGup);
    time = 0;
    // The arrows first, each once; then what else their templates spawned.
    ClearPointerList();
    for (engine::Template* t : pointerTemplates) SceneObjectPool::RecycleAll(t);
    if (pauseBtn) pauseBtn->onClick.RemoveAllListeners();
    if (furyBtn) furyBtn->onClick.RemoveAllListeners();
    HideTimer();
    HideDifficultyHint();
    // The pooled window comes back for the next level: its hint, banner and cool-down must not.
    StopTransients();
    if (middleTextHint) {
        // The tween is killed before the text is hidden, so it can't go on changing the label in
        // the next level.
        engine::TweenManager::KillByTarget(middleTextHint->SelfId());
        middleTextHint->sceneObject()->SetActive(false);
    }
    HideWarning();
    ResetCoreWidgets();
    UIWindow::OnDelete();
}

// Only forgets the pointers; nothing is destroyed here. HUDMediator and the forwards above rely on
// these nulls to skip components that belonged to the finished level.
void HUDWindow::ResetCoreWidgets() {
    buffComponent = nullptr;
    bossHpBarComponent = nullptr;
    taskUIComponent = nullptr;
    integralUIComponent = nullptr;
    heartBgTemplate = nullptr;
    heartFillTemplate = nullptr;
    pointerTemplates.clear();
    playerEntity = {};
}

}  // namespace game
