/*
 * Holds the conditions and actions the guidance tree is built from. A condition reads a manager or
 * a proxy and answers Success or Failure at once; an action does one thing and reports Success
 * even when there was nothing to act on, so no task here keeps the tree waiting. DeclareFields
 * ties members to field names in the tree, OnAwake fetches the proxies, and OnUpdate does the
 * work. RegisterGuideTasks links the task names to these classes, so it has to run before a tree
 * that uses them is read.
 */
#include "game/daily/GuideTasks.h"

#include "engine/bt/TaskFields.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/daily/GuidanceManager.h"
#include "game/daily/GuideProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/ui/UIConfig.h"

namespace game {

using engine::bt::TaskFields;
using engine::bt::TaskStatus;

namespace {

TaskStatus Answer(bool holds) {
    return holds ? TaskStatus::Success : TaskStatus::Failure;
}

// Callers take null as guidance being off: the conditions fail, the actions do nothing.
GuidanceManager* Manager() {
    return GuidanceManager::HasInstance() ? GuidanceManager::Instance() : nullptr;
}

// Tasks keep the plain pointer from OnAwake and test it at each update, so a proxy that was absent
// then makes the condition fail.
template <typename P>
P* Fetch(const char* name) {
    return PureCondition::Facade().RetrieveProxy<P>(name);
}

// The object at `path` of the window named `window`, when it exists.
engine::SceneObject* WindowPart(const UIWindowParams& window, const std::string& path) {
    UIManager* ui = UIManager::Instance();
    UIWindow* w = ui ? ui->GetWindow(window.name) : nullptr;
    return w && w->IsOpen ? w->FindObject(path) : nullptr;
}

// Only the vertical axis is switched; the horizontal one stays as it is. Without an open shop
// nothing changes and nothing is remembered, so the shop has to be open before LockShop runs.
void SetShopScroll(bool vertical) {
    if (engine::SceneObject* o = WindowPart(UIConfig::Shop, "Panel/Scroll View"))
        if (auto* scroll = o->GetComponent<engine::ScrollRect>()) scroll->vertical = vertical;
}

// A window that is not open yet is passed over, and the request is not repeated once it opens.
void ShowPart(const UIWindowParams& window, const std::string& path, bool on) {
    if (engine::SceneObject* o = WindowPart(window, path)) o->SetActive(on);
}

}  // namespace

engine::Facade& PureCondition::Facade() {
    return engine::Facade::Instance();
}

void GuideCanAction::DeclareFields(TaskFields& fields) {
    // These strings are the keys the tree uses for the fields. Renaming a member is free; changing
    // a string cuts it off from existing trees.
    fields.Add("runningGuide", runningGuide);
    fields.Add("guideId", guideId);
}
// One guide runs at a time: any id above 0 in `runningGuide` refuses, even the guide's own, before
// the manager is asked. The manager then checks for a plot window, and GuideProxy the player's
// progress.
TaskStatus GuideCanAction::OnUpdate() {
    GuidanceManager* m = Manager();
    return Answer(runningGuide.Value() <= 0 && m && m->CanAction(guideId));
}

void GuideIsRunning::DeclareFields(TaskFields& fields) {
    fields.Add("runningGuide", runningGuide);
    fields.Add("guideId", guideId);
}
// Compares with the tree's value alone, without the manager. A `guideId` of 0 therefore matches
// while no guide runs.
TaskStatus GuideIsRunning::OnUpdate() {
    return Answer(runningGuide.Value() == guideId);
}

void GuideIsCompleted::DeclareFields(TaskFields& fields) {
    fields.Add("guideId", guideId);
}
// A guide completed without saving counts too, since the answer comes from the proxy's list in
// memory.
TaskStatus GuideIsCompleted::OnUpdate() {
    GuidanceManager* m = Manager();
    return Answer(m && m->IsCompleted(guideId));
}

void IsGuideTargetExist::DeclareFields(TaskFields& fields) {
    fields.Add("guideId", guideId);
}
// Failure covers a missing row, a window not open, and a widget absent or hidden. While the window
// is not open each check logs a warning.
TaskStatus IsGuideTargetExist::OnUpdate() {
    GuidanceManager* m = Manager();
    return Answer(m && m->IsGuideTargetExist(guideId));
}

void IsWindowOpen::DeclareFields(TaskFields& fields) {
    fields.Add("windowName", windowName);
}
// A window that is still loading counts as closed, so success means its parts can be looked up.
TaskStatus IsWindowOpen::OnUpdate() {
    UIManager* ui = UIManager::Instance();
    UIWindow* w = ui ? ui->GetWindow(windowName) : nullptr;
    return Answer(w && w->IsOpen);
}

void IsFuncUnlocked::DeclareFields(TaskFields& fields) {
    fields.Add("func", func);
}
void IsFuncUnlocked::OnAwake() {
    global = Fetch<GlobalDataProxy>(GlobalDataProxy::NAME);
}
// `func` is a plain number in the tree, cast without a range check, so it has to be one of the
// FuncUnlock values.
TaskStatus IsFuncUnlocked::OnUpdate() {
    return Answer(global && global->IsFuncUnlock(static_cast<FuncUnlock>(func)));
}

void IsFuryGreaterThan::DeclareFields(TaskFields& fields) {
    fields.Add("fury", fury);
}
void IsFuryGreaterThan::OnAwake() {
    battleProxy = Fetch<BattleProxy>(BattleProxy::NAME);
}
TaskStatus IsFuryGreaterThan::OnUpdate() {
    if (!battleProxy || battleProxy->PlayerUid().empty()) return TaskStatus::Failure;
    const BattlePropertyVO* vo = battleProxy->GetProperty(battleProxy->PlayerUid());
    return Answer(vo && vo->fury >= static_cast<float>(fury));
}

void IsInBattle::OnAwake() {
    scene = Fetch<SceneProxy>(SceneProxy::NAME);
}
// A dead player, or one without a scene object, counts as not in battle.
TaskStatus IsInBattle::OnUpdate() {
    const Entity* player = scene ? scene->Player() : nullptr;
    return Answer(player && player->IsAlive && player->sceneObject());
}

void IsLockOnTarget::OnAwake() {
    sceneProxy = Fetch<SceneProxy>(SceneProxy::NAME);
}
// The target is held by a handle, so a lock whose target is gone gives null and fails.
TaskStatus IsLockOnTarget::OnUpdate() {
    const Entity* player = sceneProxy ? sceneProxy->Player() : nullptr;
    const auto* lock = player ? player->GetComponent<LockTargetComponent>() : nullptr;
    return Answer(lock && lock->target.Get());
}

// The uid is taken once here, unlike in IsFuryGreaterThan, so later updates keep asking about the
// player known at this moment.
void IsSkillCasted::OnAwake() {
    battleProxy = Fetch<BattleProxy>(BattleProxy::NAME);
    uid = battleProxy ? battleProxy->PlayerUid() : std::string();
}
TaskStatus IsSkillCasted::OnUpdate() {
    const BattlePropertyVO* vo = battleProxy ? battleProxy->GetProperty(uid) : nullptr;
    return Answer(vo && vo->onSkill);
}

void IsWeaponEquipped::DeclareFields(TaskFields& fields) {
    fields.Add("weaponId", weaponId);
}
void IsWeaponEquipped::OnAwake() {
    charProxy = Fetch<CharacterProxy>(CharacterProxy::NAME);
}
// Looks at the profile's current weapon id, so merely owning the weapon is not enough.
TaskStatus IsWeaponEquipped::OnUpdate() {
    return Answer(charProxy && charProxy->WeaponId() == weaponId);
}

void IsWeaponLevelReach::DeclareFields(TaskFields& fields) {
    fields.Add("weaponId", weaponId);
    fields.Add("level", level);
}
void IsWeaponLevelReach::OnAwake() {
    charProxy = Fetch<CharacterProxy>(CharacterProxy::NAME);
}
// The level itself counts: with 5 wanted, 5 and 6 succeed and 4 fails. A weapon the lookup does
// not find fails too. Whether it is equipped is not asked.
TaskStatus IsWeaponLevelReach::OnUpdate() {
    const WeaponData* w = charProxy ? charProxy->GetPlayerWeapon(weaponId) : nullptr;
    return Answer(w && w->level >= level);
}

void IsWeaponGradeReach::DeclareFields(TaskFields& fields) {
    fields.Add("weaponId", weaponId);
    fields.Add("grade", grade);
}
void IsWeaponGradeReach::OnAwake() {
    charProxy = Fetch<CharacterProxy>(CharacterProxy::NAME);
}
// Works like the level check, on the weapon's grade, with the wanted grade included.
TaskStatus IsWeaponGradeReach::OnUpdate() {
    const WeaponData* w = charProxy ? charProxy->GetPlayerWeapon(weaponId) : nullptr;
    return Answer(w && w->grade >= grade);
}

void HasChest::DeclareFields(TaskFields& fields) {
    fields.Add("chestId", chestId);
}
void HasChest::OnAwake() {
    charProxy = Fetch<CharacterProxy>(CharacterProxy::NAME);
}
// The first entry with the id decides: one whose amount is 0 fails even though it is listed.
TaskStatus HasChest::OnUpdate() {
    if (!charProxy) return TaskStatus::Failure;
    for (const ChestData& chest : charProxy->Chests())
        if (chest.id == chestId) return Answer(chest.amount > 0);
    return TaskStatus::Failure;
}

void IsCommodityFirstOnSale::DeclareFields(TaskFields& fields) {
    fields.Add("commodityId", commodityId);
}
void IsCommodityFirstOnSale::OnAwake() {
    charProxy = Fetch<CharacterProxy>(CharacterProxy::NAME);
}
// The flag is read inverted: this succeeds until IsGuideShopFirstBox turns true.
TaskStatus IsCommodityFirstOnSale::OnUpdate() {
    return Answer(charProxy && !charProxy->IsGuideShopFirstBox());
}

void IsCommoditySecondOnSale::DeclareFields(TaskFields& fields) {
    fields.Add("commodityId", commodityId);
}
void IsCommoditySecondOnSale::OnAwake() {
    charProxy = Fetch<CharacterProxy>(CharacterProxy::NAME);
}
// The second box has a flag of its own, inverted in the same way and read without regard to the
// first.
TaskStatus IsCommoditySecondOnSale::OnUpdate() {
    return Answer(charProxy && !charProxy->IsGuideShopSecondBox());
}

void IsTalentUpgraded::OnAwake() {
    charProxy = Fetch<CharacterProxy>(CharacterProxy::NAME);
}
// One talent above level 0 is enough; an empty list fails.
TaskStatus IsTalentUpgraded::OnUpdate() {
    if (!charProxy) return TaskStatus::Failure;
    for (const TalentData& t : charProxy->Talents())
        if (t.level > 0) return TaskStatus::Success;
    return TaskStatus::Failure;
}

void GuideAction::DeclareFields(TaskFields& fields) {
    fields.Add("guideId", guideId);
}
// Success does not prove that the guide started: it also comes back without a manager or for an id
// that has no row. A tree that needs to know can ask GuideIsRunning.
TaskStatus GuideAction::OnUpdate() {
    if (GuidanceManager* m = Manager()) m->ActionGuide(guideId);
    return TaskStatus::Success;
}

// Takes no id, because the manager completes the guide GuideProxy holds as current, the last one
// started.
TaskStatus GuideComplete::OnUpdate() {
    if (GuidanceManager* m = Manager()) m->CompleteGuide();
    return TaskStatus::Success;
}

// The window counts even while it loads, just as in GuidanceManager::CanAction, which refuses new
// guides as long as it is there.
TaskStatus ClosePlot::OnUpdate() {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->GetWindow(UIConfig::Plot.name))
        if (GuidanceManager* m = Manager()) m->ClosePlotDialog();
    return TaskStatus::Success;
}

