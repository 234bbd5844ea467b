#pragma once

namespace app {

// The runner's player: once per frame it looks at what is on the screen and answers through
// input only (presses at widgets' screen positions through the event system), never by calling
// game code.
class Autopilot {
public:
    void Step();

    static constexpr const char* FuryButton = "CommonHUD/Panel/FuryButton/Button";

private:
    // The fury skill goes off as soon as its button is live.
    void PressFuryWhenLive();
};

}  // namespace app
