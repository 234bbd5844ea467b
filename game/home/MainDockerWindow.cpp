/*
 * Runs the row of tabs at the bottom of the home screen, with their pages, locks and red dots. One
 * table describes the tabs, and everything else picks a row from it by index. A toggle change
 * leads to TurnOn or TurnOff: TurnOn preloads the page, while TurnOff only queues the old one,
 * which closes once the new page has opened. Shortly after creation a timer also checks which gift
 * offers are due and shows at most one of them.
 */
#include "game/home/MainDockerWindow.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/TimerManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/ConstantConfigDataVO.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/CustomToggle.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/home/GiftOffer.h"
#include "game/home/RedpotRules.h"
#include "game/platform/EventValues.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/ShopProxy.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kHomeMusic = 4004;
constexpr float kGiftCheckSeconds = 2;
constexpr float kLockHideSeconds = 1.2f;

}  // namespace

void MainDockerWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    global = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    chapterProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    shopProxy = facade.RetrieveProxy<ShopProxy>(ShopProxy::NAME);

    // Each row holds the path below Docker, the caption's text id, the unlock, the text id of the
    // locked tip and the page. The rows must stand in TabIndex order, since tabs[Shop] and the
    // like rely on it. Combat has no lock, hence None and a tip of 0.
    tabs = {{
        {"Shop", 60001, FuncUnlock::Shop, 82001, &UIConfig::Shop},
        {"Weapon", 40001, FuncUnlock::Weapon, 82002, &UIConfig::WeaponDetails},
        {"Combat", 10001, FuncUnlock::None, 0, &UIConfig::StandBy},
        {"Challenge", 50001, FuncUnlock::Challenge, 82005, &UIConfig::Challenge},
        {"DailyTask", 70001, FuncUnlock::DaliyQuest, 82004, &UIConfig::DailyTask},
    }};
    docker = FindWidget<engine::RectTransform>("Docker");
    for (Tab& tab : tabs) tab.toggle = FindWidget<CustomToggle>(std::string("Docker/") + tab.path);
    // Named shortcuts to the toggles in the table; OnDelete has to clear both sets.
    shop = tabs[Shop].toggle;
    weapon = tabs[Weapon].toggle;
    combat = tabs[Combat].toggle;
    challenge = tabs[Challenge].toggle;
    dailyTask = tabs[DailyTask].toggle;

    engine::Handle<engine::Trackable> self(this);
    // Combat is left out: it has no lock, so it needs neither a lock button nor a tip.
    for (TabIndex index : {Shop, Weapon, Challenge, DailyTask}) {
        Tab& tab = tabs[index];
        // Without the profile the tab counts as locked.
        const bool unlocked = global && global->IsFuncUnlock(tab.lock);
        if (tab.toggle) tab.toggle->SetInteractable(unlocked);
        tab.locker = FindWidget<engine::Button>(std::string("Docker/") + tab.path + "/Lock");
        if (!tab.locker) continue;
        // Copied so the listener holds the number itself and not a reference to the loop's tab.
        const int tip = tab.lockTip;
        subscriptions.Listen(tab.locker->onClick, [self, this, tip] {
            if (self.Get() && dataProxy) OpenTips(dataProxy->GetLocalization(tip));
        });
        tab.locker->sceneObject()->SetActive(!unlocked);
    }
    shopLocker = tabs[Shop].locker;
    weaponLocker = tabs[Weapon].locker;
    challengeLocker = tabs[Challenge].locker;
    dailyTaskLocker = tabs[DailyTask].locker;

    RefreshUILanguage();
    RefreshRedpot();
    // The listeners have to be in place before the Combat tab is switched on below, because its
    // page opens through TurnOn in this very handler. A missing toggle is skipped without shifting
    // the other indices.
    for (int i = 0; i < TabCount; ++i) {
        if (!tabs[i].toggle) continue;
        const auto index = static_cast<TabIndex>(i);
        subscriptions.Listen(tabs[i].toggle->onValueChanged, [self, this, index](bool isOn) {
            if (!self.Get()) return;
            if (isOn)
                TurnOn(index);
            else
                TurnOff(index);
        });
    }
    currentPage = {};
    pagesToClose.clear();
    // The stand-by page opens also when the template already has the Combat tab on.
    if (combat) {
        // A tab that is already on has no change to report, so its handler is called directly;
        // otherwise SetIsOn reaches it through the listener.
        if (combat->isOn())
            OnCombatToggleChangeValue(true);
        else
            combat->SetIsOn(true);
    }
    if (dataProxy) dataProxy->Play(kHomeMusic, AudioSourceType::Main);
    if (TimerManager* timers = TimerManager::Instance()) {
        // Stops a check left from an earlier creation, so that two of them cannot both queue
        // offers.
        if (TimerTask* pending = giftTimer.Get()) pending->Stop();
        // Both tests are needed when the timer fires: the window may be gone, or it may still
        // exist but not be open.
        giftTimer = timers->AddOneShotTask(kGiftCheckSeconds, [self, this] {
            if (self.Get() && IsOpen) RefreshAutoShowGift();
        });
    }
}

