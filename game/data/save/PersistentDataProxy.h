#pragma once

#include "engine/core/Log.h"
#include "engine/mvc/Proxy.h"
#include "framework/app/settings/AesEncrypt.h"
#include "game/data/records/TableReader.h"

#include <optional>
#include <set>
#include <string>

namespace game {

// The game's key-value save store: each key is one object, written as JSON, encrypted with
// the game's AES cipher and kept as "<key>.dat" in the persistent data folder.
//
// Our hardening of the store: keys are plain names (no path separators, no ".."); a write is the
// engine's durable write (temporary file, sync, rename, folder sync), so a crash at any moment
// leaves the previous save or the new one; the log names the key and the byte count, never the
// contents. It tells "cannot read" from "damaged": with no usable key, or a save it cannot open,
// the store is unavailable (one error says why): it sets nothing aside and writes nothing, so
// the real save waits untouched for a fixed build while the game runs on defaults. Only a file
// that opens and fails to decrypt, parse or map is damaged; it is kept under a name no earlier
// kept file has ("<key>.dat.bad-<ticks>", then "-2", "-3"...) before the caller writes defaults.
// Each failure reason is traced once as "profile error <reason>".
class PersistentDataProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "PersistentDataProxy";

    // An unusable key (not 16 bytes) makes the file form unavailable from the start.
    PersistentDataProxy(const std::string& key, bool useEncrypt);

    bool ExistFile(const std::string& key) const;

    // False when the key is refused, the store is unavailable or the write fails; the old file
    // then stays.
    template <Record T>
    bool WriteFile(const std::string& key, const T& data) {
        return WriteText(key, TableReader::WriteRecord(data).dump());
    }
    bool WriteText(const std::string& key, const std::string& json);

    // The decrypted text, still ending in the NULs of the padding; none when unreadable.
    std::optional<std::string> ReadFile(const std::string& key);

    // The object read back; none when there is none to read (error logged): a damaged file is
    // moved aside first, an unreadable one makes the store unavailable and stays.
    template <Record T>
    std::optional<T> ReadFile(const std::string& key) {
        std::optional<std::string> text = ReadFile(key);
        if (!text) return std::nullopt;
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
    // Keeps a damaged save beside the new one ("<key>.dat.bad-<ticks>"); preferences are left
    // as they are. Also for a save that reads but cannot be played.
    void SetAside(const std::string& key);

    // The app's persistent data folder (engine::AppPaths), shared by all stores.
    static const std::string& persistentDataPath();
    // Moves the app's persistent folder (tests, tools); the other app folders stay.
    static void SetPersistentDataPath(const std::string& path);
    // "<persistent folder>/<key>.dat"; empty for a refused key.
    static std::string FilePath(const std::string& key);
    // Plain names only: not empty, no path separator, no "..", no NUL.
    static bool IsValidKey(const std::string& key);

    bool usePreferences() const { return preferences; }
    // False once the store has refused to touch the saved files; `unavailableReason` says why.
    bool isAvailable() const { return unavailableReason.empty(); }
    const std::string& whyUnavailable() const { return unavailableReason; }
    // Whether the newest write attempt failed (a refused write of an unavailable store too).
    bool lastWriteFailed() const { return lastWriteFailure; }
    int writesDone() const { return written; }
    int writesFailed() const { return failed; }

private:
    enum class ReadResult { Read, Missing, Unreadable, Damaged };
    ReadResult ReadBytes(const std::string& key, std::string& text, std::string& reason) const;
    std::optional<engine::Json> ParseSaved(const std::string& key, const std::string& text);
    void MakeUnavailable(const std::string& reason);
    // Logs and traces a failure once per distinct reason, so a retry every second stays quiet.
    void Report(const std::string& reason);
    // Counts the write attempt just made; true when it succeeded.
    bool Count();
    // Temporary files of writes a killed run never finished.
    void RemoveStaleTemporaries() const;

    bool preferences;
    AesEncrypt encrypter;
    std::string unavailableReason;
    bool lastWriteFailure = false;
    int written = 0;
    int failed = 0;
    std::set<std::string> reported;
};

}  // namespace game
