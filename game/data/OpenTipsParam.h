#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace game {

// The body of "OpenTipsCommand": one rising tip.
struct OpenTipsParam {
    std::string content;
    float distance = 0;         // how far the tip rises; 0 means 200
    glm::vec2 startPos{0, 0};   // under the top centre of the screen; zero means (0, -300)
    glm::vec4 col{1, 1, 1, 1};  // text colour
};

}  // namespace game
