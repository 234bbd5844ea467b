/*
 * Passes the notification's body on unchanged to the scene preload, then opens banner and docker;
 * without a UI manager only the preload is sent.
 */
#include "game/data/ui/OpenMainViewCommand.h"

#include "framework/app/ui/UIManager.h"
#include "game/data/ui/UIConfig.h"

namespace game {

void OpenMainViewCommand::Execute(const engine::Notification& notification) {
    SendNotification("PreloadSceneCommand", notification.Body());
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->OpenWindow(UIConfig::MainBanner);
    ui->OpenWindow(UIConfig::MainDocker);
}

}  // namespace game
