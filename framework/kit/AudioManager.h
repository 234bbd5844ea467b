#pragma once

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "framework/kit/AudioPlayer.h"
#include "framework/kit/SingletonBehaviour.h"

#include <any>
#include <deque>
#include <memory>
#include <string>

namespace game {

// The game's sounds: music on the main player, a second looping channel on the sub player, and
// up to SFX_QUEUE_MAX effect players reused oldest first. Clips load by logical path through the
// asset cache; each player keeps its clip referenced until it takes another.
class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    static constexpr int SFX_QUEUE_MAX = 30;

    // Loads the effect players' template; effect sounds need it.
    void InitArchetype(const std::string& archetype);

    void Play(const std::string& audioPath, AudioSourceType type, std::any userdata = {});
    // Plays only a clip that is already cached.
    void PlayNow(const std::string& audioPath, AudioSourceType type, std::any userdata = {});
    void Play(engine::AudioClip* clip, AudioSourceType type, const std::any& userdata = {});

    float BgmVolume() const;
    void SetBgmVolume(float volume);
    float SfxVolume() const;  // the sub player's volume, which one-shot effects use too
    void SetSfxVolume(float volume);

    void Pause();
    void Resume();
    void Stop();
    void StopMain();
    void StopSub(bool tf);

    AudioPlayer* mainPlayer() { return mainPlayerSlot.get(); }
    AudioPlayer* subPlayer() { return subPlayerSlot.get(); }
    int EffectPlayerCount() const { return static_cast<int>(sfxQueue.size()); }
    bool HasArchetype() const { return audioSourceArchetype.Get() != nullptr; }

    void OnInitialized() override;
    void OnUpdate(float delta) override;
    void OnDelete() override;
    void OnApplicationPause(bool paused) override;

private:
    // False when no player took the clip, so the caller gives its reference back.
    bool PlayClip(engine::AudioClip* clip, AudioSourceType type, const std::any& userdata);
    std::unique_ptr<AudioPlayer> MakePlayer(const std::string& childName, AudioSourceType type);
    AudioPlayer* FetchPlayer();

    std::unique_ptr<AudioPlayer> mainPlayerSlot;
    std::unique_ptr<AudioPlayer> subPlayerSlot;
    std::deque<std::unique_ptr<AudioPlayer>> sfxQueue;
    engine::Handle<engine::Template> audioSourceArchetype;
};

}  // namespace game
