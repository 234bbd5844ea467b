/*
 * Builds the one simulated phone on first use, with one configuration and one Java runtime behind
 * its parts. Install() sets up what game code can look up on the Java side, and a runtime reset
 * runs Reset(), which clears the records and installs again.
 */
#include "engine/android/AndroidSide.h"

#include "engine/android/AndroidMessages.h"
#include "engine/android/AndroidPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

AndroidSide& AndroidSide::Get() {
    static AndroidSide* side = new AndroidSide();  // outlives every static that calls into it
    return *side;
}

AndroidSide::AndroidSide() : publisher(config), ads(config) {
    Install();
    Runtime::Get().AddResetListener([this] { Reset(); });
}

void AndroidSide::Install() {
    activity = vm.NewObject("android.app.Activity");
    playerView = vm.NewObject(AndroidPlayer::ClassName);
    vm.SetField(activity, AndroidPlayer::PlayerViewField, playerView);
    vm.SetStaticField(AndroidPlayer::ClassName, AndroidPlayer::ActivityField, activity);
    publisher.Install(vm);
}

void AndroidSide::Configure(const AndroidSimConfig& c) {
    config = c;
}

bool AndroidSide::ConfigureFile(const std::string& path) {
    AndroidSimConfig loaded;
    std::string error;
    if (!AndroidSimConfig::LoadFile(path, loaded, error)) {
        Log::Error("AndroidSide: {}", error);
        return false;
    }
    Configure(loaded);
    return true;
}

void AndroidSide::Reset() {
    config = AndroidSimConfig();
    vm.Clear();
    publisher.Reset();
    ads.Reset();
    crash.Reset();
    AndroidMessages::Get().Clear();
    // Last, because vm.Clear() dropped every class and object: activity and playerView name
    // nothing until new ones are made.
    Install();
}

}  // namespace engine
