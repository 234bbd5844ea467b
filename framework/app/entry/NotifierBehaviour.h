#pragma once

#include "engine/mvc/Facade.h"
#include "engine/scene/Component.h"

#include <any>
#include <string>

namespace game {

// A script component that sends notifications through the single facade.
class NotifierBehaviour : public engine::Component {
public:
    void SendNotification(const std::string& notificationName, std::any body = {},
                          const std::string& type = {}) {
        engine::Facade::Instance().SendNotification(notificationName, std::move(body), type);
    }
    engine::Facade& Facade() const { return engine::Facade::Instance(); }
};

}  // namespace game
