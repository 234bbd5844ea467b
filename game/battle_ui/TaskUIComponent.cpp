#include "game/battle_ui/TaskUIComponent.h"

#include "engine/mvc/Facade.h"
#include "game/battle/level/TaskProxy.h"

namespace game {

void TaskUIComponent::OnRefreshCollectLetter(int itemId) {
    auto* tasks = engine::Facade::Instance().RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    if (!tasks || !tasks->GetLetterTaskProxy(itemId)) return;
    tasks->OnCrystalTaskCollect(itemId);
}

}  // namespace game
