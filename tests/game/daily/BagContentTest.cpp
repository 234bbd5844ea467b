// The bag, challenge and stamina templates hold every child their windows look up, and the
// tables every row the chests, keys and challenges name.
#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// A failed parse is recorded against the path but doesn't end the test: a function that returns a
// value can't use ASSERT. The caller gets an empty object instead, so its own lookups fail next
// rather than an empty optional being read.
engine::Json Read(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    auto json = engine::JsonUtil::Parse(s.str());
    EXPECT_TRUE(json) << path;
    return json.value_or(engine::Json::object());
}

// Records each node under its slash-joined path. The root goes in as the empty path, so its own
// name is in no entry: a root with a child PopLayer that holds Container yields "", "PopLayer" and
// "PopLayer/Container". Siblings of one name fall together in the set, so a duplicate can't be
// told from a single child.
void Walk(const engine::Json& node, const std::string& path, std::set<std::string>& out) {
    out.insert(path);
    // A leaf has no children key; the empty array it falls back to ends the recursion.
    for (const engine::Json& child : node.value("children", engine::Json::array())) {
        const std::string name = child.value("name", "");
        Walk(child, path.empty() ? name : path + "/" + name, out);
    }
}

// The paths in wanted are relative to under, which is given without a trailing slash. A missing
// child doesn't stop the loop, so one run names all the missing ones.
void ExpectPaths(const std::string& asset, const std::string& under,
                 std::initializer_list<const char*> wanted) {
    std::set<std::string> paths;
    Walk(Read(asset), "", paths);
    for (const char* path : wanted)
        EXPECT_TRUE(paths.count(under + "/" + path)) << asset << " has no " << under << "/" << path;
}

// The same places are pressed by BagTest through paths that begin with PopWindowBag; here that
// root name is left out, because Walk doesn't record it.
TEST(BagContent, TheBagHasItsKeysDetailsAndRowTemplate) {
    ExpectPaths("Assets/Main/UI/PopWindow/PopWindowBag.prefab", "PopLayer/Container",
                {"Keys/Key1/Text",
                 "Keys/Key2/Text",
                 "Detail/Name/Text",
                 "Detail/Desc/Text",
                 "Detail/Desc/AdBtn",
                 "Detail/Desc/AdBtn/Times",
                 "Detail/Desc/AdBtn/Text",
                 "Detail/Desc/OpenBtn",
                 "Detail/Desc/OpenBtn/Text",
                 "Detail/Desc/OpenBtn/Price",
                 "Detail/Desc/OpenBtn/Price/Icon",
                 "Detail/Desc/OpenBtn/Price/Num",
                 "Detail/Shadow/Icon",
                 "Detail/Shadow/Time",
                 "Detail/Shadow/Time/Text",
                 "BagList",
                 "BagList/ItemToggle",
                 "BagList/ItemToggle/Icon",
                 "BagList/ItemToggle/Text",
                 "BagList/ItemToggle/Num",
                 "BagList/ItemToggle/Icon/Time",
                 "BagList/ItemToggle/Icon/Time/Text"});
}

// The entry names are path segments that ChallengeTest presses too, such as GoldChallenge/GoBtn,
// so a renamed entry has to change in both tests.
TEST(BagContent, TheChallengePageHasItsFourEntries) {
    for (const char* entry :
         {"GoldChallenge", "TreasureChestChallenge", "MaterialChallenge", "RescueChallenge"}) {
        SCOPED_TRACE(entry);
        ExpectPaths("Assets/Main/UI/Challenge/Challenge.prefab",
                    std::string("Panel/Bg2/ChallengeList/Viewport/Content/") + entry,
                    {"Name", "GoBtn", "GoBtn/Text", "GoBtn/Redpot"});
    }
}

TEST(BagContent, TheStaminaPopUpHasBothOffers) {
    ExpectPaths("Assets/Main/UI/PopWindow/PopWindowStamina.prefab", "PopLayer/Container/StaminaGup",
                {"Item1/Icon", "Item2/Icon", "Item1/Amount", "Item2/Amount", "ButtonGup/Button1",
                 "ButtonGup/Button2", "ButtonGup/Button1/Label", "ButtonGup/Button1/ResidueAmount",
                 "ButtonGup/Button2/Label", "ButtonGup/Button2/ResidueAmount",
                 "ButtonGup/MarkButton1", "ButtonGup/MarkButton2"});
}

// Follows each chest to its key within the one item table. A chest whose parameter 1 is 6001 needs
// a row "6001", and its parameter 2 is the unlock time. In the key's row parameter 1 is the
// currency and parameter 2 the price.
TEST(BagContent, EveryChestHasAKeyWithAPriceAndADuration) {
    const engine::Json items = Read("Assets/Main/Tables/Item_C.json");
    int chests = 0;
    for (const auto& [id, row] : items.items()) {
        if (row.value("ItemType", "") != "Chest") continue;
        SCOPED_TRACE(id);
        ++chests;
        const engine::Json params = row.value("EffectParams", engine::Json::object());
        // Both parameters are asserted before they are read, since indexing a const object can't
        // add a missing key.
        ASSERT_TRUE(params.contains("1") && params.contains("2"));
        EXPECT_GT(params["2"].get<int>(), 0);
        const std::string key = std::to_string(params["1"].get<int>());
        ASSERT_TRUE(items.contains(key)) << "key " << key;
        const engine::Json keyParams = items[key].value("EffectParams", engine::Json::object());
        ASSERT_TRUE(keyParams.contains("1") && keyParams.contains("2")) << "key " << key;
        const int currency = keyParams["1"].get<int>();
        // A key is priced in one of two currencies, so any other id fails here.
        EXPECT_TRUE(currency == 20 || currency == 21) << "key " << key;
        EXPECT_GT(keyParams["2"].get<int>(), 0) << "key " << key;
    }
    // Without this count a table that has no Chest rows would pass, as the loop would check
    // nothing.
    EXPECT_GT(chests, 0);
}

// Follows the new profile from challenge record to difficulty row to mission row. The keys of
// these tables are strings, hence the to_string on each number.
TEST(BagContent, EveryChallengeOfANewPlayerHasARowWhoseLevelExists) {
    const engine::Json player = Read("Resources/PlayerData.json")["data"];
    const engine::Json difficulty = Read("Assets/Main/Tables/Difficulty_C.json");
    const engine::Json missions = Read("Assets/Main/Tables/MissionConfig_C.json");
    const engine::Json records = player.value("challenge", engine::Json::array());
    ASSERT_EQ(records.size(), 4u);
    for (const engine::Json& record : records) {
        const std::string type = std::to_string(record.value("LevelType", 0));
        SCOPED_TRACE(type);
        ASSERT_TRUE(difficulty.contains(type));
        // Every difficulty a won challenge can reach, from the player's own upwards.
        for (int level = record.value("difficultyLevel", 0);
             difficulty[type].contains(std::to_string(level)); ++level) {
            const engine::Json row = difficulty[type][std::to_string(level)];
            // A row without a missionID is looked up as "0" and so fails unless such a mission
            // exists.
            const std::string mission = std::to_string(row.value("missionID", 0));
            EXPECT_TRUE(missions.contains(mission)) << "difficulty " << level;
        }
        // The loop above runs zero times when the player's starting difficulty has no row, and
        // would then pass unseen; this line catches that. The loop also ends at the first gap:
        // with rows 1, 2 and 4 and a start at 1, it checks 1 and 2.
        EXPECT_TRUE(difficulty[type].contains(std::to_string(record.value("difficultyLevel", 0))));
    }
}

}  // namespace
