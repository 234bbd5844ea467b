#pragma once

#include <string>

namespace engine {

// A component that takes messages from the Android side. The Android side addresses the scene
// object by name; every receiver component on it is offered the message.
class AndroidMessageReceiver {
public:
    virtual ~AndroidMessageReceiver() = default;
    // False when the receiver has no handler of that name.
    virtual bool OnAndroidMessage(const std::string& method, const std::string& text) = 0;
};

}  // namespace engine
