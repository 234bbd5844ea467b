/*
 * Shortens large counts for labels: repeated division by 1000 picks the suffix, then formatting
 * and zero trimming make the text.
 */
#include "game/data/utils/NumberExtend.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

std::string NumberExtend::GetSymbolString(int64_t number) {
    // Negative numbers also leave here, as plain text.
    if (number <= 999) return std::to_string(number);
    static const char* const suffixes[] = {"K", "M", "B", "T", "P"};
    // Single precision on purpose: 999999 reads "1000K", as the counters always have.
    float x = static_cast<float>(number) / 1000.0f;
    int i = 0;
    // 1234567 starts as 1234.567, becomes 1.234567 with `i` at 1 and reads "1.23M". The bound on
    // `i` keeps it inside `suffixes`, so huge values stay above 1000 with "P".
    while (x >= 1000.0f && i < 4) {
        x /= 1000.0f;
        ++i;
    }
    // fmt ignores the locale unless asked, so the separator is always ".".
    return RemvoeLastZero(fmt::format("{:.2f}", x)) + suffixes[i];
}

void NumberExtend::NumberADDUnit(engine::Text& textBox, int64_t coin) {
    textBox.SetText(GetSymbolString(coin));
}

std::string NumberExtend::RemvoeLastZero(const std::string& dValue) {
    const size_t dot = dValue.find('.');
    if (dot == std::string::npos) return dValue;
    // One non-zero decimal keeps the whole text: "1.50" stays "1.50".
    for (size_t i = dot + 1; i < dValue.size(); ++i)
        if (dValue[i] != '0') return dValue;
    std::string text = dValue;
    // The search stops at the point, so the whole part keeps its zeros: "10.00" becomes "10." and
    // then "10".
    const size_t last = text.find_last_not_of('0');
    text.erase(last + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void NumberExtend::GetUnitIndex(int& index, float& number) {
    // Division comes before the test, so it happens at least once: 2500000 with index 0 ends as
    // 2.5 with index 1.
    while (true) {
        number /= 1000.0f;
        if (number < 1000.0f || index > 3) return;
        ++index;
    }
}

}  // namespace game
