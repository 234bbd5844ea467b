#pragma once

#include <string>

namespace engine {

// GUIDs as 32 lower-case hexadecimal digits, drawn from the seeded random source.
class Guid {
public:
    static std::string NewGuid();
};

}  // namespace engine
