/*
 * Passes its notification body on to the preload command, then opens the banner before the docker;
 * without a UIManager neither opens.
 */
#include "game/data/OpenMainViewCommand.h"

#include "framework/app/UIManager.h"
#include "game/data/UIConfig.h"

namespace game {

void OpenMainViewCommand::Execute(const engine::Notification& notification) {
    SendNotification("PreloadSceneCommand", notification.Body());
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->OpenWindow(UIConfig::MainBanner);
    ui->OpenWindow(UIConfig::MainDocker);
}

}  // namespace game
