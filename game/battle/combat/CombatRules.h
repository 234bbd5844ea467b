#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/Entity.h"

#include <glm/vec3.hpp>

#include <any>

namespace game {

class BattlePropertyVO;

// The small rules every combat piece shares: records carried in userdata, what a record holds,
// the layer masks of sight lines and projectiles, and angles that stay numbers.
class CombatRules {
public:
    // A BattlePropertyVO* or a shared_ptr of one; null otherwise.
    static BattlePropertyVO* RecordFrom(const std::any& userdata);

    // The record carries the row: a weapon row has a firing type, a bullet row a bullet type,
    // a skill row a skill type.
    static bool HasWeaponRow(const BattlePropertyVO& vo);
    static bool HasBulletRow(const BattlePropertyVO& vo);
    static bool HasSkillRow(const BattlePropertyVO& vo);

    // Live entity behind a handle, or null.
    static Entity* Live(const engine::Handle<Entity>& handle);
    // A corpse: no live entity, or a record at 0 hp or below.
    static bool IsDead(Entity* entity, const BattlePropertyVO* vo);

    // Walls and floor: what hides a target and stops a projectile.
    static int SightMask();
    // What a bullet of a shooter on that layer can hit; 0 for any other layer.
    static int BulletMask(int shooterLayer);
    // What a charging attacker on that layer runs into (the ground included).
    static int ChargeMask(int attackerLayer);
    static int LayerBit(const char* name);
    // A charging enemy (on "TransparentFX") runs through walls and bodies and stands on the
    // ground: its own line cast finds what it meets, which a collision would stop short of.
    static void LetChargersThrough();

    // Degrees between two unit vectors; the dot is clamped so straight behind reads 180, and a
    // NaN (a zero vector) counts as 0.
    static float AngleDegrees(const glm::vec3& a, const glm::vec3& b);
    // Normalised, or zero for a zero vector.
    static glm::vec3 SafeNormalize(const glm::vec3& v);
};

}  // namespace game
