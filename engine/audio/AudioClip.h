#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace engine {

// A sound as the headless mixer knows it: a name and a length. The packed file is a JSON stand-in
// for the media ({"length": seconds}); nothing is decoded.
class AudioClip : public Trackable {
public:
    AudioClip(std::string name, float length) : name(std::move(name)), length(length) {}

    // Reads a stand-in body. On failure returns null and says why in `error`.
    static std::unique_ptr<AudioClip> FromJson(const std::string& name, const std::string& body,
                                               std::string& error);

    std::string name;
    float length;  // seconds, >= 0
};

}  // namespace engine
