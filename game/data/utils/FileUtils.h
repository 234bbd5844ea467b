#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Path helpers of the data layer. Nothing in the game calls them; they are kept for tools.
class FileUtils {
public:
    static bool ExistDirectory(const std::string& path);
    static bool ExistFile(const std::string& path);
    static void DeleteDirectoryIfExists(const std::string& path, bool recursive);
    static void DeleteFileIfExists(const std::string& path);
    // Creates the folder part of `path` when it is not empty and missing.
    static void CreateFileDirectoryIfNotExists(const std::string& path);
    // Delete an existing file, create the folder, create the file; null when it cannot be made.
    static std::unique_ptr<std::ofstream> CreateFile(const std::string& path);
    static std::unique_ptr<std::ofstream> CreateText(const std::string& path);

    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);
    static std::optional<std::vector<std::string>> ReadAllLines(const std::string& path);

    // Creates the folder; with `overwrite` an existing file is deleted first. UTF-8 text only.
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes,
                          bool overwrite);
    static bool WriteFile(const std::string& path, const std::string& text, bool overwrite);
    static bool WriteFile(const std::string& path, const std::vector<std::string>& lines,
                          bool overwrite);
    // Logs "File not exsits: {0}" when the source is missing.
    static bool CopyFile(const std::string& srcPath, const std::string& dstPath, bool overwrite);
    static int64_t GetFileSize(const std::string& path);  // -1 when missing
};

}  // namespace game
