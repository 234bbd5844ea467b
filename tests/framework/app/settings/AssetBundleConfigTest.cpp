/*
 * Checks how the asset index is read from JSON, looked up by path, and carried through encryption
 * and back. The sealed tests follow the route ToJson, ToBytes, Encrypt, Decrypt, ToString,
 * FromJson. A failure can come from two places, the cipher refusing the bytes or the reader
 * refusing the text, and both give an empty optional. Tests that look up a path call Initialize()
 * after filling the content and before the first TryGet().
 */
#include "framework/app/settings/AesEncrypt.h"
#include "framework/app/settings/AssetBundleConfig.h"

#include <gtest/gtest.h>

using game::AssetBundleConfig;
using game::AssetBundleInfo;

// The path A.prefab is listed twice, and the lookup must return the second entry whole: bundle,
// asset and variant.
TEST(AssetBundleConfig, LaterEntryWinsAndLookupIsExact) {
    auto config = AssetBundleConfig::FromJson(R"({"content": [
        {"path": "Assets/Main/A.prefab", "bundle": "first", "asset": "A", "variant": ""},
        {"path": "Assets/Main/A.prefab", "bundle": "second", "asset": "A2", "variant": "hd"},
        {"path": "Assets/Main/B.prefab", "bundle": "b", "asset": "B", "extra": 1}
    ], "other": true})");
    ASSERT_TRUE(config.has_value());
    config->Initialize();
    AssetBundleInfo info;
    ASSERT_TRUE(config->TryGet("Assets/Main/A.prefab", info));
    EXPECT_EQ(info.bundle, "second");
    EXPECT_EQ(info.asset, "A2");
    EXPECT_EQ(info.variant, "hd");
    // Same path in lower case: the lookup is case-sensitive, so callers must spell a path as the
    // index does.
    EXPECT_FALSE(config->TryGet("assets/main/a.prefab", info));
    ASSERT_TRUE(config->TryGet("Assets/Main/B.prefab", info));
    // B has no variant in the JSON and info was filled from A with "hd", so the empty string shows
    // that a missing field does not keep an old value.
    EXPECT_EQ(info.variant, "");
}

TEST(AssetBundleConfig, ReadsTheDecryptedIndexWithItsPadding) {
    AssetBundleConfig written;
    written.content.push_back({"Assets/Main/Tables/Item_C.json", "assets_main_tables",
                               "Assets/Main/Tables/Item_C.json", ""});
    game::AesEncrypt aes(std::string("0123456789abcdef"));
    auto sealed = aes.Encrypt(game::AesEncrypt::ToBytes(written.ToJson()));
    ASSERT_TRUE(sealed.has_value());
    auto plain = aes.Decrypt(*sealed);
    ASSERT_TRUE(plain.has_value());
    // The zero padding stays in the decrypted text; the reader ignores it.
    auto config = AssetBundleConfig::FromJson(game::AesEncrypt::ToString(*plain));
    ASSERT_TRUE(config.has_value());
    config->Initialize();
    AssetBundleInfo info;
    EXPECT_TRUE(config->TryGet("Assets/Main/Tables/Item_C.json", info));
}

TEST(AssetBundleConfig, BadTextTable) {
    // Separates text that is refused (parses is false) from text that is accepted but lists
    // nothing (parses is true with 0 entries).
    struct Case {
        const char* name;
        std::string text;
        bool parses;
        size_t entries;
    };
    const Case cases[] = {
        {"not JSON (a wrong key's output)", std::string("\x8f\x01garbage", 9), false, 0},
        {"no content list", R"({"other": []})", true, 0},
        {"content not a list", R"({"content": 3})", true, 0},
        {"entries that are not objects are skipped", R"({"content": [1, {"path": "p"}]})", true, 1},
        {"a JSON array", "[]", false, 0},
    };
    // The top level must be an object, so "[]" is refused, while an object with a missing or
    // unusable content list reads as an empty index. In [1, {"path": "p"}] the number is dropped
    // and one entry remains.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = AssetBundleConfig::FromJson(c.text);
        EXPECT_EQ(config.has_value(), c.parses);
        // The entry count means something only for text that parsed, and reading an empty optional
        // would be undefined.
        if (config) {
            EXPECT_EQ(config->content.size(), c.entries);
        }
    }
}

// What start-up meets when the sealed index is damaged or the key is wrong: no index, no crash.
TEST(AssetBundleConfig, DamagedIndexOrWrongKeyGivesNoIndex) {
    AssetBundleConfig written;
    written.content.push_back({"Assets/Main/A.prefab", "a", "Assets/Main/A.prefab", ""});
    game::AesEncrypt right(std::string("0123456789abcdef"));
    auto sealed = right.Encrypt(game::AesEncrypt::ToBytes(written.ToJson()));
    ASSERT_TRUE(sealed.has_value());

    struct Case {
        const char* name;
        game::AesEncrypt::Bytes bytes;
        std::string key;
    };
    auto truncated = *sealed;
    // The sealed length is a multiple of 16, so one byte less leaves a remainder of 15 and the
    // cipher must refuse it.
    truncated.resize(truncated.size() - 1);
    const Case cases[] = {
        {"wrong key of a valid length", *sealed, "fedcba9876543210"},
        {"length not a multiple of 16", truncated, "0123456789abcdef"},
        {"key of a bad length", *sealed, "short"},
        {"the plain text itself", game::AesEncrypt::ToBytes("not sealed at all"),
         "0123456789abcdef"},
    };
    // Only the wrong key of a valid length gets past the cipher, which cannot notice it; there the
    // JSON reader has to turn the garbage down. The plain text row is 17 bytes long and already
    // fails on its length.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::AesEncrypt aes(c.key);
        auto plain = aes.Decrypt(c.bytes);
        if (!plain) continue;  // the cipher refused: start-up logs and stops
        EXPECT_FALSE(AssetBundleConfig::FromJson(game::AesEncrypt::ToString(*plain)).has_value());
    }
    // The counter-check: the same sealed bytes with the right key do read, so the failures above
    // come from the damage alone.
    auto plain = right.Decrypt(*sealed);
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(AssetBundleConfig::FromJson(game::AesEncrypt::ToString(*plain)).has_value());
}
