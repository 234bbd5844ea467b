#include "game/platform/PlatformRegistration.h"

#include "game/data/StartupServices.h"
#include "game/platform/EventValues.h"
#include "game/platform/PlatformManager.h"

namespace game {

void RegisterPlatformClasses() {
    StartupServices::PlatformStartUp() = [](const std::string& sdkEnv) {
        PlatformManager::instance()->StartUp(sdkEnv);
    };
    StartupServices::TrackRichEvent() = [](const std::string& eventName,
                                           const StartupServices::EventValues& values) {
        EventValues event;
        for (const auto& [key, value] : values) event.Add(key, value);
        PlatformManager::instance()->trackRichEvent(eventName, std::move(event));
    };
}

}  // namespace game
