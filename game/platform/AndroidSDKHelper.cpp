/*
 * Forwards calls by method name to static Java methods and turns each engine::JavaException caught
 * there into a log line. The Java handles sit in one shared set that Get builds on first use, so
 * the first call of any kind pays for the lookup and later ones reuse it. InitSdk passes the
 * activity from that set, with its player view, to the SDK class.
 */
#include "game/platform/AndroidSDKHelper.h"

#include "engine/android/AndroidPlayer.h"
#include "engine/android/JavaClass.h"
#include "engine/core/Log.h"

namespace game {

// Members are built in the order declared, so playerClass is ready when the constructor body reads
// the activity from it.
struct AndroidSDKHelper::Handles {
    engine::JavaClass playerClass{engine::AndroidPlayer::ClassName};
    engine::JavaObject currentActivity;
    engine::JavaClass sdkCallHandler{SdkClassName};

    Handles() {
        try {
            engine::JavaValue activity =
                playerClass.GetStatic(engine::AndroidPlayer::ActivityField);
            // A value of another type leaves currentActivity as default-constructed.
            if (auto* object = std::get_if<engine::JavaObject>(&activity))
                currentActivity = *object;
        } catch (const engine::JavaException& e) {
            engine::Log::Error("AndroidSDKHelper: no activity: {}", e.what());
        }
    }
};

AndroidSDKHelper::Handles& AndroidSDKHelper::Get() {
    // A function-local static is built once, so a failed activity lookup is logged once and not
    // tried again.
    static Handles handles;
    return handles;
}

engine::JavaObject AndroidSDKHelper::currentActivity() {
    return Get().currentActivity;
}

void AndroidSDKHelper::InitSdk() {
    Handles& h = Get();
    try {
        engine::JavaValue view =
            engine::JavaClass::GetField(h.currentActivity, engine::AndroidPlayer::PlayerViewField);
        h.sdkCallHandler.CallStatic("initContext", {h.currentActivity, view});
    } catch (const engine::JavaException& e) {
        engine::Log::Error("call sdk get exception methodName:init message: {}", e.what());
    }
    engine::Log::Info("AndroidSDKHelper InitSdk");
}

void AndroidSDKHelper::FuncCall(const std::string& methodName, const engine::JavaArgs& param) {
    try {
        Get().sdkCallHandler.CallStatic(methodName, param);
    } catch (const engine::JavaException& e) {
        engine::Log::Error("call sdk get exception methodName:{} message: {}", methodName,
                           e.what());
    }
}

std::optional<std::string> AndroidSDKHelper::FuncCallString(const std::string& methodName,
                                                            const engine::JavaArgs& param) {
    try {
        return Get().sdkCallHandler.CallStaticString(methodName, param);
    } catch (const engine::JavaException& e) {
        engine::Log::Error("call sdk get exception methodName:{} message: {}", methodName,
                           e.what());
        // Lets the caller tell a failed call from a returned text and choose its own fallback.
        return std::nullopt;
    }
}

}  // namespace game
