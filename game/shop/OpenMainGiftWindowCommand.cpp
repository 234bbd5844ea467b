/*
 * Carries the commodity id from the notification into a PopWindowParam, where
 * MainGiftWindow::OnCreate reads it back as an int. A body of another type is logged and opens
 * nothing.
 */
#include "game/shop/OpenMainGiftWindowCommand.h"

#include "engine/core/Log.h"
#include "engine/mvc/Notification.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"

namespace game {

void OpenMainGiftWindowCommand::Execute(const engine::Notification& notification) {
    const int* id = notification.BodyAs<int>();
    if (!id) {
        engine::Log::Error("OpenMainGiftWindowCommand: the body is not a commodity id");
        return;
    }
    PopWindowParam param;
    param.userdata = *id;
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::MainGift, param);
}

}  // namespace game