void MainDockerWindow::OnDelete() {
    // The timer is not held by subscriptions, so it has to be stopped by hand.
    if (TimerTask* pending = giftTimer.Get()) pending->Stop();
    giftTimer = {};
    for (Tab& tab : tabs) tab.toggle = nullptr, tab.locker = nullptr;
    shop = weapon = combat = challenge = dailyTask = nullptr;
    shopLocker = weaponLocker = dailyTaskLocker = challengeLocker = nullptr;
    docker = nullptr;
    pagesToClose.clear();
    currentPage = {};
    shopQuickSkipType = ShopType::None;
    charProxy = nullptr;
    dataProxy = nullptr;
    global = nullptr;
    chapterProxy = nullptr;
    shopProxy = nullptr;
    UIWindow::OnDelete();
}

void MainDockerWindow::RefreshUILanguage() {
    if (!dataProxy) return;
    for (const Tab& tab : tabs)
        if (tab.toggle)
            UIUtils::SetTextTMP(*tab.toggle, "Text", dataProxy->GetLocalization(tab.caption));
}

void MainDockerWindow::RefreshRedpot() {
    RefreshShopRedpot();
    RefreshWeaponRedpot();
    ReFreshDailyTaskRedpot();
    RefreshChallengeRedpot();
}

// No rule lights the shop's dot; a refresh just switches it off.
void MainDockerWindow::RefreshShopRedpot() {
    SetShopRedpot(false);
}

// A locked tab never shows a dot, and missing data counts as locked. The daily task and challenge
// refreshes start with the same test.
void MainDockerWindow::RefreshWeaponRedpot() {
    if (!global || !global->IsFuncUnlock(FuncUnlock::Weapon) || !charProxy || !dataProxy) {
        SetWeaponRedpot(false);
        return;
    }
    SetWeaponRedpot(RedpotRules::WeaponReady(*charProxy, *dataProxy));
}

void MainDockerWindow::RefreshChallengeRedpot() {
    if (!global || !global->IsFuncUnlock(FuncUnlock::Challenge) || !charProxy) {
        SetChallengeRedpot(false);
        return;
    }
    // A missing record leaves the dot as it is.
    if (std::optional<bool> ready = RedpotRules::ChallengeReady(*charProxy))
        SetChallengeRedpot(*ready);
}

void MainDockerWindow::ReFreshDailyTaskRedpot() {
    if (!global || !global->IsFuncUnlock(FuncUnlock::DaliyQuest) || !charProxy) {
        SetDailyTaskRedpot(false);
        return;
    }
    SetDailyTaskRedpot(RedpotRules::DailyTaskReady(*charProxy));
}

// Returns 0 when no gift fits or the data is missing, so callers treat 0 as no offer and never
// queue it.
int MainDockerWindow::GetShowGift(const std::vector<int>& shopConfigDataVOs) {
    if (!charProxy || !dataProxy) return 0;
    return GiftOffer::GetShowGift(*charProxy, *dataProxy, shopConfigDataVOs);
}

