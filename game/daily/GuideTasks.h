/*
 * Declares the leaf tasks of the behaviour tree that runs the tutorial: conditions that ask about
 * the player, the battle or the interface, and actions that change them. A task's settings are
 * plain public members, set up through its DeclareFields override, and its answer comes from
 * OnUpdate. Conditions that read a proxy keep it as a raw pointer filled when the task wakes, so
 * OnAwake has to run before the first OnUpdate. RegisterGuideTasks ties the classes to their names
 * and must run before a tree that uses those names is built.
 */
#pragma once

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"

#include <string>

namespace engine {
class Facade;
}

namespace game {

// Forward declarations are enough because the proxies appear here only as pointers; code that
// calls them needs their full headers.
class BattleProxy;
class CharacterProxy;
class GlobalDataProxy;
class SceneProxy;

// The tutorial tree's own tasks. Each answers in the tick it runs: conditions Success or
// Failure, actions do their work and answer Success.

// Base of the conditions that read proxies, fetched once when the tree wakes the task.
class PureCondition : public engine::bt::Conditional {
public:
    // Static and returning a reference, so a derived condition can fetch its proxies in OnAwake
    // without holding or null-testing a facade.
    static engine::Facade& Facade();
};

// Derives from Conditional directly: it keeps no proxy pointer and therefore has no OnAwake step.
class GuideCanAction : public engine::bt::Conditional {
public:
    // A shared variable of the tree, unlike guideId below, which is a plain value belonging to
    // this one task.
    engine::bt::SharedInt runningGuide;
    int guideId = 0;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    engine::bt::TaskStatus OnUpdate() override;
};

class GuideIsRunning : public engine::bt::Conditional {
public:
    engine::bt::SharedInt runningGuide;
    int guideId = 0;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    engine::bt::TaskStatus OnUpdate() override;
};

class GuideIsCompleted : public engine::bt::Conditional {
public:
    int guideId = 0;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    engine::bt::TaskStatus OnUpdate() override;
};

class IsGuideTargetExist : public engine::bt::Conditional {
public:
    int guideId = 0;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    engine::bt::TaskStatus OnUpdate() override;
};

class IsWindowOpen : public engine::bt::Conditional {
public:
    // The window is named by a string, so tree data can refer to it without the window's header;
    // empty until set.
    std::string windowName;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    engine::bt::TaskStatus OnUpdate() override;
};

class IsFuncUnlocked : public PureCondition {
public:
    // Held as a plain int, so the type system does not stop a value outside the enum.
    int func = 0;  // FuncUnlock
    // Null until OnAwake; the task borrows the proxy and does not delete it. The proxy pointers of
    // the conditions below follow the same pattern.
    GlobalDataProxy* global = nullptr;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

class IsFuryGreaterThan : public PureCondition {
public:
    int fury = 0;
    BattleProxy* battleProxy = nullptr;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

class IsInBattle : public PureCondition {
public:
    // This condition declares no settings, so its answer depends on the proxy alone.
    SceneProxy* scene = nullptr;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

class IsLockOnTarget : public PureCondition {
public:
    SceneProxy* sceneProxy = nullptr;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

// Outside a level (no battle record of the player) it answers Failure.
class IsSkillCasted : public PureCondition {
public:
    BattleProxy* battleProxy = nullptr;
    // Working state rather than a setting: the class overrides no DeclareFields, and the string
    // starts empty.
    std::string uid;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

class IsWeaponEquipped : public PureCondition {
public:
    int weaponId = 0;
    CharacterProxy* charProxy = nullptr;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

// A weapon the player does not own answers Failure.
class IsWeaponLevelReach : public PureCondition {
public:
    // Two settings work together here: weaponId picks the weapon and level is the threshold for
    // it.
    int weaponId = 0;
    int level = 0;
    CharacterProxy* charProxy = nullptr;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

class IsWeaponGradeReach : public PureCondition {
public:
    int weaponId = 0;
    int grade = 0;
    CharacterProxy* charProxy = nullptr;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

class HasChest : public PureCondition {
public:
    int chestId = 0;
    CharacterProxy* charProxy = nullptr;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

// The tutorial's first shop chest (commodity 10003) is still on offer; the id is not read.
class IsCommodityFirstOnSale : public PureCondition {
public:
    int commodityId = 0;
    CharacterProxy* charProxy = nullptr;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

class IsCommoditySecondOnSale : public PureCondition {
public:
    int commodityId = 0;
    CharacterProxy* charProxy = nullptr;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

// Has no talent id to set, so it cannot be narrowed to one talent from the tree.
class IsTalentUpgraded : public PureCondition {
public:
    CharacterProxy* charProxy = nullptr;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

class GuideAction : public engine::bt::Action {
public:
    int guideId = 0;
    void DeclareFields(engine::bt::TaskFields& fields) override;
    engine::bt::TaskStatus OnUpdate() override;
};

// Unlike GuideAction it has no guideId of its own, so which guide is meant has to come from state
// outside the task.
class GuideComplete : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

class ClosePlot : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

class QuickJumpShop : public engine::bt::Action {
public:
    // Stored as an int like func in IsFuncUnlocked, with the same lack of range checking.
    int jumpType = 0;  // ShopType
    void DeclareFields(engine::bt::TaskFields& fields) override;
    engine::bt::TaskStatus OnUpdate() override;
};

// The shop's scroll view, its blocking image and the docker's blocking image, switched on and
// off; nothing when the window is not there.
class LockShop : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override;
};
// Locking and unlocking are separate tasks, and neither overrides more than OnUpdate. Leaving a
// branch therefore does not undo a lock through these classes: a tree that runs a lock task has to
// reach its unlock partner on each path out.
class UnlockShop : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override;
};
class LockShopBtn : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override;
};
class UnlockShopBtn : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override;
};
class LockDockerBtn : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override;
};
class UnlockDockerBtn : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

class GamePaused : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override;
};
// Counterpart of GamePaused, under the same pairing rule as the lock tasks: a tree that pauses
// must also arrive here.
class GameContinue : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

// Registers every task under "Game.<class>".
void RegisterGuideTasks();

}  // namespace game
