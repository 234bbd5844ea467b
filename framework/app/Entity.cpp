/*
 * Implements a pooled entity that has an id, a list of components and a pose, and may be bound to
 * a scene object. Create takes one from EntityPool and lists it in EntityManager, Bind links it to
 * an object, and Destroy undoes both before giving the entity back. While an object is bound, the
 * pose is read from its transform; otherwise it comes from the entity's own fields.
 * ComponentSystemManager is told after a component joins or leaves the list.
 */
#include "framework/app/Entity.h"

#include "engine/anim/Animator.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/ComponentSystemManager.h"
#include "framework/app/EntityManager.h"
#include "framework/kit/TimerManager.h"

#include <algorithm>

namespace game {
namespace {

Entity::TemplateSpawner& Spawner() {
    // Built on first use, so a spawner can be set even while other statics are still being
    // initialised.
    static Entity::TemplateSpawner spawner;
    return spawner;
}

std::string WithoutSpawn(std::string name) {
    static const std::string tag = "(Spawn)";
    // Searches from the start after each removal, so repeated tags all go: "Orc(Spawn)(Spawn)"
    // becomes "Orc".
    for (size_t at = name.find(tag); at != std::string::npos; at = name.find(tag))
        name.erase(at, tag.size());
    return name;
}

}  // namespace

Entity* Entity::Create(const std::string& uid) {
    Entity* e = EntityPool::TakeEntity();
    e->GUID = uid.empty() ? engine::Guid::NewGuid() : uid;
    e->IsAlive = true;
    // A reused entity still carries the pose of its last life, so the pose goes back to the
    // origin, no rotation (glm takes w first) and unit scale.
    e->position = glm::vec3(0.0f);
    e->rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    e->localScale = glm::vec3(1.0f);
    e->m_Components.clear();
    if (EntityManager* m = EntityManager::Instance()) m->Entities.push_back(e);
    return e;
}

// Gives an object one entity: a second call finds the first through the manager's map. With no
// manager there is no map to ask, so each call makes a new entity.
Entity* Entity::Create(engine::SceneObject* object) {
    if (!object) return nullptr;
    EntityManager* m = EntityManager::Instance();
    Entity* found = nullptr;
    if (m && m->TryGetEntity(object, found)) return found;
    Entity* e = Create(std::to_string(object->GetInstanceID()));
    e->Bind(object);
    return e;
}

// The object must not be null. The body is looked for on the object itself, the animator among its
// children too. Both are looked up once here, so a body or animator added later is not seen until
// the next Bind.
void Entity::Bind(engine::SceneObject* object) {
    boundObject = engine::Handle<engine::SceneObject>(object);
    boundBody = engine::Handle<engine::Rigidbody>(object->GetComponent<engine::Rigidbody>());
    boundAnimator =
        engine::Handle<engine::Animator>(object->GetComponentInChildren<engine::Animator>());
    name = WithoutSpawn(object->name);
    if (EntityManager* m = EntityManager::Instance())
        m->SceneObjectEntities[object->SelfId()] = this;
}

void Entity::Unbind() {
    boundObject.Reset();
    boundBody.Reset();
    boundAnimator.Reset();
}

engine::SceneObject* Entity::sceneObject() const {
    return boundObject.Get();
}
engine::Transform* Entity::transform() const {
    engine::SceneObject* o = boundObject.Get();
    return o ? &o->transform() : nullptr;
}
engine::Rigidbody* Entity::rigidbody() const {
    return boundBody.Get();
}
engine::Animator* Entity::animator() const {
    return boundAnimator.Get();
}

// The transform wins while an object is bound, because other code may move it without going
// through SetPosition; the field holds just the last value set here.
glm::vec3 Entity::Position() const {
    const engine::Transform* t = transform();
    return t ? t->position() : position;
}
void Entity::SetPosition(const glm::vec3& p) {
    position = p;
    if (engine::Transform* t = transform()) t->SetPosition(p);
}
glm::quat Entity::Rotation() const {
    const engine::Transform* t = transform();
    return t ? t->rotation() : rotation;
}
void Entity::SetRotation(const glm::quat& r) {
    rotation = r;
    if (engine::Transform* t = transform()) t->SetRotation(r);
}
glm::vec3 Entity::LocalScale() const {
    const engine::Transform* t = transform();
    return t ? t->localScale : localScale;
}
void Entity::SetLocalScale(const glm::vec3& s) {
    localScale = s;
    if (engine::Transform* t = transform()) t->localScale = s;
}

void Entity::SetTemplateSpawner(TemplateSpawner spawner) {
    Spawner() = std::move(spawner);
}

void Entity::RecycleObject(engine::SceneObject* object) {
    engine::SceneObject::Destroy(object);
}

// The callback runs only after an instance has arrived and been bound. With no spawner, a failed
// load or an entity that has died meanwhile, it is dropped, so callers can't count on it to signal
// failure.
void Entity::LoadSceneObject(const std::string& assetPath, engine::Transform* parent,
                             LoadCallback callback, std::any userdata) {
    if (!Spawner()) {
        engine::Log::Error("Load Error: {}", assetPath);
        return;
    }
    // The GUID taken now tells, on arrival, whether this pooled entity still lives the same
    // life: a dead entity's slot may already serve another entity.
    Spawner()(assetPath, parent,
              [self = engine::Handle<Entity>(this), guid = GUID, assetPath,
               callback = std::move(callback),
               userdata = std::move(userdata)](engine::SceneObject* instance) {
                  Entity* e = self.Get();
                  if (!e || !e->IsAlive || e->GUID != guid) {
                      // The instance was made for a life that has ended, so nobody else would own
                      // it or clean it up.
                      if (instance) RecycleObject(instance);
                      return;
                  }
                  if (!instance) {
                      engine::Log::Error("Load Error: {}", assetPath);
                      return;
                  }
                  engine::Transform& t = instance->transform();
                  // A SetPosition made while the load was under way reached only the entity's
                  // field, so the new instance gets its pose from the fields here. After Bind,
                  // Position() reads the transform instead.
                  t.SetPosition(e->position);
                  t.SetRotation(e->rotation);
                  t.localScale = e->localScale;
                  e->Bind(instance);
                  if (callback)
                      engine::SafeInvoke("Entity", "LoadSceneObject",
                                         [&] { callback(e, userdata); });
              });
}

void Entity::AddComponent(IComponent* component, const std::any& userdata) {
    if (!component) return;
    m_Components.push_back(component);
    // Systems list the entity before the component's own attach runs.
    if (ComponentSystemManager* m = ComponentSystemManager::Instance()) m->InjectEntity(this);
    component->OnAttach(this, userdata);
}

IComponent* Entity::AddComponent(const std::string& typeName, const std::any& userdata) {
    IComponent* c = EntityPool::Take(typeName);
    if (!c) return nullptr;
    AddComponent(c, userdata);
    return c;
}

void Entity::RemoveComponent(IComponent* component) {
    auto it = std::find(m_Components.begin(), m_Components.end(), component);
    if (it == m_Components.end()) return;
    component->OnDetach(this);
    // The detach hook may have removed others; look again.
    it = std::find(m_Components.begin(), m_Components.end(), component);
    if (it != m_Components.end()) m_Components.erase(it);
    // Comes after the erase, so the manager sees the list without the component.
    if (ComponentSystemManager* m = ComponentSystemManager::Instance()) m->InjectEntity(this);
}

// Matches the exact dynamic type: asking for a base class does not find a component derived from
// it. Among several of one type, the earliest added is returned.
IComponent* Entity::GetComponent(const std::type_info& type) const {
    for (IComponent* c : m_Components)
        if (typeid(*c) == type) return c;
    return nullptr;
}

void Entity::Destroy(float delay) {
    if (!IsAlive) return;
    // Cleared before any component is torn down, so a component that calls Destroy on its entity
    // from its own teardown returns at once instead of recursing.
    IsAlive = false;
    // Takes the front each time instead of iterating, because a component's Destroy shrinks the
    // list and may remove others with it.
    while (!m_Components.empty()) {
        IComponent* first = m_Components.front();
        first->Destroy();
        if (!m_Components.empty() && m_Components.front() == first) {
            // A Destroy override that forgot the base would loop for ever.
            engine::Log::Error("Entity::Destroy: a {} did not leave {}", typeid(*first).name(),
                               GUID);
            RemoveComponent(first);
        }
    }
    if (engine::Runtime::Get().HasQuit()) return;
    EntityManager* m = EntityManager::Instance();
    if (engine::SceneObject* o = boundObject.Get()) {
        // The map is keyed by the object's id, so the entry has to go while the object can still
        // be reached, before it is recycled and unbound.
        if (m) m->SceneObjectEntities.erase(o->SelfId());
        if (delay <= 0) {
            RecycleObject(o);
        } else if (TimerManager* timers = TimerManager::Instance()) {
            // Only the object waits. With a delay of 2 the entity returns to the pool now and may
            // serve a new life while the old object stays for those 2 seconds. The task holds a
            // handle, so an object destroyed earlier is skipped.
            timers->AddOneShotTask(delay, [h = engine::Handle<engine::SceneObject>(o)] {
                if (engine::SceneObject* later = h.Get()) RecycleObject(later);
            });
        }
    }
    if (m)
        m->Entities.erase(std::remove(m->Entities.begin(), m->Entities.end(), this),
                          m->Entities.end());
    Unbind();
    GUID.clear();
    // Has to come last: once returned, the entity may be handed out again, and clearing its fields
    // after that would damage the new life.
    EntityPool::ReturnEntity(this);
}

}  // namespace game
