#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// Named layers 0..31. The first ones are the engine's own; the game names the rest.
class Layers {
public:
    static constexpr int Count = 32;
    static void Define(int layer, const std::string& name);
    static int NameToLayer(const std::string& name);  // -1 when unknown
    static std::string LayerToName(int layer);        // "" when unnamed
    static int GetMask(std::initializer_list<std::string> names);
};

}  // namespace engine
