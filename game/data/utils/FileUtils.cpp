/*
 * Wraps std::filesystem and file streams so that failures come back as a bool, a null, an empty
 * optional or a log line. Files are opened in binary mode, so bytes and line ends pass through
 * unchanged. The text and line forms of WriteFile build on the byte form, and the creating and
 * copying calls make the target's folder first.
 */
#include "game/data/utils/FileUtils.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <iterator>
#include <sstream>

namespace game {

namespace fs = std::filesystem;

bool FileUtils::ExistDirectory(const std::string& path) {
    // The error_code overload turns a missing path or a failed query into false instead of an
    // exception.
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileUtils::ExistFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void FileUtils::DeleteDirectoryIfExists(const std::string& path, bool recursive) {
    // A path that names a plain file fails this test too and is left alone.
    if (!ExistDirectory(path)) return;
    std::error_code ec;
    if (recursive)
        fs::remove_all(path, ec);
    else
        fs::remove(path, ec);  // fails (logged) when not empty, as asked
    if (ec) engine::Log::Error("FileUtils::DeleteDirectoryIfExists: {}: {}", path, ec.message());
}

void FileUtils::DeleteFileIfExists(const std::string& path) {
    if (!ExistFile(path)) return;
    std::error_code ec;
    fs::remove(path, ec);
}

void FileUtils::CreateFileDirectoryIfNotExists(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "a.txt" has an empty parent, so there is nothing to create.
    if (folder.empty() || ExistDirectory(folder.string())) return;
    std::error_code ec;
    // Makes each missing level: for "a/b/c.txt" first "a", then "a/b".
    fs::create_directories(folder, ec);
    if (ec) engine::Log::Error("FileUtils: cannot create {}: {}", folder.string(), ec.message());
}

std::unique_ptr<std::ofstream> FileUtils::CreateFile(const std::string& path) {
    DeleteFileIfExists(path);
    // The folder must exist before the stream opens, because ofstream creates files but not
    // directories.
    CreateFileDirectoryIfNotExists(path);
    auto out = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*out) return nullptr;
    return out;
}

std::unique_ptr<std::ofstream> FileUtils::CreateText(const std::string& path) {
    return CreateFile(path);
}

std::optional<std::vector<uint8_t>> FileUtils::ReadAllBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Only a failed open gives nullopt; an empty file gives an empty vector.
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

std::optional<std::string> FileUtils::ReadAllText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    // With an empty file this copies nothing and sets the fail bit on `text`, but str() still
    // returns an empty string.
    text << in.rdbuf();
    return text.str();
}

std::optional<std::vector<std::string>> FileUtils::ReadAllLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    // A final line end adds no extra entry: "a\nb\n" gives two lines, while the blank line in
    // "a\n\nb" is kept.
    for (std::string line; std::getline(in, line);) {
        // Binary mode leaves the "\r" of Windows line ends in place, so it is cut here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

bool FileUtils::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes,
                          bool overwrite) {
    CreateFileDirectoryIfNotExists(path);
    if (overwrite) DeleteFileIfExists(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out now, so a failed write shows in the stream state returned below; a
    // failed open also ends as false.
    out.flush();
    return static_cast<bool>(out);
}

bool FileUtils::WriteFile(const std::string& path, const std::string& text, bool overwrite) {
    return WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()), overwrite);
}

bool FileUtils::WriteFile(const std::string& path, const std::vector<std::string>& lines,
                          bool overwrite) {
    std::string text;
    // The last line gets its "\n" as well: {"a", "b"} is written as "a\nb\n", which ReadAllLines
    // turns back into the same two lines.
    for (const std::string& line : lines) text += line + "\n";
    return WriteFile(path, text, overwrite);
}

bool FileUtils::CopyFile(const std::string& srcPath, const std::string& dstPath, bool overwrite) {
    if (!ExistFile(srcPath)) {
        engine::Log::Error("File not exsits: {}", srcPath);
        return false;
    }
    CreateFileDirectoryIfNotExists(dstPath);
    std::error_code ec;
    // Without `overwrite` an existing target is an error, so the call logs it and returns false.
    fs::copy_file(srcPath, dstPath,
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    if (ec) {
        engine::Log::Error("FileUtils::CopyFile: {} -> {}: {}", srcPath, dstPath, ec.message());
        return false;
    }
    return true;
}

int64_t FileUtils::GetFileSize(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    // Any failed size query gives -1, so a caller must test for it before using the result as a
    // length.
    return ec ? -1 : static_cast<int64_t>(size);
}

}  // namespace game
