/*
 * Sends the flag as the level's result from the start hook; updates send nothing.
 */
#include "game/battle/script/LevelLose.h"

#include "engine/mvc/Facade.h"

namespace game {

void LevelLose::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("failure", failure);
}

void LevelLose::OnStart() {
    Facade().SendNotification(LEVEL_RESULT, failure);
}

}  // namespace game
