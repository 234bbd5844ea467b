#pragma once

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Creation by full class name ("Game.ShopWindow") through the class registry the rooms fill.
// Base is the base the class was registered under (window, mediator, component ...).
class AssemblyActivator {
public:
    // No arguments: the parameterless constructor; one: the one-argument constructor (a
    // mediator's view). Null, with "Cannot find class type: {0}" logged, for an unknown name.
    template <typename Base>
    static std::unique_ptr<Base> CreateInstance(const std::string& type,
                                                const std::vector<std::any>& args = {}) {
        if (!engine::ClassRegistry::Has(type)) {
            engine::Log::Error("Cannot find class type: {}", type);
            return nullptr;
        }
        return engine::ClassRegistry::Create<Base>(type, args.empty() ? std::any() : args.front());
    }
};

}  // namespace game
