#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Notifier.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/TimerTask.h"
#include "game/battle/combat/ISkill.h"

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class BattlePropertyVO;
class DataTableProxy;

// What the three enemy skills share: their attacker and its record, the corpse test of every
// delayed step, the warning effect under the model, and their timer tasks.
class EnemySkill : public engine::Trackable, public engine::Notifier, public ISkill {
public:
    EnemySkill(Entity* attacker, BattlePropertyVO* vo);
    ~EnemySkill() override;

    engine::Handle<Entity> attacker;
    BattlePropertyVO* vo = nullptr;
    DataTableProxy* dataProxy = nullptr;
    engine::Handle<engine::SceneObject> warningEffect;  // the ground warning while shown

protected:
    // The skill row's parameter `key`; 0 when the row has none.
    float Param(int key) const;
    // Shows the ground warning under the model for the row's warning time, then runs `action`;
    // without a warning time, at once.
    void WarnThen(std::function<void(EnemySkill&)> action);
    // No live attacker, or its record is at 0 hp or below: a corpse never acts.
    bool AttackerDead() const;
    Entity* Attacker() const;
    // Loads `path` under the attacker's model; on arrival (attacker alive) fitted to the quality
    // level, recycled after `life` seconds of game time and handed to `arrived`.
    void LoadWarning(const std::string& path, float life,
                     std::function<void(engine::SceneObject*)> arrived);
    // A one-shot task of game time that runs only while this skill lives.
    TimerHandle After(float seconds, std::function<void(EnemySkill&)> step);
    static void Stop(TimerHandle& task);
    static void RecycleShown(engine::Handle<engine::SceneObject>& effect);
    void SetLayer(const char* layerName);
    void PlaySound() const;
    void TraceSkill(const char* skill, const char* phase) const;

    TimerHandle warningTask;  // the end of the warning

private:
    std::string attackerGuid;
};

}  // namespace game
