// Reads of outside files: only regular files, never more than their cap, and never a read
// that blocks (a FIFO) or runs without end (/dev/zero).
#include "engine/storage/FileAccess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using engine::FileAccess;
namespace fs = std::filesystem;

TEST(FileAccess, OnlyRegularFilesWithinTheirCapAreRead) {
    // The process id in the name keeps two test runs at the same time out of each other's folder;
    // mkfifo below fails when its name is already taken.
    const fs::path folder = fs::temp_directory_path() / ("file-access-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the bytes are in the
    // file before the first read.
    std::ofstream(folder / "small", std::ios::binary) << "hello";
    std::ofstream(folder / "big", std::ios::binary) << std::string(2000, 'x');
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    struct Case {
        const char* name;
        fs::path path;
        FileAccess::Refusal why;
        const char* message;
    };
    const Case cases[] = {
        {"a regular file", folder / "small", FileAccess::Refusal::None, ""},
        {"over the cap", folder / "big", FileAccess::Refusal::TooLarge,
         "big is 2000 bytes, more than the 1000 such a file may hold"},
        {"a FIFO, which would block", folder / "fifo", FileAccess::Refusal::NotRegular,
         "fifo is not a regular file"},
        {"a device that never ends", "/dev/zero", FileAccess::Refusal::NotRegular,
         "/dev/zero is not a regular file"},
        {"a folder", folder / "folder", FileAccess::Refusal::Folder, "a folder, not a file"},
        {"missing", folder / "none", FileAccess::Refusal::CannotOpen, "cannot open "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // Starts at a value no row expects, so a call that leaves it unset fails every row, the
        // successful one included.
        FileAccess::Refusal why = FileAccess::Refusal::CannotRead;
        // The cap is 1000 bytes for every row: the 5-byte file fits, the 2000-byte one does not.
        const auto bytes = FileAccess::ReadRegularFile(c.path.string(), 1000, error, &why);
        EXPECT_EQ(why, c.why);
        if (c.why == FileAccess::Refusal::None) {
            ASSERT_TRUE(bytes);
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "hello");
        } else {
            EXPECT_FALSE(bytes);
            // Matches part of the text, so a row can leave out the folder path, which differs
            // between runs.
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        }
    }
    fs::remove_all(folder);
}
