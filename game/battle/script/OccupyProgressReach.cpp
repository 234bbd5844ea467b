/*
 * Judges one occupy point on each run, either by its status or by its progress ratio turned into
 * percent.
 */
#include "game/battle/script/OccupyProgressReach.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/OccupyProxy.h"

namespace game {

void OccupyProgressReach::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("pointId", pointId);
    fields.Add("isComplete", isComplete);
    fields.Add("progress", progress);
}

void OccupyProgressReach::OnAwake() {
    occupyProxy = Facade().RetrieveProxy<OccupyProxy>(OccupyProxy::NAME);
}

engine::bt::TaskStatus OccupyProgressReach::OnUpdate() {
    using engine::bt::TaskStatus;
    if (!occupyProxy) return TaskStatus::Failure;
    if (isComplete)
        return occupyProxy->GetOccStatus(pointId) == 2 ? TaskStatus::Success : TaskStatus::Failure;
    const float ratio = occupyProxy->DetectionProgress(pointId);
    // The exact value -1 is kept apart as a failure, so it is never weighed as progress.
    if (ratio == -1.0f) return TaskStatus::Failure;
    // For a progress of 50, a ratio of 0.5 leaves 0 and fails, while 0.51 leaves about 1 and
    // passes.
    return ratio * 100.0f - static_cast<float>(progress) > 0.01f ? TaskStatus::Success
                                                                 : TaskStatus::Failure;
}

}  // namespace game
