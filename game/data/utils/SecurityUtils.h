#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// SHA-1 and MD5 digests as lower-case hexadecimal text. Nothing in the game calls them.
class SecurityUtils {
public:
    static std::string ComputeSHA1(const std::vector<uint8_t>& bytes);
    static std::optional<std::string> ComputeSHA1(const std::string& filePath);
    static std::string ComputeMD5(const std::vector<uint8_t>& bytes);
    static std::optional<std::string> ComputeMD5(const std::string& filePath);
};

}  // namespace game
