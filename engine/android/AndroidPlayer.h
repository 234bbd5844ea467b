#pragma once

namespace engine {

// How the engine shows itself on the Java side: its player class, whose static field holds the
// app's activity, and the activity's field holding the engine's player view.
struct AndroidPlayer {
    static constexpr const char* ClassName = "engine.android.GamePlayer";
    static constexpr const char* ActivityField = "currentActivity";
    static constexpr const char* PlayerViewField = "mGamePlayer";
};

}  // namespace engine
