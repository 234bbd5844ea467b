#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace game {

// Counters with a K/M/B/T/P suffix, as the banner and the shop show them.
class NumberExtend {
public:
    // 999 and below as plain text; above, thousands with two decimals and a suffix.
    static std::string GetSymbolString(int64_t number);
    // Writes GetSymbolString(coin) into the label.
    static void NumberADDUnit(engine::Text& textBox, int64_t coin);
    // Drops an all-zero fraction ("12.00" -> "12"); any other text stays.
    static std::string RemvoeLastZero(const std::string& dValue);
    // Divides by 1000 until below 1000 or index passes 3.
    static void GetUnitIndex(int& index, float& number);
};

}  // namespace game
