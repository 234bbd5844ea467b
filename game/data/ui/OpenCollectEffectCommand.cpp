/*
 * Turns a notification carrying CollectEffectData into an open flying-reward window. Execute
 * copies the data, InitCollectEffectData fills in the end point, the icon count and the icon id,
 * and the result travels as user data in the window's opening parameters. The end point is looked
 * up from a table that names a window and a widget path for each end position type.
 */
#include "game/data/ui/OpenCollectEffectCommand.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIGeometry.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/app/ui/WorldParam.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/ui/CollectEffectMediator.h"
#include "game/data/ui/UIConfig.h"

namespace game {

// The entries are static, so the returned pointers stay valid. Null for None and for numbers
// outside the enum.
const OpenCollectEffectCommand::EndWidget* OpenCollectEffectCommand::EndWidgetOf(
    CollectEffectEndPosType type) {
    using T = CollectEffectEndPosType;
    static const EndWidget bag{"StandByView", "Panel/Group/Right/Chest"};
    static const EndWidget exp{"MainBanner", "Root/Head/Level"};
    static const EndWidget stamina{"MainBanner", "Root/Stamina/Text"};
    static const EndWidget gold{"MainBanner", "Root/Gold/Text"};
    static const EndWidget diamond{"MainBanner", "Root/Diamond/Text"};
    static const EndWidget score{"HUD", "Panel/Middle/Score/Image/Label"};
    static const EndWidget daily{"DailyTask", "Panel/Bg2/Top/Progress/Label"};
    static const EndWidget model{"Weapon", "Panel/WeaponPoint"};
    static const EndWidget docker{"MainDocker", "Docker/Weapon"};
    // A letter flies to its slot in the mission panel; when the panel shows no slots (another
    // task is up, or its body has not arrived) it flies to the panel itself.
    static const EndWidget letter{"HUD", "Panel/Left/Mission"};
    switch (type) {
        case T::Bag:
            return &bag;
        case T::Exp:
            return &exp;
        case T::Stamina:
            return &stamina;
        case T::Gold:
            return &gold;
        case T::Diamond:
            return &diamond;
        case T::Intergal:
            return &score;
        case T::DailyTaskProgress:
            return &daily;
        case T::WeaponModel:
            return &model;
        case T::DockerWeapon:
            return &docker;
        case T::Letter:
            return &letter;
        default:
            return nullptr;
    }
}

// Gives the screen point of the target widget with z at 0. A zero vector means not found: no table
// entry, window not open, or no such path in it.
glm::vec3 OpenCollectEffectCommand::FindEndPos(CollectEffectEndPosType type) {
    const EndWidget* widget = EndWidgetOf(type);
    if (!widget) {
        engine::Log::Error("无法找到最后位置类型 {} 请查看", ToString(type));
        return glm::vec3(0.0f);
    }
    UIManager* ui = UIManager::Instance();
    UIWindow* window = ui ? ui->GetWindow(widget->windowName) : nullptr;
    // A window the manager still knows but that isn't open doesn't count, as its widgets are no
    // visible target.
    engine::Transform* root = window && window->IsOpen ? window->transform() : nullptr;
    engine::Transform* target = root ? root->Find(widget->path) : nullptr;
    if (!target) return glm::vec3(0.0f);
    const glm::vec2 screen =
        engine::UIGeometry::WorldToScreenPoint(ui->UICamera(), target->position());
    return glm::vec3(screen, 0.0f);
}

// Completes the request in place. The icon id may be swapped at the end, for example 1003 becomes
// 11003, and the finish callback then receives the swapped id.
void OpenCollectEffectCommand::InitCollectEffectData(CollectEffectData& param) {
    // An end point given by the sender is kept; only zero triggers the lookup. If that fails too,
    // the value stays zero, and CollectEffectWindow falls back to its own bag for the type Bag.
    if (param.endPos == glm::vec3(0.0f)) param.endPos = FindEndPos(param.endPosType);
    // Keeps its default values when the proxy or the constants are missing.
    CollectEffectCfgData cfg;
    if (auto* global =
            engine::Facade::Instance().RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME))
        if (const ConstantConfigDataVO* constant = global->ConstantCfgData())
            cfg = constant->collectEffectCfgData;
    using T = CollectEffectEndPosType;
    // Overwrites any count the sender has set: the type alone decides how many icons fly.
    switch (param.endPosType) {
        case T::Bag:
        case T::Intergal:
        case T::Letter:
        case T::DockerWeapon:
            param.effectNum = 1;
            break;
        case T::Exp:
            param.effectNum = cfg.createCollectionCountWithWeaponUpgrade;
            break;
        // Covers Stamina, Gold, Diamond, DailyTaskProgress, WeaponModel and None.
        default:
            param.effectNum = cfg.createShopEffectNum;
            break;
    }
    // The small icons of gold, stamina and diamonds fly as their big pictures.
    if (param.IconId == 1003)
        param.IconId = 11003;
    else if (param.IconId == 133)
        param.IconId = 1133;
    else if (param.IconId == 116)
        param.IconId = 1116;
}

void OpenCollectEffectCommand::Execute(const engine::Notification& notification) {
    const auto* body = notification.BodyAs<CollectEffectData>();
    if (!body) return;
    // The notification is const, so the changes go into a copy.
    CollectEffectData data = *body;
    InitCollectEffectData(data);
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    WorldParam world;
    world.SetRoot(&ui->sceneObject()->transform());
    // The name under which CollectEffectMediator takes up the new window.
    world.notification = CollectEffectMediator::CREATEWINDOW;
    // Stored as CollectEffectData itself, the exact type that the window's any_cast asks for.
    world.userdata = data;
    ui->OpenWindow(UIConfig::CollectEffect, world);
}

}  // namespace game
