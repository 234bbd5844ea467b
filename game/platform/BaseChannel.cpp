#include "game/platform/BaseChannel.h"

#include "engine/core/Log.h"

namespace game {

const std::string& BaseChannel::GetSdkJsonParams() const {
    // Debug builds are the ones with the game's log on.
    return engine::Log::IsEnabled() ? data.sdkJsonDebugParams : data.sdkJsonReleaseParams;
}

}  // namespace game
