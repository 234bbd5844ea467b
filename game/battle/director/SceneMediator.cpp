/*
 * Turns the notifications of a running level into calls on its director. One static table pairs
 * each notification name with a handler and supplies both the list of interests and the lookup for
 * dispatch, so a new row is subscribed and routed at once. Registration builds the scene entity
 * from the view and keeps a handle to it beside a raw director pointer, which is checked against
 * the live entity before each dispatch. Removal destroys the entity and clears both, after which
 * notifications are dropped.
 */
#include "game/battle/director/SceneMediator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/script/CreateNpcParams.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BuffDataVO.h"
#include "game/battle/state/PlotDialogType.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/startup/NotificationTrace.h"

#include <functional>
#include <unordered_map>

namespace game {

namespace {

using Handler = std::function<void(SceneComponent&, const engine::Notification&)>;

// The body holds a pointer, so BodyAs yields a pointer to that pointer and one dereference gives
// the record. A body of another type becomes null, which the handlers pass on to the director
// rather than skipping the call.
BattlePropertyVO* Record(const engine::Notification& n) {
    if (auto* const* p = n.BodyAs<BattlePropertyVO*>()) return *p;
    return nullptr;
}

// A required body of another type is the sender's fault: said, and nothing done.
template <typename T>
const T* Required(const engine::Notification& n, const char* what) {
    const T* body = n.BodyAs<T>();
    // The text in `what` carries its own article: "an int" gives "needs an int as its body". The
    // null returned afterwards is the handler's sign to skip the director call.
    if (!body) engine::Log::Error("SceneMediator: {} needs {} as its body", n.Name(), what);
    return body;
}

void OutOfSightNpcs(SceneComponent& s, const CreateNpcWithPointOutofScreenParam& p) {
    // Fetched once for the whole list, so two ids may be given the same point.
    const auto candidates = s.GetOutScreenPointName(p.points, p.distance);
    for (int npcId : p.npcId) {
        // Tested inside the loop, so an empty id list logs nothing, and the return means five ids
        // without a candidate give one warning instead of five.
        if (candidates.empty()) {
            engine::Log::Warning("{}", SceneMediator::OutOfSight);
            return;
        }
        // The index holds only if the upper bound is exclusive: three candidates give Range(0, 3),
        // and just 0, 1 and 2 can be used below.
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        s.CreateNpcWithPoint(candidates[static_cast<size_t>(pick)], npcId, 1, {});
    }
}

// Takes the same parameter type as the NPC version but reads itemId in place of the id list, so
// one notification creates at most one item.
void OutOfSightItem(SceneComponent& s, const CreateNpcWithPointOutofScreenParam& p) {
    const auto candidates = s.GetOutScreenPointName(p.points, p.distance);
    if (candidates.empty()) {
        engine::Log::Warning("{}", SceneMediator::OutOfSight);
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
    s.CreateItemWithPoint(candidates[static_cast<size_t>(pick)], p.itemId, 1);
}

// One row per interest, in the order they are listed.
const std::vector<std::pair<std::string, Handler>>& Routes() {
    using N = engine::Notification;
    // Built on the first call and never changed, which the dispatch index relies on, since it
    // stores pointers to these handlers. Names must stay unique: for a repeated name the later row
    // would take every dispatch.
    static const std::vector<std::pair<std::string, Handler>> routes = {
        {"PLAYER_DIE", [](SceneComponent& s, const N& n) { s.OnPlayerDie(Record(n)); }},
        {"MONSTER_DIE", [](SceneComponent& s, const N& n) { s.OnMonsterDie(Record(n)); }},
        {"GENECRYSTAL_DIE", [](SceneComponent& s, const N& n) { s.OnGeneCrystalDie(Record(n)); }},
        {"DROP_ITEM", [](SceneComponent& s, const N& n) { s.CreateDropItem(n.Body(), n.Type()); }},
        {"ADD_BUFF",
         [](SceneComponent& s, const N& n) {
             auto* const* b = n.BodyAs<BuffDataVO*>();
             s.ApplyBuffEffect(b ? *b : nullptr);
         }},
        {"REMOVE_BUFF",
         [](SceneComponent& s, const N& n) {
             auto* const* b = n.BodyAs<BuffDataVO*>();
             s.ApplyBuffEffect(b ? *b : nullptr);
         }},
        {"DROPITEM_HIT",
         [](SceneComponent& s, const N& n) {
             s.RemoveDropItem(n.Body());
             s.RemoveFontDropItem(n.Type());
         }},
        {SceneMediator::SPECIAL_SKILL,
         [](SceneComponent& s, const N& n) {
             s.ReleaseSpecialSkill(NotificationTrace::BodyText(n.Body()));
         }},
        {SceneMediator::BATTLE_RESULT_REQUEST,
         [](SceneComponent& s, const N& n) {
             // A type marks an early exit (the pause menu's, "False"), but a real death never
             // is one: the revive's countdown ends with the same type, and the rescue pays.
             if (const bool* realDie = Required<bool>(n, "a bool"))
                 s.OnBattleEnd(true, *realDie, !n.Type().empty() && !*realDie);
         }},
        {"ONPOINTBEOCCUPY",
         [](SceneComponent& s, const N& n) {
             // A body that is not a string is ignored without a log, unlike in the rows that go
             // through Required.
             if (const auto* uid = n.BodyAs<std::string>()) s.OnPointOccupy(*uid);
         }},
        {SceneMediator::DETECTION_ZOMBIECRAZE,
         [](SceneComponent& s, const N& n) {
             if (const int* id = Required<int>(n, "an int")) s.DetectionZombieCreaze(*id);
         }},
        {"ZOMBIE_CRAZY_START", [](SceneComponent& s, const N&) { s.ZombieCrazyStart(); }},
        {"ZOMBIE_CRAZY_END", [](SceneComponent& s, const N&) { s.ZombieCrazyEnd(); }},
        {"PLOT_COMPLETE",
         [](SceneComponent& s, const N& n) {
             const auto* type = n.BodyAs<PlotDialogType>();
             // Any other dialog type is dropped here without a log, as is a body of another type.
             if (type && *type == PlotDialogType::End) s.OnDelayLevelReward(false);
         }},
        {SceneComponent::DESTROY_PLAYER,
         [](SceneComponent& s, const N& n) {
             if (const float* delay = Required<float>(n, "a float")) s.DestroyPlayer(*delay);
         }},
        {SceneComponent::REVIVE_PLYAER, [](SceneComponent& s, const N&) { s.PlayerRevive(); }},
        {"CREATE_NPC_WITH_GROUP",
         [](SceneComponent& s, const N& n) {
             // In the creation rows that pass the notification's type, it becomes the first
             // argument and the body supplies the rest, so a sender has to fill both.
             if (const auto* p = n.BodyAs<CreateNpcWithGroupParam>())
                 s.CreateNpcWithGroup(n.Type(), p->range);
         }},
        {"CREATE_NPC_WITH_POINT",
         [](SceneComponent& s, const N& n) {
             if (const auto* p = n.BodyAs<CreateNpcWithPointParam>())
                 s.CreateNpcWithWildPoint(n.Type(), p->npcId, p->range);
         }},
        {"CREATE_NPC_WITH_POINT_OUTOF_SCREEN",
         [](SceneComponent& s, const N& n) {
             if (const auto* p = n.BodyAs<CreateNpcWithPointOutofScreenParam>())
                 OutOfSightNpcs(s, *p);
         }},
        {"CREATE_OCCUPY_WITH_POINT",
         [](SceneComponent& s, const N& n) {
             if (const auto* p = n.BodyAs<CreateNpcWithPointParam>())
                 s.CreateOccupyWithPoint(n.Type(), p->npcId);
         }},
        {"CREATE_CRYSTAL_WITH_POINT",
         [](SceneComponent& s, const N& n) {
             if (const auto* p = n.BodyAs<CreateNpcWithPointParam>())
                 s.CreateCrystalWithPoint(n.Type(), p->npcId);
         }},
        {"CREATE_TRAP_WITH_TRAPPOINT",
         [](SceneComponent& s, const N& n) {
             const auto* name = n.BodyAs<std::string>();
             if (!name) return;
             // The name is resolved first because the director's method takes the transform. A
             // name without a point is logged and creates nothing.
             if (engine::Transform* point = s.GetTargetTrapPointWithName(*name))
                 s.CreateNpcWithTrapPoint(point);
             else
                 engine::Log::Error("Cannot find trap point: {}", *name);
         }},
        {"DESTROY_TARP",
         [](SceneComponent& s, const N& n) {
             if (const auto* name = n.BodyAs<std::string>()) s.OnTrapDestroy(*name);
         }},
        {"LEVEL_RESULT",
         [](SceneComponent& s, const N& n) {
             // The body decides whether the level counts as lost, where BATTLE_RESULT_REQUEST
             // always passes true for that argument.
             if (const bool* isLose = n.BodyAs<bool>()) s.OnBattleEnd(*isLose, false, false);
         }},
        {"CREATE_HOSTAGE_WITH_POINT",
         [](SceneComponent& s, const N& n) {
             if (const auto* p = n.BodyAs<CreateNpcWithPointParam>())
                 s.CreateHostageEntity(n.Type(), p->npcId, p->index);
         }},
        {"CREATE_TARGETITEM_WITHPOINT",
         [](SceneComponent& s, const N& n) {
             if (const auto* p = n.BodyAs<CreateNpcWithPointOutofScreenParam>())
                 OutOfSightItem(s, *p);
         }},
        {SceneMediator::STRTLEVELTIMER,
         [](SceneComponent& s, const N&) { s.RecuseTaskTimerStart(); }},
        {"CHANGE_HP", [](SceneComponent& s, const N& n) { s.OnNpcTakeDamage(Record(n)); }},
        // Listed so the level hears it; the level timer's end needs nothing here.
        {"BATTLEEND", [](SceneComponent&, const N&) {}},
        {"MISSIONCOMPLATE",
         [](SceneComponent& s, const N& n) {
             if (const int* id = Required<int>(n, "an int")) s.OnRescueTaskComplete(*id);
         }},
    };
    return routes;
}

}  // namespace

// Only stores the view; the scene entity is built in OnRegister.
SceneMediator::SceneMediator(const std::any& view) : Mediator(NAME, view) {}

std::vector<std::string> SceneMediator::ListNotificationInterests() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : Routes()) names.push_back(name);
    return names;
}

