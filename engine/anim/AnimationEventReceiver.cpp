/*
 * Maps event names to handlers and runs the one an event asks for.
 */
#include "engine/anim/AnimationEventReceiver.h"

#include "engine/core/SafeInvoke.h"

namespace engine {

void AnimationEventReceiver::SetAnimationEventHandler(const std::string& functionName,
                                                      Handler handler) {
    // An empty function removes the entry, so a stored handler can always be called.
    if (handler)
        handlers[functionName] = std::move(handler);
    else
        handlers.erase(functionName);
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& e) const {
    auto it = handlers.find(e.functionName);
    // An unknown name is reported back so that the animator can warn when nobody answers.
    if (it == handlers.end()) return false;
    Handler h = it->second;  // the handler may replace itself
    SafeInvoke("AnimationEvent", e.functionName, [&] { h(e); });
    return true;
}

}  // namespace engine
