/*
 * Connects lower-level code to PlatformManager without that code including it, through a command
 * for notifications and two hooks for direct calls. Register before the first notification or
 * start-up call.
 */
#include "game/platform/PlatformRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "engine/mvc/Facade.h"
#include "game/data/profile/TrackRichEventParam.h"
#include "game/data/startup/StartupServices.h"
#include "game/platform/EventValues.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/TrackRichEventCommand.h"

namespace game {

void RegisterPlatformClasses() {
    engine::ClassRegistry::Register<engine::Command, TrackRichEventCommand>(
        "Game.TrackRichEventCommand");
    engine::Facade::Instance().RegisterCommand<TrackRichEventCommand>(TrackRichEventParam::NAME);
    // The manager is looked up when the hook runs, not when it is set.
    StartupServices::PlatformStartUp() = [](const std::string& sdkEnv) {
        PlatformManager::instance()->StartUp(sdkEnv);
    };
    StartupServices::TrackRichEvent() = [](const std::string& eventName,
                                           const StartupServices::EventValues& values) {
        // The hook has its own value type, so the pairs are copied over in order.
        EventValues event;
        for (const auto& [key, value] : values) event.Add(key, value);
        PlatformManager::instance()->trackRichEvent(eventName, std::move(event));
    };
}

}  // namespace game
