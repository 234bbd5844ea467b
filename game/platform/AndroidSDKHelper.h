#pragma once

#include "engine/android/JavaValue.h"

#include <optional>
#include <string>

namespace game {

// Static calls into the publisher SDK's main class on the Android side. No error there reaches
// the game: a failing call is logged and the game goes on.
class AndroidSDKHelper {
public:
    static constexpr const char* SdkClassName = "com.tarn.androidsdk.UAMain";

    // "initContext" with the activity and the engine's player view.
    static void InitSdk();
    static void FuncCall(const std::string& methodName, const engine::JavaArgs& param = {});
    // No value when the call fails or gives no text.
    static std::optional<std::string> FuncCallString(const std::string& methodName,
                                                     const engine::JavaArgs& param = {});

    static engine::JavaObject currentActivity();

private:
    struct Handles;
    static Handles& Get();
};

}  // namespace game
