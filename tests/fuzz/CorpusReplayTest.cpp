// Every input kept under fuzz/corpus/<target>/ (the seeds, and each input that ever crashed or
// hung a reader) goes through its target again, in every build: a reader that regresses fails
// here under the sanitizers, or hits the test's time limit.
#include "engine/assets/AssetBundle.h"
#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

class CorpusReplay : public ::testing::TestWithParam<fuzz::Target> {};

}  // namespace

TEST_P(CorpusReplay, EveryKeptInputIsReadOrRefusedWithoutACrash) {
    const fuzz::Target& target = GetParam();
    const fs::path folder = fs::path(GAME_FUZZ_CORPUS_DIR) / target.name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(entry.path());
    EXPECT_FALSE(files.empty()) << "no kept inputs in " << folder;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<uint8_t> bytes = ReadAll(file);
        EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

// The bundle fuzzer's structure-aware step: a kept bundle, one entry changed and zipped again,
// is still a bundle the loader opens, with the same entries.
TEST(BundleMutation, OneEntryChangedAndZippedAgainStillOpens) {
    const std::vector<uint8_t> bundle =
        ReadAll(fs::path(GAME_FUZZ_CORPUS_DIR) / "bundle_load" / "seed-bundle");
    ASSERT_FALSE(bundle.empty());
    std::string error;
    auto names = [&error](const std::vector<uint8_t>& bytes) {
        engine::AssetBundle* b =
            engine::AssetBundle::LoadFromMemory(engine::AssetBundle::Bytes(bytes), "test", error);
        std::vector<std::string> out;
        if (b) {
            out = b->GetAllAssetNames();
            b->Unload(true);
        }
        return out;
    };
    const std::vector<std::string> before = names(bundle);
    ASSERT_FALSE(before.empty()) << error;
    int changed = 0;
    const auto rezipped = fuzz::RezipWithOneEntryChanged(bundle.data(), bundle.size(), 7,
                                                         [&changed](std::vector<uint8_t>& bytes) {
                                                             bytes.push_back(' ');
                                                             ++changed;
                                                         });
    ASSERT_TRUE(rezipped);
    EXPECT_EQ(changed, 1);
    EXPECT_NE(*rezipped, bundle);
    EXPECT_EQ(names(*rezipped), before) << error;
    const uint8_t noZip[] = {'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'};
    EXPECT_FALSE(
        fuzz::RezipWithOneEntryChanged(noZip, sizeof noZip, 0, [](std::vector<uint8_t>&) {}));
}
