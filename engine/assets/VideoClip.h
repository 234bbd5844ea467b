#pragma once

#include "engine/assets/Asset.h"

namespace engine {

// A video stand-in. File: {"length": seconds}.
class VideoClip : public Asset {
public:
    ENGINE_ASSET_TYPE(VideoClip)
    double length = 0;  // seconds
};

}  // namespace engine
