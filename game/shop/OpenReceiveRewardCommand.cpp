/*
 * Turns a notification that carries a list of items into the received-rewards pop-up.
 */
#include "game/shop/OpenReceiveRewardCommand.h"

#include "framework/app/ui/UIManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/shop/ReceivedRewaedParam.h"

#include <vector>

namespace game {

void OpenReceiveRewardCommand::Execute(const engine::Notification& notification) {
    const auto* items = notification.BodyAs<std::vector<ItemData>>();
    if (!items) return;
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    PopWindowParam param;
    param.title = "HINT";
    param.content = "恭喜您，获得以下物品";
    // ReceiveRewardWindow casts userdata to exactly this type, so another type here would open the
    // pop-up without rows. The list is copied out of the notification's body.
    param.userdata = ReceivedRewaedParam{*items};
    ui->OpenWindow(UIConfig::ReceiveReward, std::move(param));
}

}  // namespace game
