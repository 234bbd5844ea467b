#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A pressable widget: a click (press and release on it) runs its listeners in order.
class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // What a click does, for code that presses a button without a touch.
    void Press();
};

}  // namespace engine