// The director pointer is raw, so it is never followed to find out whether it is still good. The
// handle yields the entity first, then the address is compared with the components the entity
// holds now; no match gives null.
SceneComponent* SceneMediator::Director() const {
    Entity* e = sceneEntity.Get();
    if (!e || !e->IsAlive) return nullptr;
    for (const auto& c : e->Components())
        if (c.get() == scene) return scene;
    return nullptr;
}

void SceneMediator::HandleNotification(const engine::Notification& notification) {
    SceneComponent* director = Director();
    if (!director) return;
    // Made once, on the first dispatch that finds a director. It points at the handlers inside the
    // static table instead of copying them.
    static const auto index = [] {
        std::unordered_map<std::string, const Handler*> byName;
        for (const auto& [name, handler] : Routes()) byName[name] = &handler;
        return byName;
    }();
    auto it = index.find(notification.Name());
    if (it != index.end()) (*it->second)(*director, notification);
}

void SceneMediator::OnRegister() {
    sceneProxy = engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    // The pointer form of any_cast gives null instead of throwing. The stored type must be exactly
    // engine::SceneObject*, and the second half of the test below catches a stored null pointer.
    const auto* view = std::any_cast<engine::SceneObject*>(&ViewComponent());
    if (!view || !*view) {
        engine::Log::Error("SceneMediator::OnRegister: the view is not the level template");
        return;
    }
    // The handle is set before the components are added, but the director pointer only when its
    // AddComponent returns, so a notification handled during that call finds no director and is
    // dropped. A component of another class casts to null, with the same effect.
    Entity* e = Entity::Create(*view);
    sceneEntity = e;
    // Made by its registered name, like every component the level makes.
    scene = dynamic_cast<SceneComponent*>(e->AddComponent(std::string(DirectorClass)));
    // The task component and its mediator come with the objectives issue; by name until then.
    IComponent* tasks = e->AddComponent(std::string(TaskComponentClass));
    // The component travels as the body and the mediator's name as the type, so the component has
    // to be added first.
    SendNotification("RegistMediatorCommand", tasks, TaskMediatorName);
}

void SceneMediator::OnRemove() {
    // Sent before the entity is destroyed, while the task component on it still exists. It is also
    // sent when OnRegister stopped early; the empty handle then skips the destroy.
    SendNotification("RemoveMediatorCommand", {}, TaskMediatorName);
    if (Entity* e = sceneEntity.Get()) e->Destroy(0);
    sceneEntity = {};
    scene = nullptr;
}

}  // namespace game
