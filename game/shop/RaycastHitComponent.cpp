/*
 * Turns presses on the 3D scene into a reward request. OnCreate takes the layer from the userdata
 * and listens to the press action; OnPress drops presses that belong to the interface, casts a ray
 * against that one layer and sends the hit object along with the notification.
 */
#include "game/shop/RaycastHitComponent.h"

#include "engine/input/InputAction.h"
#include "engine/physics/ScreenRaycast.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "game/battle/input/GameControls.h"
#include "game/battle/input/InputManager.h"
#include "game/shop/GetFloatingBoxRewardCommand.h"

#include <vector>

namespace game {

void RaycastHitComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    const int* layer = std::any_cast<int>(&data);
    // Userdata that is not an int selects layer 0.
    targetLayer = layer ? *layer : 0;
    InputManager* input = InputManager::Instance();
    GameControls* controls = input ? input->Controller() : nullptr;
    engine::InputAction* press = controls ? controls->UI.Press : nullptr;
    if (!press) return;
    engine::Handle<engine::Trackable> self(this);
    const int id = press->started.Add([self, this](const engine::InputAction::CallbackContext&) {
        if (self.Get()) OnPress();
    });
    // The controls live for the whole run; the listener comes off with this component.
    subscriptions.OnClear([press, id] {
        // Without an input manager the press action is not touched.
        if (InputManager::Instance()) press->started.Remove(id);
    });
}

void RaycastHitComponent::OnDelete() {
    targetLayer = 0;
    UIComponent::OnDelete();
}

void RaycastHitComponent::OnPress() {
    // The layer becomes a bit in a 32-bit mask, so it must lie in 0 to 31; layer 5 gives 1 << 5 =
    // 32.
    if (targetLayer < 0 || targetLayer >= 32 || PressOnUI()) return;
    InputManager* input = InputManager::Instance();
    if (!input) return;
    engine::ScreenRaycastHit hit;
    if (!engine::ScreenRaycast::FromMainCamera(input->TouchPosition, hit, MaxDistance,
                                               1 << targetLayer))
        return;
    if (hit.sceneObject && hit.tag == BoxTag)
        SendNotification(GetFloatingBoxRewardCommand::NAME, hit.sceneObject);
}

bool RaycastHitComponent::PressOnUI() const {
    UIManager* ui = UIManager::Instance();
    if (!ui) return false;
    // Any stacked window blocks the press, wherever the touch is. The two pages below block it
    // only where one of their graphics is hit.
    if (ui->StackSize() > 0) return true;
    InputManager* input = InputManager::Instance();
    const glm::vec2 at = input ? input->TouchPosition : glm::vec2(0);
    for (const char* name : {"StandByView", "MainBanner"}) {
        UIWindow* w = ui->GetWindow(name);
        engine::SceneObject* root = w && w->IsOpen ? w->sceneObject() : nullptr;
        auto* raycaster = root ? root->GetComponent<engine::GraphicRaycaster>() : nullptr;
        if (!raycaster || !raycaster->enabled()) continue;
        std::vector<engine::RaycastResult> results;
        raycaster->Raycast(at, results);
        if (!results.empty()) return true;
    }
    return false;
}

}  // namespace game
