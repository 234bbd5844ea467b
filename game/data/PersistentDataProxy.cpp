/*
 * Stores each save under its key, either in Preferences or as an encrypted file, as the
 * constructor's flag decides. A file write runs from key check through encryption and a flushed
 * temporary file to a rename. Reading reverses this: ReadFile decrypts, ParseSaved trims and
 * parses, and a file whose text is not an object goes to SetAside. Failures are logged and
 * returned as false or none, not thrown.
 */
#include "game/data/PersistentDataProxy.h"

#include "engine/core/Clock.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace game {

namespace fs = std::filesystem;

namespace {

// Writes all bytes and forces them to the disk before the rename makes them the save.
bool WriteDurably(const std::string& path, const AesEncrypt::Bytes& bytes, std::string& error) {
    // O_TRUNC empties a temporary file left by an interrupted write, and mode 0600 gives a new
    // file to its owner alone.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    // write may take fewer bytes than asked. If 60 of 100 go out, the next turn starts at offset
    // 60 with 40 left. A call interrupted by a signal wrote nothing and is simply repeated.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // Must succeed before the caller renames; otherwise a crash could leave the new name on data
    // that never reached the disk.
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // A late write error can surface at close, so it counts as a failed write too.
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

// The flag is stored inverted: without encryption the store uses Preferences and no files.
PersistentDataProxy::PersistentDataProxy(const std::string& key, bool useEncrypt)
    : engine::Proxy(NAME), preferences(!useEncrypt), encrypter(key) {}

const std::string& PersistentDataProxy::persistentDataPath() {
    return engine::AppPaths::persistentDataPath();
}

void PersistentDataProxy::SetPersistentDataPath(const std::string& path) {
    // Passes the other two folders back unchanged, since Configure takes all three together.
    engine::AppPaths::Configure(engine::AppPaths::appDir(), path,
                                engine::AppPaths::temporaryCachePath());
}

bool PersistentDataProxy::IsValidKey(const std::string& key) {
    // Refuses ".." anywhere, so "a..b" fails as well, while a single dot inside a name such as
    // "a.b" passes.
    if (key.empty() || key == "." || key.find("..") != std::string::npos) return false;
    for (char c : key)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    return true;
}

// Callers that skip their own key check must test for the empty result.
std::string PersistentDataProxy::FilePath(const std::string& key) {
    if (!IsValidKey(key)) return {};
    return (fs::path(persistentDataPath()) / (key + ".dat")).string();
}

bool PersistentDataProxy::ExistFile(const std::string& key) const {
    if (!IsValidKey(key)) {
        engine::Log::Error("PersistentDataProxy::ExistFile: refused key '{}'", key);
        return false;
    }
    if (preferences) return engine::Preferences::HasKey(key);
    // With an error code the query reports false instead of throwing, also for a missing file or a
    // directory.
    std::error_code ec;
    return fs::is_regular_file(FilePath(key), ec);
}

bool PersistentDataProxy::WriteText(const std::string& key, const std::string& json) {
    if (!IsValidKey(key)) {
        engine::Log::Error("PersistentDataProxy::WriteFile: refused key '{}'", key);
        return false;
    }
    engine::Log::Info("Write: {} ({} bytes)", key, json.size());
    if (preferences) {
        engine::Preferences::SetString(key, json);
        return engine::Preferences::Save();
    }
    // Encrypts before touching the disk, so a failure here leaves no temporary file behind.
    std::optional<AesEncrypt::Bytes> bytes = encrypter.Encrypt(AesEncrypt::ToBytes(json));
    if (!bytes) {
        engine::Log::Error("PersistentDataProxy::WriteFile: {} cannot be encrypted", key);
        return false;
    }
    const std::string path = FilePath(key);
    // Lies in the same folder as the save, so the rename stays within one file system and replaces
    // the old file in one step.
    const std::string temporary = path + ".tmp";
    std::string error;
    std::error_code ec;
    // The result is not checked here; if the folder is missing, opening the temporary file fails
    // and is reported.
    fs::create_directories(persistentDataPath(), ec);
    if (!WriteDurably(temporary, *bytes, error)) {
        engine::Log::Error("PersistentDataProxy::WriteFile: {} not written: {}", key, error);
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        engine::Log::Error("PersistentDataProxy::WriteFile: {} not written: {}", key, ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<std::string> PersistentDataProxy::ReadFile(const std::string& key) const {
    if (!IsValidKey(key)) {
        engine::Log::Error("PersistentDataProxy::ReadFile: refused key '{}'", key);
        return std::nullopt;
    }
    // Preferences hold the plain JSON, so nothing is decrypted on this path.
    if (preferences) return engine::Preferences::GetString(key);
    const std::string path = FilePath(key);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("PersistentDataProxy::ReadFile: cannot open {}", path);
        return std::nullopt;
    }
    AesEncrypt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal; bad() singles out a real read error, which would
    // leave the bytes incomplete.
    if (in.bad()) {
        engine::Log::Error("PersistentDataProxy::ReadFile: cannot read {}", path);
        return std::nullopt;
    }
    std::optional<AesEncrypt::Bytes> plain = encrypter.Decrypt(bytes);
    if (!plain) {
        engine::Log::Error("PersistentDataProxy::ReadFile: {} does not decrypt ({} bytes)", key,
                           bytes.size());
        return std::nullopt;
    }
    return AesEncrypt::ToString(*plain);
}

std::optional<engine::Json> PersistentDataProxy::ParseSaved(const std::string& key,
                                                            const std::string& text) {
    // Drops the NULs that the cipher's padding left, which the parser would reject. An object of 7
    // bytes followed by 9 NULs is parsed as 7 bytes.
    std::string_view view(text);
    while (!view.empty() && view.back() == '\0') view.remove_suffix(1);
    // With exceptions switched off, bad JSON comes back as a discarded value, tested next.
    engine::Json json = engine::Json::parse(view.begin(), view.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("PersistentDataProxy::ReadFile: {} is not a saved object", key);
        SetAside(key);
        return std::nullopt;
    }
    return json;
}

void PersistentDataProxy::SetAside(const std::string& key) const {
    if (preferences || !IsValidKey(key)) return;
    const std::string path = FilePath(key);
    std::error_code ec;
    // Nothing to keep when the file does not exist, as on a read of a key never saved.
    if (!fs::is_regular_file(path, ec)) return;
    // The tick count gives saves set aside at different times different names, so an earlier one
    // is kept.
    const std::string aside = path + ".bad-" + std::to_string(engine::Clock::LocalTicks());
    fs::rename(path, aside, ec);
    if (ec)
        engine::Log::Error("PersistentDataProxy: cannot keep the unreadable {}: {}", path,
                           ec.message());
    else
        engine::Log::Error("PersistentDataProxy: unreadable save kept as {}", aside);
}

// A refused key gives an empty path and a missing file is skipped, so both calls do nothing.
void PersistentDataProxy::DeleteFile(const std::string& key) {
    const std::string path = FilePath(key);
    if (path.empty()) return;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
}

}  // namespace game
