#pragma once

#include "engine/ui/Color.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"
#include "game/data/tables/LevelType.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Template;
class Text;
}  // namespace engine

namespace game {

class BattleProxy;
class BossHpBarComponent;
class BuffListComponent;
class CharacterProxy;
class DataTableProxy;
class GlobalDataProxy;
class IntegralUIComponent;
class TaskProxy;
class TaskUIComponent;
class UIComponent;
class BattlePropertyVO;
class BuffDataVO;
struct ChallengeData;
struct PointerCreateParam;
struct TreasureChestData;

// The level's overlay: hearts, level gold, the fury bar and button, the pause button, the
// countdowns, hints and banners, and the hosts of the boss bar, the buff list, the mission panel
// and the score bar. Opened by the level director with an OnLevelCreateData once the player has
// loaded; the window is pooled, so every timer it starts is stopped when it is deleted.
class HUDWindow : public UIWindow {
public:
    static constexpr float HostageTipCoolDown = 6;  // seconds of game time between hostage tips

    engine::Button* pauseBtn = nullptr;
    engine::Text* goldText = nullptr;
    engine::Transform* heartBgGup = nullptr;
    engine::SceneObject* heartBg = nullptr;
    engine::Transform* heartFillGup = nullptr;
    engine::SceneObject* heartFill = nullptr;
    engine::Image* furyProgress = nullptr;
    engine::Button* furyBtn = nullptr;
    engine::SceneObject* furyAnime = nullptr;
    engine::Image* difficulty = nullptr;
    engine::SceneObject* timer = nullptr;
    engine::Text* topTimer = nullptr;
    engine::Text* timerText = nullptr;
    bool hostageTakeDamageTipsCanHint = true;
    engine::SceneObject* pointerCommon = nullptr;
    engine::SceneObject* pointerCollect = nullptr;
    engine::SceneObject* pointerResuce = nullptr;
    engine::SceneObject* buffGup = nullptr;
    BuffListComponent* buffComponent = nullptr;
    engine::SceneObject* bossHpBar = nullptr;
    BossHpBarComponent* bossHpBarComponent = nullptr;
    engine::SceneObject* mission = nullptr;
    TaskUIComponent* taskUIComponent = nullptr;
    engine::SceneObject* boxProgress = nullptr;
    IntegralUIComponent* integralUIComponent = nullptr;
    engine::SceneObject* middleScoreText = nullptr;
    engine::SceneObject* warning = nullptr;
    engine::Text* middleTextHint = nullptr;
    CharacterProxy* charProxy = nullptr;
    BattleProxy* battleProxy = nullptr;
    DataTableProxy* dataTable = nullptr;
    TaskProxy* taskProxy = nullptr;
    GlobalDataProxy* globalProxy = nullptr;
    // Live objective arrows by target GUID.
    std::map<std::string, UIComponent*> pointerCompDic;
    engine::Handle<Entity> playerEntity;
    float time = 0;  // seconds: the last countdown length received
    TimerHandle timerTask;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void ApplySafeArea(const engine::Rect& area) override;

    void InitHUD(LevelType levelType);
    void OnHealthChange(const BattlePropertyVO& vo);
    void InitHeartBg(const BattlePropertyVO& vo);
    // The hearts the background row fits by width and spacing, at least one.
    int HeartCapacity() const;
    static constexpr int FallbackHeartCapacity = 10;  // a row without a rectangle
    void OnGoldChange(const BattlePropertyVO& vo);
    void ChangeFury(const BattlePropertyVO& vo);
    void OnFuryRelease();

    void OnPauseBtnDown();
    void ClosePause(const std::any& userdata);
    void ExitBattle(const std::any& userdata);
    void SetPauseButtonInterable(bool on);

    void HostageOnHit(const std::string& guid);
    void OnScoreChange(const TreasureChestData& data);
    void InitPlayerEntity(Entity* entity);

    // Forwarders to the components; the mediator reaches the components directly.
    void BossHealthBar(const BattlePropertyVO& vo);
    void OnBossDeath();
    void AddBuffIcon(BuffDataVO* buff);
    void RemoveBuffIcon(BuffDataVO* buff);
    void OnTaskStatusChange(int taskId);
    void ShowMessageLight(bool on);
    void HideTaskPanel();
    void RefreshCollectLetter(int itemId);
    void TreasureChestEffect(int index, int iconId);
    void OnResureDie();

    // Timers, hints and warnings.
    void OpenTimeCount(float timerSeconds, bool isTopTimer, float startDelay);
    void OpenTimer(float timeCount, bool isTopTimer, std::function<void()> func, float startDelay);
    void HideTimer();
    void RemainingTimePrompt(const engine::Color& color);
    void MiddleTextHint(int textId, float delayed);
    void MiddleTextHint(const std::string& content, float delayed);
    void HideMiddleText();
    void WarningShow(int textId, float delayed);
    void HideWarning();
    void DifficultyAscension(const ChallengeData& challengeData);
    void HideDifficultyHint();
    void HostageTakeDamageOpenTips(const std::string& guid);

    // Objective arrows: one per target; a type outside 0..5 makes none.
    void CreateScreenHint(const PointerCreateParam& param);
    void DestroyUIPointer(const std::string& guid);
    void ClearPointerList();

    // The side timer's and the top timer's texts for a time left, in seconds.
    static std::string SideTimerText(float remaining);
    std::string TopTimerText(float remaining);

private:
    // The countdown a per-frame task runs.
    struct TimeCountData {
        float remainingTime = 0;  // seconds
        bool isTopTimer = false;
        std::function<void()> func;  // run when it ends; the HUD's own pass none
    };

    bool CountDownStep(TimeCountData& data);
    void ResetCoreWidgets();
    // Runs the action after that many seconds of game time, unless the window is deleted first
    // (the pooled window is the next level's).
    void AfterGameSeconds(float seconds, void (HUDWindow::*action)());
    void OnHostageTipCoolDownEnd();
    void StopTransients();
    bool IsPlayerRecord(const BattlePropertyVO& vo) const;

    engine::Text* warningTitle = nullptr;    // "WarningText/Label1" of the banner
    engine::Text* warningMessage = nullptr;  // "WarningText/Label2"
    engine::Template* heartBgTemplate = nullptr;
    engine::Template* heartFillTemplate = nullptr;
    std::vector<engine::Template*> pointerTemplates;
    TimerHandle countDownStart;  // the one pending start of a countdown
    std::vector<TimerHandle> transients;
    int pauseListener = 0;
};

}  // namespace game
