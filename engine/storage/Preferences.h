#pragma once

#include <string>

namespace engine {

// The platform's key-value preferences: text values by key, kept in memory and written to a
// JSON file on Save() once a file is set.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file when one is set; false when the write fails.
    static bool Save();
    // Where Save() writes; loads what the file already holds. Empty: memory only.
    static void SetFile(const std::string& path);
};

}  // namespace engine
