/*
 * Keeps the crash settings on the reporter that AndroidSide owns; SetDebugMode() has to come
 * before Init() for the trace line to show the mode.
 */
#include "engine/android/CrashReporter.h"

#include "engine/android/AndroidSide.h"
#include "engine/core/Trace.h"

namespace engine {

CrashReporter& CrashReporter::Get() {
    return AndroidSide::Get().Crash();
}

void CrashReporter::SetDebugMode(bool on) {
    debugMode = on;
}

void CrashReporter::Init(const std::string& id) {
    appId = id;
    Trace::Event("sdk", "crash init {} debug={}", id, debugMode);
}

void CrashReporter::EnableExceptionHandler(bool on) {
    handlerEnabled = on;
}

}  // namespace engine
