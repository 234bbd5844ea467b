#pragma once

#include "engine/mvc/Command.h"

namespace game {

struct LevelUpParam;

// Opens the level-up pop-up for the level-ups the effect queue merged into the body.
class OpenLevelUpCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenLevelUpCommand";
    void Execute(const engine::Notification& notification) override;
    void OpenLevelUpPanel(const LevelUpParam& levelData);
};

}  // namespace game