// Collects offers in a fixed order, first the login offer, then the stage's own, then the one
// earned by wins, and puts them in a queue held by the profile. It then takes one entry from that
// queue; the rest wait for a later check.
void MainDockerWindow::RefreshAutoShowGift() {
    if (!global || !charProxy || !chapterProxy) return;
    const ConstantConfigDataVO* constants = global->ConstantCfgData();
    if (!constants) return;
    // The flag is used as a mark that the login step is done: the block runs while it is false and
    // sets it to true.
    if (!constants->loginShowGiftIds.empty() && !global->IsFirstLogin()) {
        if (const int id = GetShowGift(constants->loginShowGiftIds)) {
            global->AddAutoShowWindow(id);
            // A login gift pushes the first win-count offer back by both constants: 3 and 2 put it
            // at 5 wins. Without a login gift the threshold stays as it was.
            global->SetNextMainWindowWinNum(constants->levelShowGiftNum +
                                            constants->levelShowGiftLimitNum);
        }
        // Set whether or not a gift was found, so the login event below is not sent again on the
        // next check.
        global->SetIsFirstLogin(true);
        EventValues values;
        values.Add("af_weaponinfo", GiftOffer::EventList(charProxy->Weapons()));
        values.Add("af_talentinfo", GiftOffer::EventList(charProxy->Talents()));
        values.Add("af_diamondcurnum", std::to_string(charProxy->Diamond()));
        PlatformManager::instance()->trackRichEvent("af_logingame", values);
    }
    int chapter = 0, stage = 0;
    charProxy->GetCurChapterAndStage(chapter, stage);
    const ChapterData* row = chapterProxy->GetStageData(chapter, stage);
    // The tables write a stage without offers as an empty Popup: nothing is shown on this
    // arrival, and what is queued waits.
    if (!row || row->Popup.empty()) return;
    std::vector<int> popup;
    // Only the gift ids matter here; they are tried in the order the Popup entries come.
    for (const auto& [position, id] : row->Popup) popup.push_back(id);
    const int stageGift = GetShowGift(popup);
    if (stageGift != 0) global->AddAutoShowWindow(stageGift);
    // The stage's own offer goes first: wins are looked at only when it gave nothing, so one check
    // never queues both.
    if (stageGift == 0 && !constants->levelShowGiftIds.empty() &&
        global->CurrentMainWindowWinNum() >= global->NextMainWindowWinNum())
        if (const int id = GetShowGift(constants->levelShowGiftIds)) {
            // The threshold moves on from its old value, not from the current win count: 5 with a
            // step of 3 becomes 8.
            global->SetNextMainWindowWinNum(global->NextMainWindowWinNum() +
                                            constants->levelShowGiftNum);
            global->AddAutoShowWindow(id);
        }
    if (global->m_AutoShowWindow.empty()) return;
    // The id is copied out because the entry is removed before the id is used.
    const int first = global->m_AutoShowWindow.begin()->first;
    if (global->IsFuncUnlock(FuncUnlock::AutoShowGift)) {
        // Returns before the removal, so an offer that cannot be shown now stays in the queue.
        if (!IsOpen) return;
        global->m_AutoShowWindow.Remove(first);
        SendNotification("OpenMainGiftWindowCommand", first);
    } else {
        // While automatic gifts are locked the entry is still taken out, without being shown, so
        // old offers do not pile up until the unlock.
        global->m_AutoShowWindow.Remove(first);
    }
}

// The dot is looked up by path on every call and no pointer is kept; a tab without one is skipped.
void MainDockerWindow::SetRedpot(TabIndex index, bool on) {
    if (engine::SceneObject* dot =
            FindObject(std::string("Docker/") + tabs[index].path + "/RedpotNum"))
        dot->SetActive(on);
}
void MainDockerWindow::SetShopRedpot(bool on) {
    SetRedpot(Shop, on);
}
void MainDockerWindow::SetWeaponRedpot(bool on) {
    SetRedpot(Weapon, on);
}
void MainDockerWindow::SetDailyTaskRedpot(bool on) {
    SetRedpot(DailyTask, on);
}
void MainDockerWindow::SetChallengeRedpot(bool on) {
    SetRedpot(Challenge, on);
}

