#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <utility>

namespace game {

// The body of "OpenTipsCommand": one rising tip.
struct OpenTipsParam {
    std::string content;
    float distance = 0;         // how far the tip rises; 0 means 200
    glm::vec2 startPos{0, 0};   // under the top centre of the screen; zero means (0, -300)
    glm::vec4 col{1, 1, 1, 1};  // text colour

    // The short notice of the home and shop screens: white, rising 200 from (0, 400).
    static OpenTipsParam HomeTip(std::string content) {
        return OpenTipsParam{std::move(content), 200, {0, 400}, {1, 1, 1, 1}};
    }
};

}  // namespace game
