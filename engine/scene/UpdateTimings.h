#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Component;

// What the scene's component hooks cost, summed by component class. Off unless a benchmark turns
// it on: timing every call would cost more than many of the calls it times.
class UpdateTimings {
public:
    struct Entry {
        std::string type;  // the component's class, demangled
        double seconds = 0;
        int64_t calls = 0;
    };

    static void Enable(bool on);
    static bool Enabled() { return enabled; }
    static void Reset();
    // The `count` classes that took longest so far, costliest first.
    static std::vector<Entry> Costliest(size_t count);

    // Called by the scene's walks while enabled.
    static void Add(const Component& component, double seconds);

private:
    static inline bool enabled = false;
};

}  // namespace engine
