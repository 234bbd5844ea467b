/*
 * Answers type checks by comparing names exactly, ignoring intermediate base classes.
 */
#include "engine/assets/Asset.h"

namespace engine {

bool Asset::IsType(const std::string& typeName) const {
    return typeName == "Object" || typeName == TypeName();
}

}  // namespace engine
