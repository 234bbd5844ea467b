// The tutorial's progress on the profile's small game: the start window of a guide and the
// completions that wait for one that saves.

#include "game/daily/GuideProxy.h"
#include "tests/game/data/ProfileFixture.h"

#include <algorithm>

using namespace game;

namespace {

// Chapter 1's stages 101..105 sit at positions 1..5, chapter 2's 201..205 likewise.
const char* kGuides = R"({
  "1": {"ChapterId": 1, "StageIndex": 2, "ChapterLimit": 1, "StageLimit": 3},
  "2": {"PrevId": 1, "ChapterId": 1, "StageIndex": 4, "ChapterLimit": 2, "StageLimit": 2},
  "3": {"ChapterId": 1, "StageIndex": 1, "ChapterLimit": 2, "StageLimit": 5, "Save": 1,
        "FuncUnlock": {"1": 6}},
  "4": {"ChapterId": 1, "StageIndex": 1, "ChapterLimit": 2, "StageLimit": 5}
})";

class GuideProxyTest : public profiletest::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        for (TableText& t : tableTexts)
            if (t.name == "Guidance_C") t.text = kGuides;
        Restart();
    }
    GuideProxy& Guides() {
        if (!engine::Facade::Instance().HasProxy(GuideProxy::NAME))
            engine::Facade::Instance().RegisterProxy(std::make_unique<GuideProxy>());
        return *engine::Facade::Instance().RetrieveProxy<GuideProxy>(GuideProxy::NAME);
    }
    void At(int chapter, int stage, int nextChapter = 0, int nextStage = 0) {
        vo().chapter = chapter;
        vo().stage = stage;
        vo().nextChapter = nextChapter;
        vo().nextStage = nextStage;
    }
};

}  // namespace

TEST_F(GuideProxyTest, AGuideMayStartOnlyInsideItsStagesAndAfterItsPrevious) {
    struct Case {
        int guide, chapter, stage, nextChapter, nextStage;
        bool completedFirst, can;
    };
    const Case cases[] = {
        {1, 1, 101, 0, 0, false, false},  // before its first position
        {1, 1, 102, 0, 0, false, true},   // both ends count
        {1, 1, 103, 0, 0, false, true},
        {1, 1, 104, 0, 0, false, false},    // past its last position
        {1, 1, 103, 1, 104, false, false},  // the promoted stage is the progress
        {1, 2, 201, 0, 0, false, false},    // past its last chapter
        {1, 1, 999, 0, 0, false, false},    // a stage missing from its chapter is position 0
        {2, 1, 104, 0, 0, false, false},    // its previous guide is not done
        {2, 1, 104, 0, 0, true, true},
        {2, 2, 202, 0, 0, true, true},
        {2, 2, 203, 0, 0, true, false},
        {9, 1, 101, 0, 0, false, false},  // no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "guide " << c.guide << " at " << c.chapter << "/"
                                        << c.stage << " next " << c.nextStage);
        At(c.chapter, c.stage, c.nextChapter, c.nextStage);
        GuideProxy& guides = Guides();
        if (c.completedFirst) guides.CompleteGuide(1, false);
        EXPECT_EQ(guides.CanAction(c.guide), c.can);
        Restart();
    }
}

TEST_F(GuideProxyTest, CompletionsWithoutSaveAreWrittenInOrderByTheNextThatSaves) {
    GuideProxy& guides = Guides();
    guides.CompleteGuide(4, false);
    guides.CompleteGuide(1, false);
    guides.CompleteGuide(4, false);  // once only
    EXPECT_TRUE(vo().completedGuidance.empty());
    guides.CompleteGuide(3, true);
    EXPECT_EQ(vo().completedGuidance, (std::vector<int32_t>{4, 1, 3}));
    EXPECT_EQ(guides.CompletedGuidance(), (std::vector<int>{4, 1, 3}));
    Run(2);  // the coalescing save

    Restart();
    EXPECT_EQ(Guides().CompletedGuidance(), (std::vector<int>{4, 1, 3}));
    Guides().CompleteGuide(2, false);
    Run(2);
    Restart();
    // Not saved: it may run again.
    EXPECT_FALSE(Guides().IsCompleted(2));
    EXPECT_TRUE(Guides().IsCompleted(3));
}
