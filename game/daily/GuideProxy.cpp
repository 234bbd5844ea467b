/*
 * Decides from a guide's row and the player's place in the chapters whether it may start, and
 * records the guides completed. OnRegister fills the working list from the saved profile,
 * IsCompleted searches it, and CompleteGuide adds to it and, when asked, merges it back into the
 * profile.
 */
#include "game/daily/GuideProxy.h"

#include "engine/mvc/Facade.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/PlayerDataVO.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/GuideDataVO.h"

#include <algorithm>

namespace game {

void GuideProxy::OnRegister() {
    engine::Facade& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    chapterProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    completedGuidance.clear();
    // Repeated ids in the profile are dropped: 3, 5, 3 becomes 3, 5.
    if (const PlayerDataVO* vo = charProxy ? charProxy->player() : nullptr)
        for (int id : vo->completedGuidance)
            if (!IsCompleted(id)) completedGuidance.push_back(id);
}

const GuideDataVO* GuideProxy::GetData(int guideId) const {
    return dataProxy ? dataProxy->GetVO<GuideDataVO>(GameConsts::DataTable::Guidance, guideId)
                     : nullptr;
}

bool GuideProxy::IsCompleted(int guideId) const {
    return std::find(completedGuidance.begin(), completedGuidance.end(), guideId) !=
           completedGuidance.end();
}

// Both ends of the range count. From chapter 2, index 3 to chapter 4, index 1: chapter 2 passes
// from index 3 on, chapter 3 at any index, chapter 4 up to index 1. A PrevId of 0 or less asks for
// no earlier guide.
bool GuideProxy::CanAction(int guideId) const {
    const GuideDataVO* row = GetData(guideId);
    if (!row || !charProxy) return false;
    if (row->PrevId > 0 && !IsCompleted(row->PrevId)) return false;
    int chapter = 0;
    int stage = 0;
    charProxy->GetCurChapterAndStage(chapter, stage);
    if (chapter < row->ChapterId || chapter > row->ChapterLimit) return false;
    const int position = chapterProxy ? chapterProxy->GetStageIndex(chapter, stage) : 0;
    if (chapter == row->ChapterId && position < row->StageIndex) return false;
    if (chapter == row->ChapterLimit && position > row->StageLimit) return false;
    return true;
}

// If guide 4 completes without saving and guide 7 with it, both are written at 7.
void GuideProxy::CompleteGuide(int guideId, bool save) {
    if (!IsCompleted(guideId)) completedGuidance.push_back(guideId);
    if (!save || !charProxy || !charProxy->player()) return;
    std::vector<int32_t>& saved = charProxy->player()->completedGuidance;
    for (int id : completedGuidance)
        if (std::find(saved.begin(), saved.end(), id) == saved.end()) saved.push_back(id);
    charProxy->SavePlayerData(false);
}

}  // namespace game
