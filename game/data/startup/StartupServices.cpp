/*
 * Keeps the hooks and system initialisers that let start-up call code it doesn't depend on. Each
 * accessor returns a reference to a function-local static, so the same call serves to fill a hook
 * and to read it. The wrappers run a hook if it is set and otherwise log a warning and return, so
 * hooks must be filled before start-up reaches them.
 */
#include "game/data/startup/StartupServices.h"

#include "engine/core/Log.h"

namespace game {

std::function<void(const std::string&)>& StartupServices::PlatformStartUp() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::function<void(const std::string&, const StartupServices::EventValues&)>&
StartupServices::TrackRichEvent() {
    static std::function<void(const std::string&, const EventValues&)> hook;
    return hook;
}

std::function<void()>& StartupServices::InitializeGuidance() {
    static std::function<void()> hook;
    return hook;
}

std::function<void(engine::InputAction::Handler)>& StartupServices::CloseUIBinder() {
    static std::function<void(engine::InputAction::Handler)> hook;
    return hook;
}

void StartupServices::BindCloseUI(engine::InputAction::Handler handler) {
    // Binds to the stored hook without copying it; the condition is false while the hook is empty.
    if (auto& hook = CloseUIBinder()) {
        hook(std::move(handler));
        return;
    }
    engine::Log::Warning("StartupServices::BindCloseUI: no input registered");
}

namespace {

std::map<std::string, std::function<void()>>& Systems() {
    static std::map<std::string, std::function<void()>> systems;
    return systems;
}

}  // namespace

void StartupServices::RegisterSystem(const std::string& fullClassName,
                                     std::function<void()> initialize) {
    // Registering the same name again replaces the earlier initialiser.
    Systems()[fullClassName] = std::move(initialize);
}

bool StartupServices::InitializeSystem(const std::string& fullClassName) {
    auto it = Systems().find(fullClassName);
    // An empty function counts as missing too, since calling it would throw
    // std::bad_function_call.
    if (it == Systems().end() || !it->second) {
        engine::Log::Error("Cannot find class type: {}", fullClassName);
        return false;
    }
    // Runs on every call. Nothing records that a system was already initialised, so calling once
    // per system is up to the caller.
    it->second();
    return true;
}

void StartupServices::StartPlatform(const std::string& sdkEnv) {
    if (auto& hook = PlatformStartUp()) {
        hook(sdkEnv);
        return;
    }
    engine::Log::Warning("StartupServices::StartPlatform: no platform services registered");
}

void StartupServices::Track(const std::string& eventName, const EventValues& values) {
    if (auto& hook = TrackRichEvent()) {
        hook(eventName, values);
        return;
    }
    // The event is dropped, not queued: a hook filled later doesn't receive it.
    engine::Log::Warning("StartupServices::Track: no platform services registered for {}",
                         eventName);
}

void StartupServices::StartGuidance() {
    if (auto& hook = InitializeGuidance()) {
        hook();
        return;
    }
    engine::Log::Warning("StartupServices::StartGuidance: no tutorial registered");
}

}  // namespace game
