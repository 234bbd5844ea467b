#pragma once

namespace engine {

// The parts of one frame, in order. Each part runs its passes below.
enum class FramePhase {
    Input,
    FixedStep,  // once per 0.02 s of accumulated scaled time, every step owed (see below)
    Update,
    Async,
    LateUpdate,
    EndOfFrame,
};

// Every hook of the frame, in the order it runs: the frame reads top to bottom like a game loop.
// Hooks of one pass run in the order they were added.
enum class FramePass {
    // Input
    Audio,            // first: a clip started last frame has run exactly that frame's real time
    Input,            // devices turn into actions before anything reads them
    AndroidMessages,  // the platform's answers arrive with this frame's input
    GameInput,
    // FixedStep
    SceneFixedUpdate,  // components' FixedUpdate
    GameFixedStep,
    Physics,  // after the components, so velocities they set count in this step
    // Update
    SceneUpdate,  // components' Start and Update
    GameUpdate,
    Tweens,     // after Update, so a tween started there moves in the same frame
    Animators,  // after tweens, so an animated pose has the last word on a transform
    // Async
    AsyncOperations,  // bundle, asset and scene loads complete here
    WebRequests,      // HTTP answers, after the loads they may have waited on
    GameAsync,
    // LateUpdate
    SceneLateUpdate,  // components' LateUpdate
    GameLateUpdate,
    Canvases,  // after every late update, as an engine lays out its canvases before drawing
    // EndOfFrame
    GameEndOfFrame,  // the launcher watches start-up here
    TraceFlush,      // last: a frame's timeline lines go out together
};

constexpr FramePhase PhaseOf(FramePass pass) {
    if (pass <= FramePass::GameInput) return FramePhase::Input;
    if (pass <= FramePass::Physics) return FramePhase::FixedStep;
    if (pass <= FramePass::Animators) return FramePhase::Update;
    if (pass <= FramePass::GameAsync) return FramePhase::Async;
    if (pass <= FramePass::Canvases) return FramePhase::LateUpdate;
    return FramePhase::EndOfFrame;
}

// A frame runs every fixed step its scaled time owes, with no cap after a stall: Update's game
// time advances by the whole frame, so dropping steps would leave physics and the battle's
// fixed-step systems behind the clock the rest of the game reads, and tests step long frames on
// purpose. Seeded runs step 1/60 s frames and never stall. A cap belongs together with a
// maximum frame delta in Time, which caps both clocks at once.

// Hooks every engine service into the frame at start-up, so none installs itself on first use
// in the middle of one. Defined in engine/services, which sees them all.
void InstallServices();

}  // namespace engine
