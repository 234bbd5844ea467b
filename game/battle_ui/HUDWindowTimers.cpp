// The HUD's transient parts: countdowns, the middle hint, the warning banner, the difficulty
// badge and the hostage-hit tip.

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle_ui/HUDWindow.h"
#include "game/data/profile/ChallengeData.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/NpcConfigData.h"
#include "game/data/ui/OpenTipsCommand.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace game {

namespace {

// Seconds the middle hint takes to fade in, and again to fade out.
constexpr float HintFadeSeconds = 1;

// At least two digits, as the format "00" writes an integer (the sign before them).
std::string TwoDigits(int n) {
    return n < 0 ? fmt::format("-{:02}", -n) : fmt::format("{:02}", n);
}

// Passes a null object through as null, so callers test the widget and its animator in one
// condition.
engine::Animator* AnimatorOf(engine::SceneObject* object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// Each field is cut, not rounded, to a whole number. For 75.5 seconds: 75.5 / 60 gives 1 minute,
// the remainder 15.5 gives 15 seconds, and the fraction 0.5 gives 50 hundredths, so the text is
// "01:15.50".
std::string HUDWindow::SideTimerText(float remaining) {
    const int minutes = static_cast<int>(remaining / 60.0f);
    const int seconds = static_cast<int>(std::fmod(remaining, 60.0f));
    const int hundredths = static_cast<int>(std::fmod(remaining, 1.0f) * 100.0f);
    std::string out;
    DataTableProxy::FormatComposite(
        "{0}:{1}.{2}", {TwoDigits(minutes), TwoDigits(seconds), TwoDigits(hundredths)}, out);
    return out;
}

// Seconds are not split into minutes and neither part is padded: 75.5 becomes "75:50". That string
// is then the argument of text 20038, or is shown bare when there is no data table.
std::string HUDWindow::TopTimerText(float remaining) {
    const int seconds = static_cast<int>(remaining);
    const int hundredths = static_cast<int>(std::fmod(remaining, 1.0f) * 100.0f);
    std::string time;
    DataTableProxy::FormatComposite("{0}:{1}",
                                    {std::to_string(seconds), std::to_string(hundredths)}, time);
    return dataTable ? dataTable->GetLocalization(20038, time) : time;
}

// Entry point for a countdown. It keeps the length in the time field and leaves the real start to
// OpenTimer after startDelay; a length of 0 is stored but schedules nothing.
void HUDWindow::OpenTimeCount(float timerSeconds, bool isTopTimer, float startDelay) {
    time = timerSeconds;
    if (timerSeconds == 0) return;
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    // Our fix: one start at most waits; a second "TIMECOUNTDOWN" before it runs replaces it.
    if (TimerTask* pending = countDownStart.Get()) pending->Stop();
    // The task can come due after this object is gone, so the lambda tests the handle before it
    // touches any member.
    engine::Handle<engine::Trackable> self(this);
    countDownStart = timers->AddOneShotTask(startDelay, [self, this, isTopTimer, startDelay] {
        if (self.Get()) OpenTimer(time, isTopTimer, {}, startDelay);
    });
}

// Shows the chosen widget and starts the per-frame task. The window may have closed while the
// start was waiting, in which case both widgets are hidden instead.
void HUDWindow::OpenTimer(float timeCount, bool isTopTimer, std::function<void()> func, float) {
    if (!IsOpen) {
        HideTimer();
        return;
    }
    // Either widget being visible counts as a running countdown, whichever kind is asked for now,
    // because both kinds share timerTask. HideTimer turns both widgets off, so this check has to
    // come before the new one is activated.
    const bool sideShown = timer && timer->activeSelf();
    const bool topShown = topTimer && topTimer->sceneObject()->activeSelf();
    if (sideShown || topShown) {
        engine::Log::Warning("请执行“HideTimer”再开始进行下一个计时器");
        // Our fix: the running countdown stops here, or the older one's end hides this one.
        HideTimer();
    }
    if (isTopTimer) {
        if (topTimer) topTimer->sceneObject()->SetActive(true);
    } else if (timer) {
        timer->SetActive(true);
    }
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    TimeCountData data{timeCount, isTopTimer, std::move(func)};
    engine::Handle<engine::Trackable> self(this);
    // The lambda owns its copy of data and is mutable, so the remaining time carries over from
    // frame to frame. A true result ends the task, which also happens once the window object is
    // gone.
    timerTask = timers->AddFrameExecuteTask(
        [self, this, data]() mutable { return !self.Get() || CountDownStep(data); });
}

// Takes one frame off the countdown, redraws the text of the widget in use and returns true when
// the time has run out. With 0.5 seconds left and a frame of 0.1 it shows 0.4 and returns false.
bool HUDWindow::CountDownStep(TimeCountData& data) {
    data.remainingTime -= engine::Time::deltaTime();
    const float r = data.remainingTime;
    if (data.isTopTimer) {
        if (topTimer) topTimer->text = TopTimerText(r);
    } else if (timerText) {
        timerText->text = SideTimerText(r);
    }
    if (r > 0) return false;
    if (data.func) data.func();
    // Lowers the flag RemainingTimePrompt raised, while the timer object is still active;
    // HideTimer deactivates it next.
    if (engine::Animator* animator = AnimatorOf(timer)) animator->SetBool("Warning", false);
    HideTimer();
    return true;
}

// Stops the running countdown and hides both widgets. A start still waiting in countDownStart is
// not touched, so it will open its timer later.
void HUDWindow::HideTimer() {
    if (TimerTask* t = timerTask.Get()) t->Stop();
    timerTask.Reset();
    if (timer) timer->SetActive(false);
    if (topTimer) topTimer->sceneObject()->SetActive(false);
}

// Marks the side timer as nearly over by colour and animation; the top timer has no such state.
// CountDownStep lowers the animator flag at the end.
void HUDWindow::RemainingTimePrompt(const engine::Color& color) {
    if (timerText) timerText->color = color;
    if (engine::Animator* animator = AnimatorOf(timer)) animator->SetBool("Warning", true);
}

void HUDWindow::MiddleTextHint(int textId, float delayed) {
    MiddleTextHint(dataTable ? dataTable->GetLocalization(textId) : std::string(), delayed);
}

// Fades the text in and schedules HideMiddleText. The delay counts from this call, not from the
// end of the fade: at normal speed a delay of 3 gives one second of fading in, two at full white,
// then the fade out.
void HUDWindow::MiddleTextHint(const std::string& content, float delayed) {
    if (!middleTextHint) return;
    engine::SceneObject* label = middleTextHint->sceneObject();
    // Only a hidden label starts from transparent. One that is still visible keeps its present
    // colour, so a new text replaces the old without a blink.
    if (!label->activeSelf()) {
        middleTextHint->color = engine::Color(1, 1, 1, 0);
        label->SetActive(true);
    }
    middleTextHint->text = content;
    // Our fix: an older hint's fade-out still running would hide this one when it ends.
    engine::TweenManager::KillByTarget(middleTextHint->SelfId());
    // Has to follow the kill above, which works by target and would otherwise end this tween too.
    engine::UITweens::ColorTo(*middleTextHint, engine::Colors::white, HintFadeSeconds)
        ->SetEase(engine::Ease::Linear)
        ->SetUpdate(true);
    AfterGameSeconds(delayed, &HUDWindow::HideMiddleText);
}

// Fades the label to transparent and deactivates it only when the fade completes. The callback
// goes through a handle because the label may be destroyed before then.
void HUDWindow::HideMiddleText() {
    if (!middleTextHint) return;
    engine::Handle<engine::Text> label(middleTextHint);
    engine::UITweens::ColorTo(*middleTextHint, engine::Color(1, 1, 1, 0), HintFadeSeconds)
        ->SetEase(engine::Ease::Linear)
        ->SetUpdate(true)
        ->OnComplete([label] {
            if (engine::Text* l = label.Get()) l->sceneObject()->SetActive(false);
        });
}

// The title is the fixed text 11006 and only the message varies. Without a data table the banner
// still appears, with whatever texts it held.
void HUDWindow::WarningShow(int textId, float delayed) {
    if (!warning) return;
    if (!warning->activeSelf()) warning->SetActive(true);
    if (dataTable) {
        if (warningTitle) warningTitle->text = dataTable->GetLocalization(11006);
        if (warningMessage) warningMessage->text = dataTable->GetLocalization(textId);
    }
    AfterGameSeconds(delayed, &HUDWindow::HideWarning);
}

void HUDWindow::HideWarning() {
    if (warning) warning->SetActive(false);
}

// Announces the challenge level in the middle hint for 3 seconds and puts it on the badge, which
// stays until HideDifficultyHint.
void HUDWindow::DifficultyAscension(const ChallengeData& challengeData) {
    const int level = challengeData.difficultyLevel;
    // Level 1, or a level already entered, takes 11010; a higher level met for the first time
    // takes 11009. So level 3 gives 11009 while enteredLevel is false and 11010 once it is true.
    const int textId = level == 1 || challengeData.enteredLevel ? 11010 : 11009;
    MiddleTextHint(dataTable ? dataTable->GetLocalization(textId, level) : std::string(), 3);
    if (difficulty) {
        difficulty->sceneObject()->SetActive(true);
        UIUtils::SetTextTMP(*difficulty, "Label",
                            dataTable ? dataTable->GetLocalization(11011, level) : std::string());
    }
    if (charProxy) charProxy->SetChallengeEnter(challengeData.LevelType);
}

void HUDWindow::HideDifficultyHint() {
    if (!difficulty) return;
    UIUtils::SetTextTMP(*difficulty, "Label", "");
    difficulty->sceneObject()->SetActive(false);
}

// Sends a tip for a hit hostage. Unknown guids and characters that are not hostages are ignored.
void HUDWindow::HostageTakeDamageOpenTips(const std::string& guid) {
    const BattlePropertyVO* vo = battleProxy ? battleProxy->GetProperty(guid) : nullptr;
    if (!vo || vo->npcType != NpcType::Hostage || !dataTable) return;
    const NpcConfigData* row = dataTable->GetVO<NpcConfigData>("NpcConfig_C", vo->npcId);
    // Our choice: a hostage the tables do not know gives no tip.
    if (!row) {
        engine::Log::Warning("HUDWindow::HostageTakeDamageOpenTips: no NpcConfig_C row {}",
                             vo->npcId);
        return;
    }
    std::string text;
    // A person is announced without a number; the other kinds also pass createIndex, which tells
    // several of them apart. The last branch takes every type not named above it.
    if (row->hostageType == Hostage::Person)
        text = dataTable->GetLocalization(9200006, dataTable->GetLocalization(9200003));
    else if (row->hostageType == Hostage::Alternator)
        text = dataTable->GetLocalization(9200007, vo->createIndex,
                                          dataTable->GetLocalization(9200004));
    else
        text = dataTable->GetLocalization(9200007, vo->createIndex,
                                          dataTable->GetLocalization(9200005));
    // One flag serves all hostages: after a tip, hits on any of them are dropped, not queued,
    // until the cool-down of HostageTipCoolDown seconds ends.
    if (!hostageTakeDamageTipsCanHint) return;
    OpenTipsParam tip;
    tip.content = text;
    tip.distance = 200;
    tip.startPos = {0, 200};
    tip.col = engine::Colors::white;
    SendNotification(OpenTipsCommand::NAME, tip);
    hostageTakeDamageTipsCanHint = false;
    AfterGameSeconds(HostageTipCoolDown, &HUDWindow::OnHostageTipCoolDownEnd);
}

void HUDWindow::OnHostageTipCoolDownEnd() {
    hostageTakeDamageTipsCanHint = true;
}

}  // namespace game
