/*
 * Converts calendar fields to tick counts and back, and serves local time from the system or from
 * a simulated counter. Both conversions pass through a day number relative to 1970, shifted by
 * kEpochDays. SetLocalTicks switches to the counter, AdvanceSeconds moves it, and UseSystemClock
 * switches back.
 */
#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days since 1970-01-01 for y-m-d (Howard Hinnant's algorithm).
int64_t DaysSinceEpoch(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last in
    // the shifted year.
    y -= m <= 2;
    // An era is 400 years or 146097 days. Subtracting 399 makes the division round down for
    // negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // March is month 0 here. For 1970-01-01 the year is 1969, era 4, yoe 369, doy 306 and doe
    // 135080, so the result is 584388 + 135080 - 719468 = 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. On an era's last day, 146096 becomes 145999
    // and yields year 399, where plain division would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Values 10 and 11 are January and February, which is why the year gets its one back below.
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// 0001-01-01 is 719162 days before 1970-01-01.
constexpr int64_t kEpochDays = 719162;

struct ClockState {
    bool simulated = false;
    int64_t ticks = 0;
    double fraction = 0;  // ticks below one, carried so small steps add up exactly
};

ClockState& S() {
    static ClockState s;
    return s;
}

}  // namespace

int64_t DateTime::ToTicks() const {
    const int64_t days = DaysSinceEpoch(year, month, day) + kEpochDays;
    return days * TicksPerDay +
           ((hour * 3600LL + minute * 60LL + second) * 1000LL + millisecond) * 10000LL;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime dt;
    int64_t days = ticks / TicksPerDay;
    int64_t rest = ticks % TicksPerDay;
    // Division truncates towards zero, so a negative count leaves a negative remainder. Tick -1
    // becomes day -1 with the last tick of that day.
    if (rest < 0) {
        rest += TicksPerDay;
        --days;
    }
    CivilFromDays(days - kEpochDays, dt.year, dt.month, dt.day);
    // Ticks below a millisecond are dropped, so a round trip through DateTime can lose up to 9999
    // ticks.
    int64_t ms = rest / 10000;
    dt.millisecond = static_cast<int>(ms % 1000);
    int64_t secs = ms / 1000;
    dt.second = static_cast<int>(secs % 60);
    dt.minute = static_cast<int>((secs / 60) % 60);
    dt.hour = static_cast<int>(secs / 3600);
    return dt;
}

int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    int64_t days = DaysSinceEpoch(year, month, day);
    // Day 0 gives 4, Thursday. Day -5 gives -1, which is lifted to 6, Saturday.
    int64_t w = (days + 4) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute,
                       second);
}

bool DateTime::Parse(const std::string& text, DateTime& out) {
    DateTime dt;
    char tail = 0;
    // The skipped separator is not counted: a date alone gives 3, hours and minutes make it 5,
    // seconds 6. A character after the seconds makes it 7, which is refused.
    int n = std::sscanf(text.c_str(), "%d-%d-%d%*[ T]%d:%d:%d%c", &dt.year, &dt.month, &dt.day,
                        &dt.hour, &dt.minute, &dt.second, &tail);
    if (n == 5) dt.second = 0;
    if (n == 3) dt.hour = dt.minute = dt.second = 0;
    if (n != 3 && n != 5 && n != 6) return false;
    if (dt.year < 1 || dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > 31 || dt.hour > 23 ||
        dt.minute > 59 || dt.second > 59 || dt.hour < 0 || dt.minute < 0 || dt.second < 0)
        return false;
    // A day the month does not have (2025-02-30) is not a date.
    const bool leap = (dt.year % 4 == 0 && dt.year % 100 != 0) || dt.year % 400 == 0;
    const int monthDays[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (dt.day > monthDays[dt.month - 1]) return false;
    // Written only on success, so a failed parse leaves the caller's value alone.
    out = dt;
    return true;
}

int64_t Clock::SystemLocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    DateTime dt;
    dt.year = local.tm_year + 1900;
    dt.month = local.tm_mon + 1;
    dt.day = local.tm_mday;
    dt.hour = local.tm_hour;
    dt.minute = local.tm_min;
    dt.second = local.tm_sec;
    // The tm fields stop at whole seconds, so the milliseconds come from the same reading of the
    // clock.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    dt.millisecond = static_cast<int>(ms);
    return dt.ToTicks();
}

int64_t Clock::LocalTicks() {
    return S().simulated ? S().ticks : SystemLocalTicks();
}

void Clock::SetLocalTicks(int64_t ticks) {
    S().simulated = true;
    S().ticks = ticks;
    S().fraction = 0;
}

void Clock::AdvanceSeconds(double seconds) {
    ClockState& s = S();
    if (!s.simulated) return;
    const double add = seconds * static_cast<double>(DateTime::TicksPerSecond) + s.fraction;
    // Rounding down keeps the carried part from 0 up to 1, even for negative steps. A 1/60 s step
    // is 166666.67 ticks: 166666 are added and about 0.67 waits for the next call.
    const double whole = std::floor(add);
    s.ticks += static_cast<int64_t>(whole);
    s.fraction = add - whole;
}

bool Clock::IsSimulated() {
    return S().simulated;
}
void Clock::UseSystemClock() {
    S().simulated = false;
}

}  // namespace engine
