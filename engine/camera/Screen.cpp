/*
 * Keeps one process-wide screen state that the getters read and the setters change. The first
 * access also hooks Reset into the runtime's reset listeners.
 */
#include "engine/camera/Screen.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    Rect safeArea{0, 0, 1920, 1080};
};

ScreenState& State() {
    // The initialiser runs once, so the listener is added a single time however often State is
    // called.
    static ScreenState state = [] {
        Runtime::Get().AddResetListener([] { Screen::Reset(); });
        return ScreenState{};
    }();
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
Rect Screen::safeArea() {
    return State().safeArea;
}
float Screen::dpi() {
    return 420.0f;
}

void Screen::SetResolution(int width, int height) {
    ScreenState& s = State();
    // Sizes are clamped to at least 1 pixel. A custom safe area must be set after this call, which
    // overwrites it.
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    s.safeArea = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(const Rect& area) {
    State().safeArea = area;
}

void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace engine
