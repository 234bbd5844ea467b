#pragma once

#include "engine/core/Log.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

// Creation by full class name ("Game.ShopWindow"). Each room lists its classes in one
// registration function; nothing registers itself.
class ClassRegistry {
public:
    template <typename Base>
    using Factory = std::function<std::unique_ptr<Base>(const std::any& arg)>;

    template <typename Base>
    static void RegisterFactory(const std::string& fullName, Factory<Base> factory) {
        Entries().insert_or_assign(fullName,
                                   Entry{std::type_index(typeid(Base)), std::move(factory)});
    }

    // Derived is made with its parameterless constructor, or with the argument when it takes one.
    template <typename Base, typename Derived>
    static void Register(const std::string& fullName) {
        RegisterFactory<Base>(fullName, [](const std::any& arg) -> std::unique_ptr<Base> {
            if constexpr (std::is_constructible_v<Derived, const std::any&>) {
                return std::make_unique<Derived>(arg);
            } else {
                (void)arg;
                return std::make_unique<Derived>();
            }
        });
    }

    static bool Has(const std::string& fullName) { return Entries().count(fullName) > 0; }

    // Null when the name is unknown or registered under another base.
    template <typename Base>
    static std::unique_ptr<Base> Create(const std::string& fullName, const std::any& arg = {}) {
        auto it = Entries().find(fullName);
        if (it == Entries().end()) return nullptr;
        if (it->second.base != std::type_index(typeid(Base))) {
            Log::Error("ClassRegistry::Create: {} is not registered as {}", fullName,
                       typeid(Base).name());
            return nullptr;
        }
        const auto* factory = std::any_cast<Factory<Base>>(&it->second.factory);
        return factory ? (*factory)(arg) : nullptr;
    }

private:
    struct Entry {
        std::type_index base;
        std::any factory;
    };
    static std::unordered_map<std::string, Entry>& Entries();
};

}  // namespace engine
