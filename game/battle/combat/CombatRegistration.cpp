/*
 * Makes the combat classes known to the parts of the program that reach them by name or through an
 * interface. Entity components and one command go to engine::ClassRegistry, scene object
 * components register through their own classes, CombatHooks gets the object that serves the level
 * state, and StartupServices gets named starters for the entity systems. At run time these entries
 * meet again: the systems act on entities that carry the components, as AutoDestroySystem does
 * with AutoDestroyComponent.
 */
#include "game/battle/combat/CombatRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/battle/combat/AutoDestroyComponent.h"
#include "game/battle/combat/AutoDestroySystem.h"
#include "game/battle/combat/BossComponent.h"
#include "game/battle/combat/BulletPathCheck.h"
#include "game/battle/combat/CombatLevelHooks.h"
#include "game/battle/combat/DamageCheckSystem.h"
#include "game/battle/combat/DamageComponent.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/EffectComponent.h"
#include "game/battle/combat/EffectDestroy.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/HaloComponent.h"
#include "game/battle/combat/HaloSystem.h"
#include "game/battle/combat/HandPoint.h"
#include "game/battle/combat/HandPointWrapper.h"
#include "game/battle/combat/LockEntitySystem.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/LookAtSystem.h"
#include "game/battle/combat/MeleeAttackComponent.h"
#include "game/battle/combat/MeleeAttackSystem.h"
#include "game/battle/combat/MoveControllerSystem.h"
#include "game/battle/combat/MoveSystem.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/MuzzleComponent.h"
#include "game/battle/combat/MuzzleWrapper.h"
#include "game/battle/combat/PathFindComponent.h"
#include "game/battle/combat/PathFindingSystem.h"
#include "game/battle/combat/PursuitComponent.h"
#include "game/battle/combat/PursuitSystem.h"
#include "game/battle/combat/RangeAttackComponent.h"
#include "game/battle/combat/RangeAttackSystem.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/combat/SwitchWeaponInLevelCommand.h"
#include "game/battle/combat/WhirlwindComponent.h"
#include "game/battle/combat/WhirlwindSystem.h"
#include "game/data/startup/StartupServices.h"

namespace game {

void RegisterCombatClasses() {
    using engine::ClassRegistry;
    // The first template argument is the base type: engine::Command here, IComponent for the
    // entries below. The quoted name is a plain string, so renaming the C++ class does not change
    // it, while editing the string affects whoever looks the class up by it.
    ClassRegistry::Register<engine::Command, SwitchWeaponInLevelCommand>(
        "Game.SwitchWeaponInLevelCommand");
    // TakeDamage on this component also looks for PathFindComponent and MeleeAttackComponent on
    // the same entity, and skips the steps that need them when they are absent.
    ClassRegistry::Register<IComponent, DamageableComponent>("Game.DamageableComponent");
    // Shows something only when attached with an EffectParam, as CombatLevelHooks::AddEffect does.
    ClassRegistry::Register<IComponent, EffectComponent>("Game.EffectComponent");
    ClassRegistry::Register<IComponent, FaceComponent>("Game.FaceComponent");
    ClassRegistry::Register<IComponent, LockTargetComponent>("Game.LockTargetComponent");
    ClassRegistry::Register<IComponent, MeleeAttackComponent>("Game.MeleeAttackComponent");
    ClassRegistry::Register<IComponent, MovementComponent>("Game.MovementComponent");
    ClassRegistry::Register<IComponent, PathFindComponent>("Game.PathFindComponent");
    ClassRegistry::Register<IComponent, RangeAttackComponent>("Game.RangeAttackComponent");
    ClassRegistry::Register<IComponent, RangeCheckComponent>("Game.RangeCheckComponent");
    ClassRegistry::Register<IComponent, SpeedComponent>("Game.SpeedComponent");
    ClassRegistry::Register<IComponent, AutoDestroyComponent>("Game.AutoDestroyComponent");
    // Works as a pair with DamageComponent: this one holds where the hit line starts, the other
    // what the line can hit and what follows.
    ClassRegistry::Register<IComponent, BulletPathCheck>("Game.BulletPathCheck");
    ClassRegistry::Register<IComponent, DamageComponent>("Game.DamageComponent");
    ClassRegistry::Register<IComponent, MuzzleComponent>("Game.MuzzleComponent");
    ClassRegistry::Register<IComponent, BossComponent>("Game.BossComponent");
    ClassRegistry::Register<IComponent, PursuitComponent>("Game.PursuitComponent");
    ClassRegistry::Register<IComponent, HandPoint>("Game.HandPoint");
    ClassRegistry::Register<IComponent, WhirlwindComponent>("Game.WhirlwindComponent");
    ClassRegistry::Register<IComponent, HaloComponent>("Game.HaloComponent");
    MuzzleWrapper::RegisterComponentTypes();
    HandPointWrapper::RegisterComponentTypes();
    // This one goes to engine::ComponentTypes, since it sits on scene objects and not on entities.
    EffectDestroy::RegisterComponentTypes();
    // The pointer leads to a function-local static, so nobody has to own or free the hooks.
    CombatHooks::Install(&CombatLevelHooks::Shared());
    // Initialize sits inside a lambda, so StartupServices decides when the system starts.
    StartupServices::RegisterSystem("Game.MoveControllerSystem",
                                    [] { MoveControllerSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.LockEntitySystem",
                                    [] { LockEntitySystem::Initialize(); });
    StartupServices::RegisterSystem("Game.LookAtSystem", [] { LookAtSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.PathFindingSystem",
                                    [] { PathFindingSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.MoveSystem", [] { MoveSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.MeleeAttackSystem",
                                    [] { MeleeAttackSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.RangeAttackSystem",
                                    [] { RangeAttackSystem::Initialize(); });
    // Ends an entity once more than its delay has passed: attached at 10 with a delay of 2, it
    // still lives at 12 and ends on the first update after that.
    StartupServices::RegisterSystem("Game.AutoDestroySystem",
                                    [] { AutoDestroySystem::Initialize(); });
    // Updates entities that have both DamageComponent and BulletPathCheck; with only one of them,
    // a projectile flies on untested.
    StartupServices::RegisterSystem("Game.DamageCheckSystem",
                                    [] { DamageCheckSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.PursuitSystem", [] { PursuitSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.WhirlwindSystem", [] { WhirlwindSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.HaloSystem", [] { HaloSystem::Initialize(); });
}

}  // namespace game
