/*
 * Drives the playback of tracked sources once per frame and keeps a bounded log of what they did.
 * Sources report through Record and enter the walk through Track; Tick advances them and drops
 * those that are gone or have no voices left. Voices reads the live sources, while CountEvents
 * reads the log. A runtime reset empties both lists but leaves the hooks in place.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

AudioMixer& AudioMixer::Get() {
    // Never deleted, because the frame hook and the reset listener keep its this pointer.
    static AudioMixer* mixer = new AudioMixer();  // hooked into the runtime for good
    return *mixer;
}

AudioMixer::AudioMixer() {
    Runtime::Get().AddHook(FramePass::Audio, "AudioMixer",
                           [this] { Tick(Time::unscaledDeltaTime()); });
    Runtime::Get().AddResetListener([this] {
        events.clear();
        sounding.clear();
    });
}

const char* AudioMixer::KindName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play:
            return "play";
        case AudioEventKind::PlayOneShot:
            return "oneshot";
        case AudioEventKind::Stop:
            return "stop";
        case AudioEventKind::Pause:
            return "pause";
        case AudioEventKind::UnPause:
            return "unpause";
        case AudioEventKind::End:
            return "end";
    }
    return "?";
}

// An empty clip name matches every clip. Events already pushed out of the record are not counted.
int AudioMixer::CountEvents(AudioEventKind kind, const std::string& clip) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const AudioEvent& e) {
        return e.kind == kind && (clip.empty() || e.clip == clip);
    }));
}

std::vector<AudioMixer::Voice> AudioMixer::Voices() const {
    std::vector<Voice> out;
    for (const Handle<AudioSource>& h : sounding) {
        const AudioSource* s = h.Get();
        if (!s || !s->isPlaying()) continue;
        if (s->mainPlaying)
            if (const AudioClip* c = s->clip())
                out.push_back({h, c->name, s->EffectiveVolume(), false});
        // A source at volume 0.5 with a one-shot scaled by 0.5 is listed at 0.25.
        for (const AudioSource::OneShot& o : s->oneShots)
            if (const AudioClip* c = o.clip.Get())
                out.push_back({h, c->name, s->EffectiveVolume() * o.volumeScale, true});
    }
    return out;
}

void AudioMixer::Record(AudioEventKind kind, const AudioSource& source, const AudioClip* clip,
                        float volume) {
    const SceneObject* owner = source.sceneObject();
    AudioEvent e{kind,
                 owner ? owner->name : std::string(),
                 clip ? clip->name : std::string(),
                 volume,
                 owner ? owner->transform().position() : glm::vec3(0.0f),
                 Time::realtimeSinceStartup()};
    Trace::Event("audio", "{} {} on {} vol={:.2f}", KindName(kind), e.clip.empty() ? "-" : e.clip,
                 e.source, volume);
    events.push_back(std::move(e));
    // Each call adds one event, so dropping one is enough to keep the limit.
    if (events.size() > MaxEvents) events.pop_front();
}

void AudioMixer::Track(AudioSource* source) {
    Handle<AudioSource> h(source);
    // A source listed twice would be advanced twice per frame and play at double speed.
    if (std::find(sounding.begin(), sounding.end(), h) == sounding.end()) sounding.push_back(h);
}

void AudioMixer::Tick(float realSeconds) {
    // Advancing records events but never adds sources, so the walk is safe.
    for (const Handle<AudioSource>& h : sounding)
        if (AudioSource* s = h.Get()) s->Advance(realSeconds);
    // A paused source still has voices and so stays listed; UnPause relies on this, as it does not
    // call Track.
    sounding.erase(std::remove_if(sounding.begin(), sounding.end(),
                                  [](const Handle<AudioSource>& h) {
                                      const AudioSource* s = h.Get();
                                      return !s || !s->HasVoices();
                                  }),
                   sounding.end());
}

}  // namespace engine
