#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/NodeRef.h"

namespace engine {

class Graphic;

// Base of the widgets a player presses: an interactable switch and the graphic that shows the
// state. Fade groups above that are not interactable switch it off too.
class Selectable : public Component {
public:
    bool interactable = true;
    NodeRef targetGraphicRef{"."};

    bool IsInteractable() const;
    void SetInteractable(bool on) { interactable = on; }
    Graphic* targetGraphic() const;
};

}  // namespace engine
