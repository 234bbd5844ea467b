#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: x, y is the lower-left corner (y grows upwards, as on screen).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Rect() = default;
    Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    static Rect MinMax(const glm::vec2& min, const glm::vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside, so a point on a shared border hits both neighbours.
    bool Contains(const glm::vec2& p) const {
        return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax();
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
