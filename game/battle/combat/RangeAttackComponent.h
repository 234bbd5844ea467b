#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/BaseComponent.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/combat/FireState.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class BattlePropertyVO;

// Fires the shooter's weapon or ranged skill while a target is locked. Sits on the player's
// mounted weapon and on ranged enemies; attach takes the shooter's battle record
// (BattlePropertyVO* or a shared_ptr of one).
class RangeAttackComponent : public BaseComponent {
public:
    engine::Handle<Entity> holder;  // for a mounted weapon: the player carrying it
    float timer = 0;                // seconds until the next shot
    BattlePropertyVO* vo = nullptr;
    engine::Handle<engine::SceneObject> muzzleEffect1;  // lasting flames of a flamethrower
    engine::Handle<engine::SceneObject> muzzleEffect2;
    std::string effectProjectile;
    std::string effectMuzzle;
    std::string effectHit;
    std::string effectSpec;
    std::string bulletSound;
    int resLoadCount = 0;  // preloads still pending

    FireState state() const { return fireState; }
    void state(FireState value);

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    void PreLoadBullet();
    void OnLoaded(bool loaded);

    void Fire(engine::Transform* muzzle);
    void FireWithWeapon(engine::Transform* muzzle);
    void FireWithSkill(const glm::vec3& position, const glm::quat& rotation);
    void SpawnBullet(const glm::vec3& position, const glm::quat& rotation);
    void FireRifle(const glm::vec3& position, const glm::quat& rotation);
    void FireShotgun(const glm::vec3& position, const glm::quat& rotation);
    void FireFlameThrower();
    bool CheckIsInFlameDamgeRange(Entity* target) const;
    void OnDamageableHit(Entity* damager, engine::SceneObject* target, const glm::vec3& point);

private:
    void SpawnProjectile(const glm::vec3& position, const glm::quat& rotation, float speed,
                         float life, bool destroyAfterDamage);

    FireState fireState = FireState::Empty;
    bool warnedRate = false;  // a rate of 0 or below is reported once while it lasts
};

}  // namespace game
