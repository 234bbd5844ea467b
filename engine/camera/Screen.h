#pragma once

#include "engine/camera/Rect.h"

namespace engine {

// The device screen in pixels and its safe area (the part free of notches and rounded corners).
// Tests and the runner set both; a new resolution resets the safe area to the whole screen.
class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();
    static float dpi();

    static void SetResolution(int width, int height);
    static void SetSafeArea(const Rect& area);
    // Back to the default phone screen: 1920 x 1080 landscape, no unsafe margins.
    static void Reset();
};

}  // namespace engine
