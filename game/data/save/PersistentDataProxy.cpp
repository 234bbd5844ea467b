/*
 * Keeps saved text by key, either in the engine's preferences or as one encrypted file a key; the
 * constructor fixes which. A write goes from JSON text to bytes, through the cipher and into the
 * file, then is counted. A read is sorted by ReadBytes into read, missing, unreadable or damaged,
 * and ReadFile acts on that: a damaged file is renamed, an unreadable one turns the store off. The
 * reason text set by MakeUnavailable is the shared switch: once it is filled, file reads, file
 * writes and renames stop for the life of the object.
 */
#include "game/data/save/PersistentDataProxy.h"

#include "engine/core/Clock.h"
#include "engine/core/Trace.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileAccess.h"
#include "engine/storage/Preferences.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace game {

namespace fs = std::filesystem;

namespace {

// Saves already on disk are found only under this extension; with another one they would look
// missing.
constexpr const char* SaveExtension = ".dat";

}  // namespace

// The key length matters only to the file form, so preferences return first. A 10-byte key turns
// the store off with "the save key is 10 bytes, not 16", and the cleanup of temporaries is then
// skipped, which leaves the folder as it was.
PersistentDataProxy::PersistentDataProxy(const std::string& key, bool useEncrypt)
    : engine::Proxy(NAME), preferences(!useEncrypt), encrypter(key) {
    if (preferences) return;
    if (key.size() != static_cast<size_t>(AesEncrypt::BIT_SIZE)) {
        MakeUnavailable(key.empty() ? std::string("there is no save key")
                                    : "the save key is " + std::to_string(key.size()) +
                                          " bytes, not " + std::to_string(AesEncrypt::BIT_SIZE));
        return;
    }
    RemoveStaleTemporaries();
}

const std::string& PersistentDataProxy::persistentDataPath() {
    return engine::AppPaths::persistentDataPath();
}

// FilePath asks for the folder at each call, so a store already built follows the move. Its
// cleanup of temporaries ran in the constructor and is not repeated for the new folder.
void PersistentDataProxy::SetPersistentDataPath(const std::string& path) {
    engine::AppPaths::Configure(engine::AppPaths::appDir(), path,
                                engine::AppPaths::temporaryCachePath());
}

// ".." is refused anywhere in the key, so "a..b" fails too, while a single inner dot passes:
// "slot.1" is valid.
bool PersistentDataProxy::IsValidKey(const std::string& key) {
    if (key.empty() || key == "." || key.find("..") != std::string::npos) return false;
    for (char c : key)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    return true;
}

// The extension is appended, not substituted, so "slot.1" becomes "slot.1.dat". DeleteFile relies
// on the empty result to recognise a refused key.
std::string PersistentDataProxy::FilePath(const std::string& key) {
    if (!IsValidKey(key)) return {};
    return (fs::path(persistentDataPath()) / (key + SaveExtension)).string();
}

bool PersistentDataProxy::ExistFile(const std::string& key) const {
    if (!IsValidKey(key)) {
        engine::Log::Error("PersistentDataProxy::ExistFile: refused key '{}'", key);
        return false;
    }
    if (preferences) return engine::Preferences::HasKey(key);
    // Anything under the save's name counts, a folder or a file we may not open too: reading
    // it then says why, where "no save" would start a new profile over it.
    std::error_code ec;
    // The link itself is examined, so a dangling link counts as a save. `ec` is not consulted: a
    // failed lookup gives a type other than not_found, and the answer is then true.
    const fs::file_status status = fs::symlink_status(FilePath(key), ec);
    return status.type() != fs::file_type::not_found;
}

