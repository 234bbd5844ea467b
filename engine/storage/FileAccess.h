#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reading and writing the app's files by the paths the game builds: plain paths, "file://"
// URLs and in-package paths ("<data path>!assets/<rest>", which live in StreamingAssets/).
class FileAccess {
public:
    using Bytes = std::vector<uint8_t>;

    // The plain file-system path for any of the forms above.
    static std::string Resolve(const std::string& path);
    static bool Exists(const std::string& path);
    static std::optional<Bytes> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Creates missing folders; writes through a temporary file so a crash never leaves half a file.
    static bool WriteAllBytes(const std::string& path, const Bytes& bytes);
    // "a" + "/" + "b" without doubling the separator; an empty side gives the other.
    static std::string Join(const std::string& a, const std::string& b);
};

}  // namespace engine
