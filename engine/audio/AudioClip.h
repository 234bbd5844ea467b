#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace engine {

// A sound as the headless mixer knows it: a name and a length. The packed file is a JSON stand-in
// for the media ({"length": seconds}); nothing is decoded.
class AudioClip : public Asset {
public:
    ENGINE_ASSET_TYPE(AudioClip)

    AudioClip() = default;
    AudioClip(std::string clipName, float seconds) : length(seconds) { name = std::move(clipName); }

    // Reads a stand-in body. On failure returns null and says why in `error`.
    static std::unique_ptr<AudioClip> FromJson(const std::string& name, const std::string& body,
                                               std::string& error);

    float length = 0;  // seconds, >= 0
};

}  // namespace engine
