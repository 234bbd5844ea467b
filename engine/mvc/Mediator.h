/*
 * Ties a name and a type-erased view to notification handling for subclasses to build on. The
 * defaults list no interests and do nothing, so a subclass overrides ListNotificationInterests
 * together with HandleNotification.
 */
#pragma once

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

#include <any>
#include <string>
#include <vector>

namespace engine {

// A named view adapter: lists the notifications it wants and handles them in one place.
class Mediator : public Notifier {
public:
    explicit Mediator(std::string name, std::any viewComponent = {})
        : mediatorName(std::move(name)), viewComponent(std::move(viewComponent)) {}
    ~Mediator() override = default;

    const std::string& MediatorName() const { return mediatorName; }
    void SetMediatorName(std::string name) { mediatorName = std::move(name); }
    // Read it with std::any_cast to exactly the type that was stored; it is empty when no view was
    // given.
    const std::any& ViewComponent() const { return viewComponent; }
    void SetViewComponent(std::any view) { viewComponent = std::move(view); }

    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification& notification) { (void)notification; }
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string mediatorName;
    std::any viewComponent;
};

}  // namespace engine
