/*
 * Keeps the playing clip as an index into clips, with -1 for none, and its time in seconds.
 * Enabling registers the component with AnimationTicker, which then calls Advance each frame.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationTicker.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

bool Animation::Play() {
    return Play(clip.empty() && !clips.empty() ? clips.front().name : clip);
}

// The first clip of that name wins. An unknown name warns and leaves the current clip running.
bool Animation::Play(const std::string& name) {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) {
            playing = static_cast<int>(i);
            clipTime = 0;
            return true;
        }
    Log::Warning("Animation::Play: no clip {}", name);
    return false;
}

void Animation::Stop() {
    playing = -1;
    clipTime = 0;
}

void Animation::Rewind() {
    clipTime = 0;
}

bool Animation::IsPlaying(const std::string& name) const {
    return playing >= 0 && clips[playing].name == name;
}

void Animation::Advance(float deltaTime) {
    if (playing < 0) return;
    const Clip& c = clips[playing];
    clipTime += deltaTime;
    if (clipTime < c.length) return;
    // The overshoot is kept: length 1 at 1.2 continues at 0.2. A looping clip of length 0 stops
    // instead, since fmod by zero gives NaN.
    if (c.loop && c.length > 0)
        clipTime = std::fmod(clipTime, c.length);
    else
        Stop();  // a played-out clip stops
}

void Animation::OnEnable() {
    AnimationTicker::Add(this);
    if (playAutomatically && !clips.empty()) Play();
}

void Animation::OnDisable() {
    AnimationTicker::Remove(this);
    Stop();
}

}  // namespace engine
