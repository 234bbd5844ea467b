#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// A sound emitter on a scene object, played by the headless mixer. The main voice plays `clip`
// (looping or not); PlayOneShot adds voices on top that end on their own. Playback runs on real
// time, so pausing the game's clock does not pause sounds; Pause does.
class AudioSource : public Component {
public:
    AudioClip* clip() const { return clipHandle.Get(); }
    // A different clip ends the main voice, as an engine's source does; one-shots go on.
    void SetClip(AudioClip* newClip);

    float volume() const { return volumeLevel; }
    void SetVolume(float v);  // clamped to 0..1
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` each time the source becomes enabled

    // Starts `clip` from the beginning; a paused source is unpaused.
    void Play();
    // Ends the main voice and every one-shot voice.
    void Stop();
    void Pause();
    void UnPause();
    // One more voice of `oneShotClip` at volume x volumeScale, ended when the clip is over.
    void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1.0f);

    // True while a voice sounds and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused; }
    // Seconds into the main voice.
    float time() const { return mainTime; }
    int oneShotCount() const { return static_cast<int>(oneShots.size()); }
    // What the listener hears: 0 when muted.
    float EffectiveVolume() const { return mute ? 0.0f : volumeLevel; }

    void OnEnable() override;
    void OnDisable() override;  // a disabled source falls silent

private:
    friend class AudioMixer;

    struct OneShot {
        Handle<AudioClip> clip;
        float volumeScale;
        float time;  // seconds into the clip
    };

    // Moves the playback clock; called by the mixer once per frame.
    void Advance(float seconds);
    bool HasVoices() const { return mainPlaying || !oneShots.empty(); }

    void StopMain(bool record);

    Handle<AudioClip> clipHandle;
    float volumeLevel = 1.0f;
    float mainTime = 0;
    bool mainPlaying = false;
    bool paused = false;
    std::vector<OneShot> oneShots;
};

}  // namespace engine
