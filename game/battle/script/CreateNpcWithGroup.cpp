/*
 * Requests a whole NPC group wave by wave, with OnUpdate either adding time or sending one wave.
 */
#include "game/battle/script/CreateNpcWithGroup.h"

#include "engine/mvc/Facade.h"
#include "game/battle/script/CreateNpcParams.h"

namespace game {

void CreateNpcWithGroup::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("groupName", groupName);
    fields.Add("waveCount", waveCount);
    fields.Add("intervalTime", intervalTime);
    fields.Add("range", range);
}

void CreateNpcWithGroup::OnAwake() {
    persentWava = 1;
    // A full timer makes the first wave go out on the first update.
    timer = intervalTime;
}

engine::bt::TaskStatus CreateNpcWithGroup::OnUpdate() {
    // With a waveCount of 3, Success comes one update after the third wave; with 0 it comes at
    // once.
    if (persentWava > waveCount) return engine::bt::TaskStatus::Success;
    if (timer < intervalTime) {
        timer += DeltaTime();
    } else {
        Facade().SendNotification(CREATE_NPC_WITH_GROUP, CreateNpcWithGroupParam{range}, groupName);
        ++persentWava;
        timer = 0;
    }
    return engine::bt::TaskStatus::Running;
}

}  // namespace game
