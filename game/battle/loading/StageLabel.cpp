/*
 * Builds a stage's display label by searching the chapter lists for a main stage's row, and falls
 * back to the plain mission id.
 */
#include "game/battle/loading/StageLabel.h"

#include "engine/mvc/Facade.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/MissionConfigData.h"

#include <fmt/format.h>

namespace game {

std::string StageLabel::Of(const MissionConfigData& stage) {
    if (stage.levelType == LevelType::MainLevel) {
        const auto* chapters =
            engine::Facade::Instance().RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
        if (chapters) {
            for (const auto& [chapter, stages] : chapters->ChapterDic())
                for (const ChapterData& row : stages)
                    if (row.Check_level == stage.missionID)
                        return fmt::format("{}-{}", chapter, row.Level_Num);
        }
    }
    // Also reached by a main stage when the chapter proxy is missing or no row's Check_level
    // matches.
    return std::to_string(stage.missionID);
}

}  // namespace game
