/*
 * Turns a registration request into a live mediator: an empty or already registered name ends it,
 * otherwise the cache is tried before a new instance is made by class name.
 */
#include "framework/app/entry/RegistMediatorCommand.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "framework/kit/AssemblyActivator.h"

namespace game {

void RegistMediatorCommand::Execute(const engine::Notification& notification) {
    const std::string& name = notification.Type();
    if (name.empty()) return;
    engine::Facade& facade = engine::Facade::Instance();
    if (facade.HasMediator(name)) {
        engine::Log::Error("Type of {} was exist", name);
        return;
    }
    auto* cache = facade.RetrieveProxy<MediatorCacheProxy>(MediatorCacheProxy::NAME);
    if (!cache) return;
    std::unique_ptr<engine::Mediator> mediator = cache->RetrieveMediator(name);
    if (mediator) {
        // The view was cleared when the mediator went into the cache, so it needs the new one; a
        // fresh instance gets it as a constructor argument.
        mediator->SetViewComponent(notification.Body());
    } else {
        mediator = AssemblyActivator::CreateInstance<engine::Mediator>(name, {notification.Body()});
    }
    if (!mediator) return;
    // The facade finds it by the name it was asked for.
    if (mediator->MediatorName().empty()) mediator->SetMediatorName(name);
    facade.RegisterMediator(std::move(mediator));
}

}  // namespace game
