#pragma once

#include <cstdint>
#include <string>

namespace game {

// The countdown labels of the shop, VIP, bag and stamina screens. A span is in 100 ns ticks
// (the profile's time unit: a stored time minus now) and is cut to whole seconds; a span that
// has already passed reads as zero, so a label drawn on the frame its time runs out shows
// "00:00:00" rather than garbage.
class TimeLeftText {
public:
    // The localized words written after the day count: text 49201 (two or more days) and text
    // 49210 (one day), looked up by the caller (DataTableProxy::GetLocalization).
    struct DayWords {
        std::string days;
        std::string oneDay;
    };

    // "hh:mm:ss" of the part below a day, two digits each; whole days are not shown.
    static std::string HoursMinutesSeconds(int64_t ticksLeft);
    // With two or more whole days "<days><days word><h>:<m>:<s>", with one "<1><one-day
    // word><h>:<m>:<s>", numbers unpadded; below a day HoursMinutesSeconds.
    static std::string WithDays(int64_t ticksLeft, const DayWords& words);
    // The VIP window's form: the day forms of WithDays, below a day "hh:mm".
    static std::string VipTimeLeft(int64_t ticksLeft, const DayWords& words);
};

}  // namespace game
