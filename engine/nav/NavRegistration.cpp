/*
 * Registers NavMark by name, with a reader that fills its walkable flag, size and center from a
 * field set.
 */
#include "engine/nav/NavRegistration.h"

#include "engine/nav/NavMark.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterNavComponents() {
    ComponentTypes::Register<NavMark>("NavMark", [](NavMark& m, const FieldSet& f) {
        f.Read("walkable", m.walkable);
        f.Read("size", m.size);
        f.Read("center", m.center);
    });
}

}  // namespace engine
