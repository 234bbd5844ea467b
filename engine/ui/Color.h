#pragma once

#include <glm/glm.hpp>

namespace engine {

// An RGBA colour with channels in 0..1 (r, g, b, a are the vector's x, y, z, w).
using Color = glm::vec4;

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color clear{0, 0, 0, 0};

// From 0..255 channels, as designers write colours.
constexpr Color From255(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
}  // namespace Colors

}  // namespace engine
