#pragma once

#include <string>

namespace engine {

// The project's layer names, a built-in resource read once at start-up before the first scene
// is built, since templates and scenes name their layers.
class LayerSettings {
public:
    static constexpr const char* ResourceName = "LayerSettings";
    // False, with the reason, when the resource is missing or bad; the names stay as they were.
    static bool Load(std::string& error);
};

}  // namespace engine
