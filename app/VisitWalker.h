#pragma once

#include "app/Visit.h"

#include <glm/glm.hpp>

namespace app {

// Walks one visit, a step at a time, as a player's hands would: a tap waits until its widget is
// live, then touches its screen position; a drag holds the touch over several frames. Traces
// under "pilot": "visit <name> start", "visit <name> step <n> <verb> <target>", then "visit
// <name> done", or "visit <name> stuck at <n>: <target>" when a step's target has not come
// within StuckSeconds (also a logged error, so a development run shows it as one).
class VisitWalker {
public:
    // `visit` outlives the walker.
    explicit VisitWalker(const Visit& visit) : visit(&visit) {}

    // Once per frame, after it ran; false once the visit has ended, done or stuck.
    bool Tick(float deltaSeconds);

    // Seconds a step waits for its target before the visit is given up.
    static constexpr float StuckSeconds = 10;
    // A player's steps come a moment apart: the screen answers the last touch first.
    static constexpr float StepGap = 0.5f;
    // Frames a drag and a swipe take to move their distance.
    static constexpr int DragMoves = 30;
    static constexpr int SwipeMoves = 4;

private:
    // Carries the step on; true once it is done.
    bool Perform(const VisitStep& step);

    const Visit* visit;
    bool started = false;
    size_t next = 0;        // index of the step under way or the next one
    bool inStep = false;    // the step at `next` has begun
    float waited = 0;       // seconds the step under way has run
    float gap = StepGap;    // seconds until the next step may begin
    bool touching = false;  // a drag's or a point's finger is down
    glm::vec2 from{0.0f};
    int moved = 0;
};

}  // namespace app
