#pragma once

#include "engine/assets/Asset.h"

namespace engine {

// A sound stand-in. File: {"length": seconds}.
class AudioClip : public Asset {
public:
    ENGINE_ASSET_TYPE(AudioClip)
    float length = 0;  // seconds
};

}  // namespace engine
