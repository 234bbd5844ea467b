/*
 * Sends one request carrying the whole list of candidate points and leaves the choice to the
 * receiver. OnAwake re-arms it; updates after the first just answer Success.
 */
#include "game/battle/script/CreateTargetItemWithRnagePoint.h"

#include "engine/mvc/Facade.h"
#include "game/battle/script/CreateNpcParams.h"

namespace game {

void CreateTargetItemWithRnagePoint::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("pointName", pointName);
    fields.Add("itemId", itemId);
    fields.Add("distance", distance);
}

void CreateTargetItemWithRnagePoint::OnAwake() {
    points = Split(pointName);
    isLoaded = false;
}

engine::bt::TaskStatus CreateTargetItemWithRnagePoint::OnUpdate() {
    if (!isLoaded) {
        // The empty braces are the npcId list, as this request names an item instead.
        Facade().SendNotification(CREATE_TARGETITEM_WITHPOINT,
                                  CreateNpcWithPointOutofScreenParam{points, {}, distance, itemId});
        isLoaded = true;
    }
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
