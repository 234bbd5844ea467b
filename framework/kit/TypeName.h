#pragma once

#include <string>
#include <typeinfo>

namespace game {

// The class's own name without namespaces ("TimerManager"), as the game's messages print it.
std::string ShortTypeName(const std::type_info& type);

// The class's full name as classes are named for creation by name: namespaces joined by ".",
// the game's own namespace written "Game" ("Game.ShopWindow", "engine.SceneObject").
std::string FullTypeName(const std::type_info& type);

template <typename T>
const std::string& FullTypeNameOf() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}

template <typename T>
const std::string& TypeNameOf() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace game
