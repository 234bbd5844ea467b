/*
 * Builds the text from four 32-bit random draws, so the same random state gives the same
 * identifier.
 */
#include "engine/core/Guid.h"

#include "engine/core/Random.h"

namespace engine {

std::string Guid::NewGuid() {
    static const char* digits = "0123456789abcdef";
    std::string out(32, '0');
    for (int i = 0; i < 32; i += 8) {
        uint32_t v = Random::NextUInt();
        // The lowest four bits come first: 0x12345678 is written as "87654321".
        for (int j = 0; j < 8; ++j) out[i + j] = digits[(v >> (j * 4)) & 15];
    }
    return out;
}

}  // namespace engine
