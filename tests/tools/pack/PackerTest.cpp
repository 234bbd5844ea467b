/*
 * Checks the packer from the outside: repeatable output, the choice of bundle for an asset, the
 * encrypted index, manifest dependencies, refused content and copied streaming files. The small
 * content map below feeds the tests that pack through TestApp, while the refusal test calls
 * Packer::Pack on its own folder and another test reads the app made by the build. Results are
 * read back through the game's AssetBundleConfig and the engine's bundle loader, so writer and
 * reader are tested together.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonUtil.h"
#include "framework/app/settings/AesEncrypt.h"
#include "framework/app/settings/AssetBundleConfig.h"
#include "tests/support/TestApp.h"
#include "tools/pack/Packer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

using testsupport::TestApp;
namespace fs = std::filesystem;

namespace {

// Seven files, of which bundles.json holds rules and is not packed itself, so six assets remain.
// The icons atlas lies in a folder that ui_common claims but has a rule of its own. Joystick and
// Tables have no rule, and both mention Frame.prefab, one from a prefab and one from a table.
const std::map<std::string, std::string> kContent = {
    {"bundles.json",
     R"({"bundles": {"ui_common": {"folders": ["Assets/Main/UI/Common"]},
                     "fonts": {"folders": ["Assets/Main/Fonts"], "variant": "hd"},
                     "atlas_icons": {"folders": ["Assets/Main/UI/Common/Icons.spriteatlas"]}}})"},
    {"Assets/Main/UI/Common/Icons.spriteatlas", R"({"sprites": {"gold": [32, 32]}})"},
    {"Assets/Main/UI/Common/Frame.prefab",
     R"({"name": "Frame", "components": [], "children": [{"name": "Icon"}]})"},
    {"Assets/Main/UI/Common/Deep/Inner.prefab", R"({"name": "Inner"})"},
    {"Assets/Main/UI/Joystick/Joystick.prefab",
     R"({"name": "Joystick", "note": "Assets/Main/UI/Common/Frame.prefab"})"},
    {"Assets/Main/Tables/Item_C.json",
     R"({"20": {"Id": 20, "Model": "Assets/Main/UI/Common/Frame.prefab"}})"},
    {"Assets/Main/Fonts/Main.json", R"({"size": 12})"},
};

// A failed decryption gives an empty string and no test failure here, so callers check what they
// parse from it.
std::string Decrypt(const std::string& file, const std::string& key) {
    game::AesEncrypt aes(key);
    const std::string sealed = TestApp::Read(file);
    auto plain = aes.Decrypt(game::AesEncrypt::ToBytes(sealed));
    return plain ? game::AesEncrypt::StripZeros(*plain) : std::string();
}

// Directory iteration has no set order, so the relative paths are sorted before two folders are
// compared.
std::vector<std::string> Files(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), dir).string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// The two apps live under different roots, so a root path that leaked into an output file would
// show up as a difference.
TEST(Packer, SameContentGivesTheSameBytes) {
    TestApp a(kContent, true);
    TestApp b(kContent, true);
    ASSERT_TRUE(a.packed && b.packed);
    const auto files = Files(a.app());
    // The lists must match first: the loop walks just one of them and would miss a file that
    // exists only in the other.
    ASSERT_EQ(files, Files(b.app()));
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        EXPECT_EQ(TestApp::Read(a.app() + "/" + f), TestApp::Read(b.app() + "/" + f));
    }
}

TEST(Packer, BundlesFollowTheFolderRulesAndTheIndexIsSealed) {
    engine::Runtime::Get().Reset();
    TestApp app(kContent, true);
    ASSERT_TRUE(app.packed);
    // Names come in the sorted order of the packer's map. The first two are derived from the
    // folder, as in Assets/Main/Tables to assets_main_tables; the others come from bundles.json,
    // with a variant added after a dot.
    EXPECT_EQ(app.report.bundles,
              (std::vector<std::string>{"assets_main_tables", "assets_main_ui_joystick",
                                        "atlas_icons", "fonts.hd", "ui_common"}));

    const std::string sealed = TestApp::Read(app.app() + "/StreamingAssets/AssetBundleInfo.json");
    // AES works on 16-byte blocks, so the sealed size is a multiple of 16. That it does not parse
    // as JSON shows it was not written as plain text.
    EXPECT_EQ(sealed.size() % 16, 0u);
    EXPECT_FALSE(engine::JsonUtil::Parse(sealed).has_value());

    auto config = game::AssetBundleConfig::FromJson(
        Decrypt(app.app() + "/StreamingAssets/AssetBundleInfo.json", testsupport::kTestKey));
    ASSERT_TRUE(config.has_value());
    config->Initialize();
    // One entry per file below Assets/: three under UI/Common, the joystick, the table and the
    // Fonts file.
    EXPECT_EQ(config->content.size(), 6u);
    struct Case {
        const char* path;
        const char* bundle;
        const char* variant;
    };
    // The index keeps bundle and variant apart, so the Fonts file expects fonts and hd here
    // although its bundle file is named fonts.hd.
    const Case cases[] = {
        {"Assets/Main/UI/Common/Frame.prefab", "ui_common", ""},
        {"Assets/Main/UI/Common/Deep/Inner.prefab", "ui_common", ""},    // subfolders follow
        {"Assets/Main/UI/Common/Icons.spriteatlas", "atlas_icons", ""},  // a file rule wins
        {"Assets/Main/UI/Joystick/Joystick.prefab", "assets_main_ui_joystick", ""},
        {"Assets/Main/Tables/Item_C.json", "assets_main_tables", ""},
        {"Assets/Main/Fonts/Main.json", "fonts", "hd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        game::AssetBundleInfo info;
        ASSERT_TRUE(config->TryGet(c.path, info));
        EXPECT_EQ(info.bundle, c.bundle);
        EXPECT_EQ(info.variant, c.variant);
        EXPECT_EQ(info.asset, c.path);
    }

    // The manifest: a mentioned path makes a dependency; variants are listed; hashes differ.
    std::string error;
    engine::AssetBundle* manifestBundle =
        engine::AssetBundle::LoadFromFile(app.bundles() + "/Android", error);
    ASSERT_NE(manifestBundle, nullptr) << error;
    auto* manifest = dynamic_cast<engine::AssetBundleManifest*>(
        manifestBundle->LoadAsset("AssetBundleManifest", "AssetBundleManifest"));
    ASSERT_NE(manifest, nullptr);
    // The prefab's note field equals the full path of Frame.prefab. A string value in an object
    // tree counts whatever its key is, so the joystick bundle depends on ui_common.
    EXPECT_EQ(manifest->GetAllDependencies("assets_main_ui_joystick"),
              std::vector<std::string>{"ui_common"});
    EXPECT_TRUE(manifest->GetAllDependencies("assets_main_tables").empty());  // text names no deps
    EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), std::vector<std::string>{"fonts.hd"});
    // An MD5 digest is 16 bytes, written as 32 hex digits.
    EXPECT_EQ(manifest->GetAssetBundleHash("ui_common").size(), 32u);
    EXPECT_NE(manifest->GetAssetBundleHash("ui_common"),
              manifest->GetAssetBundleHash("assets_main_tables"));
    engine::Runtime::Get().Reset();
}

TEST(Packer, RefusesBrokenContent) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        const char* errorPart;
    };
    // The first case needs strict mode, since a broken prefab is otherwise just left out of the
    // dependency search. The second has no assets at all, and bundle a is still checked because a
    // named bundle exists even when empty. The third gives a key of five characters.
    const Case cases[] = {
        {"template that is not JSON", {{"Assets/Main/A/B.prefab", "{oops"}}, "not valid JSON"},
        {"unknown dependency",
         {{"bundles.json", R"({"bundles": {"a": {"folders": [], "dependencies": ["nope"]}}})"}},
         "unknown bundle nope"},
        {"key of a bad length",
         {{"Resources/ResourceEnvironmentData.json", R"({"encryptKey": "short"})"}},
         "16, 24 or 32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        namespace fs = std::filesystem;
        const std::string root = (fs::temp_directory_path() / "game-pack-refuse").string();
        fs::remove_all(root);
        auto files = c.files;
        // Without a valid key the packer stops before it looks at rules or assets, so the first
        // two cases need this file to reach their own error.
        if (!files.count("Resources/ResourceEnvironmentData.json"))
            files["Resources/ResourceEnvironmentData.json"] =
                R"({"encryptKey": "0123456789abcdef"})";
        for (const auto& [p, t] : files) TestApp::Write(root + "/content/" + p, t);
        tools::PackReport report;
        std::string error;
        EXPECT_FALSE(tools::Packer::Pack({root + "/content", root + "/app", true}, report, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        fs::remove_all(root);
    }
}

// The app the build packed from content/: its index is sealed and names every packed asset.
TEST(Packer, BuiltAppIndexCoversEveryPackedAsset) {
    engine::Runtime::Get().Reset();
    const std::string app = GAME_TEST_APP_DIR;
    // The key comes from the settings the packer copied into the app, so this test does not depend
    // on kTestKey.
    const std::string envText = TestApp::Read(app + "/Resources/ResourceEnvironmentData.json");
    auto env = engine::JsonUtil::Parse(envText);
    ASSERT_TRUE(env.has_value());
    const std::string key = (*env)["encryptKey"].get<std::string>();

    const std::string indexFile = app + "/StreamingAssets/AssetBundleInfo.json";
    EXPECT_FALSE(engine::JsonUtil::Parse(TestApp::Read(indexFile)).has_value());
    auto config = game::AssetBundleConfig::FromJson(Decrypt(indexFile, key));
    ASSERT_TRUE(config.has_value());

    // Both sets hold the bundle's file name, a bar and the asset, in the form
    // fonts.hd|Assets/Main/Fonts/Main.json. One comparison then finds assets missing from the
    // index as well as index entries that no bundle holds.
    std::set<std::string> indexed;
    for (const auto& info : config->content)
        indexed.insert(info.bundle + (info.variant.empty() ? "" : "." + info.variant) + "|" +
                       info.asset);
    std::set<std::string> packed;
    for (const std::string& file : Files(app + "/StreamingAssets/Android")) {
        // This file holds the manifest, which the index does not list.
        if (file == "Android") continue;
        std::string error;
        engine::AssetBundle* b =
            engine::AssetBundle::LoadFromFile(app + "/StreamingAssets/Android/" + file, error);
        ASSERT_NE(b, nullptr) << error;
        for (const std::string& a : b->GetAllAssetNames()) packed.insert(file + "|" + a);
        for (const std::string& a : b->GetAllScenePaths()) packed.insert(file + "|" + a);
    }
    EXPECT_EQ(indexed, packed);
    EXPECT_FALSE(packed.empty());

    // The asset cache keys an atlas by its bundle, so every atlas needs a bundle of its own.
    std::map<std::string, int> atlasesPerBundle;
    for (const auto& info : config->content)
        if (info.path.ends_with(".spriteatlas")) ++atlasesPerBundle[info.bundle];
    // Without an atlas in the index the loop after this would check nothing and pass.
    EXPECT_FALSE(atlasesPerBundle.empty());
    for (const auto& [bundle, count] : atlasesPerBundle) EXPECT_EQ(count, 1) << bundle;
    engine::Runtime::Get().Reset();
}

// Videos are opened by their streaming path, so they must survive the packer clearing its output.
TEST(Packer, StreamingAssetsAreCopiedAfterTheOutputIsCleared) {
    // The video lies outside Assets/, where the packer looks for assets, so it is copied as it is
    // and gets no bundle.
    auto content = kContent;
    content["StreamingAssets/Video/m4.mp4"] = R"({"length": 4})";
    TestApp app(content, true);
    ASSERT_TRUE(app.packed);
    EXPECT_EQ(TestApp::Read(app.app() + "/StreamingAssets/Video/m4.mp4"), R"({"length": 4})");
    EXPECT_FALSE(TestApp::Read(app.app() + "/StreamingAssets/AssetBundleInfo.json").empty());

    tools::PackReport report;
    std::string error;
    // Packs into the folder that already holds the first result. The video is deleted with the old
    // output and comes back from content/.
    EXPECT_TRUE(tools::Packer::Pack({app.content(), app.app(), true}, report, error)) << error;
    EXPECT_EQ(TestApp::Read(app.app() + "/StreamingAssets/Video/m4.mp4"), R"({"length": 4})")
        << "a second pack over the same folder keeps them";

    // The first path clashes by its exact name, the second by its first component, so a file
    // anywhere below Android/ is refused.
    for (const char* clash :
         {"StreamingAssets/AssetBundleInfo.json", "StreamingAssets/Android/x"}) {
        SCOPED_TRACE(clash);
        TestApp::Write(app.content() + "/" + clash, "{}");
        EXPECT_FALSE(tools::Packer::Pack({app.content(), app.app(), true}, report, error));
        EXPECT_NE(error.find("would replace a packed file"), std::string::npos) << error;
        // Removed again so that the second round meets its own clash and not the one left by the
        // first.
        fs::remove(app.content() + "/" + clash);
    }
}
