/*
 * Keeps a playback clock for a clip or a file. Play checks that there is a source and joins
 * VideoPlayback's list; from then on Advance prepares the source in one call and moves the
 * position in later ones. Stop, a failed preparation or the end of a video that does not loop
 * clears playing, which makes VideoPlayback drop the player on its next tick.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/FileAccess.h"
#include "engine/video/VideoPlayback.h"

#include <cmath>
#include <memory>

namespace engine {

void VideoPlayer::SetClip(VideoClip* newClip) {
    if (Handle<VideoClip>(newClip) == clipHandle) return;
    Stop();
    clipHandle = Handle<VideoClip>(newClip);
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("VideoPlayer::Play: {} is not active and enabled", name());
        return;
    }
    if (playing) return;
    if (source == VideoSource::VideoClip && !clip()) {
        Log::Warning("VideoPlayer::Play: {} has no clip", name());
        return;
    }
    if (source == VideoSource::Url && url.empty()) {
        Log::Warning("VideoPlayer::Play: {} has no url", name());
        return;
    }
    playing = true;
    playFrame = Time::frameCount();
    errorText.clear();
    VideoPlayback::Track(this);
}

void VideoPlayer::Stop() {
    playing = false;
    position = 0;
    if (source == VideoSource::Url) Unprepare();
}

void VideoPlayer::Unprepare() {
    prepared = false;
    clipLength = 0;
}

bool VideoPlayer::Prepare() {
    if (source == VideoSource::VideoClip) {
        VideoClip* c = clip();
        if (!c) {
            errorText = "the clip was unloaded";
            return false;
        }
        clipLength = c->length;
        prepared = true;
        return true;
    }
    // Headless we can only read files; a web address would need a streaming decoder.
    const size_t scheme = url.find("://");
    if (scheme != std::string::npos && url.compare(0, scheme, "file") != 0) {
        errorText = "only file addresses play headless: " + url;
        return false;
    }
    auto text = FileAccess::ReadAllText(url);
    if (!text) {
        errorText = "cannot read " + url;
        return false;
    }
    std::string error;
    std::unique_ptr<Asset> asset = AssetTypes::Read("VideoClip", url, *text, error);
    auto* read = dynamic_cast<VideoClip*>(asset.get());
    if (!read) {
        errorText = url + ": " + (error.empty() ? "not a video" : error);
        return false;
    }
    // A length that is NaN, infinite, zero or negative becomes 0, which Advance treats as a video
    // that ends on its first moving step.
    clipLength = std::isfinite(read->length) && read->length > 0 ? read->length : 0;
    prepared = true;
    return true;
}

void VideoPlayer::Advance(double realSeconds) {
    if (!playing) return;
    if (!prepared) {
        if (!Prepare()) {
            Log::Warning("VideoPlayer: {} cannot play: {}", name(), errorText);
            playing = false;
            position = 0;
        }
        return;
    }
    // A player that was already prepared skips the branch above, so this check is what holds its
    // position still during the frame of Play.
    if (Time::frameCount() == playFrame) return;
    position += realSeconds;
    if (position < clipLength) return;
    if (isLooping && clipLength > 0) {
        // Keeps the overshoot: with a length of 10, a position of 10.25 becomes 0.25. The test for
        // a length above 0 matters because fmod by zero gives NaN.
        position = std::fmod(position, clipLength);
    } else {
        playing = false;
        position = 0;
    }
}

void VideoPlayer::OnEnable() {
    const bool hasSource = source == VideoSource::Url ? !url.empty() : HasClip();
    if (playOnAwake && hasSource) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

}  // namespace engine
