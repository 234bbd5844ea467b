/*
 * Holds the current device description and the quality settings in two function-local statics,
 * created with their defaults on first use. Setters store the values as given, and each Reset
 * assigns a fresh default object.
 */
#include "engine/core/SystemInfo.h"

namespace engine {

namespace {

DeviceInfo& TheDevice() {
    static DeviceInfo device;
    return device;
}

struct Quality {
    int level = 2;
    int frameRate = -1;  // the platform's default pacing
};

Quality& TheQuality() {
    static Quality quality;
    return quality;
}

}  // namespace

const DeviceInfo& SystemInfo::Device() {
    return TheDevice();
}

void SystemInfo::SetDevice(const DeviceInfo& device) {
    // Assigned in place, so a reference taken earlier from Device shows the new values.
    TheDevice() = device;
}

void SystemInfo::Reset() {
    TheDevice() = DeviceInfo{};
}

int QualitySettings::GetQualityLevel() {
    return TheQuality().level;
}

void QualitySettings::SetQualityLevel(int level) {
    TheQuality().level = level;
}

int QualitySettings::targetFrameRate() {
    return TheQuality().frameRate;
}

void QualitySettings::SetTargetFrameRate(int framesPerSecond) {
    TheQuality().frameRate = framesPerSecond;
}

void QualitySettings::Reset() {
    TheQuality() = Quality{};
}

}  // namespace engine
