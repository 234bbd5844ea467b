/*
 * Passes each entry through Write, which captures it, prints it to stderr when enabled and then
 * calls the listeners. Count and Contains search the captured entries.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    bool enabled = false;
    std::vector<LogEntry> captured;
    std::map<int, Log::Listener> listeners;
    int nextListener = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    return State().enabled;
}

void Log::Write(LogLevel level, std::string text) {
    // Worker threads may log too.
    static std::recursive_mutex mutex;
    // The lock is held while listeners run, and it is recursive so that a listener can log from
    // the same thread without deadlock.
    std::lock_guard<std::recursive_mutex> lock(mutex);
    LogState& s = State();
    // Bounded so a long run that logs every frame cannot eat memory.
    if (s.captured.size() >= 100000)
        s.captured.erase(s.captured.begin(), s.captured.begin() + 50000);
    // A full list has just lost its oldest 50000 entries, so it holds 50001 after this push and at
    // most 100000 at other times.
    s.captured.push_back({level, std::move(text)});
    const LogEntry& entry = s.captured.back();
    if (s.enabled) std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.text.c_str());
    if (!s.listeners.empty()) {
        // Both copies protect the loop: a listener that logs may move the captured storage, and
        // one that adds or removes listeners would change the map being walked. A listener removed
        // meanwhile still gets this entry.
        LogEntry copy = entry;
        auto listeners = s.listeners;
        for (auto& [id, listener] : listeners) listener(copy);
    }
}

const std::vector<LogEntry>& Log::Captured() {
    return State().captured;
}
void Log::ClearCaptured() {
    State().captured.clear();
}

bool Log::Contains(LogLevel level, const std::string& fragment) {
    return Count(level, fragment) > 0;
}

int Log::Count(LogLevel level, const std::string& fragment) {
    int n = 0;
    // An empty fragment is found in any text, so it counts all entries of the level.
    for (const LogEntry& e : State().captured)
        if (e.level == level && e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    // Ids count upwards and are not reused after removal, so an old id cannot remove a later
    // listener.
    int id = s.nextListener++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) {
    State().listeners.erase(id);
}

}  // namespace engine
