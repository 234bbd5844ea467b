#pragma once

namespace engine {

class VideoPlayer;

// Runs every playing video player once per frame, after the frame's asset loads: prepares the
// sources asked for and moves playback positions by the frame's real (unscaled) seconds.
class VideoPlayback {
public:
    static void Install();
    static void Track(VideoPlayer* player);
    static void Tick(double realSeconds);
};

}  // namespace engine
