#pragma once

namespace engine {

class VideoPlayer;

// Runs every playing video player once per frame in the Videos pass: prepares the sources asked
// for and moves playback positions by the frame's real (unscaled) seconds.
class VideoPlayback {
public:
    static void Install();
    static void Track(VideoPlayer* player);
    static void Tick(double realSeconds);
};

}  // namespace engine
