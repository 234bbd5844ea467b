#pragma once

#include "framework/app/IComponent.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace game {

class Entity;

// Keeps entities and components for reuse, first in first out per exact class, never freeing
// them while the run lasts (a reset frees all).
// TODO(4): take these from ReferencePool once it lands; this is its stand-in for the ECS only.
class EntityPool {
public:
    static Entity* TakeEntity();
    static void ReturnEntity(Entity* entity);

    template <typename T>
    static T* Take() {
        if (IComponent* idle = TakeIdle(typeid(T))) return static_cast<T*>(idle);
        return static_cast<T*>(Keep(std::make_unique<T>()));
    }
    // By full class name through the class registry; null (logged) for an unknown class.
    static IComponent* Take(const std::string& fullName);
    static void Return(IComponent* component);

    static size_t IdleCount(const std::type_info& type);

private:
    static IComponent* TakeIdle(const std::type_info& type);
    static IComponent* Keep(std::unique_ptr<IComponent> component);
};

}  // namespace game
