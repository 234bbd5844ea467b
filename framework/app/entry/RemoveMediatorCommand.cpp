/*
 * Unregisters a mediator, strips its view and hands it to the cache, where RegistMediatorCommand
 * finds it under the same name.
 */
#include "framework/app/entry/RemoveMediatorCommand.h"

#include "engine/mvc/Facade.h"
#include "framework/app/entry/MediatorCacheProxy.h"

namespace game {

void RemoveMediatorCommand::Execute(const engine::Notification& notification) {
    const std::string& name = notification.Type();
    if (name.empty()) return;
    engine::Facade& facade = engine::Facade::Instance();
    std::unique_ptr<engine::Mediator> mediator = facade.RemoveMediator(name);
    if (!mediator) return;
    // A cached mediator must not hold on to its old view.
    mediator->SetViewComponent({});
    if (auto* cache = facade.RetrieveProxy<MediatorCacheProxy>(MediatorCacheProxy::NAME))
        cache->CacheMediator(name, std::move(mediator));
}

}  // namespace game
