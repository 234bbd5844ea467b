#pragma once

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine {

// A stateless handler made fresh for each notification it is registered for.
class Command : public Notifier {
public:
    ~Command() override = default;
    virtual void Execute(const Notification& notification) = 0;
};

}  // namespace engine
