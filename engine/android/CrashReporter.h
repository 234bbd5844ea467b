#pragma once

#include <string>

namespace engine {

// The crash-report package inside the app: a debug mode, an application id and a handler of
// uncaught exceptions. Headless, it only keeps what it was told.
class CrashReporter {
public:
    static CrashReporter& Get();

    void SetDebugMode(bool on);
    void Init(const std::string& appId);
    void EnableExceptionHandler(bool on);

    bool IsDebugMode() const { return debugMode; }
    bool IsInitialized() const { return !appId.empty(); }
    const std::string& AppId() const { return appId; }
    bool IsHandlerEnabled() const { return handlerEnabled; }

    void Reset() { *this = CrashReporter(); }

private:
    bool debugMode = false;
    std::string appId;
    bool handlerEnabled = false;
};

}  // namespace engine
