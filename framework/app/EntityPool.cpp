/*
 * Owns the entities and components it makes and lends them out as plain pointers, reusing the
 * longest idle first. Returning an object only queues it; its memory is freed when the runtime
 * resets. An object is in idleSet exactly while it waits in a queue, so each take and return must
 * update both.
 */
#include "framework/app/EntityPool.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/app/Entity.h"

#include <deque>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game {
namespace {

struct PoolState {
    std::vector<std::unique_ptr<Entity>> entities;
    std::deque<Entity*> idleEntities;
    std::vector<std::unique_ptr<IComponent>> components;
    std::unordered_map<std::type_index, std::deque<IComponent*>> idle;
    std::unordered_set<const void*> idleSet;  // refuses a second return of the same object
    // Filled when a name is first created, since the concrete type behind it is not known before
    // then.
    std::unordered_map<std::string, std::type_index> namedTypes;
};

PoolState& S() {
    static PoolState* s = [] {
        auto* state = new PoolState();  // outlives statics that may still return objects
        // Replacing the state frees all pooled objects, including those still lent out, so no
        // pointer from before a reset may be used after it.
        engine::Runtime::Get().AddResetListener([state] { *state = PoolState{}; });
        return state;
    }();
    return *s;
}

}  // namespace

Entity* EntityPool::TakeEntity() {
    PoolState& s = S();
    if (!s.idleEntities.empty()) {
        Entity* e = s.idleEntities.front();
        s.idleEntities.pop_front();
        s.idleSet.erase(e);
        e->RenewHandle();  // handles to its previous life go null
        return e;
    }
    // Each entity is allocated separately, so its address holds when the vector grows.
    s.entities.push_back(std::make_unique<Entity>());
    return s.entities.back().get();
}

void EntityPool::ReturnEntity(Entity* entity) {
    PoolState& s = S();
    if (!entity || !s.idleSet.insert(entity).second) return;
    s.idleEntities.push_back(entity);
}

IComponent* EntityPool::TakeIdle(const std::type_info& type) {
    PoolState& s = S();
    auto it = s.idle.find(std::type_index(type));
    if (it == s.idle.end() || it->second.empty()) return nullptr;
    IComponent* c = it->second.front();
    it->second.pop_front();
    s.idleSet.erase(c);
    c->RenewHandle();
    return c;
}

// Takes ownership only. The component counts as in use and can't be handed out again until Return
// queues it.
IComponent* EntityPool::Keep(std::unique_ptr<IComponent> component) {
    S().components.push_back(std::move(component));
    return S().components.back().get();
}

// The first Take of a name creates a component and records its type. Once that component has been
// returned, the next Take finds the type by name and reuses it without asking the registry.
IComponent* EntityPool::Take(const std::string& fullName) {
    PoolState& s = S();
    if (auto known = s.namedTypes.find(fullName); known != s.namedTypes.end()) {
        auto it = s.idle.find(known->second);
        if (it != s.idle.end() && !it->second.empty()) {
            IComponent* c = it->second.front();
            it->second.pop_front();
            s.idleSet.erase(c);
            c->RenewHandle();
            return c;
        }
    }
    if (!engine::ClassRegistry::Has(fullName)) {
        engine::Log::Error("Cannot find class type: {}", fullName);
        return nullptr;
    }
    std::unique_ptr<IComponent> made = engine::ClassRegistry::Create<IComponent>(fullName);
    if (!made) return nullptr;  // registered as something else: logged by the registry
    s.namedTypes.insert_or_assign(fullName, std::type_index(typeid(*made)));
    return Keep(std::move(made));
}

void EntityPool::Return(IComponent* component) {
    PoolState& s = S();
    if (!component || !s.idleSet.insert(component).second) return;
    // Filed under the object's dynamic type, not IComponent, so that TakeIdle hands back exactly
    // the class it was asked for.
    s.idle[std::type_index(typeid(*component))].push_back(component);
}

size_t EntityPool::IdleCount(const std::type_info& type) {
    auto it = S().idle.find(std::type_index(type));
    return it == S().idle.end() ? 0 : it->second.size();
}

}  // namespace game
