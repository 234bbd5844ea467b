#pragma once

#include "framework/app/ui/UIComponent.h"

namespace game {

// The stand-by page's next-chest hint. Stand-in: the daily hints issue fills it.
class NextChestHintComponent : public UIComponent {
public:
    void RefreshNextChestIcon() {}
};

}  // namespace game
