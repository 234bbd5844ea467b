/*
 * Gives the combat code helpers that keep no state of their own. Layer names are resolved through
 * engine::Layers on each call, and the masks are put together from LayerBit results, ready for
 * line casts such as the one in DamageCheckSystem.
 */
#include "game/battle/combat/CombatRules.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "game/battle/state/BattlePropertyVO.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

// The result is borrowed even when it comes from a shared_ptr, so the caller must see that the
// record outlives its use.
BattlePropertyVO* CombatRules::RecordFrom(const std::any& userdata) {
    if (auto* const* raw = std::any_cast<BattlePropertyVO*>(&userdata)) return *raw;
    if (const auto* shared = std::any_cast<std::shared_ptr<BattlePropertyVO>>(&userdata))
        return shared->get();
    return nullptr;
}

bool CombatRules::HasWeaponRow(const BattlePropertyVO& vo) {
    return vo.weaponData.WeaponType != 0;
}
bool CombatRules::HasBulletRow(const BattlePropertyVO& vo) {
    return vo.bulletData.Type != BulletType{};
}
bool CombatRules::HasSkillRow(const BattlePropertyVO& vo) {
    return vo.skillVO.Type != 0;
}

Entity* CombatRules::Live(const engine::Handle<Entity>& handle) {
    Entity* e = handle.Get();
    return e && e->IsAlive ? e : nullptr;
}

bool CombatRules::IsDead(Entity* entity, const BattlePropertyVO* vo) {
    return !entity || !entity->IsAlive || !vo || vo->hp <= 0;
}

int CombatRules::LayerBit(const char* name) {
    const int layer = engine::Layers::NameToLayer(name);
    // Layer 8 gives 256; an unknown name gives 0, which changes nothing when OR-ed into a mask.
    return layer < 0 ? 0 : 1 << layer;
}

void CombatRules::LetChargersThrough() {
    const int charging = engine::Layers::NameToLayer("TransparentFX");
    // "Ground" is left out so that chargers keep standing on it, and "TransparentFX" is listed so
    // that they also pass through each other.
    for (const char* other : {"Default", "Player", "Enemy", "Npc", "TransparentFX"})
        if (const int layer = engine::Layers::NameToLayer(other); layer >= 0)
            if (!engine::Physics::GetIgnoreLayerCollision(charging, layer))
                engine::Physics::IgnoreLayerCollision(charging, layer);
}

int CombatRules::SightMask() {
    return LayerBit("Ground") | LayerBit("Default");
}

// Neither mask holds the shooter's own layer, so bullets pass through their own side.
int CombatRules::BulletMask(int shooterLayer) {
    const std::string name = engine::Layers::LayerToName(shooterLayer);
    if (name == "Player") return LayerBit("Enemy") | LayerBit("Default");
    if (name == "Enemy") return LayerBit("Default") | LayerBit("Player") | LayerBit("Npc");
    return 0;
}

int CombatRules::ChargeMask(int attackerLayer) {
    const std::string name = engine::Layers::LayerToName(attackerLayer);
    if (name == "Player") return LayerBit("Enemy") | LayerBit("Default") | LayerBit("Ground");
    if (name == "Enemy")
        return LayerBit("Default") | LayerBit("Player") | LayerBit("Ground") | LayerBit("Npc");
    return 0;
}

float CombatRules::AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
    // Rounding can push the dot to 1.0000001, where acos gives NaN. A NaN input passes through the
    // clamp and is caught below.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
    return std::isnan(angle) ? 0.0f : angle;
}

glm::vec3 CombatRules::SafeNormalize(const glm::vec3& v) {
    const float length = glm::length(v);
    // Lengths up to 1e-6 count as zero, which avoids dividing by almost nothing.
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

}  // namespace game
