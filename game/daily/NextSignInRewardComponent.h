#pragma once

#include "framework/app/ui/UIComponent.h"

namespace game {

// The stand-by page's next sign-in reward hint. Stand-in: the daily hints issue fills it.
class NextSignInRewardComponent : public UIComponent {
public:
    void RefreshPanel() {}
};

}  // namespace game
