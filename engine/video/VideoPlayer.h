#pragma once

#include "engine/assets/VideoClip.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

enum class VideoSource { VideoClip, Url };

// A video player on a scene object, headless: it shows nothing, but it prepares its source and
// keeps a playback position that runs on real time, so a preview keeps going while the game's
// time scale is 0. The source is an assigned clip asset, or a URL ("file://..." or a plain
// path) whose file is a clip stand-in ({"length": seconds}), read in the frame's async pass
// after Play.
class VideoPlayer : public Component {
public:
    VideoSource source = VideoSource::VideoClip;
    std::string url;          // read when source is Url; set it before Play
    bool isLooping = false;   // at the end, back to the start and on
    bool playOnAwake = true;  // plays each time the player becomes enabled, when it has a source

    VideoClip* clip() const { return clipHandle.Get(); }
    void SetClip(VideoClip* newClip);  // a different clip stops the player
    // True while a clip asset is assigned (a URL source holds none).
    bool HasClip() const { return clip() != nullptr; }

    // Plays from the current position; the source is prepared first, so the position starts
    // moving on the frame after the one that asked. Playing again while playing does nothing.
    void Play();
    // Back to the start; a URL source is read again by the next Play.
    void Stop();

    // True from Play until Stop, the end of a clip that does not loop, or a source that fails.
    bool isPlaying() const { return playing; }
    bool isPrepared() const { return prepared; }
    double time() const { return position; }      // seconds into the video
    double length() const { return clipLength; }  // seconds; 0 until prepared
    // Why the last preparation failed; empty when it did not.
    const std::string& error() const { return errorText; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VideoPlayback;

    // Called once per frame by VideoPlayback with the frame's real seconds.
    void Advance(double realSeconds);
    bool Prepare();
    void Unprepare();

    Handle<VideoClip> clipHandle;
    bool playing = false;
    bool prepared = false;
    double position = 0;
    double clipLength = 0;
    int64_t playFrame = -1;  // the frame Play was asked in: the position waits for the next
    std::string errorText;
};

}  // namespace engine
