#include "engine/core/Trace.h"

#include <set>

namespace engine {
namespace {

struct TraceState {
    bool all = false;
    std::set<std::string> on;
    Trace::Sink sink;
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
    if (!on) S().on.clear();
}

bool Trace::IsOn(const std::string& category) {
    return S().all || S().on.count(category) > 0;
}

void Trace::Write(const std::string& category, const std::string& details) {
    if (IsOn(category) && S().sink) S().sink(category, details);
}

void Trace::SetSink(Sink sink) {
    S().sink = std::move(sink);
}

}  // namespace engine
