#pragma once

#include <string>

namespace engine {

// What the phone tells about itself. The headless device is an ordinary phone; tests and the
// runner set other devices.
struct DeviceInfo {
    std::string graphicsDeviceType = "OpenGLES3";  // "Vulkan", "OpenGLES3", ...
    std::string graphicsDeviceName = "Headless GPU";
    std::string graphicsDeviceVendor = "Headless";
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string operatingSystemFamily = "Other";
    std::string deviceModel = "Headless Phone";
    int systemMemorySize = 4096;    // MB
    int graphicsMemorySize = 1024;  // MB
    int systemLanguage = 10;        // the engine's system-language number (10 English)
};

class SystemInfo {
public:
    static const DeviceInfo& Device();
    static void SetDevice(const DeviceInfo& device);
    static void Reset();  // back to the headless phone
};

// Graphics quality and pacing chosen by the game.
class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level);
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static void Reset();
};

}  // namespace engine
