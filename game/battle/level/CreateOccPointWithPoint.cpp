/*
 * Splits the two text fields into point names and occupy ids on awake and sends them on the first
 * update. Later updates succeed without sending until OnAwake runs again.
 */
#include "game/battle/level/CreateOccPointWithPoint.h"

namespace game {

void CreateOccPointWithPoint::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("pointName", pointName);
    fields.Add("occId", occId);
}

void CreateOccPointWithPoint::OnAwake() {
    points = Split(pointName);
    SplitInts("occId", occId, ids);
    isComplete = false;
}

engine::bt::TaskStatus CreateOccPointWithPoint::OnUpdate() {
    if (isComplete) return engine::bt::TaskStatus::Success;
    SendPerPoint(CREATE_OCCUPY_WITH_POINT, ids, points, false);
    isComplete = true;
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
