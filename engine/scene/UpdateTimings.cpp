/*
 * Sums hook time and call counts in one table keyed by component type, which Costliest turns into
 * a sorted report. Add does not test the enabled flag, so that check belongs to the caller, and
 * turning timing off keeps the sums until Reset.
 */
#include "engine/scene/UpdateTimings.h"

#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {

struct Sum {
    double seconds = 0;
    int64_t calls = 0;
};

std::unordered_map<std::type_index, Sum>& Sums() {
    static std::unordered_map<std::type_index, Sum> sums;
    return sums;
}

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter; on failure the raw
    // name is returned.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

void UpdateTimings::Enable(bool on) {
    enabled = on;
}

void UpdateTimings::Reset() {
    Sums().clear();
}

void UpdateTimings::Add(const Component& component, double seconds) {
    Sum& sum = Sums()[std::type_index(typeid(component))];
    sum.seconds += seconds;
    ++sum.calls;
}

std::vector<UpdateTimings::Entry> UpdateTimings::Costliest(size_t count) {
    std::vector<Entry> out;
    out.reserve(Sums().size());
    for (const auto& [type, sum] : Sums()) out.push_back({Demangle(type.name()), sum.seconds, sum.calls});
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        // Equal times are ordered by name, so the hash map's order does not decide them.
        return a.seconds != b.seconds ? a.seconds > b.seconds : a.type < b.type;
    });
    if (out.size() > count) out.resize(count);
    return out;
}

}  // namespace engine
