/*
 * Moves an audio source towards a wanted state one frame at a time. Play and outside writes to
 * State or Volume mostly record what is wanted, while Update does the fading, starting, pausing
 * and stopping. PlayOneShot bypasses that cycle and sounds at once. The source is held by handle,
 * so once it is destroyed the calls no longer touch it.
 */
#include "framework/kit/AudioPlayer.h"

#include "engine/core/Log.h"
#include "framework/kit/AutoReleaseManager.h"

#include <cmath>

namespace game {

namespace {

// 5 % of the way per frame, as the game fades; snapped once close, since repeated 5 % steps
// never land on the target in floating point and a fade to 0 would never end.
float FadeStep(float current, float target) {
    // From 1 to 0 the values run 1, 0.95, 0.9025 and so on; the 135th step falls below FadeSnap
    // and gives exactly 0.
    const float next = current + (target - current) * 0.05f;
    return std::fabs(target - next) < AudioPlayer::FadeSnap ? target : next;
}

}  // namespace

AudioPlayer::AudioPlayer(engine::AudioSource* source, AudioSourceType type)
    : audioSource(source), sourceType(type) {}

bool AudioPlayer::IsPlaying() const {
    const engine::AudioSource* s = audioSource.Get();
    return s && s->isPlaying();
}

bool AudioPlayer::Mute() const {
    const engine::AudioSource* s = audioSource.Get();
    return s && s->mute;
}

void AudioPlayer::SetMute(bool on) {
    if (engine::AudioSource* s = audioSource.Get()) s->mute = on;
}

// Passes one reference of the clip to the release manager, which gives it back when the source
// dies or is tied again.
void AudioPlayer::TieClip(engine::AudioClip* clip) {
    engine::AudioSource* s = audioSource.Get();
    if (!s) return;
    if (AutoReleaseManager* release = AutoReleaseManager::Instance())
        release->RegistAutoRelease(s, clip);
}

void AudioPlayer::Place(const std::any& userdata, bool follow) {
    engine::AudioSource* s = audioSource.Get();
    if (!s) return;
    engine::Transform& at = s->sceneObject()->transform();
    if (const auto* params = std::any_cast<AudioParams>(&userdata)) {
        at.SetPosition(params->position);
    } else if (const auto* target = std::any_cast<engine::Transform*>(&userdata);
               target && *target) {
        at.SetPosition((*target)->position());
        if (follow) trackTransform = engine::Handle<engine::SceneObject>((*target)->sceneObject());
    } else {
        at.SetPosition(glm::vec3(0.0f));
    }
}

void AudioPlayer::Play(engine::AudioClip* clip, float volume, const std::any& userdata) {
    engine::AudioSource* s = audioSource.Get();
    if (!s) return;
    // Runs even for the clip already playing: each play by path took a reference, and tying again
    // gives the earlier one back, so two plays leave one.
    TieClip(clip);
    // The clip already current is neither cut nor silenced, so asking for the same music again
    // leaves it running.
    if (engine::Handle<engine::AudioClip>(clip) != currentClip) {
        currentClip = engine::Handle<engine::AudioClip>(clip);
        s->SetClip(clip);
        s->Stop();
        s->SetVolume(0);
    }
    // Only a play given a transform follows one; any other play ends the following.
    trackTransform.Reset();
    Place(userdata, true);
    Volume = volume;
    State = AudioState::Playing;
}

void AudioPlayer::PlayOneShot(engine::AudioClip* clip, float volume, const std::any& userdata) {
    engine::AudioSource* s = audioSource.Get();
    if (!s) return;
    TieClip(clip);
    currentClip = engine::Handle<engine::AudioClip>(clip);
    // A transform is dropped here, so only AudioParams moves a one-shot away from the origin.
    Place(std::any_cast<AudioParams>(&userdata) ? userdata : std::any(), false);
    s->PlayOneShot(clip, volume);
}

void AudioPlayer::Resume() {
    if (engine::AudioSource* s = audioSource.Get()) s->UnPause();
    State = Volume > 0 ? AudioState::Playing : AudioState::Stop;
}

void AudioPlayer::Update() {
    engine::AudioSource* s = audioSource.Get();
    if (!s) return;
    switch (State) {
        case AudioState::Playing:
            if (Volume <= 0) {
                State = AudioState::Stop;
            } else if (s->isPlaying()) {
                if (s->volume() != Volume) s->SetVolume(FadeStep(s->volume(), Volume));
            } else {
                // Reached after Play and again whenever the clip has run out, so the channel
                // repeats until its state changes.
                s->SetClip(currentClip.Get());
                s->Play();
            }
            if (engine::SceneObject* followed = trackTransform.Get())
                s->sceneObject()->transform().SetPosition(followed->transform().position());
            break;
        case AudioState::Pause:
            if (s->isPlaying()) s->Pause();
            break;
        case AudioState::Stop:
            if (s->volume() > 0) {
                s->SetVolume(FadeStep(s->volume(), 0));
            } else {
                // currentClip is kept, so Resume can start the clip again from silence.
                s->Stop();
                s->SetClip(nullptr);
            }
            break;
        default:
            engine::Log::Error("Error Audio State {}", static_cast<int>(State));
            break;
    }
}

}  // namespace game
