#include "engine/storage/FileAccess.h"

#include "engine/storage/AppPaths.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

std::string FileAccess::Resolve(const std::string& path) {
    std::string p = path;
    if (p.rfind("file://", 0) == 0) p = p.substr(7);
    const std::string package = AppPaths::dataPath() + "!assets/";
    if (p.rfind(package, 0) == 0)
        p = AppPaths::streamingAssetsFolder() + "/" + p.substr(package.size());
    return p;
}

bool FileAccess::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(path), ec);
}

std::optional<FileAccess::Bytes> FileAccess::ReadAllBytes(const std::string& path) {
    std::ifstream in(Resolve(path), std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> FileAccess::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool FileAccess::WriteAllBytes(const std::string& path, const Bytes& bytes) {
    namespace fs = std::filesystem;
    const fs::path target = Resolve(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(temp, target, ec);
    return !ec;
}

std::string FileAccess::Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    if (a.back() == '/') return b.front() == '/' ? a + b.substr(1) : a + b;
    return b.front() == '/' ? a + b : a + "/" + b;
}

}  // namespace engine
