/*
 * Turns a widget and a kind of reward into an "OpenCollectEffectCommand" notification that carries
 * the whole flight. Send takes its starting point from ScreenPointOf and attaches a landing
 * callback when there is something to do on arrival. TargetOf is a separate lookup for callers
 * that know just the item's type.
 */
#include "game/shop/CollectFlight.h"

#include "engine/camera/Camera.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenCollectEffectCommand.h"

namespace game {

// Gives (0, 0, 0) when the widget, its transform or the UI camera is missing, so the flight still
// takes place and its landing callback is still attached.
glm::vec3 CollectFlight::ScreenPointOf(const engine::Component* from) {
    UIManager* ui = UIManager::Instance();
    engine::Camera* camera = ui ? ui->UICamera() : nullptr;
    if (!from || !camera || !from->transform()) return {0, 0, 0};
    return camera->WorldToScreenPoint(from->transform()->position());
}

CollectEffectEndPosType CollectFlight::TargetOf(ItemType type) {
    switch (type) {
        case ItemType::GOLD:
            return CollectEffectEndPosType::Gold;
        case ItemType::STRENGTH:
            return CollectEffectEndPosType::Stamina;
        case ItemType::DIAMOND:
            return CollectEffectEndPosType::Diamond;
        case ItemType::WEAPON:
        case ItemType::Chest:
        case ItemType::Key:
        case ItemType::Material:
            return CollectEffectEndPosType::Bag;
        // Types without a counter of their own map to None, so a new item type needs a case here
        // to get a target.
        default:
            return CollectEffectEndPosType::None;
    }
}

void CollectFlight::Send(const engine::Component* from, CollectEffectEndPosType endPosType,
                         int iconId, std::function<void()> onLanded) {
    CollectEffectData effect;
    effect.startPos = ScreenPointOf(from);
    effect.endPos = {0, 0, 0};
    effect.endPosType = endPosType;
    effect.IconId = iconId;
    effect.moveEaseCurve = engine::Ease::OutQuart;
    const bool diamonds = endPosType == CollectEffectEndPosType::Diamond;
    // Without diamonds or a caller's callback the field stays empty. Both values are captured by
    // copy, because the callback runs after Send has returned.
    if (diamonds || onLanded)
        effect.onFinishCallBack = [diamonds, onLanded](const std::any&) {
            if (diamonds) {
                auto& facade = engine::Facade::Instance();
                auto* effects =
                    facade.RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
                facade.SendNotification(
                    CharacterProxy::UPDATE_DIAMOND,
                    effects ? effects->RetrieveDiamondEff() : PlayerDataTranscript{});
            }
            // Runs after the diamond notification, so the caller's code finds the counter's update
            // already sent.
            if (onLanded) onLanded();
        };
    engine::Facade::Instance().SendNotification(OpenCollectEffectCommand::NAME, effect);
}

}  // namespace game
