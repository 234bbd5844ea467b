#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Material.h"

#include <string>

namespace engine {

// A mesh drawn in the world with a material of its own; a property block overrides shader
// values per renderer without touching the material.
class MeshRenderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Material& material() { return materialInstance; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = properties; }
    const MaterialPropertyBlock& propertyBlock() const { return properties; }

private:
    Material materialInstance;
    MaterialPropertyBlock properties;
};

}  // namespace engine
