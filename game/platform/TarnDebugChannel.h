#pragma once

#include "game/platform/BaseChannel.h"

namespace game {

// The debug channel; nothing to set up.
class TarnDebugChannel : public BaseChannel {
public:
    using BaseChannel::BaseChannel;
    void Init() override {}
    void Login() override {}
    void Logout() override {}
};

}  // namespace game
