/*
 * Plays a visit as a small state machine, advanced once per frame. Tick handles timing: the gap
 * before a step, the time it has run, and when to give up. Perform does the step's work and is
 * called again each frame until it returns true, keeping a touch's progress in `touching`, `from`
 * and `moved` between calls.
 */
#include "app/VisitWalker.h"

#include "app/ScreenPilot.h"
#include "app/VisitFile.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/PointerDriver.h"

namespace app {

bool VisitWalker::Tick(float deltaSeconds) {
    const std::string& name = visit->name;
    if (!started) {
        started = true;
        engine::Trace::Event("pilot", "visit {} start", name);
    }
    if (!inStep) {
        // The gap also comes before the first step. With frames of 0.25 s it goes 0.5, 0.25, 0, so
        // the second Tick begins the step and performs it at once, with `waited` at 0.
        gap -= deltaSeconds;
        if (gap > 0) return true;
        const VisitStep& step = visit->steps[next];
        inStep = true;
        waited = 0;
        // Said before the step acts, so what the touch sets off follows it in the timeline.
        engine::Trace::Event("pilot", "visit {} step {} {} {}", name, next + 1,
                             VisitFile::VerbName(step.verb), step.text);
    } else {
        waited += deltaSeconds;
    }
    const VisitStep& step = visit->steps[next];
    if (Perform(step)) {
        inStep = false;
        gap = StepGap;
        // After the last step `next` equals the step count, so Tick must not be called again once
        // it has returned false.
        if (++next < visit->steps.size()) return true;
        engine::Trace::Event("pilot", "visit {} done", name);
        return false;
    }
    // A wait may rightly outlast StuckSeconds, and a finger that is down must first be lifted, or
    // the visit would end with the touch still held.
    if (step.verb == VisitStep::Verb::Wait || touching || waited < StuckSeconds) return true;
    const std::string& what = step.target.empty() ? step.text : step.target;
    engine::Trace::Event("pilot", "visit {} stuck at {}: {}", name, next + 1, what);
    engine::Log::Error("pilot: visit {} ({}:{}) stuck at step {}: {} did not come within {} s",
                       name, visit->file, step.line, next + 1, what, StuckSeconds);
    return false;
}

bool VisitWalker::Perform(const VisitStep& step) {
    using Verb = VisitStep::Verb;
    switch (step.verb) {
        case Verb::Tap:
            if (!ScreenPilot::IsLive(step.target.c_str())) return false;
            engine::PointerDriver::Press(step.target);
            return true;
        case Verb::Point:
            // A finger's touch through the input system: the input actions see it (a tap on the
            // 3D scene), then the interface; it lifts a frame later.
            if (!touching) {
                engine::Trace::Event("input", "tap {:.0f},{:.0f}", step.amount.x, step.amount.y);
                engine::InputSystem::QueueTouch(engine::InputSystem::TouchPhase::Began,
                                                step.amount);
                touching = true;
                return false;
            }
            engine::InputSystem::QueueTouch(engine::InputSystem::TouchPhase::Ended, step.amount);
            touching = false;
            return true;
        case Verb::Drag:
        case Verb::Swipe: {
            const int moves = step.verb == Verb::Drag ? DragMoves : SwipeMoves;
            if (!touching) {
                if (!ScreenPilot::IsUncovered(step.target.c_str())) return false;
                const std::optional<glm::vec2> at = engine::PointerDriver::TouchDown(step.target);
                // No touch went down, so `touching` stays false and the next frame tries again,
                // until Tick calls the step stuck.
                if (!at) return false;
                from = *at;
                moved = 0;
                touching = true;
                return false;
            }
            // One move a frame, then the lift a frame after the last.
            if (++moved <= moves) {
                // Each position is worked out from the start point, so rounding doesn't add up. A
                // swipe of 200 pixels goes to 50, 100, 150 and 200; with the press and the lift it
                // takes 6 frames.
                engine::PointerDriver::TouchMove(
                    from + step.amount * (static_cast<float>(moved) / static_cast<float>(moves)));
                return false;
            }
            engine::PointerDriver::TouchUp(from + step.amount);
            touching = false;
            return true;
        }
        case Verb::Open:
            return ScreenPilot::IsWindowOpen(step.target.c_str());
        case Verb::Closed:
            return !ScreenPilot::IsWindowOpen(step.target.c_str());
        case Verb::Wait:
            return waited >= step.seconds;
    }
    return true;
}

}  // namespace app
