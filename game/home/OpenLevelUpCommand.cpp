/*
 * Turns a notification carrying a LevelUpParam into the level-up pop-up; a body of any other type
 * is logged and opens nothing.
 */
#include "game/home/OpenLevelUpCommand.h"

#include "engine/core/Log.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/LevelUpParam.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"

namespace game {

void OpenLevelUpCommand::Execute(const engine::Notification& notification) {
    const auto* levelData = notification.BodyAs<LevelUpParam>();
    if (!levelData) {
        engine::Log::Error("OpenLevelUpCommand: the body is no LevelUpParam");
        return;
    }
    OpenLevelUpPanel(*levelData);
}

void OpenLevelUpCommand::OpenLevelUpPanel(const LevelUpParam& levelData) {
    PopWindowParam param;
    param.showCloseBtn = true;
    param.userdata = levelData;
    // Without a UI manager the request is dropped silently; it is not kept for a later try.
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::PlayerLevelUp, param);
}

}  // namespace game
