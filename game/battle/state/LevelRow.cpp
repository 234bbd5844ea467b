/*
 * Finds the running level's pacing row afresh on each call, so a changed stage or level type shows
 * at once.
 */
#include "game/battle/state/LevelRow.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"

namespace game {

const LevelData* LevelRow::Current() {
    engine::Facade& f = engine::Facade::Instance();
    auto* scene = f.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    if (!scene) return nullptr;
    // The level type decides the source: MainLevel needs both the chapter proxy and a loaded
    // profile, while any other type is looked up in the challenge tables by that type alone.
    const LevelType type = scene->levelData().levelType;
    if (type == LevelType::MainLevel) {
        auto* chapters = f.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
        auto* character = f.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
        const PlayerDataVO* profile = character ? character->player() : nullptr;
        return chapters && profile ? chapters->GetStageData(profile->chapter, profile->stage)
                                   : nullptr;
    }
    auto* tables = f.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    return tables ? tables->GetChallengeDataWithType(type) : nullptr;
}

}  // namespace game
