#pragma once

#include "engine/core/Handle.h"
#include "framework/kit/AssemblyActivator.h"
#include "framework/kit/SingletonBehaviour.h"
#include "framework/kit/TypeName.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

namespace game {

// Recycled plain objects in first-in first-out queues keyed by their exact class's full name.
// Pooled classes derive from engine::Trackable: a recycled object takes a new handle, so
// callbacks that kept one from its earlier life find it gone. Objects come back as they were
// left; each class sets itself up in its own creation hook.
class ReferencePool : public SingletonBehaviour<ReferencePool> {
public:
    // The oldest pooled object of that class, else a new one made by name (null, logged, for an
    // unknown class). Base: the base the class was registered under, or any base of it.
    template <typename Base>
    static std::unique_ptr<Base> SpawnInstance(const std::string& type) {
        static_assert(std::is_base_of_v<engine::Trackable, Base>);
        if (auto pooled = Take(type)) return Cast<Base>(std::move(pooled), type);
        return AssemblyActivator::CreateInstance<Base>(type);
    }

    // Keyed by T's own full name; made with T's parameterless constructor when none is pooled.
    template <typename T>
    static std::unique_ptr<T> SpawnInstance() {
        static_assert(std::is_base_of_v<engine::Trackable, T>);
        const std::string& type = FullTypeNameOf<T>();
        if (auto pooled = Take(type)) return Cast<T>(std::move(pooled), type);
        return std::make_unique<T>();
    }

    // Enqueues under the full name of the object's exact class. The caller gives it up.
    template <typename T>
    static void RecycleInstance(std::unique_ptr<T> obj) {
        static_assert(std::is_base_of_v<engine::Trackable, T>);
        if (!obj) return;
        const std::string type = FullTypeName(typeid(*obj));
        obj->RenewHandle();
        Put(type, std::unique_ptr<engine::Trackable>(std::move(obj)));
    }

    static int Count(const std::string& type);

    void OnDelete() override;

private:
    struct Queues {
        std::mutex lock;
        std::map<std::string, std::deque<std::unique_ptr<engine::Trackable>>> m_Cache;
    };
    static Queues& Shared();
    static std::unique_ptr<engine::Trackable> Take(const std::string& type);
    static void Put(const std::string& type, std::unique_ptr<engine::Trackable> obj);

    template <typename T>
    static std::unique_ptr<T> Cast(std::unique_ptr<engine::Trackable> pooled,
                                   const std::string& type) {
        if (auto* t = dynamic_cast<T*>(pooled.get())) {
            pooled.release();
            return std::unique_ptr<T>(t);
        }
        // The pooled object stays pooled; asking for it as another class is a caller's bug.
        engine::Log::Error("ReferencePool: invalid cast of a pooled {} to {}", type,
                           FullTypeNameOf<T>());
        Put(type, std::move(pooled));
        return nullptr;
    }
};

}  // namespace game
