/*
 * Looks shader values up by name; an unset name reads as zero and adds no entry to the map.
 */
#include "engine/ui/Material.h"

namespace engine {

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

glm::vec4 MaterialPropertyBlock::GetVector(const std::string& name) const {
    auto it = vectors.find(name);
    return it == vectors.end() ? glm::vec4(0.0f) : it->second;
}

}  // namespace engine
