// A visit's timeline on a set clock: steps a moment apart, waits that last, a target that never
// comes ending the visit stuck where it stopped.

#include "app/VisitFile.h"
#include "app/VisitWalker.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::Visit;

namespace {

struct Line {
    float at;  // seconds into the visit
    std::string text;
};

class VisitWalkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Trace::EnableAll(false);
        engine::Trace::Enable("pilot");
        engine::Trace::Enable("input");
        engine::Trace::SetSink([this](const std::string& category, const std::string& details) {
            lines.push_back({clock, category + " " + details});
        });
    }
    void TearDown() override { engine::Trace::EnableAll(false); }

    Visit Make(const std::string& text) {
        Visit visit;
        visit.name = "test";
        visit.file = "90-test.visit";
        std::string error;
        EXPECT_TRUE(app::VisitFile::ReadVisit(text, visit, error)) << error;
        return visit;
    }
    // Ticks at 60 frames a second until the walker ends or `seconds` have passed; the seconds
    // it took.
    float Walk(const Visit& visit, float seconds) {
        app::VisitWalker walker(visit);
        const float dt = 1.0f / 60.0f;
        for (clock = 0; clock < seconds; clock += dt)
            if (!walker.Tick(dt)) return clock;
        return -1;
    }
    float At(const std::string& text) const {
        for (const Line& l : lines)
            if (l.text == text) return l.at;
        ADD_FAILURE() << "no line " << text;
        return -1;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Line& l : lines) out.push_back(l.text);
        return out;
    }

    float clock = 0;
    std::vector<Line> lines;
};

}  // namespace

TEST_F(VisitWalkerTest, StepsComeAMomentApartAndAWaitLastsItsSeconds) {
    const Visit visit = Make("wait 1\npoint 5 6\n");
    const float ended = Walk(visit, 10);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"pilot visit test start", "pilot visit test step 1 wait 1",
                                        "pilot visit test step 2 point 5 6", "input tap 5,6",
                                        "pilot visit test done"}));
    const float gap = app::VisitWalker::StepGap;
    EXPECT_NEAR(At("pilot visit test step 1 wait 1"), gap, 0.02f);
    EXPECT_NEAR(At("pilot visit test step 2 point 5 6"), gap + 1 + gap, 0.05f);
    EXPECT_NEAR(ended, gap + 1 + gap, 0.05f);
}

// What never comes ends the visit after 10 s of waiting, naming the step; a development run
// shows it as an error.
TEST_F(VisitWalkerTest, ATargetThatNeverComesEndsTheVisitStuckAtItsStep) {
    struct Case {
        const char* text;
        const char* stuck;
    };
    const Case cases[] = {
        {"wait 0.5\nopen Nowhere\ntap Shop/Panel/Buy\n", "pilot visit test stuck at 2: Nowhere"},
        {"tap Shop/Panel/Buy\n", "pilot visit test stuck at 1: Shop/Panel/Buy"},
        {"drag Shop/Panel/List 0 300\n", "pilot visit test stuck at 1: Shop/Panel/List"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        lines.clear();
        engine::Log::ClearCaptured();
        const Visit visit = Make(c.text);
        const float ended = Walk(visit, 30);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().text, c.stuck);
        const float began = lines[lines.size() - 2].at;
        EXPECT_NEAR(ended - began, app::VisitWalker::StuckSeconds, 0.05f);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "90-test.visit"));
        for (const Line& l : lines) EXPECT_EQ(l.text.find("input tap"), std::string::npos);
    }
}

// Closed is already true where no such window stands: the visit goes on at once.
TEST_F(VisitWalkerTest, AWindowThatIsNotOpenCountsAsClosed) {
    const Visit visit = Make("closed Shop\n");
    EXPECT_NEAR(Walk(visit, 5), app::VisitWalker::StepGap, 0.02f);
    EXPECT_EQ(lines.back().text, "pilot visit test done");
}
