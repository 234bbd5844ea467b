#pragma once

namespace game {

class Entity;

// An enemy's skill: started by its melee component, released at detach.
class ISkill {
public:
    virtual ~ISkill() = default;
    virtual void Attack(Entity* target) = 0;
    virtual void Release() = 0;
};

}  // namespace game