void QuickJumpShop::DeclareFields(TaskFields& fields) {
    fields.Add("jumpType", jumpType);
}
// Sends the request and succeeds at once, without waiting for the shop. A tree that goes on to
// LockShop should ask IsWindowOpen in between, as the lock needs the open window.
TaskStatus QuickJumpShop::OnUpdate() {
    if (GuidanceManager* m = Manager()) m->ShopQuickJump(jumpType);
    return TaskStatus::Success;
}

TaskStatus LockShop::OnUpdate() {
    SetShopScroll(false);
    return TaskStatus::Success;
}
TaskStatus UnlockShop::OnUpdate() {
    SetShopScroll(true);
    return TaskStatus::Success;
}
// Locking shows this image object and unlocking hides it; the buttons themselves are not touched.
TaskStatus LockShopBtn::OnUpdate() {
    ShowPart(UIConfig::Shop, "Panel/LockBtnImg", true);
    return TaskStatus::Success;
}
TaskStatus UnlockShopBtn::OnUpdate() {
    ShowPart(UIConfig::Shop, "Panel/LockBtnImg", false);
    return TaskStatus::Success;
}
// The same pair for the docker, which needs the docker's window open in the same way.
TaskStatus LockDockerBtn::OnUpdate() {
    ShowPart(UIConfig::MainDocker, "Docker/LockDockerImg", true);
    return TaskStatus::Success;
}
TaskStatus UnlockDockerBtn::OnUpdate() {
    ShowPart(UIConfig::MainDocker, "Docker/LockDockerImg", false);
    return TaskStatus::Success;
}

