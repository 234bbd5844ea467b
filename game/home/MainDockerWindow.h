#pragma once

#include "framework/app/ui/UIWindow.h"
#include "framework/app/ui/UIWindowParams.h"
#include "framework/kit/TimerTask.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/tables/ShopConfigDataVO.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class CustomToggle;
class DataTableProxy;
class GlobalDataProxy;
class ShopProxy;

// The tab bar along the bottom of the home screen: Shop, Weapon, Combat, Challenge and
// DailyTask switch the page that fills the screen. A page opens only while its tab is on, and
// the pages turned off before it close once it is open, so quick switching never leaves a
// stale page behind.
class MainDockerWindow : public UIWindow {
public:
    engine::RectTransform* docker = nullptr;
    CustomToggle* shop = nullptr;
    CustomToggle* weapon = nullptr;
    CustomToggle* combat = nullptr;
    CustomToggle* challenge = nullptr;
    CustomToggle* dailyTask = nullptr;
    engine::Button* shopLocker = nullptr;
    engine::Button* weaponLocker = nullptr;
    engine::Button* dailyTaskLocker = nullptr;
    engine::Button* challengeLocker = nullptr;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    GlobalDataProxy* global = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    ShopProxy* shopProxy = nullptr;
    TimerHandle giftTimer;
    UIWindowParams currentPage;  // the page turned off last
    ShopType shopQuickSkipType = ShopType::None;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void RefreshUILanguage();
    void RefreshRedpot();
    void RefreshShopRedpot();
    void RefreshWeaponRedpot();
    void ReFreshDailyTaskRedpot();
    void RefreshChallengeRedpot();
    void SetShopRedpot(bool on);
    void SetWeaponRedpot(bool on);
    void SetDailyTaskRedpot(bool on);
    void SetChallengeRedpot(bool on);
    // Two seconds after each arrival home: queues the login, stage and level gifts due and
    // shows the first queued one.
    void RefreshAutoShowGift();
    int GetShowGift(const std::vector<int>& shopConfigDataVOs);

    void OnShopToggleChangeValue(bool isOn);
    void OnWeaponToggleChangeValue(bool isOn);
    void OnCombatToggleChangeValue(bool isOn);
    void OnChallengeToggleChangeValue(bool isOn);
    void OnDailyTaskToggleChangeValue(bool isOn);

    void OpenWeaponWindow(bool isOn);
    void OpenChallengeWindow(bool isOn);
    void OpenDailyTaskPanel(bool isOn);
    void OpenStandByWindow(bool isOn);
    void OpenShopWindow(bool isOn);
    void UnlockFuncAnime(FuncUnlock key);
    void QuickToShop(ShopType quickType);
    void OpenTips(const std::string& content);
    void ShopLockHint();
    void WeaponLockHint();
    void ChallengeLockHint();
    void DailyTaskLockHint();

private:
    enum TabIndex { Shop, Weapon, Combat, Challenge, DailyTask, TabCount };
    struct Tab {
        const char* path;
        int caption;  // "Language_C" id
        FuncUnlock lock;
        int lockTip;  // "Language_C" id; 0 for a tab never locked
        const UIWindowParams* page;
        CustomToggle* toggle = nullptr;
        engine::Button* locker = nullptr;
    };

    void TurnOn(TabIndex index);
    void TurnOff(TabIndex index);
    void OnPagePreloaded(TabIndex index);
    std::any PageUserdata(TabIndex index) const;
    void SetCaption(TabIndex index, const char* colour);
    void SetRedpot(TabIndex index, bool on);
    void OpenLockedTab(TabIndex index, bool isOn);

    std::array<Tab, TabCount> tabs{};
    // Pages of the tabs turned off since a page last opened: they close when the next one opens.
    std::vector<UIWindowParams> pagesToClose;
};

}  // namespace game
