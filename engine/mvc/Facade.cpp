/*
 * Holds the registered proxies, mediators, commands and listeners, and delivers notifications
 * among them. A notification sent through a Notifier or the facade ends in NotifyObservers, which
 * runs the listeners, then the interested mediators, then the command registered for that name.
 * Handlers may change the registrations while a round is running, so each stage works on a copy.
 * The facade owns its proxies and mediators; the Retrieve methods lend raw pointers that end with
 * the registration.
 */
#include "engine/mvc/Facade.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"

#include <algorithm>

namespace engine {

void Notifier::SendNotification(const std::string& name, std::any body, const std::string& type) {
    Facade::Instance().SendNotification(name, std::move(body), type);
}

Facade& Facade::Instance() {
    // Never destroyed, like the scene world it shares the run with.
    static Facade* facade = new Facade();
    return *facade;
}

Facade::Facade() {
    // Capturing this is fine because the single instance is never destroyed.
    Runtime::Get().AddResetListener([this] { Reset(); });
}

void Facade::RegisterProxy(std::unique_ptr<Proxy> proxy) {
    if (!proxy) return;
    const std::string name = proxy->ProxyName();
    Proxy* raw = proxy.get();
    // Unlike a mediator, a proxy may take a name already in use: the old one is destroyed here,
    // before the new one's OnRegister runs.
    proxies[name] = std::move(proxy);
    SafeInvoke(name, "OnRegister", [raw] { raw->OnRegister(); });
}

Proxy* Facade::RetrieveProxy(const std::string& name) const {
    auto it = proxies.find(name);
    return it == proxies.end() ? nullptr : it->second.get();
}

std::unique_ptr<Proxy> Facade::RemoveProxy(const std::string& name) {
    auto it = proxies.find(name);
    if (it == proxies.end()) return nullptr;
    std::unique_ptr<Proxy> p = std::move(it->second);
    // The entry goes first, so a lookup from within OnRemove no longer finds the proxy. Ownership
    // passes to the caller, and ignoring the result destroys it.
    proxies.erase(it);
    SafeInvoke(name, "OnRemove", [&] { p->OnRemove(); });
    return p;
}

bool Facade::RegisterMediator(std::unique_ptr<Mediator> mediator) {
    if (!mediator) return false;
    if (HasMediator(mediator->MediatorName())) {
        Log::Warning("Facade::RegisterMediator: {} is already registered",
                     mediator->MediatorName());
        return false;
    }
    Mediator* raw = mediator.get();
    // Stored before OnRegister, so the mediator can already be retrieved by name from inside it.
    mediators.push_back(std::move(mediator));
    SafeInvoke(raw->MediatorName(), "OnRegister", [raw] { raw->OnRegister(); });
    return true;
}

Mediator* Facade::RetrieveMediator(const std::string& name) const {
    for (const auto& m : mediators)
        if (m->MediatorName() == name) return m.get();
    return nullptr;
}

std::unique_ptr<Mediator> Facade::RemoveMediator(const std::string& name) {
    auto it = std::find_if(mediators.begin(), mediators.end(),
                           [&](const auto& m) { return m->MediatorName() == name; });
    if (it == mediators.end()) return nullptr;
    std::unique_ptr<Mediator> m = std::move(*it);
    mediators.erase(it);
    SafeInvoke(name, "OnRemove", [&] { m->OnRemove(); });
    return m;
}

void Facade::RegisterCommand(const std::string& notificationName, CommandFactory factory) {
    commands[notificationName] = std::move(factory);
}

bool Facade::HasCommand(const std::string& notificationName) const {
    return commands.count(notificationName) > 0;
}

void Facade::RemoveCommand(const std::string& notificationName) {
    commands.erase(notificationName);
}

void Facade::SendNotification(const std::string& name, std::any body, const std::string& type) {
    NotifyObservers(Notification(name, std::move(body), type));
}

void Facade::NotifyObservers(const Notification& n) {
    if (!listeners.empty()) {
        // Listeners may add or remove listeners; one removed during this loop is still called from
        // the copy.
        auto copy = listeners;
        for (auto& entry : copy) SafeInvoke("Facade", "listener", [&] { entry.second(n); });
    }
    // Snapshot: mediators registered or removed while handling do not change this round.
    std::vector<Mediator*> targets;
    for (const auto& m : mediators) {
        auto interests = m->ListNotificationInterests();
        if (std::find(interests.begin(), interests.end(), n.Name()) != interests.end())
            targets.push_back(m.get());
    }
    for (Mediator* m : targets) {
        // An earlier handler may have removed and freed this target, so its address is only
        // compared, not dereferenced, until it is found among the registered ones.
        bool still = std::any_of(mediators.begin(), mediators.end(),
                                 [m](const auto& p) { return p.get() == m; });
        if (!still) continue;
        SafeInvoke(m->MediatorName(), n.Name(), [&] { m->HandleNotification(n); });
    }
    // Looked up after the mediators have run, so a command they register or remove counts for this
    // same notification.
    auto it = commands.find(n.Name());
    if (it != commands.end()) {
        // The factory is copied because the command may remove or replace its own registration
        // while it executes.
        auto factory = it->second;
        SafeInvoke(n.Name(), "command", [&] {
            if (auto command = factory()) command->Execute(n);
        });
    }
}

int Facade::AddListener(Listener listener) {
    // Ids start at 1 and keep counting across Reset, so an old id cannot remove a listener added
    // later.
    int id = nextListener++;
    listeners[id] = std::move(listener);
    return id;
}

void Facade::RemoveListener(int id) {
    listeners.erase(id);
}

// Destroys the registered objects without calling their OnRemove.
void Facade::Reset() {
    mediators.clear();
    proxies.clear();
    commands.clear();
    // A listener may capture what its owner has freed by now (a test's locals).
    listeners.clear();
}

bool Facade::HasListener(int id) const {
    return listeners.count(id) != 0;
}

}  // namespace engine
