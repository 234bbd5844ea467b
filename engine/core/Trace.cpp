/*
 * Routes event lines by category to observers and to one sink. Event formats its text only when
 * IsOn reports interest, and Write then checks again who gets it, so a category that is merely
 * observed does not reach the sink.
 */
#include "engine/core/Trace.h"

#include <map>
#include <set>
#include <vector>

namespace engine {
namespace {

struct TraceState {
    bool all = false;
    std::set<std::string> on;
    Trace::Sink sink;
    std::map<std::string, std::vector<Trace::Sink>> observers;
};

TraceState& S() {
    static TraceState s;
    return s;
}

}  // namespace

void Trace::Enable(const std::string& category, bool on) {
    if (on)
        S().on.insert(category);
    else
        S().on.erase(category);
}

void Trace::EnableAll(bool on) {
    S().all = on;
    // Switching all off also forgets the categories enabled one by one; switching all on leaves
    // them.
    if (!on) S().on.clear();
}

bool Trace::IsOn(const std::string& category) {
    return S().all || S().on.count(category) > 0 || S().observers.count(category) > 0;
}

void Trace::Write(const std::string& category, const std::string& details) {
    TraceState& s = S();
    if (auto it = s.observers.find(category); it != s.observers.end())
        for (const Sink& o : it->second) o(category, details);
    if ((s.all || s.on.count(category)) && s.sink) s.sink(category, details);
}

void Trace::Observe(const std::string& category, Sink observer) {
    S().observers[category].push_back(std::move(observer));
}

void Trace::SetSink(Sink sink) {
    S().sink = std::move(sink);
}

}  // namespace engine
