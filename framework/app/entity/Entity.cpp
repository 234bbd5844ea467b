/*
 * Runs the life of an entity, from the pool and back to it. Create takes an instance, hands
 * ownership to EntityManager and resets it; Bind then links it to a scene object, either one given
 * at once or one that LoadSceneObject delivers later. Each component change passes through
 * ComponentSystemManager, so the systems' lists follow the component list. Destroy undoes this in
 * order: components, scene object, registry entries, and ownership last. As instances are reused,
 * a pointer alone does not identify an entity; the GUID tells one life from the next.
 */
#include "framework/app/entity/Entity.h"

#include "engine/anim/Animator.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/ComponentSystemManager.h"
#include "framework/app/entity/EntityManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"

#include <algorithm>

namespace game {
namespace {

// Each pass searches from the start again, so repeated tags all go: "Gun(Spawn)(Spawn)" becomes
// "Gun".
std::string WithoutSpawn(std::string name) {
    static const std::string tag = "(Spawn)";
    for (size_t at = name.find(tag); at != std::string::npos; at = name.find(tag))
        name.erase(at, tag.size());
    return name;
}

}  // namespace

Entity* Entity::Create(const std::string& uid) {
    std::unique_ptr<Entity> made = ReferencePool::SpawnInstance<Entity>();
    Entity* e = made.get();
    if (EntityManager* m = EntityManager::Instance()) {
        m->Adopt(std::move(made));
        m->Entities.push_back(e);
    } else {
        EntityManager::Retired().push_back(std::move(made));  // quitting: nobody lists it
    }
    // A pooled instance may still carry values from its last life, so id, flag and pose are set
    // anew. The pose matters even with no object bound, because LoadSceneObject copies it onto the
    // object that arrives.
    e->GUID = uid.empty() ? engine::Guid::NewGuid() : uid;
    e->IsAlive = true;
    e->position = glm::vec3(0.0f);
    e->rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    e->localScale = glm::vec3(1.0f);
    e->m_Components.clear();
    return e;
}

Entity* Entity::Create(engine::SceneObject* object) {
    if (!object) return nullptr;
    EntityManager* m = EntityManager::Instance();
    Entity* found = nullptr;
    // An object that is already bound gives back its entity, so repeated calls, such as
    // ComponentWrapper makes after each re-enable, do not stack up entities.
    if (m && m->TryGetEntity(object, found)) return found;
    Entity* e = Create(std::to_string(object->GetInstanceID()));
    e->Bind(object);
    return e;
}

// The object must not be null; both callers check it first. The parts are held by handle, so the
// accessors return null once the object is gone.
void Entity::Bind(engine::SceneObject* object) {
    boundObject = engine::Handle<engine::SceneObject>(object);
    boundBody = engine::Handle<engine::Rigidbody>(object->GetComponent<engine::Rigidbody>());
    boundAnimator =
        engine::Handle<engine::Animator>(object->GetComponentInChildren<engine::Animator>());
    name = WithoutSpawn(object->name);
    if (EntityManager* m = EntityManager::Instance())
        m->SceneObjectEntities[object->SelfId()] = this;
}

// Leaves SceneObjectEntities alone: Destroy erases that entry beforehand, while the object's id
// can still be read.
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

// The cache holds the last value written through SetPosition, not where the object has moved
// since. Set x to 1 and let physics carry the object to 5: this returns 5 while bound and 1 once
// the object is gone.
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

void Entity::LoadSceneObject(const std::string& assetPath, engine::Transform* parent,
                             LoadCallback callback, std::any userdata, LoadCallback failure) {
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!loader) return;
    // The GUID taken now tells, on arrival, whether this pooled entity still lives the same
    // life: a dead entity's object may already serve another entity.
    auto arrived = [self = engine::Handle<Entity>(this), guid = GUID, assetPath,
                    callback = std::move(callback), failure = std::move(failure)](
                       engine::SceneObject* instance, const std::any& data) {
        Entity* e = self.Get();
        if (!e || !e->IsAlive || e->GUID != guid) {
            // The copy was spawned for a life that has ended, so it goes back to its pool and
            // neither callback runs.
            if (instance) SceneObjectPool::Recycle(instance);
            return;
        }
        if (!instance) {
            engine::Log::Error("Load Error: {}", assetPath);
            if (failure) failure(e, data);
            return;
        }
        engine::Transform& t = instance->transform();
        // The cached pose is read on arrival, so changes made while loading count. Position and
        // rotation are set in world space, whatever the parent; the scale is local.
        t.SetPosition(e->position);
        t.SetRotation(e->rotation);
        t.localScale = e->localScale;
        // Bound before the callback, which can therefore use sceneObject() and the other
        // accessors.
        e->Bind(instance);
        if (callback) callback(e, data);
    };
    if (parent)
        loader->LoadSceneObjectAsync(assetPath, parent, std::move(arrived), std::move(userdata));
    else
        loader->LoadSceneObjectAsync(assetPath, std::move(arrived), std::move(userdata));
}