// The colour is a rich-text tag around the caption, so changing it means writing the whole text
// again.
void MainDockerWindow::SetCaption(TabIndex index, const char* colour) {
    if (tabs[index].toggle && dataProxy)
        UIUtils::SetTextTMP(*tabs[index].toggle, "Text",
                            std::string("<color=") + colour + ">" +
                                dataProxy->GetLocalization(tabs[index].caption) + "</color>");
}

// Builds what a page receives when it opens: the shop gets the section to jump to, daily tasks get
// a title and a close button, and the other pages get an empty value.
std::any MainDockerWindow::PageUserdata(TabIndex index) const {
    if (index == Shop) return shopQuickSkipType;
    if (index == DailyTask) {
        PopWindowParam param;
        if (dataProxy) param.title = dataProxy->GetLocalization(tabs[DailyTask].caption);
        param.showCloseBtn = true;
        return param;
    }
    return {};
}

// Starts loading the tab's page and marks the tab as chosen at once. The page itself opens later,
// in OnPagePreloaded, and only if the asset was found and the window is still open.
void MainDockerWindow::TurnOn(TabIndex index) {
    Tab& tab = tabs[index];
    const std::string path = tab.page->templatePath;
    engine::Handle<engine::Trackable> self(this);
    if (AutoReleaseManager* loader = AutoReleaseManager::Instance())
        loader->PreloadAsset<engine::Template>(
            path, tab.page->isSeparatedTemplate,
            [self, this, index](bool present) {
                if (present && self.Get() && IsOpen) OnPagePreloaded(index);
            },
            MemeryHold::Once);
    // A tap on the chosen tab must not switch it off and leave no page selected; TurnOff makes it
    // tappable again.
    if (tab.toggle) tab.toggle->SetInteractable(false);
    SetCaption(index, "#12C8FF");
}

void MainDockerWindow::OnPagePreloaded(TabIndex index) {
    // A tab switched off while its page loaded opens nothing.
    if (!tabs[index].toggle || !tabs[index].toggle->isOn()) return;
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const UIWindowParams& page = *tabs[index].page;
    // The new page opens before the old ones close, so the screen is not left empty in between.
    // The userdata is built only now, so it carries the shop section as it stands after loading.
    ui->OpenWindow(page, PageUserdata(index));
    std::vector<UIWindowParams> closing;
    // The list is emptied before any window closes, so a page queued during the loop is kept for
    // the next switch.
    closing.swap(pagesToClose);
    // Going from Shop to Weapon and quickly back leaves Shop in the list as well; the name test
    // keeps the page just opened from being closed.
    for (const UIWindowParams& old : closing)
        if (old.name != page.name) ui->CloseWindow(old);
}

// Does not close the tab's page, only queues it. If the next page fails to load, the old one
// therefore stays on screen.
void MainDockerWindow::TurnOff(TabIndex index) {
    Tab& tab = tabs[index];
    // Forgets the jump target, so the next ordinary visit to the shop does not land in the section
    // of an earlier jump.
    if (index == Shop) shopQuickSkipType = ShopType::None;
    currentPage = *tab.page;
    pagesToClose.push_back(*tab.page);
    if (tab.toggle) tab.toggle->SetInteractable(true);
    // The weapon tab's own page is UIConfig::WeaponDetails. UIConfig::Weapon is a second window
    // that never enters pagesToClose, so it has to be closed here.
    if (index == Weapon)
        if (UIManager* ui = UIManager::Instance())
            if (ui->GetWindow(UIConfig::Weapon.name)) ui->CloseWindow(UIConfig::Weapon);
    SetCaption(index, "#DAE7FD");
}

void MainDockerWindow::OnShopToggleChangeValue(bool isOn) {
    isOn ? TurnOn(Shop) : TurnOff(Shop);
}
void MainDockerWindow::OnWeaponToggleChangeValue(bool isOn) {
    isOn ? TurnOn(Weapon) : TurnOff(Weapon);
}
void MainDockerWindow::OnCombatToggleChangeValue(bool isOn) {
    isOn ? TurnOn(Combat) : TurnOff(Combat);
}
void MainDockerWindow::OnChallengeToggleChangeValue(bool isOn) {
    isOn ? TurnOn(Challenge) : TurnOff(Challenge);
}
void MainDockerWindow::OnDailyTaskToggleChangeValue(bool isOn) {
    isOn ? TurnOn(DailyTask) : TurnOff(DailyTask);
}

