/*
 * Keeps the state of one main voice and a list of one-shots that share a single paused flag. Play
 * and PlayOneShot start voices, record an event and hand the source to the mixer, which then calls
 * Advance each frame until no voice is left. A voice that runs out records End, and one cut short
 * by the caller records Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::SetVolume(float v) {
    // std::clamp would let NaN through, so it becomes silence.
    volumeLevel = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::SetClip(AudioClip* newClip) {
    if (Handle<AudioClip>(newClip) == clipHandle) return;
    // Must come before the handle changes, so that the Stop event names the old clip.
    if (mainPlaying) StopMain(true);
    clipHandle = Handle<AudioClip>(newClip);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource::Play: {} is not active and enabled", name());
        return;
    }
    AudioClip* c = clip();
    if (!c) return;
    mainPlaying = true;
    mainTime = 0;
    paused = false;
    AudioMixer::Get().Record(AudioEventKind::Play, *this, c, EffectiveVolume());
    AudioMixer::Get().Track(this);
}

void AudioSource::StopMain(bool record) {
    if (!mainPlaying) return;
    if (record) AudioMixer::Get().Record(AudioEventKind::Stop, *this, clip(), EffectiveVolume());
    mainPlaying = false;
    mainTime = 0;
}

void AudioSource::Stop() {
    // One call records at most one Stop: for the main clip if it plays, else for the newest
    // one-shot. A silent source records nothing.
    if (mainPlaying) {
        StopMain(true);
    } else if (!oneShots.empty()) {
        AudioMixer::Get().Record(AudioEventKind::Stop, *this, oneShots.back().clip.Get(),
                                 EffectiveVolume());
    }
    oneShots.clear();
    // PlayOneShot does not unpause, so a flag left set would hold back later one-shots.
    paused = false;
}

void AudioSource::Pause() {
    if (paused || !HasVoices()) return;
    paused = true;
    AudioMixer::Get().Record(AudioEventKind::Pause, *this, mainPlaying ? clip() : nullptr,
                             EffectiveVolume());
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    AudioMixer::Get().Record(AudioEventKind::UnPause, *this, mainPlaying ? clip() : nullptr,
                             EffectiveVolume());
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning("AudioSource::PlayOneShot: {} was given no clip", name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource::PlayOneShot: {} is not active and enabled", name());
        return;
    }
    // There is no upper bound: a scale above 1 makes the voice louder than the source.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    oneShots.push_back({Handle<AudioClip>(oneShotClip), scale, 0.0f});
    AudioMixer::Get().Record(AudioEventKind::PlayOneShot, *this, oneShotClip,
                             EffectiveVolume() * scale);
    AudioMixer::Get().Track(this);
}

bool AudioSource::isPlaying() const {
    return !paused && HasVoices();
}

void AudioSource::Advance(float seconds) {
    if (paused) return;
    AudioMixer& mixer = AudioMixer::Get();
    if (mainPlaying) {
        AudioClip* c = clip();
        if (!c) {
            // The clip was unloaded under the source: nothing left to hear.
            mainPlaying = false;
            mainTime = 0;
        } else {
            mainTime += seconds;
            if (mainTime >= c->length) {
                // A looping clip records no End. With a length of 2, a clock at 2.5 wraps to 0.5.
                // A length of 0 must not get here, since fmod by 0 gives NaN.
                if (loop && c->length > 0) {
                    mainTime = std::fmod(mainTime, c->length);
                } else {
                    mainPlaying = false;
                    mainTime = 0;
                    mixer.Record(AudioEventKind::End, *this, c, EffectiveVolume());
                }
            }
        }
    }
    for (auto it = oneShots.begin(); it != oneShots.end();) {
        AudioClip* c = it->clip.Get();
        it->time += seconds;
        if (c && it->time < c->length) {
            ++it;
            continue;
        }
        // A one-shot whose clip is gone is dropped without an event.
        if (c) mixer.Record(AudioEventKind::End, *this, c, EffectiveVolume() * it->volumeScale);
        it = oneShots.erase(it);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
