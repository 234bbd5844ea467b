#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace app {

// One move of a visit, as one line of its file says it.
struct VisitStep {
    enum class Verb { Tap, Point, Drag, Swipe, Open, Closed, Wait };
    Verb verb = Verb::Tap;
    std::string target;      // widget path (tap, drag, swipe) or window name (open, closed)
    glm::vec2 amount{0.0f};  // pixels: the point tapped, or the move of a drag or swipe
    float seconds = 0;       // wait
    int line = 0;            // in its file, from 1
    std::string text;        // what follows the verb, as the trace shows it
};

// A named walk through one screen, read from "NN-name.visit": NN orders `--visits all`.
struct Visit {
    std::string name;
    int order = 0;
    std::string file;
    // Widget paths: while one of them is shown the screen is locked and the visit is skipped.
    std::vector<std::string> lockedIf;
    std::vector<VisitStep> steps;
};

// One row of "answers.table": how a window that opens by itself is answered.
struct WindowAnswer {
    std::string window;    // the window's root object, the first name of its widget paths
    float delay = 0;       // seconds the window has been open before this row may press
    bool isPoint = false;  // a screen point rather than a widget
    bool isHole = false;   // the centre of the hole the image at `path` draws
    std::string path;      // the widget tapped (or the image drawing the hole)
    glm::vec2 at{0.0f};    // the point tapped, pixels
    std::string text;      // "tap <path>", "point <x> <y>" or "hole <path>", as traced
};

}  // namespace app
