// Bundles whose entries lie about their size, from the fuzzing corpus.
#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/storage/FileAccess.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// GAME_BUNDLE_CORPUS_DIR must be defined by the build. The read is unwrapped without a check, so
// the named corpus file has to exist.
AssetBundle::Bytes Fixture(const std::string& name) {
    return FileAccess::ReadAllBytes(std::string(GAME_BUNDLE_CORPUS_DIR) + "/" + name).value();
}

}  // namespace

// The first row is refused while opening. The other two open normally and fail only when their
// single entry is unpacked, once for holding too few bytes and once for holding too many.
TEST(BundleEntries, AnEntryIsCheckedAndUnpackedWhenItsAssetLoadsNotWhenTheBundleOpens) {
    struct Case {
        const char* file;
        const char* reason;
        bool opens;
    };
    const Case cases[] = {
        {"crash-entry-declares-4gb", "Zip archive inconsistent", false},
        {"entry-declares-more-bytes", "holds 150020 bytes, fewer than the 200000 it declares",
         true},
        {"entry-declares-fewer-bytes", "holds more than the 100 bytes it declares", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Log::ClearCaptured();
        std::string error;
        AssetBundle* bundle = AssetBundle::LoadFromMemory(Fixture(c.file), c.file, error);
        // libzip itself refuses a size of 2^32 - 1 (the zip64 mark) without its zip64 record.
        ASSERT_EQ(bundle != nullptr, c.opens) << error;
        if (!bundle) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            // Nothing was opened, so there is no entry to read and no bundle to unload.
            continue;
        }
        // The names can be listed although the entry's size is wrong, because listing does not
        // unpack it.
        ASSERT_EQ(bundle->GetAllAssetNames().size(), 1u);
        std::string bytes;
        EXPECT_FALSE(bundle->ReadEntry("Assets/Main/Tables/Item_C.json", bytes, error));
        // The message names the bundle by its own inner name, not by the label passed to
        // LoadFromMemory.
        EXPECT_NE(error.find("'assets_main_lying'"), std::string::npos) << error;
        EXPECT_NE(error.find("entry 'Assets/Main/Tables/Item_C.json'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // LoadAsset meets the same fault but has no error argument, so it returns null and the
        // reason goes to the log.
        EXPECT_EQ(bundle->LoadAsset("Item_C.json", "Object"), nullptr);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.reason));
        // Both lying bundles carry the same name, so one is closed before the next is opened.
        bundle->Unload(true);
    }
}

TEST(BundleEntries, AGoodBundleLoadsEachAssetFromItsEntry) {
    std::string error;
    AssetBundle* bundle = AssetBundle::LoadFromMemory(Fixture("seed-bundle"), "seed", error);
    ASSERT_NE(bundle, nullptr) << error;
    // Again the name comes from inside the bundle; "seed" is only the label given by the caller.
    EXPECT_EQ(bundle->name(), "assets_main_fuzz");
    std::string bytes;
    ASSERT_TRUE(bundle->ReadEntry("Assets/Main/Tables/Item_C.json", bytes, error)) << error;
    EXPECT_EQ(bytes, R"({"101": {"DropId": 1}})");
    // The short name works without the .json extension, and the entry can be loaded after
    // ReadEntry has already read it.
    EXPECT_NE(bundle->LoadAsset("Item_C", "TextAsset"), nullptr);
    bundle->Unload(true);
}
