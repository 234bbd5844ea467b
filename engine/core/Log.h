#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The game's debug log. Writing to the console happens only when enabled (development builds);
// the capture sink records every entry regardless, so tests can check what was said.
class Log {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static void Write(LogLevel level, std::string text);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Capture sink: every entry since the last clear.
    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    static bool Contains(LogLevel level, const std::string& fragment);
    static int Count(LogLevel level, const std::string& fragment);

    // Listeners see every entry (the runner copies warnings and errors into its trace).
    using Listener = std::function<void(const LogEntry&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace engine
