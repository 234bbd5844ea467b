#pragma once

#include <string>
#include <typeinfo>

namespace game {

// The class's own name without namespaces ("TimerManager"), as the game's messages print it.
std::string ShortTypeName(const std::type_info& type);

template <typename T>
const std::string& TypeNameOf() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace game
