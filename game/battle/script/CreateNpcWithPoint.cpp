/*
 * Runs a separate wave clock for each named point. OnAwake splits the text fields into parallel
 * lists, where index i means the same point throughout, and OnUpdate times or sends each point's
 * next wave.
 */
#include "game/battle/script/CreateNpcWithPoint.h"

#include "engine/mvc/Facade.h"
#include "game/battle/script/CreateNpcParams.h"

namespace game {

void CreateNpcWithPoint::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("pointName", pointName);
    fields.Add("npcId", npcId);
    fields.Add("waveCount", waveCount);
    fields.Add("intervalTime", intervalTime);
    fields.Add("range", range);
}

void CreateNpcWithPoint::OnAwake() {
    points = Split(pointName);
    if (!SplitInts("npcId", npcId, npcIds) || !SplitInts("waveCount", waveCount, waves) ||
        !SplitFloats("intervalTime", intervalTime, intervals) ||
        !SplitFloats("range", range, ranges))
        return;
    const size_t n = points.size();
    // Extra entries are accepted and ignored; a shorter list fails the load, because OnUpdate
    // indexes them all by point.
    if (npcIds.size() < n || waves.size() < n || intervals.size() < n || ranges.size() < n) {
        FailLoad("pointName", "every list needs an entry per point");
        return;
    }
    // The first wave of every point is due at once.
    waveIndex.assign(n, 1);
    timer.assign(intervals.begin(), intervals.begin() + static_cast<std::ptrdiff_t>(n));
}

engine::bt::TaskStatus CreateNpcWithPoint::OnUpdate() {
    for (size_t i = 0; i < points.size(); ++i) {
        // waveIndex is the 1-based number of the next wave: a point with 2 waves is skipped once
        // it reaches 3, while the others go on.
        if (waveIndex[i] > waves[i]) continue;
        if (timer[i] < intervals[i]) {
            timer[i] += DeltaTime();
            continue;
        }
        Facade().SendNotification(CREATE_NPC_WITH_POINT,
                                  CreateNpcWithPointParam{npcIds[i], ranges[i], 0}, points[i]);
        timer[i] = 0;
        ++waveIndex[i];
    }
    // Success even with waves outstanding, so the clocks advance only when the task is run again.
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