IComponent* Entity::AddComponent(std::unique_ptr<IComponent> component, const std::any& userdata) {
    if (!component) return nullptr;
    IComponent* c = component.get();
    m_Components.push_back(std::move(component));
    // Systems list the entity before the component's own attach runs.
    if (ComponentSystemManager* m = ComponentSystemManager::Instance()) m->InjectEntity(this);
    // BaseComponent sets its entity pointer in OnAttach, so that pointer is still null while the
    // systems match above.
    c->OnAttach(this, userdata);
    return c;
}

IComponent* Entity::AddComponent(const std::string& typeName, const std::any& userdata) {
    return AddComponent(ReferencePool::SpawnInstance<IComponent>(typeName), userdata);
}

std::unique_ptr<IComponent> Entity::RemoveComponent(IComponent* component) {
    auto owns = [component](const std::unique_ptr<IComponent>& c) { return c.get() == component; };
    if (std::none_of(m_Components.begin(), m_Components.end(), owns)) return nullptr;
    // The hook runs while the component is still in the list, so GetComponent can still find it.
    component->OnDetach(this);
    // The detach hook may have added or removed others; look again.
    std::unique_ptr<IComponent> out;
    auto it = std::find_if(m_Components.begin(), m_Components.end(), owns);
    if (it != m_Components.end()) {
        out = std::move(*it);
        m_Components.erase(it);
    }
    // Matching comes after the erase, so that systems needing this class no longer find it and
    // drop the entity.
    if (ComponentSystemManager* m = ComponentSystemManager::Instance()) m->InjectEntity(this);
    return out;
}

IComponent* Entity::GetComponent(const std::type_info& type) const {
    for (const auto& c : m_Components)
        if (typeid(*c) == type) return c.get();
    return nullptr;
}

void Entity::Destroy(float delay) {
    if (!IsAlive) return;
    // Cleared first, so a Destroy call made from a component's detach hook returns at once and the
    // searches in EntityManager skip this entity.
    IsAlive = false;
    while (!m_Components.empty()) {
        IComponent* first = m_Components.front().get();
        first->Destroy();
        // Destroy may already have given the component away, so only its address is compared until
        // the list proves it is still held.
        if (!m_Components.empty() && m_Components.front().get() == first) {
            // A Destroy override that forgot the base would loop for ever.
            engine::Log::Error("Entity::Destroy: a {} did not leave {}", typeid(*first).name(),
                               GUID);
            RemoveComponent(first);
        }
    }
    // When quitting, the components are off but the object, GUID and ownership stay as they are.
    if (engine::Runtime::Get().HasQuit()) return;
    EntityManager* m = EntityManager::Instance();
    if (engine::SceneObject* o = boundObject.Get()) {
        // Erased before recycling, so that the object's next user does not find this entity
        // through it.
        if (m) m->SceneObjectEntities.erase(o->SelfId());
        if (delay <= 0) {
            SceneObjectPool::Recycle(o);
        } else if (TimerManager* timers = TimerManager::Instance()) {
            // Only the object waits. With a delay of 2 the entity returns to the pool now and the
            // object 2 seconds later, unless it was destroyed meanwhile, which the handle shows.
            timers->AddOneShotTask(delay, [h = engine::Handle<engine::SceneObject>(o)] {
                if (engine::SceneObject* later = h.Get()) SceneObjectPool::Recycle(later);
            });
        }
    }
    Unbind();
    // An empty GUID no longer matches the one a pending load captured.
    GUID.clear();
    if (!m) return;
    m->Entities.erase(std::remove(m->Entities.begin(), m->Entities.end(), this), m->Entities.end());
    // Last: once pooled, this object is no longer ours to touch.
    if (std::unique_ptr<Entity> self = m->Release(this))
        ReferencePool::RecycleInstance(std::move(self));
}

}  // namespace game
