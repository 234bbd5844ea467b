/*
 * Checks how ChapterProxy orders stages and counts across chapters, using a table of two chapters
 * with ten stages each. Every test starts with that table already parsed. Positions within a
 * chapter begin at 1, which leaves 0 free to mean that there is no such stage. Steps over a
 * chapter border behave as if the chapters were joined end to end.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/tables/ChapterProxy.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Chapters 1 and 2 with ten stages each; stage ids are chapter * 100 + position. The rows are
// given out of position order, as an editor may write them.
GroupedTable<ChapterData> TwoChapters() {
    GroupedTable<ChapterData> table;
    for (int chapter = 1; chapter <= 2; ++chapter) {
        auto& group = table.AddGroup(chapter);
        for (int i = 0; i < 10; ++i) {
            // For i from 0 to 4 this gives positions 6 to 10, and for 5 to 9 it gives 1 to 5. Row
            // key 1 therefore holds stage 106, and reading the rows by key without sorting gives
            // the wrong order.
            const int position = i < 5 ? i + 6 : i - 4;
            ChapterData row;
            row.Check_level = chapter * 100 + position;
            row.Level_Num = position;
            group.rows.emplace_back(i + 1, row);
        }
    }
    return table;
}

class ChapterProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Log::ClearCaptured();
        proxy.ParseChapterDic(TwoChapters());
    }
    ChapterProxy proxy;
};

}  // namespace

TEST_F(ChapterProxyTest, ChaptersAreSortedByPosition) {
    const auto* stages = proxy.GetChapterData(1);
    ASSERT_NE(stages, nullptr);
    ASSERT_EQ(stages->size(), 10u);
    for (size_t i = 0; i < stages->size(); ++i) EXPECT_EQ((*stages)[i].Level_Num, int(i) + 1);
    EXPECT_EQ(proxy.GetChapterData(3), nullptr);
    EXPECT_EQ(proxy.GetStageIndex(2, 207), 7);
    EXPECT_EQ(proxy.GetStageIndex(1, 207), 0) << "a stage of another chapter";
    EXPECT_EQ(proxy.GetStageIndex(9, 101), 0);
}

TEST_F(ChapterProxyTest, AParsedMapIsNotRebuilt) {
    GroupedTable<ChapterData> other;
    other.AddGroup(7);
    // The second table is ignored as a whole: chapter 7 is not added and chapter 1 stays.
    proxy.ParseChapterDic(other);
    EXPECT_EQ(proxy.GetChapterData(7), nullptr);
    EXPECT_NE(proxy.GetChapterData(1), nullptr);
}

TEST_F(ChapterProxyTest, NextStageWalksAcrossChapterBorders) {
    struct Case {
        const char* name;
        int chapter, stage, next;
        int position, newChapter, newStage;
        bool warns;
    };
    // Joined end to end, stage 105 is number 5, and 15 steps on is number 20, which is position 10
    // of chapter 2. Likewise 201 is number 11, and ten back is number 1. Beyond either end the
    // position and stage are 0 and the chapter is the one just outside, 3 or 0. An unknown stage
    // returns position 0 but leaves chapter and stage as they were given.
    const Case cases[] = {
        {"next inside the chapter", 1, 103, 2, 5, 1, 105, false},
        {"zero is the stage itself", 1, 104, 0, 4, 1, 104, false},
        {"last of chapter 1 to first of chapter 2", 1, 110, 1, 1, 2, 201, false},
        {"back ten from first of chapter 2", 2, 201, -10, 1, 1, 101, false},
        {"back one from first of chapter 2", 2, 201, -1, 10, 1, 110, false},
        {"two chapters on", 1, 105, 15, 10, 2, 210, false},
        {"past the last chapter", 2, 210, 1, 0, 3, 0, true},
        {"before the first chapter", 1, 101, -1, 0, 0, 0, true},
        {"unknown stage", 1, 999, 1, 0, 1, 999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::ClearCaptured();
        // The start value -1 is not expected in any row, so an output that was never written is
        // noticed.
        int newChapter = -1, newStage = -1;
        EXPECT_EQ(proxy.GetNextStageIndex(c.chapter, c.stage, newChapter, newStage, c.next),
                  c.position);
        EXPECT_EQ(newChapter, c.newChapter);
        EXPECT_EQ(newStage, c.newStage);
        EXPECT_EQ(engine::Log::Contains(engine::LogLevel::Warning, "没有关卡"), c.warns);
    }
}

TEST_F(ChapterProxyTest, StagesToTheNextChest) {
    // From position 3 to position 7 is 4 stages. To position 2 of chapter 2 it is the 7 left in
    // chapter 1 plus 2, so 9. A target behind the start gives 0.
    EXPECT_EQ(proxy.GetNextHasChestLevelNum(1, 3, 1, 7), 4);
    EXPECT_EQ(proxy.GetNextHasChestLevelNum(1, 3, 2, 2), 9);
    EXPECT_EQ(proxy.GetNextHasChestLevelNum(1, 3, 1, 2), 0);
    EXPECT_EQ(proxy.GetNextHasChestLevelNum(1, 3, 5, 1), 0) << "chapters run out";
}
