#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <deque>
#include <string>
#include <vector>

namespace engine {

enum class AudioEventKind { Play, PlayOneShot, Stop, Pause, UnPause, End };

// One thing that happened to a source, as tests and the runner's trace see it.
struct AudioEvent {
    AudioEventKind kind;
    std::string source;  // the source's object name
    std::string clip;
    float volume;        // the source's effective volume (x scale for one-shots) at the time
    glm::vec3 position;  // the source's world position at the time
    float time;          // real seconds since start-up
};

// The headless mixer: it runs the playback clock of every sounding source at the start of each
// frame, and keeps the record of what played (trace category "audio").
class AudioMixer {
public:
    static AudioMixer& Get();

    static const char* KindName(AudioEventKind kind);

    // The latest events, oldest first; the record keeps the last MaxEvents.
    static constexpr size_t MaxEvents = 4096;
    const std::deque<AudioEvent>& Events() const { return events; }
    int CountEvents(AudioEventKind kind, const std::string& clip = {}) const;
    void ClearEvents() { events.clear(); }

    // What sounds right now: one entry per voice.
    struct Voice {
        Handle<AudioSource> source;
        std::string clip;
        float volume;  // effective, one-shot scale applied
        bool oneShot;
    };
    std::vector<Voice> Voices() const;

private:
    friend class AudioSource;

    AudioMixer();
    void Record(AudioEventKind kind, const AudioSource& source, const AudioClip* clip,
                float volume);
    void Track(AudioSource* source);
    void Tick(float realSeconds);

    std::deque<AudioEvent> events;
    std::vector<Handle<AudioSource>> sounding;  // sources that had a voice at their last change
};

}  // namespace engine
