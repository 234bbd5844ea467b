/*
 * Takes a copy of the current creater type at attach and later compares it with the settings, so a
 * candidate goes stale when another task kind takes over.
 */
#include "game/battle/objectives/GetCreatePointerTargetsComponent.h"

#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/objectives/PointerDataProxy.h"
#include "game/battle/state/OccupyProxy.h"

namespace game {

void GetCreatePointerTargetsComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    pointerProxy =
        engine::Facade::Instance().RetrieveProxy<PointerDataProxy>(PointerDataProxy::NAME);
    createrType = pointerProxy ? pointerProxy->CreaterType() : -1;
}

bool GetCreatePointerTargetsComponent::DetectionStatus() const {
    return pointerProxy && pointerProxy->CreaterType() == createrType;
}

bool GetCreatePointerTargetsComponent::DetectionOccStatus() const {
    auto* occupy = engine::Facade::Instance().RetrieveProxy<OccupyProxy>(OccupyProxy::NAME);
    const OccupyDataVO* data = occupy && entity ? occupy->GetOccData(entity->GUID) : nullptr;
    // Entities without occupy data pass, which lets the same check run on other kinds of target.
    return !data || data->status != 2;
}

}  // namespace game
