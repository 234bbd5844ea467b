#pragma once

#include "engine/anim/AnimatorController.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

// Mixed into a component that answers animation events: it names its handlers, and the
// animator of its object calls the one whose name an event carries.
class AnimationEventReceiver {
public:
    using Handler = std::function<void(const AnimationEvent&)>;
    virtual ~AnimationEventReceiver() = default;

    void SetAnimationEventHandler(const std::string& functionName, Handler handler);
    // False when this receiver has no handler of that name.
    bool ReceiveAnimationEvent(const AnimationEvent& e) const;

private:
    std::unordered_map<std::string, Handler> handlers;
};

}  // namespace engine
