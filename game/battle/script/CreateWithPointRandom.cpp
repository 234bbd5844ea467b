/*
 * Sends waves of NPC requests on a single clock, each carrying the full lists of points and ids.
 */
#include "game/battle/script/CreateWithPointRandom.h"

#include "engine/mvc/Facade.h"
#include "game/battle/script/CreateNpcParams.h"

namespace game {

void CreateWithPointRandom::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("pointName", pointName);
    fields.Add("npcId", npcId);
    fields.Add("waveCount", waveCount);
    fields.Add("intervalTime", intervalTime);
    fields.Add("distance", distance);
}

void CreateWithPointRandom::OnAwake() {
    points = Split(pointName);
    SplitInts("npcId", npcId, npcIds);
    personWavaCount = 1;
    // Starts full, so the first wave is due on the first update.
    timer = intervalTime;
}

engine::bt::TaskStatus CreateWithPointRandom::OnUpdate() {
    // The counter holds the next wave's number: after 2 of 2 waves it is 3 and nothing more is
    // sent.
    if (personWavaCount <= waveCount) {
        if (timer < intervalTime) {
            timer += DeltaTime();
        } else {
            Facade().SendNotification(
                CREATE_NPC_WITH_POINT_OUTOF_SCREEN,
                CreateNpcWithPointOutofScreenParam{points, npcIds, distance, 0});
            ++personWavaCount;
            timer = 0;
        }
    }
    // Also the answer between waves, so the timer moves only on updates that are run.
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
