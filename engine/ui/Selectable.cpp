/*
 * A widget is interactable only if its own switch is on and FadeGroup allows it at this node.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && FadeGroup::InteractableAt(*transform());
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphicRef.Get<Graphic>(*transform());
}

}  // namespace engine
