#pragma once

#include "engine/scene/Component.h"

namespace game {

// The optional script of a loop-list item: told when it shows an entry and when it is taken
// away.
class UILoopScrollItem : public engine::Component {
public:
    virtual void UpdateItem(void* userdata) = 0;
    virtual void ReleaseItem(void* userdata) = 0;
};

}  // namespace game
