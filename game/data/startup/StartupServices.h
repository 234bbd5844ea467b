#pragma once

#include "engine/input/InputAction.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

// What the game's start-up calls in the rooms built on top of this one (platform services,
// tutorial). Those rooms fill their hooks in their registration function, so start-up keeps
// its order without this room reaching upwards. An empty hook is skipped with a log line.
class StartupServices {
public:
    using EventValues = std::vector<std::pair<std::string, std::string>>;

    // PlatformManager::StartUp with the constant configuration's SDK environment text.
    static std::function<void(const std::string& sdkEnv)>& PlatformStartUp();
    // PlatformManager::trackRichEvent: an analytics event with its pairs in order.
    static std::function<void(const std::string& eventName, const EventValues& values)>&
    TrackRichEvent();
    // GuidanceManager::Initialize.
    static std::function<void()>& InitializeGuidance();
    // Subscribes a handler to the performed phase of the "UI" map's CloseUI action.
    static std::function<void(engine::InputAction::Handler)>& CloseUIBinder();

    // Entity systems are process-wide services, so they are initialised by full class name
    // ("Game.MoveSystem") rather than made; the room of each system registers its initialiser.
    static void RegisterSystem(const std::string& fullClassName, std::function<void()> initialize);
    // False (logged) when no room registered that system.
    static bool InitializeSystem(const std::string& fullClassName);

    // Calls the hook when one is set; logs the gap otherwise.
    static void StartPlatform(const std::string& sdkEnv);
    static void Track(const std::string& eventName, const EventValues& values);
    static void StartGuidance();
    static void BindCloseUI(engine::InputAction::Handler handler);
};

}  // namespace game
