#pragma once

#include "engine/core/Handle.h"

#include <string>

namespace engine {

// Something loaded from a bundle or the built-in resources. Owned by what loaded it (a bundle,
// the resources cache); everyone else holds a pointer only while a cache entry keeps it, or a
// Handle<Asset> that turns null once the asset is unloaded.
class Asset : public Trackable {
public:
    ~Asset() override = default;

    std::string name;  // the file name without folder and extension, as the engine names assets
    std::string path;  // the logical path it was packed from ("Assets/Main/...")

    virtual const char* TypeName() const = 0;

    // True for the type itself and for "Object", which every asset is.
    bool IsType(const std::string& typeName) const;
};

// Every asset class names its type once, for cache keys and typed loads.
#define ENGINE_ASSET_TYPE(Name)                     \
    static constexpr const char* kTypeName = #Name; \
    const char* TypeName() const override {         \
        return kTypeName;                           \
    }

}  // namespace engine
