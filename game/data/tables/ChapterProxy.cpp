/*
 * Copies the rows of the chapter table into sorted vectors when the proxy is registered and serves
 * the stage lookups from those copies. GetChapterData is the base of the other queries, and its
 * null for an unknown chapter id is also what ends the walks across chapters. Those walks step the
 * chapter id by one, so they stop at the first gap in the ids.
 */
#include "game/data/tables/ChapterProxy.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"

#include <algorithm>

namespace game {

void ChapterProxy::OnRegister() {
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>("DataTableProxy");
    ParseChapterDic();
}

void ChapterProxy::ParseChapterDic() {
    if (!chapterDic.empty()) return;
    if (!dataProxy) {
        engine::Log::Error("ChapterProxy::ParseChapterDic: no DataTableProxy");
        return;
    }
    if (const GroupedTable<ChapterData>* table =
            dataProxy->GetGroupedTable<ChapterData>(GameConsts::DataTable::Chapter))
        ParseChapterDic(*table);
}

void ChapterProxy::ParseChapterDic(const GroupedTable<ChapterData>& table) {
    if (!chapterDic.empty()) return;
    for (const auto& group : table) {
        std::vector<ChapterData>& stages = chapterDic[group.id];
        for (const auto& row : group.rows) stages.push_back(row.second);
        // The walks below read the rows in position order; the stable sort leaves rows with an
        // equal Level_Num in table order.
        std::stable_sort(
            stages.begin(), stages.end(),
            [](const ChapterData& a, const ChapterData& b) { return a.Level_Num < b.Level_Num; });
    }
}

const std::vector<ChapterData>* ChapterProxy::GetChapterData(int chapterId) const {
    auto it = chapterDic.find(chapterId);
    return it == chapterDic.end() ? nullptr : &it->second;
}

const ChapterData* ChapterProxy::GetStageData(int chapterId, int stageId) const {
    const std::vector<ChapterData>* stages = GetChapterData(chapterId);
    if (!stages) return nullptr;
    for (const ChapterData& row : *stages)
        if (row.Check_level == stageId) return &row;
    return nullptr;
}

int ChapterProxy::GetStageIndex(int chapterId, int stageId) const {
    const ChapterData* row = GetStageData(chapterId, stageId);
    return row ? row->Level_Num : 0;
}

// With stageId 0, next is a position counted from the chapter's edge, which is how a walk carries
// its remainder into the neighbouring chapter. From position 9 of a chapter with 10 stages, next =
// 3 gives p = 12, so the following chapter is asked for position 2.
int ChapterProxy::GetNextStageIndex(int chapterId, int stageId, int& newChapterId, int& newStageId,
                                    int next) const {
    newChapterId = chapterId;
    const std::vector<ChapterData>* stages = GetChapterData(chapterId);
    if (stages) {
        const int n = static_cast<int>(stages->size());
        int p = 0;
        if (stageId != 0) {
            if (const ChapterData* row = GetStageData(chapterId, stageId)) {
                p = row->Level_Num + next;
                // From position 2 with next = -3, p is -1; a previous chapter of 10 stages turns
                // that into 10 - 1 = 9. A p of 0 means its last stage.
                if (p <= 0) return GetNextStageIndex(chapterId - 1, 0, newChapterId, newStageId, p);
                if (p > n)
                    return GetNextStageIndex(chapterId + 1, 0, newChapterId, newStageId, p - n);
            }
        } else if (n > 0) {
            // A position inside this chapter: 0 and below count back from the last stage.
            p = next > 0 ? next : n + next;
            if (p <= 0) return GetNextStageIndex(chapterId - 1, 0, newChapterId, newStageId, p);
            if (p > n) return GetNextStageIndex(chapterId + 1, 0, newChapterId, newStageId, p - n);
        }
        // An unknown stage leaves p at 0, which matches no row as positions start at 1, so it ends
        // in the warning below.
        for (const ChapterData& row : *stages) {
            if (row.Level_Num == p) {
                newStageId = row.Check_level;
                return p;
            }
        }
    }
    newStageId = stageId;
    engine::Log::Warning("Chapter:{}没有关卡{}", chapterId, stageId);
    return 0;
}

// From position 4 of a five-stage chapter to position 2 of the next, stages 4, 5 and 1 are
// counted, which gives 3.
int ChapterProxy::GetNextHasChestLevelNum(int chapter, int levelNum, int nextChapter,
                                          int nextlevelNum) const {
    int count = 0;
    bool started = false;
    for (int c = chapter;; ++c) {
        const std::vector<ChapterData>* stages = GetChapterData(c);
        if (!stages) return 0;
        for (const ChapterData& row : *stages) {
            if (row.Level_Num == levelNum) started = true;
            // Tested before the increment, so the target itself is not counted and equal start and
            // target give 0.
            if (c == nextChapter && row.Level_Num == nextlevelNum) return count;
            if (started) ++count;
        }
    }
}

}  // namespace game
