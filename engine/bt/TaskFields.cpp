/*
 * Finds a declared field by exact name.
 */
#include "engine/bt/TaskFields.h"

namespace engine::bt {

// The pointer refers into the vector, so a later Add can invalidate it.
const TaskFields::Field* TaskFields::Find(const std::string& name) const {
    for (const Field& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace engine::bt
