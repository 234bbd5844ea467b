#pragma once

#include "engine/mvc/Proxy.h"
#include "game/data/records/DataTable.h"
#include "game/data/tables/ChapterData.h"

#include <map>
#include <vector>

namespace game {

class DataTableProxy;

// The campaign as chapters of stages in position order, regrouped from "Chapter_C". Answers
// where a stage sits, which stage lies n positions on across chapter borders, and how many
// stages lie between two positions.
class ChapterProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "ChapterProxy";

    ChapterProxy() : Proxy(NAME) {}

    void OnRegister() override;

    // Fills the map from the table once; a map that holds chapters is not rebuilt.
    void ParseChapterDic();
    void ParseChapterDic(const GroupedTable<ChapterData>& table);

    // The chapter's stages in position order, or null.
    const std::vector<ChapterData>* GetChapterData(int chapterId) const;
    const ChapterData* GetStageData(int chapterId, int stageId) const;
    // The stage's position in its chapter; 0 when the chapter or the stage is unknown.
    int GetStageIndex(int chapterId, int stageId) const;
    // The position of the stage `next` positions after (negative: before) the given one,
    // crossing chapter borders; 0 when there is none. Writes where the search ended.
    int GetNextStageIndex(int chapterId, int stageId, int& newChapterId, int& newStageId,
                          int next) const;
    // Stages from position levelNum of chapter (counted) up to position nextlevelNum of
    // nextChapter (not counted); 0 when the target does not come after the start.
    int GetNextHasChestLevelNum(int chapter, int levelNum, int nextChapter, int nextlevelNum) const;

    const std::map<int, std::vector<ChapterData>>& ChapterDic() const { return chapterDic; }

private:
    DataTableProxy* dataProxy = nullptr;
    std::map<int, std::vector<ChapterData>> chapterDic;
};

}  // namespace game
