/*
 * Registers OnScreenStick with ComponentTypes, along with the callback that fills its public
 * settings from a field set.
 */
#include "engine/input/InputRegistration.h"

#include "engine/input/OnScreenStick.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterInputComponents() {
    ComponentTypes::Register<OnScreenStick>("OnScreenStick",
                                            [](OnScreenStick& s, const FieldSet& f) {
                                                // The strings are the keys looked up in the template
                                                // data.
                                                f.Read("movementRange", s.movementRange);
                                                f.Read("controlPath", s.controlPath);
                                            });
}

}  // namespace engine