// An attempt with a valid key passes through Count exactly once, whatever its outcome. A refused
// key returns earlier and changes neither the counters nor lastWriteFailure.
bool PersistentDataProxy::WriteText(const std::string& key, const std::string& json) {
    if (!IsValidKey(key)) {
        engine::Log::Error("PersistentDataProxy::WriteFile: refused key '{}'", key);
        return false;
    }
    engine::Log::Info("Write: {} ({} bytes)", key, json.size());
    if (preferences) {
        engine::Preferences::SetString(key, json);
        lastWriteFailure = !engine::Preferences::Save();
        if (lastWriteFailure) Report(key + " not written to the preferences");
        return Count();
    }
    if (!isAvailable()) {
        lastWriteFailure = true;  // already reported: the unavailable store writes nothing
        return Count();
    }
    std::optional<AesEncrypt::Bytes> bytes = encrypter.Encrypt(AesEncrypt::ToBytes(json));
    // This text is what gets reported when Encrypt gives nothing: the || below then stops before
    // WriteAllBytes, which also keeps the empty optional from being dereferenced.
    std::string error = "cannot be encrypted";
    lastWriteFailure = !bytes || !engine::FileAccess::WriteAllBytes(FilePath(key), *bytes, &error);
    if (lastWriteFailure) Report(key + " not written: " + error);
    return Count();
}

// Reads lastWriteFailure, so WriteText must set the flag before calling this.
bool PersistentDataProxy::Count() {
    ++(lastWriteFailure ? failed : written);
    return !lastWriteFailure;
}

// Only classifies; renaming the file or turning the store off is left to ReadFile. `text` is set
// for Read alone, `reason` for Unreadable and Damaged.
PersistentDataProxy::ReadResult PersistentDataProxy::ReadBytes(const std::string& key,
                                                               std::string& text,
                                                               std::string& reason) const {
    const std::string path = FilePath(key);
    std::error_code ec;
    // Absence is settled before opening. Otherwise a first run without a save could come back as a
    // failed open, which counts as Unreadable and would turn the store off.
    if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) return ReadResult::Missing;
    using Refusal = engine::FileAccess::Refusal;
    Refusal why = Refusal::None;
    std::string error;
    std::optional<AesEncrypt::Bytes> read = engine::FileAccess::ReadRegularFile(
        path, engine::FileAccess::MaxSmallFileBytes, error, &why);
    if (!read) {
        reason = error;
        // No save is that big, nor a FIFO or a device: damaged, kept aside. A file we cannot
        // open, or a folder, may be a real save we are not let at: left alone.
        return why == Refusal::NotRegular || why == Refusal::TooLarge ? ReadResult::Damaged
                                                                      : ReadResult::Unreadable;
    }
    const AesEncrypt::Bytes& bytes = *read;
    std::optional<AesEncrypt::Bytes> plain = encrypter.Decrypt(bytes);
    if (!plain) {
        reason = key + " does not decrypt (" + std::to_string(bytes.size()) + " bytes)";
        return ReadResult::Damaged;
    }
    text = AesEncrypt::ToString(*plain);
    return ReadResult::Read;
}

