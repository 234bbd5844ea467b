/*
 * Routes each sound to a player and keeps clip references balanced. A play by path takes a
 * reference through ResourceManager and passes the clip to PlayClip; a player that takes it ties
 * it to its audio source for later release, otherwise the reference goes back at once. The main
 * and sub players mostly just get a wanted state and volume here, and OnUpdate carries them out
 * frame by frame. Effects need the template from InitArchetype and draw their players from
 * sfxQueue, whose front is the one used longest ago.
 */
#include "framework/kit/AudioManager.h"

#include "engine/core/Log.h"
#include "framework/kit/ResourceManager.h"
#include "framework/kit/SceneObjectPool.h"

namespace game {

void AudioManager::OnInitialized() {
    SingletonBehaviour<AudioManager>::OnInitialized();
    // Made at once, not at the first frame, so a play asked for right after creation is heard.
    mainPlayerSlot = MakePlayer("MainPlayer", AudioSourceType::Main);
    subPlayerSlot = MakePlayer("SubSource", AudioSourceType::Sub);
}

std::unique_ptr<AudioPlayer> AudioManager::MakePlayer(const std::string& childName,
                                                      AudioSourceType type) {
    engine::Transform& holder = sceneObject()->transform();
    engine::Transform* child = holder.Find(childName);
    engine::SceneObject* object =
        child ? child->sceneObject() : engine::SceneObject::Create(childName, &holder);
    auto* source = object->GetComponent<engine::AudioSource>();
    if (!source) source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    return std::make_unique<AudioPlayer>(source, type);
}

void AudioManager::InitArchetype(const std::string& archetype) {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return;
    // The reference taken by this load is kept until OnDelete, which unloads the template after
    // its pooled copies are destroyed.
    resources->LoadAssetAsync<engine::Template>(
        archetype, [](engine::Template* loaded, const std::any&) {
            AudioManager* self = HasInstance() ? Instance() : nullptr;
            if (!self || !loaded) return;
            self->audioSourceArchetype = engine::Handle<engine::Template>(loaded);
            SceneObjectPool::CreatePool(loaded);
        });
}

namespace {

// The load answers in a later frame, when a transform given now may be gone: it travels as a
// handle and comes back as a transform only while its object lives.
std::any HoldUserdata(std::any userdata) {
    // The pointer form of any_cast yields null on another type, so AudioParams and other values
    // pass through unchanged; a null transform becomes an empty value.
    if (const auto* t = std::any_cast<engine::Transform*>(&userdata))
        return *t ? std::any(engine::Handle<engine::SceneObject>((*t)->sceneObject())) : std::any();
    return userdata;
}

std::any ReleaseUserdata(const std::any& held) {
    if (const auto* h = std::any_cast<engine::Handle<engine::SceneObject>>(&held)) {
        // If the object died during the load the value comes back empty, and the player is placed
        // at the origin instead.
        engine::SceneObject* o = h->Get();
        return o ? std::any(&o->transform()) : std::any();
    }
    return held;
}

}  // namespace

void AudioManager::Play(const std::string& audioPath, AudioSourceType type, std::any userdata) {
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return;
    resources->LoadAssetAsync<engine::AudioClip>(
        audioPath,
        [audioPath, type](engine::AudioClip* clip, const std::any& data) {
            if (!clip) {
                engine::Log::Error("Audio load error: {}", audioPath);
                return;
            }
            // The manager may have been deleted while the clip loaded, so it is looked up again
            // here instead of being captured.
            AudioManager* self = HasInstance() ? Instance() : nullptr;
            if (!self || !self->PlayClip(clip, type, ReleaseUserdata(data)))
                ResourceManager::Instance()->UnloadAsset(clip);
        },
        HoldUserdata(std::move(userdata)));
}

// The userdata is used within this call, so a transform needs no handle here. A clip that is not
// cached is skipped without a log line.
void AudioManager::PlayNow(const std::string& audioPath, AudioSourceType type, std::any userdata) {
    ResourceManager* resources = ResourceManager::Instance();
    engine::AudioClip* clip = nullptr;
    if (!resources || !resources->TryGetCachedAsset<engine::AudioClip>(audioPath, clip)) return;
    if (!PlayClip(clip, type, userdata)) resources->UnloadAsset(clip);
}

// Takes no reference of its own, yet a player that accepts the clip registers it for release, so
// the caller's reference passes to that player.
void AudioManager::Play(engine::AudioClip* clip, AudioSourceType type, const std::any& userdata) {
    PlayClip(clip, type, userdata);
}

bool AudioManager::PlayClip(engine::AudioClip* clip, AudioSourceType type,
                            const std::any& userdata) {
    switch (type) {
        case AudioSourceType::SFX:
            if (AudioPlayer* player = FetchPlayer()) {
                player->PlayOneShot(clip, subPlayerSlot->Volume, userdata);
                return true;
            }
            return false;
        case AudioSourceType::Sub:
            subPlayerSlot->Play(clip, subPlayerSlot->Volume, userdata);
            return true;
        case AudioSourceType::Main:
            mainPlayerSlot->Play(clip, mainPlayerSlot->Volume, userdata);
            return true;
    }
    return false;
}

AudioPlayer* AudioManager::FetchPlayer() {
    // A player whose object is gone can never sound again.
    std::erase_if(sfxQueue,
                  [](const std::unique_ptr<AudioPlayer>& p) { return !p->audioSource.Get(); });
    std::unique_ptr<AudioPlayer> chosen;
    // Only the front is checked: with 3 players and the front still sounding, a fourth is spawned
    // even if the second has finished. At 30 the front is taken whatever it is doing.
    const bool full = static_cast<int>(sfxQueue.size()) >= SFX_QUEUE_MAX;
    if (full || (!sfxQueue.empty() && !sfxQueue.front()->IsPlaying())) {
        chosen = std::move(sfxQueue.front());
        sfxQueue.pop_front();
        // A full set reuses its oldest player even while it sounds: that sound is cut.
        if (engine::AudioSource* source = chosen->audioSource.Get()) source->Stop();
    } else {
        engine::Template* archetype = audioSourceArchetype.Get();
        if (!archetype) {
            // The start-up loads the template first; a sound asked for earlier has nowhere to play.
            engine::Log::Warning("AudioManager::FetchPlayer: no effect-player template loaded");
            return nullptr;
        }
        engine::SceneObject* copy = SceneObjectPool::Spawn(archetype, &sceneObject()->transform());
        if (!copy) return nullptr;
        auto* source = copy->GetComponent<engine::AudioSource>();
        if (!source) source = copy->AddComponent<engine::AudioSource>();
        chosen = std::make_unique<AudioPlayer>(source, AudioSourceType::SFX);
    }
    // Joining the back marks the player as the most recently used. The pointer returned stays
    // valid while the player is queued, since the deque moves only the owning pointers.
    sfxQueue.push_back(std::move(chosen));
    return sfxQueue.back().get();
}

float AudioManager::BgmVolume() const {
    return mainPlayerSlot->Volume;
}

// Only the target changes; Update fades the source to it. At 0 a playing channel goes to Stop, and
// raising the volume later does not start it again without Resume or a new play.
void AudioManager::SetBgmVolume(float volume) {
    mainPlayerSlot->Volume = volume;
}

float AudioManager::SfxVolume() const {
    return subPlayerSlot->Volume;
}

void AudioManager::SetSfxVolume(float volume) {
    subPlayerSlot->Volume = volume;
}

// Sets the state only; the sources pause at the next OnUpdate. Effect players are left alone.
void AudioManager::Pause() {
    mainPlayerSlot->State = AudioState::Pause;
    subPlayerSlot->State = AudioState::Pause;
}

// The earlier state does not matter: a stopped player that still has its currentClip and a volume
// above 0 plays again.
void AudioManager::Resume() {
    mainPlayerSlot->Resume();
    subPlayerSlot->Resume();
}

void AudioManager::Stop() {
    mainPlayerSlot->State = AudioState::Stop;
    StopSub(true);
}

void AudioManager::StopMain() {
    mainPlayerSlot->State = AudioState::Stop;
}

void AudioManager::StopSub(bool tf) {
    subPlayerSlot->State = AudioState::Stop;
    // Without a current clip a later Resume has nothing to start, and the same clip played again
    // counts as new and fades in from silence.
    if (tf) subPlayerSlot->currentClip.Reset();
}

void AudioManager::OnUpdate(float delta) {
    (void)delta;
    mainPlayerSlot->Update();
    subPlayerSlot->Update();
}

void AudioManager::OnApplicationPause(bool paused) {
    if (paused)
        Pause();
    else
        Resume();
}

void AudioManager::OnDelete() {
    SingletonBehaviour<AudioManager>::OnDelete();
    if (engine::Template* archetype = audioSourceArchetype.Get()) {
        // The effect players under this object die with it; moving them into the pool while
        // they are being destroyed would leave the pool pointing at freed objects.
        for (engine::SceneObject* copy : SceneObjectPool::GetSpawned(archetype))
            if (!copy->IsBeingDestroyed()) SceneObjectPool::Recycle(copy);
        SceneObjectPool::DestroyPooled(archetype);
        if (ResourceManager::HasInstance()) ResourceManager::Instance()->UnloadAsset(archetype);
    }
    audioSourceArchetype.Reset();
    sfxQueue.clear();
}

}  // namespace game
