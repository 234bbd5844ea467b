#pragma once

#include "engine/mvc/Command.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Proxy.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The one process-wide facade: proxies, mediators and commands by name, and the notifications
// that tie them together.
class Facade {
public:
    static Facade& Instance();

    using CommandFactory = std::function<std::unique_ptr<Command>()>;

    void RegisterProxy(std::unique_ptr<Proxy> proxy);
    Proxy* RetrieveProxy(const std::string& name) const;
    template <typename T>
    T* RetrieveProxy(const std::string& name) const {
        return dynamic_cast<T*>(RetrieveProxy(name));
    }
    bool HasProxy(const std::string& name) const { return RetrieveProxy(name) != nullptr; }
    std::unique_ptr<Proxy> RemoveProxy(const std::string& name);

    // Registering a second mediator under a taken name is refused (logged).
    bool RegisterMediator(std::unique_ptr<Mediator> mediator);
    Mediator* RetrieveMediator(const std::string& name) const;
    bool HasMediator(const std::string& name) const { return RetrieveMediator(name) != nullptr; }
    std::unique_ptr<Mediator> RemoveMediator(const std::string& name);

    void RegisterCommand(const std::string& notificationName, CommandFactory factory);
    template <typename T>
    void RegisterCommand(const std::string& notificationName) {
        RegisterCommand(notificationName, [] { return std::make_unique<T>(); });
    }
    bool HasCommand(const std::string& notificationName) const;
    void RemoveCommand(const std::string& notificationName);

    void SendNotification(const std::string& name, std::any body = {},
                          const std::string& type = {});
    void NotifyObservers(const Notification& notification);

    // Sees every notification before it is handled (the runner's trace).
    using Listener = std::function<void(const Notification&)>;
    int AddListener(Listener listener);
    void RemoveListener(int id);
    bool HasListener(int id) const;

    // Drops everything registered, listeners included (tests, shutdown).
    void Reset();

private:
    Facade();

    std::map<std::string, std::unique_ptr<Proxy>> proxies;
    std::vector<std::unique_ptr<Mediator>> mediators;  // registration order
    std::map<std::string, CommandFactory> commands;
    std::map<int, Listener> listeners;
    int nextListener = 1;
};

}  // namespace engine
