/*
 * Connects the audio classes to the asset and component registries, so that files can name them.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterAudioTypes() {
    AssetTypes::Register(AudioClip::kTypeName, {".ogg", ".wav", ".mp3"},
                         [](const std::string& bytes, std::string& error) {
                             // The parser is given no name, so the clip starts with an empty one.
                             std::unique_ptr<Asset> out = AudioClip::FromJson("", bytes, error);
                             return out;
                         });
    ComponentTypes::Register<AudioSource>("AudioSource", [](AudioSource& s, const FieldSet& f) {
        // The level goes through SetVolume, so a value from a file is clamped to 0..1 too.
        float v = s.volume();
        f.Read("volume", v);
        s.SetVolume(v);
        f.Read("mute", s.mute);
        f.Read("loop", s.loop);
        f.Read("playOnAwake", s.playOnAwake);
    });
}

}  // namespace engine