// Missing leaves the store usable, so the next write creates the file. Unreadable stops the file
// form for all keys, while Damaged concerns this key alone unless the file cannot be renamed.
std::optional<std::string> PersistentDataProxy::ReadFile(const std::string& key) {
    if (!IsValidKey(key)) {
        engine::Log::Error("PersistentDataProxy::ReadFile: refused key '{}'", key);
        return std::nullopt;
    }
    if (preferences) return engine::Preferences::GetString(key);
    if (!isAvailable()) return std::nullopt;
    std::string text, reason;
    switch (ReadBytes(key, text, reason)) {
        case ReadResult::Read:
            return text;
        case ReadResult::Missing:
            engine::Log::Error("PersistentDataProxy::ReadFile: no {}{}", key, SaveExtension);
            return std::nullopt;
        case ReadResult::Unreadable:
            MakeUnavailable(reason);
            return std::nullopt;
        case ReadResult::Damaged:
            engine::Log::Error("PersistentDataProxy::ReadFile: {}", reason);
            SetAside(key);
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<engine::Json> PersistentDataProxy::ParseSaved(const std::string& key,
                                                            const std::string& text) {
    // Decrypted text keeps its padding: {"a":1} is 7 characters and fills a 16-byte block with 9
    // NULs. They are trimmed from the view, without copying the text, before parsing.
    std::string_view view(text);
    while (!view.empty() && view.back() == '\0') view.remove_suffix(1);
    std::string error;
    std::optional<engine::Json> json = engine::JsonUtil::Parse(view, error);
    // Valid JSON of another kind, such as [1], is treated as damaged too, because a record is
    // filled by looking up keys in an object.
    if (!json || !json->is_object()) {
        engine::Log::Error("PersistentDataProxy::ReadFile: {} is not a saved object{}{}", key,
                           error.empty() ? "" : ": ", error);
        SetAside(key);
        return std::nullopt;
    }
    return json;
}

// On success the save's own name is free again, so the next write starts a new file instead of
// replacing the damaged one.
void PersistentDataProxy::SetAside(const std::string& key) {
    if (preferences || !IsValidKey(key) || !isAvailable()) return;
    const std::string path = FilePath(key);
    std::error_code ec;
    // A FIFO or a link to a device is moved aside too; a folder never.
    const fs::file_type type = fs::symlink_status(path, ec).type();
    // If the lookup fails, the kind of file is unknown and nothing is moved.
    if (ec || type == fs::file_type::not_found || type == fs::file_type::directory) return;
    // The clock repeats between runs (a fixed --clock, a clock set back), so the name gets a
    // counter until it is one no kept file has: a second damaged save never replaces the first.
    const std::string base = path + ".bad-" + std::to_string(engine::Clock::LocalTicks());
    std::string error;
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (engine::FileAccess::RenameNoReplace(path, aside, error)) {
            engine::Log::Error("PersistentDataProxy: unreadable save kept as {}", aside);
            return;
        }
        // When the target name is free and the rename still failed, further names would not help.
        // `error` keeps the reason of the last rename for the message below.
        if (!fs::exists(aside, ec)) break;  // failed for another reason than a taken name
    }
    // The damaged file cannot be kept: better no saves this run than writing over it.
    MakeUnavailable("cannot keep the unreadable " + path + ": " + error);
}

// The first reason stays; later ones are ignored. `reason` must not be empty, because
// isAvailable() tests this very text.
void PersistentDataProxy::MakeUnavailable(const std::string& reason) {
    if (!isAvailable()) return;
    unavailableReason = reason;
    Report("saves are off: " + reason + "; the saved files are left as they are");
}

void PersistentDataProxy::Report(const std::string& reason) {
    // The whole text is the key of the set, so the same failure on two saves is reported once for
    // each.
    if (!reported.insert(reason).second) return;
    engine::Log::Error("PersistentDataProxy: {}", reason);
    engine::Trace::Event("profile", "error {}", reason);
}

void PersistentDataProxy::RemoveStaleTemporaries() const {
    std::error_code ec;
    const std::string suffix = std::string(SaveExtension) + ".tmp";
    // With `ec` passed to both the constructor and increment, a folder that is absent or cannot be
    // listed ends the loop instead of throwing.
    for (fs::directory_iterator it(persistentDataPath(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            // Cuts the 4 characters of ".tmp", since the helper is given the save's path:
            // "Player.dat.tmp" becomes "Player.dat". The number must change if the temporary
            // suffix does.
            const std::string save = it->path().string().substr(0, it->path().string().size() - 4);
            if (engine::FileAccess::RemoveStaleTemporary(save))
                engine::Log::Warning("PersistentDataProxy: removed {}, left by an unfinished write",
                                     name);
        }
    }
}

// Works on the file form alone, being static. A folder under the save's name stays, and a failed
// removal is silent.
void PersistentDataProxy::DeleteFile(const std::string& key) {
    const std::string path = FilePath(key);
    if (path.empty()) return;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
}

}  // namespace game
