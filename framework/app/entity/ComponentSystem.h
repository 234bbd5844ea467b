#pragma once

#include "engine/mvc/Facade.h"
#include "engine/mvc/Notifier.h"
#include "framework/app/entity/ComponentSystemManager.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/entity/IComponentSystem.h"
#include "framework/kit/SingletonBehaviour.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace game {

template <typename T, typename... C>
class ComponentSystem;

// A system service: the entities it lists, and hooks around its per-tick step. Ticks once per
// frame unless it switches `updateMode` to the fixed step when it initialises.
template <typename T>
class ComponentSystem<T>
    : public SingletonBehaviour<T>, public IComponentSystem, public engine::Notifier {
public:
    std::vector<Entity*> Entities;

    // Registers the system (fixing its matching order) and puts it under the manager.
    static T* Initialize() {
        T* self = T::Instance();
        ComponentSystemManager* manager = ComponentSystemManager::Instance();
        if (!self || !manager) return self;
        manager->RegistSystem(self);
        self->sceneObject()->transform().SetParent(&manager->sceneObject()->transform(), false);
        return self;
    }

    int EntitiesCount() const { return static_cast<int>(Entities.size()); }
    std::vector<Entity*> GetEntities() const { return Entities; }

    virtual void PreUpdate(float delta) { (void)delta; }
    virtual void PostUpdate(float delta) { (void)delta; }
    engine::Facade& Facade() const { return engine::Facade::Instance(); }
};

// A system over entities holding all of one to three component types, kept in parallel lists:
// index i of every list belongs to Entities[i].
template <typename T, typename... C>
class ComponentSystem : public ComponentSystem<T> {
    static_assert(sizeof...(C) >= 1 && sizeof...(C) <= 3, "one to three component types");

public:
    auto& Components() requires(sizeof...(C) == 1) { return std::get<0>(lists); }
    auto& Components1() requires(sizeof...(C) >= 2) { return std::get<0>(lists); }
    auto& Components2() requires(sizeof...(C) >= 2) { return std::get<1>(lists); }
    auto& Components3() requires(sizeof...(C) == 3) { return std::get<2>(lists); }

    void OnUpdate(float delta) override {
        SingletonBehaviour<T>::OnUpdate(delta);
        this->PreUpdate(delta);
        // The length is read at every step: an entity removed by the step shifts the rest down.
        for (size_t i = 0; i < this->Entities.size(); ++i)
            Step(static_cast<int>(i), std::index_sequence_for<C...>{});
        this->PostUpdate(delta);
    }

    // The per-entity step.
    virtual void OnUpdate(int index, Entity* entity, C*... components) = 0;

    void InjectEntity(Entity* entity) override { Match(entity, std::index_sequence_for<C...>{}); }

private:
    template <size_t... I>
    void Step(int i, std::index_sequence<I...>) {
        OnUpdate(i, this->Entities[i], std::get<I>(lists)[i]...);
    }

    template <size_t... I>
    void Match(Entity* entity, std::index_sequence<I...>) {
        const std::tuple<C*...> found{entity->GetComponent<C>()...};
        const bool all = ((std::get<I>(found) != nullptr) && ...);
        auto& entities = this->Entities;
        auto it = std::find(entities.begin(), entities.end(), entity);
        if (it != entities.end()) {
            // A listed entity keeps the components it was listed with.
            if (all) return;
            const auto index = it - entities.begin();
            entities.erase(it);
            (std::get<I>(lists).erase(std::get<I>(lists).begin() + index), ...);
        } else if (all) {
            entities.push_back(entity);
            (std::get<I>(lists).push_back(std::get<I>(found)), ...);
        }
    }

    std::tuple<std::vector<C*>...> lists;
};

}  // namespace game