// Stops scaled time for the whole game. The tree ticks whatever the time scale, so it can still
// reach GameContinue.
TaskStatus GamePaused::OnUpdate() {
    engine::Time::SetTimeScale(0);
    return TaskStatus::Success;
}
// Sets 1 and not the scale from before the pause: a game that ran at 0.5 comes back at 1.
TaskStatus GameContinue::OnUpdate() {
    engine::Time::SetTimeScale(1);
    return TaskStatus::Success;
}

// The strings are what a tree calls its tasks, so they have to stay when a class is renamed. A new
// task class needs its own line here before a tree can name it.
void RegisterGuideTasks() {
    using engine::ClassRegistry;
    using engine::bt::Task;
    ClassRegistry::Register<Task, GuideCanAction>("Game.GuideCanAction");
    ClassRegistry::Register<Task, GuideIsRunning>("Game.GuideIsRunning");
    ClassRegistry::Register<Task, GuideIsCompleted>("Game.GuideIsCompleted");
    ClassRegistry::Register<Task, IsGuideTargetExist>("Game.IsGuideTargetExist");
    ClassRegistry::Register<Task, IsWindowOpen>("Game.IsWindowOpen");
    ClassRegistry::Register<Task, IsFuncUnlocked>("Game.IsFuncUnlocked");
    ClassRegistry::Register<Task, IsFuryGreaterThan>("Game.IsFuryGreaterThan");
    ClassRegistry::Register<Task, IsInBattle>("Game.IsInBattle");
    ClassRegistry::Register<Task, IsLockOnTarget>("Game.IsLockOnTarget");
    ClassRegistry::Register<Task, IsSkillCasted>("Game.IsSkillCasted");
    ClassRegistry::Register<Task, IsWeaponEquipped>("Game.IsWeaponEquipped");
    ClassRegistry::Register<Task, IsWeaponLevelReach>("Game.IsWeaponLevelReach");
    ClassRegistry::Register<Task, IsWeaponGradeReach>("Game.IsWeaponGradeReach");
    ClassRegistry::Register<Task, HasChest>("Game.HasChest");
    ClassRegistry::Register<Task, IsCommodityFirstOnSale>("Game.IsCommodityFirstOnSale");
    ClassRegistry::Register<Task, IsCommoditySecondOnSale>("Game.IsCommoditySecondOnSale");
    ClassRegistry::Register<Task, IsTalentUpgraded>("Game.IsTalentUpgraded");
    ClassRegistry::Register<Task, GuideAction>("Game.GuideAction");
    ClassRegistry::Register<Task, GuideComplete>("Game.GuideComplete");
    ClassRegistry::Register<Task, ClosePlot>("Game.ClosePlot");
    ClassRegistry::Register<Task, QuickJumpShop>("Game.QuickJumpShop");
    ClassRegistry::Register<Task, LockShop>("Game.LockShop");
    ClassRegistry::Register<Task, UnlockShop>("Game.UnlockShop");
    ClassRegistry::Register<Task, LockShopBtn>("Game.LockShopBtn");
    ClassRegistry::Register<Task, UnlockShopBtn>("Game.UnlockShopBtn");
    ClassRegistry::Register<Task, LockDockerBtn>("Game.LockDockerBtn");
    ClassRegistry::Register<Task, UnlockDockerBtn>("Game.UnlockDockerBtn");
    ClassRegistry::Register<Task, GamePaused>("Game.GamePaused");
    ClassRegistry::Register<Task, GameContinue>("Game.GameContinue");
}

}  // namespace game
