#pragma once

#include "engine/android/AdMediation.h"
#include "engine/android/AndroidSimConfig.h"
#include "engine/android/CrashReporter.h"
#include "engine/android/JavaVM.h"
#include "engine/android/PublisherSdk.h"

#include <string>

namespace engine {

// The simulated phone around the game: the Java runtime with the engine's player class and the
// publisher SDK, the ad-mediation package and the crash reporter, all answering from one
// configuration. Tests set the configuration in code; the runner reads it from a file.
class AndroidSide {
public:
    static AndroidSide& Get();

    void Configure(const AndroidSimConfig& config);
    // False (logged) when the file cannot be read or holds a wrong field; nothing changes then.
    bool ConfigureFile(const std::string& path);
    const AndroidSimConfig& Config() const { return config; }

    JavaVM& Java() { return vm; }
    PublisherSdk& Publisher() { return publisher; }
    AdMediation& Ads() { return ads; }
    CrashReporter& Crash() { return crash; }
    JavaObject Activity() const { return activity; }
    JavaObject PlayerView() const { return playerView; }

    // Back to a fresh phone with the default configuration: records, queued messages and ad
    // state are gone.
    void Reset();

private:
    AndroidSide();
    void Install();

    AndroidSimConfig config;
    JavaVM vm;
    PublisherSdk publisher;
    AdMediation ads;
    CrashReporter crash;
    JavaObject activity;
    JavaObject playerView;
};

}  // namespace engine
