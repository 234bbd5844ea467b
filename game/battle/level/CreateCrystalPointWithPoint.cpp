/*
 * Splits the two text fields into point names and crystal ids on awake and sends them on the first
 * update. Later updates succeed without sending until OnAwake runs again.
 */
#include "game/battle/level/CreateCrystalPointWithPoint.h"

namespace game {

void CreateCrystalPointWithPoint::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("pointName", pointName);
    fields.Add("crystalId", crystalId);
}

void CreateCrystalPointWithPoint::OnAwake() {
    points = Split(pointName);
    SplitInts("crystalId", crystalId, ids);
    isComplete = false;
}

engine::bt::TaskStatus CreateCrystalPointWithPoint::OnUpdate() {
    if (isComplete) return engine::bt::TaskStatus::Success;
    SendPerPoint(CREATE_CRYSTAL_WITH_POINT, ids, points, false);
    isComplete = true;
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
