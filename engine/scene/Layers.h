#pragma once

#include "engine/json/JsonUtil.h"

#include <initializer_list>
#include <string>

namespace engine {

// Named layers 0..31. The engine names a few of its own; the project's layer settings (a
// built-in resource, see LayerSettings) name the rest at start-up.
class Layers {
public:
    static constexpr int Count = 32;
    static void Define(int layer, const std::string& name);
    static int NameToLayer(const std::string& name);  // -1 when unknown
    static std::string LayerToName(int layer);        // "" when unnamed
    // An unknown name adds no bit and logs an error: a cast against it would hit nothing.
    static int GetMask(std::initializer_list<std::string> names);
    // Replaces every name with the table {"layers": {"<index>": "<name>", ...}}. A bad table
    // changes nothing and says why in `error`.
    static bool Configure(const Json& settings, std::string& error);
    // Back to the engine's own names only.
    static void ResetToBuiltIn();
};

}  // namespace engine
