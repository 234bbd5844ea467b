#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <any>

namespace game {

enum class AudioSourceType { Main = 0, Sub = 1, SFX = 2 };
enum class AudioState { Stop = 0, Pause = 1, Playing = 2, OneShot = 3 };

// Where a sound plays, when the caller gives a point rather than a transform.
struct AudioParams {
    glm::vec3 position{0.0f};
};

// Drives one audio source: the music and second channels fade towards their target volume and
// fade out before stopping; effect players only fire one-shots.
class AudioPlayer {
public:
    AudioPlayer(engine::AudioSource* source, AudioSourceType type);

    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::AudioClip> currentClip;
    AudioSourceType sourceType;
    // The object whose position the source follows while playing; null for none.
    engine::Handle<engine::SceneObject> trackTransform;
    float Volume = 1.0f;  // the target volume, 0..1
    AudioState State = AudioState::Stop;

    bool IsPlaying() const;
    bool Mute() const;
    void SetMute(bool on);

    // Main and sub players: the clip becomes current (a new one starts silent and fades in).
    void Play(engine::AudioClip* clip, float volume, const std::any& userdata);
    // Effect players: the clip sounds once at `volume`, over whatever still sounds.
    void PlayOneShot(engine::AudioClip* clip, float volume, const std::any& userdata);
    void Resume();
    // Once per frame for the main and sub players.
    void Update();

    // How close a fade must come before it snaps to its target.
    static constexpr float FadeSnap = 1e-3f;

private:
    void TieClip(engine::AudioClip* clip);
    void Place(const std::any& userdata, bool follow);
};

}  // namespace game
