#pragma once

#include "framework/app/entity/BaseComponent.h"

namespace game {

class BattlePropertyVO;
class DataTableProxy;

// The fury whirlwind: hits what its range check finds with the player's fury-skill damage and
// an upward push. Attach takes the player's battle record (BattlePropertyVO* or a shared_ptr of
// one); without it the whirlwind hits nothing. Its hum plays on the sub channel while attached.
class WhirlwindComponent : public BaseComponent {
public:
    static constexpr int StartSound = 2010;       // "Sound_C", the hum, follows the whirlwind
    static constexpr int EndSound = 2011;         // "Sound_C", where it ends
    static constexpr float PushUp = 10;           // impulse along +Y
    static constexpr float HitEffectTime = 0.5f;  // seconds a hit effect shows

    BattlePropertyVO* vo = nullptr;  // the player's record
    bool isEffectReady = false;      // the hit effect is in the cache
    DataTableProxy* dataProxy = nullptr;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    // One hit on `target`: its hit effect when ready, then the damage intake.
    void Attack(Entity* target);
};

}  // namespace game
