#pragma once

#include "engine/core/Handle.h"
#include "framework/kit/TimerTask.h"
#include "game/data/tables/BuffConfigData.h"

#include <functional>
#include <string>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class BattlePropertyVO;

// One running buff on a battle record; the record's buffList owns it from Start until the stop
// callback takes it out. Types: 1-7 stat changes, 8-11 periodic heal or damage, 12 invincible.
class BuffDataVO : public engine::Trackable {
public:
    using Callback = std::function<void(BuffDataVO&)>;

    int id = 0;           // "BuffConfig_C" row
    float time = 0;       // seconds; <= 0 does not end by time
    float startTime = 0;  // game clock of the last start or refresh
    BuffConfigData buffConfig;
    BattlePropertyVO* vo = nullptr;   // the target; owns this buff
    BattlePropertyVO* src = nullptr;  // who gave it; none for pick-ups
    TimerHandle task;                 // expiry or tick task
    Callback triggerCallback;
    Callback stopCallback;
    engine::Handle<engine::SceneObject> durationEffect;

    BuffDataVO(int id, float time);
    ~BuffDataVO() override;

    // Seconds left: time - (game clock - startTime).
    float RestTime() const;

    // Applies the type's change, arms the task and stamps startTime. The owner has already put
    // the buff into vo's buffList under its group.
    void Start(Callback stop, Callback trigger);
    // Re-arms a buff that was added again; the change is neither undone nor applied again.
    void Reset();
    // Undoes the type's change, then calls the stop callback (which ends this buff's life).
    void Stop();
    // Stops the task, returns the duration effect to its pool, drops both callbacks. Changes
    // are not undone.
    void Release();
    // One run of the tick task; true ends the task.
    bool OnTrigger();
    void LoadDurationEffect(const std::string& path, engine::Transform* parent);

    // The type's stat change on vo: +1 applies it, -1 undoes it. Types 8-11 change nothing.
    void ApplyChange(int sign);

    static bool IsPeriodic(int type) { return type >= 8 && type <= 11; }

private:
    void StartTickTask();
    void StartExpiryTask();
    // Calls a callback that may end this buff's life; false when the buff is gone after it.
    bool Call(const Callback& callback);

    bool stopped = false;  // Stop undoes the change once
};

}  // namespace game
