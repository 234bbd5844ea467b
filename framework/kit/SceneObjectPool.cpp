/*
 * Hands out copies of a template and takes them back, using up idle copies before building new
 * ones. CreatePool opens a pool, Spawn moves a copy from the idle list to the spawned record, and
 * Recycle moves it back with a fresh time stamp. A repeating timer task, added in Start, destroys
 * idle copies that outlast expiredTime and drops dead records. The maps are keyed by handle ids,
 * and Spawn renews the id of a reused copy, so stamps and records have to change in step with it.
 */
#include "framework/kit/SceneObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneWorld.h"
#include "framework/kit/TimerManager.h"

#include <algorithm>

namespace game {

namespace {

// The last "(Clone)" in the name is swapped, so "Enemy(Clone)" becomes "Enemy(Spawn)"; a name
// without it stays as it is.
void Rename(engine::SceneObject* copy) {
    const std::string clone = "(Clone)";
    const size_t at = copy->name.rfind(clone);
    if (at != std::string::npos) copy->name.replace(at, clone.size(), "(Spawn)");
}

void Place(engine::SceneObject* copy, engine::Transform* parent, const glm::vec3& position,
           const glm::quat& rotation) {
    engine::Transform& t = copy->transform();
    // The parent is set before the pose, because the position and rotation written below are local
    // to it.
    t.SetParent(parent, false);
    engine::SceneWorld& world = engine::SceneWorld::Get();
    // A copy leaving the pool's kept object joins the scene being played.
    if (!parent && copy->scene() != world.ActiveScene() && world.ActiveScene() != 0)
        world.MoveToScene(copy, world.ActiveScene());
    t.localPosition = position;
    t.localRotation = rotation;
}

void WarnAndDestroy(engine::SceneObject* object) {
    engine::Log::Warning("{} has been recycled or not in pooled, it will be destroyed",
                         object->name);
    engine::SceneObject::Destroy(object);
}

}  // namespace

// Used by recycling and the queries, which must not bring the service into being just to find it
// empty. Creating, spawning and the expiry settings go through Instance instead.
SceneObjectPool* SceneObjectPool::Live() {
    return HasInstance() ? Instance() : nullptr;
}

void SceneObjectPool::Awake() {
    // The base call registers this object as the instance, so it comes first: CreateStartupPools
    // looks the pool up through Instance.
    SingletonBehaviour<SceneObjectPool>::Awake();
    if (startupPoolMode == StartupPoolMode::AtCreation) CreateStartupPools();
}

void SceneObjectPool::Start() {
    if (startupPoolMode == StartupPoolMode::AtFirstFrame) CreateStartupPools();
    // The task holds a handle rather than this, so it can tell when the pool is gone.
    engine::Handle<SceneObjectPool> self(this);
    // The first check waits for the expiredTime in force now, later ones follow at one-second
    // intervals. SetExpiredTime changes the age limit used by the checks, not this first delay.
    if (TimerManager* timers = TimerManager::Instance())
        expiryTask = timers->AddRealtimeRepeatTask(expiredTime, 1.0f, 0, [self] {
            // Returning true ends the task: either the pool has died or CheckExpiredObject
            // reported it inactive.
            SceneObjectPool* pool = self.Get();
            return !pool || !pool->CheckExpiredObject();
        });
}

void SceneObjectPool::OnDelete() {
    if (TimerTask* task = expiryTask.Get()) task->Stop();
    SingletonBehaviour<SceneObjectPool>::OnDelete();
}

float SceneObjectPool::ExpiredTime() {
    SceneObjectPool* pool = Instance();
    // Without a service the answer is 60, the same as the field's default.
    return pool ? pool->expiredTime : 60.0f;
}

void SceneObjectPool::SetExpiredTime(float seconds) {
    if (SceneObjectPool* pool = Instance()) pool->expiredTime = seconds;
}

SceneObjectPool::SceneObject* SceneObjectPool::MakeCopy(Template* templateObject, Transform* parent,
                                                        bool renamed) {
    SceneObject* copy = templateObject->Instantiate(parent);
    if (copy && renamed) Rename(copy);
    return copy;
}

// A second call for the same template does nothing, whatever its size: after 5 copies, asking for
// 10 still leaves 5. A size of zero or less opens an empty pool, which is enough for Spawn to
// start tracking copies.
void SceneObjectPool::CreatePool(Template* templateObject, int initialPoolSize) {
    SceneObjectPool* pool = Instance();
    if (!pool || !templateObject || pool->pooledObjects.count(templateObject->SelfId())) return;
    Pool& p = pool->pooledObjects[templateObject->SelfId()];
    p.templateObject = engine::Handle<Template>(templateObject);
    pool->poolOrder.push_back(templateObject->SelfId());
    if (initialPoolSize <= 0) return;
    // The template is switched off while it is copied and gets its earlier state back after the
    // loop, also when the loop stops early.
    const bool wasActive = templateObject->activeSelf();
    templateObject->SetActive(false);
    Transform* holder = &pool->sceneObject()->transform();
    while (static_cast<int>(p.idle.size()) < initialPoolSize) {
        SceneObject* copy = pool->MakeCopy(templateObject, holder, true);
        if (!copy) break;  // the template cannot be built; logged by Instantiate
        p.idle.emplace_back(copy);
        // Prewarmed copies age like recycled ones, so those left unused past expiredTime are
        // destroyed too.
        pool->pooledTimeStamps[copy->SelfId()] = engine::Time::realtimeSinceStartup();
    }
    templateObject->SetActive(wasActive);
}

// A template without a pool gives a plain, untracked copy. Otherwise the oldest living idle copy
// is reused, and a new one is built only when none is left; there is no upper limit. Null comes
// back when the service or template is missing or the copy can't be built.
SceneObjectPool::SceneObject* SceneObjectPool::Spawn(Template* templateObject, Transform* parent,
                                                     const glm::vec3& position,
                                                     const glm::quat& rotation) {
    SceneObjectPool* pool = Instance();
    if (!pool || !templateObject) return nullptr;
    auto it = pool->pooledObjects.find(templateObject->SelfId());
    if (it == pool->pooledObjects.end()) {
        // This copy keeps its "(Clone)" name and gets no spawned record, so IsSpawned is false for
        // it and the one-argument Recycle destroys it.
        SceneObject* copy = pool->MakeCopy(templateObject, parent, false);
        if (!copy) return nullptr;
        Place(copy, parent, position, rotation);
        copy->SetActive(true);
        return copy;
    }
    auto& idle = it->second.idle;
    // Dead handles are dropped on the way: with idle holding a dead one, B and C, the dead one is
    // discarded, B is returned and C stays.
    while (!idle.empty()) {
        engine::Handle<SceneObject> front = idle.front();
        idle.erase(idle.begin());
        SceneObject* copy = front.Get();
        if (!copy) continue;  // died while idle
        // The stamp has to go before RenewHandle, while SelfId still gives the id it was stored
        // under. The spawned record further down uses the new id.
        pool->pooledTimeStamps.erase(copy->SelfId());
        // A new life, a new handle: what kept a handle to the previous one (a delayed recycle,
        // a callback) finds it gone instead of acting on the new owner's object.
        copy->RenewHandle();
        // Parent and pose are in place before activation, so whatever runs on activation sees the
        // copy where it belongs.
        Place(copy, parent, position, rotation);
        copy->SetActive(true);
        pool->spawnedObjects[copy->SelfId()] = engine::Handle<Template>(templateObject);
        return copy;
    }
    SceneObject* copy = pool->MakeCopy(templateObject, parent, true);
    if (!copy) return nullptr;
    Place(copy, parent, position, rotation);
    copy->SetActive(true);
    // The record makes a copy built on demand a full member of the pool: recycling it adds it to
    // the idle list, which can so grow past the initial size.
    pool->spawnedObjects[copy->SelfId()] = engine::Handle<Template>(templateObject);
    return copy;
}

SceneObjectPool::SceneObject* SceneObjectPool::Spawn(Template* t, Transform* parent,
                                                     const glm::vec3& position) {
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    return Spawn(t, parent, position, glm::quat(1, 0, 0, 0));
}
SceneObjectPool::SceneObject* SceneObjectPool::Spawn(Template* t, const glm::vec3& position,
                                                     const glm::quat& rotation) {
    return Spawn(t, nullptr, position, rotation);
}
SceneObjectPool::SceneObject* SceneObjectPool::Spawn(Template* t, Transform* parent) {
    return Spawn(t, parent, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
}
SceneObjectPool::SceneObject* SceneObjectPool::Spawn(Template* t, const glm::vec3& position) {
    return Spawn(t, nullptr, position, glm::quat(1, 0, 0, 0));
}
SceneObjectPool::SceneObject* SceneObjectPool::Spawn(Template* t) {
    return Spawn(t, nullptr, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
}

// Finds the template through the spawned record. A copy without one, such as a copy already
// recycled or one spawned without a pool, is destroyed with a warning. After the runtime has quit
// nothing is done.
void SceneObjectPool::Recycle(SceneObject* copy) {
    if (!copy || engine::Runtime::Get().HasQuit()) return;
    SceneObjectPool* pool = Live();
    if (!pool) {
        WarnAndDestroy(copy);
        return;
    }
    auto it = pool->spawnedObjects.find(copy->SelfId());
    if (it == pool->spawnedObjects.end()) {
        WarnAndDestroy(copy);
        return;
    }
    // Get yields null if the template has died; the overload then destroys the copy.
    Recycle(copy, it->second.Get());
}

void SceneObjectPool::Recycle(SceneObject* copy, Template* templateObject) {
    if (!copy || engine::Runtime::Get().HasQuit()) return;
    SceneObjectPool* pool = Live();
    if (!pool) {
        WarnAndDestroy(copy);
        return;
    }
    // The record goes first, since the copy stops being spawned whether it is pooled or destroyed
    // below.
    pool->spawnedObjects.erase(copy->SelfId());
    auto it = templateObject ? pool->pooledObjects.find(templateObject->SelfId())
                             : pool->pooledObjects.end();
    if (it == pool->pooledObjects.end()) {
        WarnAndDestroy(copy);
        return;
    }
    // Added at the back while Spawn takes from the front, which keeps the list oldest first.
    it->second.idle.emplace_back(copy);
    copy->transform().SetParent(&pool->sceneObject()->transform(), false);
    copy->transform().localPosition = glm::vec3(0.0f);
    copy->transform().localRotation = glm::quat(1, 0, 0, 0);
    copy->SetActive(false);
    // Starts the expiry clock. The id is still the one the copy had while spawned; it changes only
    // at the next Spawn.
    pool->pooledTimeStamps[copy->SelfId()] = engine::Time::realtimeSinceStartup();
}

void SceneObjectPool::RecycleAll(Template* templateObject) {
    if (engine::Runtime::Get().HasQuit() || !Live()) return;
    // GetSpawned returns a separate vector, so Recycle can erase from spawnedObjects during the
    // loop.
    for (SceneObject* copy : GetSpawned(templateObject)) Recycle(copy);
}

bool SceneObjectPool::IsSpawned(const SceneObject* copy) {
    SceneObjectPool* pool = Live();
    return pool && copy && pool->spawnedObjects.count(copy->SelfId());
}

bool SceneObjectPool::HasPool(const Template* templateObject) {
    SceneObjectPool* pool = Live();
    return pool && templateObject && pool->pooledObjects.count(templateObject->SelfId());
}

int SceneObjectPool::CountPooled(const Template* templateObject) {
    SceneObjectPool* pool = Live();
    if (!pool || !templateObject) return 0;
    auto it = pool->pooledObjects.find(templateObject->SelfId());
    return it == pool->pooledObjects.end() ? 0 : static_cast<int>(it->second.idle.size());
}

int SceneObjectPool::CountSpawned(const Template* templateObject) {
    return static_cast<int>(GetSpawned(templateObject).size());
}

int SceneObjectPool::CountAllPooled() {
    SceneObjectPool* pool = Live();
    if (!pool) return 0;
    int n = 0;
    for (const auto& [id, p] : pool->pooledObjects) n += static_cast<int>(p.idle.size());
    return n;
}

// The result is both returned and, when list is given, written to it. With appendList the old
// entries come first: 2 in the list and 3 living idle copies give 5. Without it the list is
// replaced, and emptied if there is no pool.
std::vector<SceneObjectPool::SceneObject*> SceneObjectPool::GetPooled(
    const Template* templateObject, std::vector<SceneObject*>* list, bool appendList) {
    std::vector<SceneObject*> out = list && appendList ? *list : std::vector<SceneObject*>{};
    SceneObjectPool* pool = Live();
    if (pool && templateObject)
        if (auto it = pool->pooledObjects.find(templateObject->SelfId());
            it != pool->pooledObjects.end())
            for (const auto& h : it->second.idle)
                if (SceneObject* o = h.Get()) out.push_back(o);
    if (list) *list = out;
    return out;
}

std::vector<SceneObjectPool::SceneObject*> SceneObjectPool::GetSpawned(
    const Template* templateObject, std::vector<SceneObject*>* list, bool appendList) {
    std::vector<SceneObject*> out = list && appendList ? *list : std::vector<SceneObject*>{};
    SceneObjectPool* pool = Live();
    if (pool && templateObject) {
        // Stable order: by the copies' instance ids.
        std::vector<SceneObject*> found;
        for (const auto& [id, t] : pool->spawnedObjects)
            if (t.Id() == templateObject->SelfId())
                if (auto* o = static_cast<SceneObject*>(engine::Trackable::Resolve(id)))
                    found.push_back(o);
        // The map's iteration order is unspecified; sorting makes the result, and so the order
        // RecycleAll works in, repeatable.
        std::sort(found.begin(), found.end(), [](SceneObject* a, SceneObject* b) {
            return a->GetInstanceID() < b->GetInstanceID();
        });
        out.insert(out.end(), found.begin(), found.end());
    }
    if (list) *list = out;
    return out;
}

// Removes the pool and its idle copies only. Copies in use keep their records, but once recycled
// they find no pool and are destroyed.
void SceneObjectPool::DestroyPooled(Template* templateObject) {
    if (engine::Runtime::Get().HasQuit() || !templateObject) return;
    SceneObjectPool* pool = Live();
    if (!pool) return;
    auto it = pool->pooledObjects.find(templateObject->SelfId());
    if (it == pool->pooledObjects.end()) return;
    for (const auto& h : it->second.idle)
        if (SceneObject* o = h.Get()) {
            pool->pooledTimeStamps.erase(o->SelfId());
            SceneObject::Destroy(o);
        }
    pool->poolOrder.erase(
        std::remove(pool->poolOrder.begin(), pool->poolOrder.end(), templateObject->SelfId()),
        pool->poolOrder.end());
    pool->pooledObjects.erase(it);
}

// Null for a copy that isn't spawned, and also when its template has died.
SceneObjectPool::Template* SceneObjectPool::GetTemplate(const SceneObject* copy) {
    SceneObjectPool* pool = Live();
    if (!pool || !copy) return nullptr;
    auto it = pool->spawnedObjects.find(copy->SelfId());
    return it == pool->spawnedObjects.end() ? nullptr : it->second.Get();
}

void SceneObjectPool::CreateStartupPools() {
    SceneObjectPool* pool = Instance();
    if (!pool || pool->startupPoolsCreated) return;
    // One flag serves Awake, Start and manual calls, so the startup pools are made once per
    // service instance.
    pool->startupPoolsCreated = true;
    for (const StartupPool& s : pool->startupPools) CreatePool(s.templateObject.Get(), s.size);
}

// With a limit of 60, a copy stamped at 100 goes at the first check after 160, as the comparison
// is strict. Destroyed copies leave their handles in the idle list, where Spawn skips them.
bool SceneObjectPool::CheckExpiredObject() {
    const float now = engine::Time::realtimeSinceStartup();
    // Ids are gathered first because erasing from the map inside the range loop would invalidate
    // its iterator.
    std::vector<engine::HandleId> expired;
    for (const auto& [id, stamp] : pooledTimeStamps)
        if (!engine::Trackable::Resolve(id) || now - stamp > expiredTime) expired.push_back(id);
    for (engine::HandleId id : expired) {
        pooledTimeStamps.erase(id);
        if (auto* o = static_cast<SceneObject*>(engine::Trackable::Resolve(id)))
            SceneObject::Destroy(o);
    }
    // Copies destroyed while handed out are forgotten.
    for (auto it = spawnedObjects.begin(); it != spawnedObjects.end();)
        it = engine::Trackable::Resolve(it->first) ? std::next(it) : spawnedObjects.erase(it);
    // A pool ends with its template. Its idle copies keep their stamps, so later checks still
    // destroy them by age.
    for (auto it = pooledObjects.begin(); it != pooledObjects.end();) {
        if (!it->second.templateObject.Get()) {
            poolOrder.erase(std::remove(poolOrder.begin(), poolOrder.end(), it->first),
                            poolOrder.end());
            it = pooledObjects.erase(it);
        } else {
            ++it;
        }
    }
    return isActiveAndEnabled();
}

}  // namespace game
