#pragma once

#include "engine/mvc/Command.h"

namespace game {

// "OpenTipsCommand" with an OpenTipsParam: opens a new "CommonTips" window for it.
class OpenTipsCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenTipsCommand";
    void Execute(const engine::Notification& notification) override;
};

}  // namespace game
