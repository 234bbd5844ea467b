/*
 * Keeps mediators that are out of use in a map by name, and ties the two mediator commands to its
 * own registration. RemoveMediatorCommand puts a mediator in and RegistMediatorCommand takes it
 * out, ownership moving with the pointer both ways. One mutex guards the map.
 */
#include "framework/app/entry/MediatorCacheProxy.h"

#include "engine/mvc/Facade.h"
#include "framework/app/entry/RegistMediatorCommand.h"
#include "framework/app/entry/RemoveMediatorCommand.h"

namespace game {

void MediatorCacheProxy::OnRegister() {
    engine::Facade& f = engine::Facade::Instance();
    f.RegisterCommand<RegistMediatorCommand>(RegistMediatorCommand::Name);
    f.RegisterCommand<RemoveMediatorCommand>(RemoveMediatorCommand::Name);
}

void MediatorCacheProxy::OnRemove() {
    engine::Facade& f = engine::Facade::Instance();
    f.RemoveCommand(RegistMediatorCommand::Name);
    f.RemoveCommand(RemoveMediatorCommand::Name);
    // The commands go first, so neither can be started by name to refill the map after it is
    // cleared.
    std::lock_guard<std::mutex> guard(lock);
    m_MediatiorCaches.clear();
}

void MediatorCacheProxy::CacheMediator(const std::string& mediatorName,
                                       std::unique_ptr<engine::Mediator> mediator) {
    std::lock_guard<std::mutex> guard(lock);
    m_MediatiorCaches[mediatorName] = std::move(mediator);
}

std::unique_ptr<engine::Mediator> MediatorCacheProxy::RetrieveMediator(
    const std::string& mediatorName) {
    std::lock_guard<std::mutex> guard(lock);
    auto it = m_MediatiorCaches.find(mediatorName);
    if (it == m_MediatiorCaches.end()) return nullptr;
    // Moved out and erased under one lock, so two callers cannot get the same mediator.
    std::unique_ptr<engine::Mediator> out = std::move(it->second);
    m_MediatiorCaches.erase(it);
    return out;
}

bool MediatorCacheProxy::HasMediator(const std::string& mediatorName) const {
    std::lock_guard<std::mutex> guard(lock);
    auto it = m_MediatiorCaches.find(mediatorName);
    // A null pointer stored under the name counts as absent here, though CachedCount includes it.
    return it != m_MediatiorCaches.end() && it->second != nullptr;
}

size_t MediatorCacheProxy::CachedCount() const {
    std::lock_guard<std::mutex> guard(lock);
    return m_MediatiorCaches.size();
}

}  // namespace game
