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

    // What a file read whole from outside may hold: saves, preferences and answer files; and
    // any file of the packaged app (a bundle's entries have their own caps beside).
    static constexpr uint64_t MaxSmallFileBytes = 16ull << 20;
    static constexpr uint64_t MaxAppFileBytes = 512ull << 20;
    // Why a read was refused.
    enum class Refusal { None, CannotOpen, NotRegular, Folder, TooLarge, CannotRead };
    // A regular file of at most `maxBytes`, read whole. Anything else (a FIFO, a device, a
    // folder) is refused before a byte is read, so a read never blocks or runs without end;
    // none then, with `error` naming the file and the reason.
    static std::optional<Bytes> ReadRegularFile(const std::string& path, uint64_t maxBytes,
                                                std::string& error, Refusal* why = nullptr);
    // The same, capped at MaxAppFileBytes.
    static std::optional<Bytes> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // The durable write: creates missing folders, writes "<path>.tmp", syncs it, renames it over
    // the target and syncs the folder, so a crash at any moment leaves the old file or the new
    // one, never half of either. False with the reason in `error` (when given); the target is
    // then untouched and the temporary file gone.
    static bool WriteAllBytes(const std::string& path, const Bytes& bytes,
                              std::string* error = nullptr);
    // The temporary file of a write a killed process never finished; true when one was removed.
    static bool RemoveStaleTemporary(const std::string& path);
    static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }
    // Renames `from` to `to` unless `to` exists; false with the reason otherwise.
    static bool RenameNoReplace(const std::string& from, const std::string& to, std::string& error);
    // "a" + "/" + "b" without doubling the separator; an empty side gives the other.
    static std::string Join(const std::string& a, const std::string& b);
};

}  // namespace engine
