/*
 * Turns the game's paths into plain file paths and does whole-file reads and writes on them with
 * POSIX calls. Reads open first and then check the open descriptor, so the type and size are those
 * of the very file being read. Writes go to a temporary file beside the target, which takes the
 * target's name only once its data is synced. The reason for a failure sits in errno until it is
 * turned into text, so it is saved around cleanup calls that could change it.
 */
#include "engine/storage/FileAccess.h"

#include "engine/storage/AppPaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

std::optional<FileAccess::Bytes> FileAccess::ReadRegularFile(const std::string& path,
                                                             uint64_t maxBytes, std::string& error,
                                                             Refusal* why) {
    const std::string file = Resolve(path);
    auto refuse = [&](Refusal reason, const std::string& what) -> std::optional<Bytes> {
        if (why) *why = reason;
        error = what;
        return std::nullopt;
    };
    // Non-blocking, so opening a FIFO returns at once; the type check below refuses it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(Refusal::CannotOpen, "cannot open " + file + ": " + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // close can change errno, so the reason is kept before it.
        const int savedErrno = errno;
        ::close(fd);
        return refuse(Refusal::CannotOpen,
                      "cannot open " + file + ": " + std::strerror(savedErrno));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return S_ISDIR(info.st_mode)
                   ? refuse(Refusal::Folder, "cannot open " + file + ": a folder, not a file")
                   : refuse(Refusal::NotRegular, file + " is not a regular file");
    }
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) {
        ::close(fd);
        return refuse(Refusal::TooLarge, file + " is " + std::to_string(size) +
                                             " bytes, more than the " + std::to_string(maxBytes) +
                                             " such a file may hold");
    }
    Bytes bytes(static_cast<size_t>(size));
    size_t got = 0;
    // A file that grows while it is read stops at its size when it was opened.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        // A signal interrupted the call before any byte arrived, so the same request is made
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int savedErrno = errno;
            ::close(fd);
            return refuse(Refusal::CannotRead,
                          "cannot read " + file + ": " + std::strerror(savedErrno));
        }
        // The file shrank after fstat; the resize below trims the buffer to what was really read.
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    if (why) *why = Refusal::None;
    return bytes;
}

std::optional<FileAccess::Bytes> FileAccess::ReadAllBytes(const std::string& path) {
    std::string error;
    return ReadRegularFile(path, MaxAppFileBytes, error);
}

// The bytes are taken as they are, with no decoding or line-ending change. An empty file gives an
// empty string, not none.
std::optional<std::string> FileAccess::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

namespace {

// Reads errno on entry, so callers keep it intact up to this call. The constant false lets them
// return the result directly.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool SyncFolder(const std::filesystem::path& folder, std::string* error) {
    // A target without a folder part has an empty parent path, which means the current folder.
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open the folder");
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return synced || Fail(error, "cannot sync the folder");
}

}  // namespace

bool FileAccess::WriteAllBytes(const std::string& path, const Bytes& bytes, std::string* error) {
    namespace fs = std::filesystem;
    const fs::path target = Resolve(path);
    std::error_code ec;
    // The error code is not looked at: if the folder is still missing, the open below fails and
    // gives the reason.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = TemporaryPath(target.string());
    // O_TRUNC reuses a temporary file left by an earlier write. A newly created one is open to its
    // owner only, and the target takes on that mode with the rename.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(error, "cannot create " + temp);
    // The way out for failures while fd is open: it removes the temporary file and puts errno
    // back, so the report names the first error and not one from the cleanup.
    auto abandon = [&](const std::string& what) {
        const int savedErrno = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = savedErrno;
        return Fail(error, what);
    };
    size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked for, so each turn goes on from the count already
        // written.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write " + temp);
        }
        written += static_cast<size_t>(n);
    }
    // Must come before the rename, or a crash could leave the target's name on data that never
    // reached the disk.
    if (::fsync(fd) != 0) return abandon("cannot sync " + temp);
    // The descriptor is given up even when close fails, so this branch does not use abandon, which
    // would close it a second time.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return Fail(error, "cannot close " + temp);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int savedErrno = errno;
        ::unlink(temp.c_str());
        errno = savedErrno;
        return Fail(error, "cannot replace " + target.string());
    }
    // The rename lives in the folder; until the folder is synced a crash can undo it.
    return SyncFolder(target.parent_path(), error);
}

bool FileAccess::RemoveStaleTemporary(const std::string& path) {
    std::error_code ec;
    // False covers both cases: there was no such file, or it could not be removed.
    return std::filesystem::remove(TemporaryPath(Resolve(path)), ec);
}

// With the flag the kernel checks and renames in one step, so of two callers racing for the same
// name only one wins. Both paths are used as given, without Resolve.
bool FileAccess::RenameNoReplace(const std::string& from, const std::string& to,
                                 std::string& error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) {
            error = std::strerror(errno);
            return false;
        }
        // A file system without the flag: a hard link also fails when the name is taken.
        if (::link(from.c_str(), to.c_str()) != 0 || ::unlink(from.c_str()) != 0) {
            error = std::strerror(errno);
            return false;
        }
    }
    // The new name is already in place here, so a failed folder sync does not turn the result into
    // false.
    std::string syncError;
    SyncFolder(std::filesystem::path(to).parent_path(), &syncError);
    return true;
}

std::string FileAccess::Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    // Join("a/", "/b"), Join("a/", "b") and Join("a", "b") all give "a/b".
    if (a.back() == '/') return b.front() == '/' ? a + b.substr(1) : a + b;
    return b.front() == '/' ? a + b : a + "/" + b;
}

}  // namespace engine
