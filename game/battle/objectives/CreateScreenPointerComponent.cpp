/*
 * Registers an entity's arrow with the pointer settings on attach and undoes that on detach, with
 * a notification each way. The in-view flag and arrow kind are read from the settings at attach
 * time, so later changes to them don't alter what was announced.
 */
#include "game/battle/objectives/CreateScreenPointerComponent.h"

#include "engine/core/Handle.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/objectives/GetCreatePointerTargetsComponent.h"
#include "game/battle/objectives/PointerCreateParam.h"
#include "game/battle/objectives/PointerDataProxy.h"

namespace game {

void CreateScreenPointerComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    pointerProxy =
        engine::Facade::Instance().RetrieveProxy<PointerDataProxy>(PointerDataProxy::NAME);
    if (!pointerProxy || !e) return;
    PointerCreateParam param;
    param.showInScreen = pointerProxy->CanInScreen();
    param.targetEntity = engine::Handle<Entity>(e);
    param.userData = pointerProxy->CreateType();
    // Counted before the announcement, so receivers already see this arrow in GetPointerCount.
    pointerProxy->AddEntity(e);
    SendNotification(CREATEPOINTER, param);
}

void CreateScreenPointerComponent::OnDetach(Entity* e) {
    if (e) {
        if (pointerProxy) pointerProxy->RemoveComponent(e);
        SendNotification(DELETEPOINTER, e->GUID);
    }
    BaseComponent::OnDetach(e);
}

bool CreateScreenPointerComponent::CanDestroy() const {
    return !entity || !entity->GetComponent<GetCreatePointerTargetsComponent>();
}

}  // namespace game
