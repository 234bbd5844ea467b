#include "game/battle_ui/TaskUIComponent.h"

namespace game {

// TODO(#22): mark the letter through TaskProxy::OnCrystalTaskCollect once the task proxy has
// letters.
void TaskUIComponent::OnRefreshCollectLetter(int itemId) {
    (void)itemId;
}

}  // namespace game
