/*
 * Turns an OpenTipsParam into one more tip window; a body of another type, or no UI manager, ends
 * it without effect.
 */
#include "game/data/ui/OpenTipsCommand.h"

#include "engine/scene/SceneObject.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/WorldParam.h"
#include "game/data/ui/CommonTipsMediator.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIConfig.h"

namespace game {

void OpenTipsCommand::Execute(const engine::Notification& notification) {
    const auto* param = notification.BodyAs<OpenTipsParam>();
    if (!param) return;
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    WorldParam world;
    world.SetRoot(&ui->sceneObject()->transform());
    world.notification = CommonTipsMediator::CREATETIPS;
    // Copied by value, so the window's data does not hang on the notification's body.
    world.userdata = *param;
    ui->OpenWindow(UIConfig::CommonTips, world);
}

}  // namespace game
