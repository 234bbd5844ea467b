#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace engine {

// The built-in resources packed with the app (Resources/ of the packaged app), loaded by name
// without extension ("ResourceEnvironmentData", "Sub/Name"). Loaded assets stay for the run.
class Resources {
public:
    // Null when there is no such resource or it is not of the type ("Object" is any).
    static Asset* Load(const std::string& name, const std::string& type = "Object");
    template <typename T>
    static T* Load(const std::string& name) {
        return dynamic_cast<T*>(Load(name, T::kTypeName));
    }
    static void UnloadAll();
};

}  // namespace engine
