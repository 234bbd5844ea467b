/*
 * Writes the given texts below root/content, runs the real packer over them into root/app and
 * hands the app and data folders to AppPaths. The constructor does this in that order, so a test
 * needs just an instance and a look at `packed`; the destructor removes the whole root.
 */
#pragma once

// Packs a small content set into a packaged app in a fresh temporary folder and points the
// app folders at it, so a test runs against bundles it wrote itself.

#include "engine/storage/AppPaths.h"
#include "tools/pack/Packer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace testsupport {

// Sixteen characters, one of the key lengths the packer accepts (16, 24 or 32).
inline constexpr const char* kTestKey = "0123456789abcdef";

class TestApp {
public:
    // files: content-relative path -> text. ResourceEnvironmentData is added unless given.
    explicit TestApp(std::map<std::string, std::string> files, bool strict = false) {
        namespace fs = std::filesystem;
        // Process id plus counter keep two instances in one test, or test binaries running side by
        // side, in separate folders.
        static int counter = 0;
        root = (fs::temp_directory_path() /
                ("game-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter)))
                   .string();
        fs::remove_all(root);
        if (!files.count("Resources/ResourceEnvironmentData.json"))
            files["Resources/ResourceEnvironmentData.json"] =
                std::string(R"({"data": {"loadMode": "Local"}, "encryptKey": ")") + kTestKey +
                "\"}";
        for (const auto& [path, text] : files) Write(content() + "/" + path, text);
        tools::PackOptions options;
        options.contentDir = content();
        options.outDir = app();
        options.strict = strict;
        std::string error;
        packed = tools::Packer::Pack(options, report, error);
        // ASSERT_TRUE returns from its function and cannot be used in a constructor; a test that
        // needs the output asserts `packed` itself.
        EXPECT_TRUE(packed) << error;
        engine::AppPaths::Configure(app(), root + "/data");
    }
    ~TestApp() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    std::string content() const { return root + "/content"; }
    std::string app() const { return root + "/app"; }
    std::string bundles() const { return app() + "/StreamingAssets/Android"; }
    std::string data() const { return root + "/data"; }

    static void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string Read(const std::string& path) {
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    bool packed = false;
    tools::PackReport report;
    std::string root;
};

}  // namespace testsupport
