#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A local calendar time split into its fields.
struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;

    int64_t ToTicks() const;
    static DateTime FromTicks(int64_t ticks);
    int DayOfWeek() const;                                      // 0 Sunday .. 6 Saturday
    std::string ToString() const;                               // "yyyy-MM-dd HH:mm:ss"
    static bool Parse(const std::string& text, DateTime& out);  // same form, seconds optional
};

// The local wall clock in 100 ns ticks since 0001-01-01. It follows the system clock until a
// test or the runner takes it over; then it moves only with simulated real time.
class Clock {
public:
    static int64_t LocalTicks();
    static void SetLocalTicks(int64_t ticks);    // takes the clock over
    static void AdvanceSeconds(double seconds);  // moves a taken-over clock
    static bool IsSimulated();
    static void UseSystemClock();
    static int64_t SystemLocalTicks();
};

}  // namespace engine
