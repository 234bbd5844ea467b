#pragma once

#include "engine/mvc/Notifier.h"

#include <string>

namespace engine {

// A named data holder registered with the facade.
class Proxy : public Notifier {
public:
    explicit Proxy(std::string name) : proxyName(std::move(name)) {}
    ~Proxy() override = default;

    const std::string& ProxyName() const { return proxyName; }
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string proxyName;
};

}  // namespace engine