// Switches the toggle and lets its listener do the rest. A locked tab gives its tip instead, for a
// request to switch off as well.
void MainDockerWindow::OpenLockedTab(TabIndex index, bool isOn) {
    if (global && global->IsFuncUnlock(tabs[index].lock)) {
        if (tabs[index].toggle) tabs[index].toggle->SetIsOn(isOn);
    } else if (dataProxy) {
        OpenTips(dataProxy->GetLocalization(tabs[index].lockTip));
    }
}
void MainDockerWindow::OpenWeaponWindow(bool isOn) {
    OpenLockedTab(Weapon, isOn);
}
void MainDockerWindow::OpenChallengeWindow(bool isOn) {
    OpenLockedTab(Challenge, isOn);
}
void MainDockerWindow::OpenDailyTaskPanel(bool isOn) {
    OpenLockedTab(DailyTask, isOn);
}
void MainDockerWindow::OpenStandByWindow(bool isOn) {
    // Combat has no lock, so the toggle is set without asking for an unlock.
    if (combat) combat->SetIsOn(isOn);
}
void MainDockerWindow::OpenShopWindow(bool isOn) {
    // Turning the tab on preloads and opens the page as every tab does.
    OpenLockedTab(Shop, isOn);
}

// Plays the unlock of the tab that belongs to the key. The unlock itself must already be in the
// profile, because it is asked again here; if it is not there, the tab stays locked and nothing
// plays.
void MainDockerWindow::UnlockFuncAnime(FuncUnlock key) {
    auto it = std::find_if(tabs.begin(), tabs.end(),
                           [&](const Tab& t) { return t.lockTip != 0 && t.lock == key; });
    if (it == tabs.end() || !it->toggle) return;
    const bool unlocked = global && global->IsFuncUnlock(key);
    // A tab that is already on stays untappable, in keeping with TurnOn; TurnOff will free it.
    it->toggle->SetInteractable(unlocked && !it->toggle->isOn());
    if (!unlocked || !it->locker) return;
    if (auto* animator = it->locker->sceneObject()->GetComponent<engine::Animator>())
        animator->SetTrigger("unlock");
    // The timer runs outside subscriptions and can outlast the window, so it holds a handle to the
    // lock object and uses nothing of the window. The lock is hidden only after 1.2 seconds, which
    // leaves the animation time to be seen.
    engine::Handle<engine::SceneObject> lock(it->locker->sceneObject());
    if (TimerManager* timers = TimerManager::Instance())
        timers->AddOneShotTask(kLockHideSeconds, [lock] {
            if (engine::SceneObject* o = lock.Get()) o->SetActive(false);
        });
    // The iterator's distance from the start is the tab's index: the second row gives 1, which is
    // Weapon.
    SetRedpot(static_cast<TabIndex>(it - tabs.begin()), false);
}

// The target has to be stored before the tab is switched on, because the page reads it when it
// opens. If the shop is already on, the toggle would not change, so the target is sent to the open
// page as a notification.
void MainDockerWindow::QuickToShop(ShopType quickType) {
    shopQuickSkipType = quickType;
    if (!shop) return;
    if (!shop->isOn())
        shop->SetIsOn(true);
    else
        SendNotification("QUICKJUMP", quickType);
}

void MainDockerWindow::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam::HomeTip(content));
}

// The four hints take their text from the same table as the lock buttons, so a changed tip id
// reaches both.
void MainDockerWindow::ShopLockHint() {
    if (dataProxy) OpenTips(dataProxy->GetLocalization(tabs[Shop].lockTip));
}
void MainDockerWindow::WeaponLockHint() {
    if (dataProxy) OpenTips(dataProxy->GetLocalization(tabs[Weapon].lockTip));
}
void MainDockerWindow::ChallengeLockHint() {
    if (dataProxy) OpenTips(dataProxy->GetLocalization(tabs[Challenge].lockTip));
}
void MainDockerWindow::DailyTaskLockHint() {
    if (dataProxy) OpenTips(dataProxy->GetLocalization(tabs[DailyTask].lockTip));
}

}  // namespace game
