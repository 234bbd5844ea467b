/*
 * Parses both lists at load and sends the paired requests on the first run.
 */
#include "game/battle/script/PointRequestAction.h"

namespace game {

void PointRequestAction::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("pointName", pointName);
    fields.Add(idField, ids);
}

void PointRequestAction::OnAwake() {
    points = Split(pointName);
    // A bad entry leaves idList empty, so no request would go out for any point.
    SplitInts(idField, ids, idList);
    isComplete = false;
}

engine::bt::TaskStatus PointRequestAction::OnUpdate() {
    if (isComplete) return engine::bt::TaskStatus::Success;
    SendPerPoint(notification, idList, points, numbered);
    isComplete = true;
    OnSent();
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
