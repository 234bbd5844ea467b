/*
 * Holds text values in a map shared by the whole process; reads and edits touch only memory.
 * SetFile chooses the backing file and replaces the values in memory with its contents, so it has
 * to run before any value that should survive is set. Save writes the whole map as one JSON
 * object, and without a file it succeeds and writes nothing.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/json/JsonUtil.h"
#include "engine/storage/FileAccess.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace {

struct Store {
    std::map<std::string, std::string> values;
    std::string file;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    return TheStore().values.count(key) != 0;
}

// A key stored with an empty string gives that empty string, not the fallback.
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    auto it = TheStore().values.find(key);
    return it == TheStore().values.end() ? fallback : it->second;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    TheStore().values[key] = value;
}

void Preferences::DeleteKey(const std::string& key) {
    TheStore().values.erase(key);
}

void Preferences::DeleteAll() {
    TheStore().values.clear();
}

bool Preferences::Save() {
    Store& store = TheStore();
    if (store.file.empty()) return true;
    nlohmann::json j = store.values;
    std::ofstream out(store.file, std::ios::binary | std::ios::trunc);
    out << j.dump();
    // Pushes the buffered bytes out, so that a write error shows in the stream state tested next.
    out.flush();
    if (!out) {
        Log::Error("Preferences::Save: cannot write {}", store.file);
        return false;
    }
    return true;
}

void Preferences::SetFile(const std::string& path) {
    Store& store = TheStore();
    store.file = path;
    // Cleared before anything is read, so a file that is missing or cannot be loaded leaves an
    // empty store.
    store.values.clear();
    if (path.empty()) return;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link goes on to the read and is logged,
    // while a file that does not exist yet returns quietly.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
    std::string error;
    std::optional<FileAccess::Bytes> bytes =
        FileAccess::ReadRegularFile(path, FileAccess::MaxSmallFileBytes, error);
    if (!bytes) {
        Log::Error("Preferences::SetFile: {}", error);
        return;
    }
    std::optional<Json> j = JsonUtil::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    if (!j || !j->is_object()) {
        Log::Error("Preferences::SetFile: {} is not a preferences file{}{}", path,
                   error.empty() ? "" : ": ", error);
        return;
    }
    // Members that are not text are skipped, as the store holds strings only.
    for (auto it = j->begin(); it != j->end(); ++it)
        if (it.value().is_string()) store.values[it.key()] = it.value().get<std::string>();
}

}  // namespace engine
