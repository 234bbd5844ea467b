#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

namespace engine {

// The readable timeline of a run, one event per line, by category ("window", "scene", ...).
// Separate from the debug log: it is the runner's record and is on for the categories asked.
class Trace {
public:
    static void Enable(const std::string& category, bool on = true);
    static void EnableAll(bool on);
    // Whether events of the category are wanted: shown, or observed.
    static bool IsOn(const std::string& category);

    static void Write(const std::string& category, const std::string& details);
    template <typename... Args>
    static void Event(const std::string& category, fmt::format_string<Args...> format,
                      Args&&... args) {
        if (IsOn(category)) Write(category, fmt::format(format, std::forward<Args>(args)...));
    }

    // Receives (category, details) of every enabled event; the runner prints them.
    using Sink = std::function<void(const std::string&, const std::string&)>;
    static void SetSink(Sink sink);
    // Sees every event of `category`, shown or not (the runner counts windows this way).
    static void Observe(const std::string& category, Sink observer);
};

}  // namespace engine
