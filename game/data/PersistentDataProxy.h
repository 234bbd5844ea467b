#pragma once

#include "engine/core/Log.h"
#include "engine/mvc/Proxy.h"
#include "framework/app/AesEncrypt.h"
#include "game/data/TableReader.h"

#include <optional>
#include <string>

namespace game {

// The game's key-value save store: each key is one object, written as JSON, encrypted with
// the game's AES cipher and kept as "<key>.dat" in the persistent data folder.
//
// Our hardening of the store: keys are plain names (no path separators, no ".."); a write goes
// to a temporary file that is flushed and renamed over the old one, so a crash mid-write leaves
// the previous save; a save that cannot be read is moved aside ("<key>.dat.bad-<ticks>") before
// the caller writes fresh defaults, so nothing saved is ever silently lost; the log names the key
// and the byte count, never the contents.
class PersistentDataProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "PersistentDataProxy";

    PersistentDataProxy(const std::string& key, bool useEncrypt);

    bool ExistFile(const std::string& key) const;

    // False (logged) when the key is refused or the write fails; the old file then stays.
    template <Record T>
    bool WriteFile(const std::string& key, const T& data) {
        return WriteText(key, TableReader::WriteRecord(data).dump());
    }
    bool WriteText(const std::string& key, const std::string& json);

    // The decrypted text, still ending in the NULs of the padding; none when unreadable.
    std::optional<std::string> ReadFile(const std::string& key) const;

    // The object read back; none (error logged, the file moved aside) when the file cannot be
    // read, decrypted or mapped.
    template <Record T>
    std::optional<T> ReadFile(const std::string& key) {
        std::optional<std::string> text = ReadFile(key);
        if (!text) {
            SetAside(key);
            return std::nullopt;
        }
        engine::Log::Info("Read: {} ({} bytes)", key, text->size());
        std::optional<engine::Json> json = ParseSaved(key, *text);
        if (!json) return std::nullopt;
        T data{};
        std::string error;
        if (!TableReader::ReadRecord(*json, data, error)) {
            // The reader's message quotes the value; a save's contents stay out of the log.
            engine::Log::Error("PersistentDataProxy::ReadFile: {} does not map onto its record",
                               key);
            SetAside(key);
            return std::nullopt;
        }
        return data;
    }

    static void DeleteFile(const std::string& key);

    // The app's persistent data folder (engine::AppPaths), shared by all stores.
    static const std::string& persistentDataPath();
    // Moves the app's persistent folder (tests, tools); the other app folders stay.
    static void SetPersistentDataPath(const std::string& path);
    // "<persistent folder>/<key>.dat"; empty for a refused key.
    static std::string FilePath(const std::string& key);
    // Plain names only: not empty, no path separator, no "..", no NUL.
    static bool IsValidKey(const std::string& key);

    bool usePreferences() const { return preferences; }

private:
    std::optional<engine::Json> ParseSaved(const std::string& key, const std::string& text);
    // Keeps an unreadable save beside the new one; preferences are left as they are.
    void SetAside(const std::string& key) const;

    bool preferences;
    AesEncrypt encrypter;
};

}  // namespace game
