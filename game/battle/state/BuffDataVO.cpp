/*
 * Runs one buff on a battle record, from applying its attribute change to taking it back. Start
 * applies the change and sets a timer: a repeating one for periodic types, a one-shot for others
 * with a positive time. The one-shot leads to Stop, which reverses the change and calls the stop
 * callback; ticks go through OnTrigger, which ends the buff itself. Timers and effect loads hold
 * handles to the buff, so a late call finds null once it is gone.
 */
#include "game/battle/state/BuffDataVO.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/data/utils/CommonUtils.h"

namespace game {

namespace {

// A change of plus by a and of multiplier by b / 1000.
void Shift(AttributeParam& attribute, int sign, int plus, int permille) {
    attribute.valuePlus += static_cast<float>(sign * plus);
    // A permille of 200 adds 0.2 to the multiplier; the same call with sign -1 takes 0.2 off
    // again.
    attribute.valueMul += static_cast<float>(sign * permille) / 1000.0f;
}

}  // namespace

BuffDataVO::BuffDataVO(int id, float time) : id(id), time(time) {}

BuffDataVO::~BuffDataVO() {
    Release();
}

float BuffDataVO::RestTime() const {
    // A 10 s buff started at 100 has 6 s left at 104. The result means nothing when time is zero
    // or less, so check that first.
    return time - (engine::Time::time() - startTime);
}

void BuffDataVO::ApplyChange(int sign) {
    if (!vo) return;
    const IntMap<int>& v = buffConfig.BuffValue;
    switch (buffConfig.Type) {
        case 1:
            Shift(vo->hpMax, sign, v.Get(1), v.Get(2));
            break;
        case 2:
            Shift(vo->damage, sign, v.Get(1), v.Get(2));
            break;
        case 3:
            Shift(vo->moveSpeed, sign, v.Get(1), v.Get(2));
            break;
        case 4:
            // Rate and range have no flat part, so their permille sits under key 1, not key 2.
            Shift(vo->atkRate, sign, 0, v.Get(1));
            break;
        case 5:
            Shift(vo->atkRange, sign, 0, v.Get(1));
            break;
        case 6:
            Shift(vo->bulletTrack, sign, v.Get(1), 0);
            break;
        case 7:
            Shift(vo->bulletAngle, sign, v.Get(1), 0);
            break;
        case 12:
            vo->isInvincible = sign > 0;
            break;
        default:
            break;  // periodic types change nothing; unknown types neither
    }
}

void BuffDataVO::Start(Callback stop, Callback trigger) {
    stopped = false;
    ApplyChange(+1);
    if (IsPeriodic(buffConfig.Type))
        StartTickTask();
    else if (time > 0)
        StartExpiryTask();
    startTime = engine::Time::time();
    stopCallback = std::move(stop);
    triggerCallback = std::move(trigger);
}

void BuffDataVO::StartTickTask() {
    const IntMap<int>& v = buffConfig.BuffValue;
    const int count = v.Get(3);
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    task = timers->AddRepeatTask(static_cast<float>(v.Get(1)), static_cast<float>(v.Get(2)),
                                 count > 0 ? count : 0, [self = engine::Handle<BuffDataVO>(this)] {
                                     BuffDataVO* buff = self.Get();
                                     return buff ? buff->OnTrigger() : true;
                                 });
}

void BuffDataVO::StartExpiryTask() {
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    task = timers->AddOneShotTask(time, [self = engine::Handle<BuffDataVO>(this)] {
        if (BuffDataVO* buff = self.Get()) buff->Stop();
    });
}

// Renews a running buff without calling ApplyChange, so a refresh never stacks the attribute
// change.
void BuffDataVO::Reset() {
    if (IsPeriodic(buffConfig.Type)) {
        const int count = buffConfig.BuffValue.Get(3);
        if (TimerTask* running = task.Get()) {
            // Runs already made still count toward the new limit.
            running->repeatTimes = count > 0 ? count : 0;
            // With a new limit of 3 and 3 runs already made, the task ends here instead of running
            // a fourth time.
            if (count > 0 && running->executeTimes >= count) running->Stop();
        } else if (!task.Id()) {
            StartTickTask();
        }
        // A task that has finished is not restarted: the buff only moves its start.
    } else if (time > 0) {
        // Left running, the old one-shot would still end the buff at its original time.
        if (TimerTask* old = task.Get()) old->Stop();
        task.Reset();
        StartExpiryTask();
    }
    startTime = engine::Time::time();
}

// Returns false when the callback destroyed this buff; the caller must then touch no member.
bool BuffDataVO::Call(const Callback& callback) {
    if (!callback) return true;
    engine::Handle<BuffDataVO> self(this);
    // A copy: the callback may release this buff, and its own function object with it.
    Callback keep = callback;
    keep(*this);
    return self.Get() != nullptr;
}

void BuffDataVO::Stop() {
    if (stopped) return;
    // Set before the callback, so a Stop called from inside it returns at once and the change is
    // not reversed twice.
    stopped = true;
    ApplyChange(-1);
    Call(stopCallback);
}

// Neither reverses the attribute change nor calls the stop callback; that takes Stop.
void BuffDataVO::Release() {
    if (TimerTask* running = task.Get()) running->Stop();
    task.Reset();
    if (engine::SceneObject* effect = durationEffect.Get()) SceneObjectPool::Recycle(effect);
    durationEffect.Reset();
    triggerCallback = nullptr;
    stopCallback = nullptr;
}

// Returning true ends the repeating task.
bool BuffDataVO::OnTrigger() {
    if (IsPeriodic(buffConfig.Type) && !Call(triggerCallback)) return true;
    // Expiry is noticed only on a tick: with ticks at 3, 6, 9 and 12 s, a 10 s buff ends at 12 s.
    if (time > 0 && RestTime() <= 0) {
        stopped = true;  // periodic: nothing to undo
        Call(stopCallback);
        return true;
    }
    return false;
}

void BuffDataVO::LoadDurationEffect(const std::string& path, engine::Transform* parent) {
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!loader) return;
    loader->LoadSceneObjectAsync(
        path, parent,
        [self = engine::Handle<BuffDataVO>(this)](engine::SceneObject* go, const std::any&) {
            if (!go) return;
            BuffDataVO* buff = self.Get();
            // Late for a buff that ended, or a target already dead: the effect goes back.
            if (!buff || !buff->vo || buff->vo->hp <= 0 || buff->stopped) {
                SceneObjectPool::Recycle(go);
                return;
            }
            if (engine::SceneObject* old = buff->durationEffect.Get())
                SceneObjectPool::Recycle(old);
            CommonUtils::QualityAutoFit(go);
            buff->durationEffect = go;
            go->transform().localPosition = glm::vec3(0.0f, 0.1f, 0.0f);
        });
}

}  // namespace game
