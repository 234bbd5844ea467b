/*
 * Turns a tick span into label text: Split cuts it into days and clock parts, DayWord decides
 * whether a day form applies, and the public methods differ only in what they write below one day.
 */
#include "game/data/utils/TimeLeftText.h"

#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

struct Parts {
    int64_t days;
    int hours, minutes, seconds;
};

Parts Split(int64_t ticksLeft) {
    // Clamping comes first, so a passed span gives zeros in every part; fractions of a second are
    // dropped.
    const int64_t total = std::max<int64_t>(ticksLeft, 0) / engine::DateTime::TicksPerSecond;
    // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds.
    return {total / 86400, static_cast<int>(total / 3600 % 24), static_cast<int>(total / 60 % 60),
            static_cast<int>(total % 60)};
}

// Null below a day: the caller writes its own short form.
const std::string* DayWord(const Parts& p, const TimeLeftText::DayWords& words) {
    if (p.days >= 2) return &words.days;
    if (p.days == 1) return &words.oneDay;
    return nullptr;
}

// With the word "d " those parts read "1d 2:3:4".
std::string DayForm(const Parts& p, const std::string& word) {
    return fmt::format("{}{}{}:{}:{}", p.days, word, p.hours, p.minutes, p.seconds);
}

}  // namespace

std::string TimeLeftText::HoursMinutesSeconds(int64_t ticksLeft) {
    const Parts p = Split(ticksLeft);
    return fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
}

std::string TimeLeftText::WithDays(int64_t ticksLeft, const DayWords& words) {
    const Parts p = Split(ticksLeft);
    if (const std::string* word = DayWord(p, words)) return DayForm(p, *word);
    return HoursMinutesSeconds(ticksLeft);
}

std::string TimeLeftText::VipTimeLeft(int64_t ticksLeft, const DayWords& words) {
    const Parts p = Split(ticksLeft);
    if (const std::string* word = DayWord(p, words)) return DayForm(p, *word);
    // Seconds are cut, not rounded, so the last 59 seconds read "00:00".
    return fmt::format("{:02}:{:02}", p.hours, p.minutes);
}

}  // namespace game
