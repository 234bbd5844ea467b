// The visit and answer formats: what each line reads as, and each bad line refused with its file
// and line.

#include "app/VisitFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::Visit;
using app::VisitFile;
using app::VisitStep;
using app::WindowAnswer;
using Verb = VisitStep::Verb;

namespace {

// Feeds whole texts to the two readers of the visit formats and checks both what they return and
// how they refuse. Read gives ReadVisit a visit whose name and file are already set, as the errors
// quote that file name, and empties the steps when reading fails, so a test can tell a refusal
// from the steps alone. Answer rows go straight to ReadAnswers, which takes the file name as an
// argument. The tables of bad lines compare only a part of each message, so wording outside that
// part can change freely.
Visit Read(const std::string& text, std::string& error) {
    Visit visit;
    visit.name = "shop";
    visit.file = "40-shop.visit";
    if (!VisitFile::ReadVisit(text, visit, error)) visit.steps.clear();
    return visit;
}

}  // namespace

TEST(VisitFile, EveryVerbReadsItsTargetAndNumbers) {
    const std::string text =
        "# The shop: its tabs, a list scrolled\r\n"
        "locked-if MainDocker/Docker/Shop/Lock\n"
        "locked-if   MainDocker/Docker/Shop/Lock/Icon   # a second lock\n"
        "\n"
        "tap MainDocker/Docker/Shop\n"
        "  open   Shop  \n"
        "point 540 960\n"
        "drag Shop/Panel/Scroll View 0 -300.5\n"
        "swipe Shop/Panel/List -400 0  # fast\n"
        "wait 1.5\n"
        "closed Shop\n";
    std::string error;
    const Visit v = Read(text, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(v.lockedIf, (std::vector<std::string>{"MainDocker/Docker/Shop/Lock",
                                                    "MainDocker/Docker/Shop/Lock/Icon"}));
    struct Want {
        Verb verb;
        const char* target;
        float x, y, seconds;
        int line;
        const char* text;
    };
    const Want want[] = {
        {Verb::Tap, "MainDocker/Docker/Shop", 0, 0, 0, 5, "MainDocker/Docker/Shop"},
        {Verb::Open, "Shop", 0, 0, 0, 6, "Shop"},
        {Verb::Point, "", 540, 960, 0, 7, "540 960"},
        // A name with a space inside stays whole; the two numbers are the last words.
        {Verb::Drag, "Shop/Panel/Scroll View", 0, -300.5f, 0, 8, "Shop/Panel/Scroll View 0 -300.5"},
        {Verb::Swipe, "Shop/Panel/List", -400, 0, 0, 9, "Shop/Panel/List -400 0"},
        {Verb::Wait, "", 0, 0, 1.5f, 10, "1.5"},
        {Verb::Closed, "Shop", 0, 0, 0, 11, "Shop"},
    };
    // An ASSERT, because the loop indexes want by step and a surplus step would read past its end.
    ASSERT_EQ(v.steps.size(), std::size(want));
    for (size_t i = 0; i < v.steps.size(); ++i) {
        SCOPED_TRACE(i);
        const VisitStep& s = v.steps[i];
        EXPECT_EQ(s.verb, want[i].verb);
        EXPECT_EQ(s.target, want[i].target);
        EXPECT_FLOAT_EQ(s.amount.x, want[i].x);
        EXPECT_FLOAT_EQ(s.amount.y, want[i].y);
        EXPECT_FLOAT_EQ(s.seconds, want[i].seconds);
        EXPECT_EQ(s.line, want[i].line);
        EXPECT_EQ(s.text, want[i].text);
    }
}

TEST(VisitFile, ABadLineIsRefusedWithItsFileAndLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    // A bad line refuses the file even when a good one stands before it, as with tap A/B before
    // press A/B. A wait of 0 and one of 601 fall just outside the range, above 0 and up to 600.
    // Having no steps concerns the whole file, so that message has no line number.
    const Case cases[] = {
        {"unknown verb", "tap A/B\npress A/B\n",
         "40-shop.visit:2: unknown step \"press\"; expected locked-if, tap, point, drag, swipe, "
         "open, closed or wait"},
        {"verb in capitals", "Tap A/B\n", "40-shop.visit:1: unknown step \"Tap\""},
        {"tap without a path", "# tabs\n\ntap   # nothing\n",
         "40-shop.visit:3: tap needs a widget path"},
        {"point with one number", "point 10\n", "40-shop.visit:1: point expects <x> <y>"},
        {"point with words", "point left top\n", "40-shop.visit:1: point expects"},
        {"point off the screen", "point -1 20\n", "(0 or more)"},
        {"point with three numbers", "point 1 2 3\n", "40-shop.visit:1: point expects"},
        {"drag without a path", "drag 10 20\n", "40-shop.visit:1: drag expects a widget path"},
        {"drag without numbers", "drag A/B\n", "40-shop.visit:1: drag expects"},
        {"swipe with one number", "swipe A/B 10\n", "40-shop.visit:1: swipe expects"},
        {"swipe beyond any screen", "swipe A/B 1e9 0\n", "40-shop.visit:1: swipe expects"},
        {"open without a window", "open\n", "40-shop.visit:1: open needs a window name"},
        {"open a path", "open Shop/Panel\n", "40-shop.visit:1: open expects a window name"},
        {"closed with two names", "closed Shop Bag\n", "40-shop.visit:1: closed expects"},
        {"wait without seconds", "wait\n", "40-shop.visit:1: wait needs seconds"},
        {"wait of nothing", "wait 0\n", "(more than 0, at most 600)"},
        {"wait too long", "wait 601\n", "(more than 0, at most 600)"},
        {"wait not a number", "wait 2s\n", "40-shop.visit:1: wait expects seconds"},
        {"wait nan", "wait nan\n", "40-shop.visit:1: wait expects seconds"},
        {"locked-if without a path", "locked-if\ntap A\n",
         "40-shop.visit:1: locked-if needs a widget path"},
        {"locked-if after a step", "tap A\nlocked-if B\n",
         "40-shop.visit:2: locked-if belongs before the first step"},
        {"no steps", "# nothing yet\nlocked-if A\n", "40-shop.visit: no steps"},
        {"empty", "", "40-shop.visit: no steps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const Visit v = Read(c.text, error);
        // Read clears the steps on any failure, so this shows that the text was refused, not that
        // ReadVisit itself left them empty.
        EXPECT_TRUE(v.steps.empty());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(VisitFile, AnswerRowsReadWindowDelayAndTarget) {
    // Two rows for one window are both kept, in file order, each with its own delay and target.
    const std::string text =
        "# chests\n"
        "OpenPack 0 tap OpenPack/Panel/ButtonClose\n"
        "OpenPack 0.5 tap OpenPack/Panel/Button  # each card\n"
        "\n"
        "PlotStory 2 point 540 1700\r\n"
        "Guidance 0 hole Guidance/Mask/Rect\n";
    std::vector<WindowAnswer> rows;
    std::string error;
    ASSERT_TRUE(VisitFile::ReadAnswers(text, "answers.table", rows, error)) << error;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].window, "OpenPack");
    EXPECT_FLOAT_EQ(rows[0].delay, 0);
    EXPECT_FALSE(rows[0].isPoint);
    EXPECT_EQ(rows[0].path, "OpenPack/Panel/ButtonClose");
    // Unlike a step's text, a row's text keeps its first word, here tap; the window and the delay
    // are left out.
    EXPECT_EQ(rows[1].text, "tap OpenPack/Panel/Button");
    EXPECT_FLOAT_EQ(rows[1].delay, 0.5f);
    EXPECT_EQ(rows[2].window, "PlotStory");
    EXPECT_TRUE(rows[2].isPoint);
    EXPECT_FLOAT_EQ(rows[2].at.x, 540);
    EXPECT_FLOAT_EQ(rows[2].at.y, 1700);
    EXPECT_EQ(rows[2].text, "point 540 1700");
    EXPECT_TRUE(rows[3].isHole);
    // A hole is not a point: its place comes from a path, so isPoint stays false and the path is
    // filled.
    EXPECT_FALSE(rows[3].isPoint);
    EXPECT_EQ(rows[3].path, "Guidance/Mask/Rect");
    EXPECT_EQ(rows[3].text, "hole Guidance/Mask/Rect");
}

TEST(VisitFile, ABadAnswerRowIsRefusedWithItsLineAndNoRowIsKept) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    // In the first case tap stands where the delay should be, so the message quotes the general
    // form of a row. Once the delay reads, the message is about the answer after it: a bare tap
    // lacks its path, and press is unknown.
    const Case cases[] = {
        {"no delay", "OpenPack tap OpenPack/Panel/Button\n",
         "answers.table:1: expects <WindowName> <delaySeconds> tap"},
        {"window alone", "OpenPack\n", "answers.table:1: expects <WindowName> <delaySeconds>"},
        {"negative delay", "OpenPack -1 tap A\n", "answers.table:1: expects"},
        {"nothing after the delay", "OpenPack 0\n",
         "answers.table:1: the delay needs tap <widget path>, point <x> <y> or hole"},
        {"tap without a path", "OpenPack 0 tap\n", "answers.table:1: tap needs a widget path"},
        {"unknown answer", "Ok 0 tap A\nOpenPack 0 press A\n",
         "answers.table:2: unknown answer \"press\"; expected tap, point or hole"},
        {"hole without an image", "Guidance 0 hole\n",
         "answers.table:1: hole needs the path of the image that draws it"},
        {"point with one number", "OpenPack 0 point 10\n",
         "answers.table:1: point expects <x> <y> in pixels"},
        {"point off the screen", "OpenPack 0 point 10 -5\n", "answers.table:1: point expects"},
        {"a path for a window", "OpenPack/Panel 0 tap A\n",
         "answers.table:1: \"OpenPack/Panel\" is a path, not a window name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WindowAnswer> rows;
        std::string error;
        EXPECT_FALSE(VisitFile::ReadAnswers(c.text, "answers.table", rows, error));
        EXPECT_TRUE(rows.empty());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
