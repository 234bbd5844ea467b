#pragma once

#include "engine/mvc/Command.h"

#include <optional>

namespace game {

struct SignRewardParam;

// Builds the sign-in week from the profile and opens the sign-in pop-up with it, or refreshes
// the one already open. A table too short for the week opens nothing.
class UpdateSignInDataCommand : public engine::Command {
public:
    static constexpr const char* NAME = "UpdateSignInDataCommand";
    void Execute(const engine::Notification& notification) override;

    // The week as the pop-up shows it; none when the table lacks rows for it.
    static std::optional<SignRewardParam> BuildWeek();
};

}  // namespace game
