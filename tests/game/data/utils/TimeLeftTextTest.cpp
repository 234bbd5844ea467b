/*
 * Runs one table of tick spans through three time-left formats, so each row shows side by side
 * where they part. Below a day they differ only in whether seconds are shown; from one day on, two
 * of them switch to a day count followed by an unpadded clock. Spans below zero read as zero in
 * all three.
 */
#include "engine/core/Clock.h"
#include "game/data/utils/TimeLeftText.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

constexpr int64_t Second = engine::DateTime::TicksPerSecond;
constexpr int64_t Hour = 3600 * Second;
constexpr int64_t Day = engine::DateTime::TicksPerDay;

}  // namespace

TEST(TimeLeftText, EveryFormOverTheSpansThatMatter) {
    // The first word follows a count of two or more, the second exactly one: 2 days give "2d ", 1
    // day gives "1day ". The trailing blank separates the word from the clock.
    const TimeLeftText::DayWords words{"d ", "day "};
    struct Case {
        const char* name;
        int64_t ticks;
        const char* hms;   // HoursMinutesSeconds
        const char* days;  // WithDays
        const char* vip;   // VipTimeLeft
    };
    const Case cases[] = {
        {"nothing left", 0, "00:00:00", "00:00:00", "00:00"},
        {"59 s", 59 * Second, "00:00:59", "00:00:59", "00:00"},
        {"59.9 s is cut, not rounded", 59 * Second + Second * 9 / 10, "00:00:59", "00:00:59",
         "00:00"},
        {"an hour", Hour, "01:00:00", "01:00:00", "01:00"},
        {"five hours seven minutes", 5 * Hour + 7 * 60 * Second, "05:07:00", "05:07:00", "05:07"},
        {"the last second of a day", Day - Second, "23:59:59", "23:59:59", "23:59"},
        {"one day", Day, "00:00:00", "1day 0:0:0", "1day 0:0:0"},
        {"one day three hours", Day + 3 * Hour + 4 * 60 * Second + 5 * Second, "03:04:05",
         "1day 3:4:5", "1day 3:4:5"},
        {"two days", 2 * Day, "00:00:00", "2d 0:0:0", "2d 0:0:0"},
        {"three days and some hours", 3 * Day + 14 * Hour + 30 * Second, "14:00:30", "3d 14:0:30",
         "3d 14:0:30"},
        {"already passed", -5 * Second, "00:00:00", "00:00:00", "00:00"},
        {"passed days ago", -2 * Day, "00:00:00", "00:00:00", "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This form drops whole days, so one day and 03:04:05 reads as "03:04:05" and exactly two
        // days read as "00:00:00".
        EXPECT_EQ(TimeLeftText::HoursMinutesSeconds(c.ticks), c.hms);
        EXPECT_EQ(TimeLeftText::WithDays(c.ticks, words), c.days);
        // Seconds are left out below a day, so 59 seconds still read as "00:00".
        EXPECT_EQ(TimeLeftText::VipTimeLeft(c.ticks, words), c.vip);
    }
}
