#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/IComponent.h"
#include "framework/kit/ReferencePool.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
class Animator;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// A battle object: a pooled plain object with an id, optionally bound to a scene object, holding
// components by exact class. Adding or removing a component re-matches it against every system
// at once.
class Entity final : public engine::Trackable {
public:
    std::string name;  // the bound object's name without "(Spawn)"
    std::string GUID;
    bool IsAlive = false;

    // From the pool; a new 32-digit hexadecimal GUID when uid is empty.
    static Entity* Create(const std::string& uid = {});
    // The entity bound to the object, made (GUID = the object's instance id) when there is none.
    static Entity* Create(engine::SceneObject* object);

    engine::SceneObject* sceneObject() const;
    engine::Transform* transform() const;
    engine::Rigidbody* rigidbody() const;  // on the object itself
    engine::Animator* animator() const;    // the first on the object or below it

    // The bound transform's world pose (local scale), else the cached one. Writing caches and,
    // when bound, moves the object.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& r);
    glm::vec3 LocalScale() const;
    void SetLocalScale(const glm::vec3& s);

    // Spawns a pooled copy of the template under `parent` and binds it in a later frame.
    // `failure` hears of a template that did not load (while the entity still lives).
    using LoadCallback = std::function<void(Entity*, const std::any& userdata)>;
    void LoadSceneObject(const std::string& assetPath, engine::Transform* parent,
                         LoadCallback callback = {}, std::any userdata = {},
                         LoadCallback failure = {});

    // The entity owns its components; Destroy() hands one back to the plain-object pool.
    IComponent* AddComponent(std::unique_ptr<IComponent> component, const std::any& userdata = {});
    template <typename T>
    T* AddComponent(const std::any& userdata = {}) {
        return static_cast<T*>(AddComponent(ReferencePool::SpawnInstance<T>(), userdata));
    }
    // By full class name ("Game.X", registered as an IComponent); null, logged, otherwise.
    IComponent* AddComponent(const std::string& typeName, const std::any& userdata = {});
    // Detaches the component and gives it to the caller (null when it is not attached here).
    std::unique_ptr<IComponent> RemoveComponent(IComponent* component);

    // The first component of exactly that class; a subclass does not match.
    template <typename T>
    T* GetComponent() const {
        return static_cast<T*>(GetComponent(typeid(T)));
    }
    IComponent* GetComponent(const std::type_info& type) const;
    const std::vector<std::unique_ptr<IComponent>>& Components() const { return m_Components; }

    // Takes every component off (each leaves its systems), recycles the object now or after
    // `delay` seconds of game time, and returns the entity to the pool. Twice does nothing.
    void Destroy(float delay = 0);

private:
    void Bind(engine::SceneObject* object);
    void Unbind();

    engine::Handle<engine::SceneObject> boundObject;
    engine::Handle<engine::Rigidbody> boundBody;
    engine::Handle<engine::Animator> boundAnimator;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    std::vector<std::unique_ptr<IComponent>> m_Components;
};

}  // namespace game
