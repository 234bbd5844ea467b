#pragma once

#include <any>
#include <string>

namespace engine {

// Anything that sends notifications through the facade.
class Notifier {
public:
    virtual ~Notifier() = default;
    void SendNotification(const std::string& name, std::any body = {},
                          const std::string& type = {});
};

}  // namespace engine
