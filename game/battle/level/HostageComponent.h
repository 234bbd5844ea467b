#pragma once

#include "framework/app/BaseComponent.h"

namespace game {

// A hostage's own behaviour. The level state tells it about its death and the level's win;
// the hostage issue fills in what it does then.
class HostageComponent : public BaseComponent {
public:
    bool interactived = false;  // the player has talked to it

    void OnAttach(Entity* e, const std::any& userdata) override;
    virtual void OnMonsterDie() {}
    virtual void OnVictory() {}
};

}  // namespace game
