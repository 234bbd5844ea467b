#pragma once

#include <string>

namespace game {

// Text to number or flag for table and save fields; never fails, gives 0 or false instead.
class ConvertUtils {
public:
    static int ToInt(const std::string& str);
    static float ToFloat(const std::string& str);
    // Only the words true and false, in any letter case; "1" is false.
    static bool ToBoolean(const std::string& str);
    static bool ToBoolean(int integer) { return integer != 0; }
};

}  // namespace game
