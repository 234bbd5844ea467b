#pragma once

#include "engine/mvc/Mediator.h"
#include "engine/mvc/Proxy.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace game {

// Owns the two mediator commands and keeps removed mediators by name, so the next registration
// of that name reuses the same object.
class MediatorCacheProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "MediatorCacheProxy";

    MediatorCacheProxy() : Proxy(NAME) {}

    void OnRegister() override;
    void OnRemove() override;

    // Replaces any mediator cached under the name.
    void CacheMediator(const std::string& mediatorName, std::unique_ptr<engine::Mediator> mediator);
    // Takes the mediator out of the cache; null when absent.
    std::unique_ptr<engine::Mediator> RetrieveMediator(const std::string& mediatorName);
    bool HasMediator(const std::string& mediatorName) const;
    size_t CachedCount() const;

private:
    mutable std::mutex lock;
    std::map<std::string, std::unique_ptr<engine::Mediator>> m_MediatiorCaches;
};

}  // namespace game
