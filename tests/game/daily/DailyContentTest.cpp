// The sign-in and hint templates hold every child their windows look up, and the tables every
// row the calendar and the hints name.
#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

engine::Json Read(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    auto json = engine::JsonUtil::Parse(s.str());
    EXPECT_TRUE(json) << path;
    return json.value_or(engine::Json::object());
}

void Walk(const engine::Json& node, const std::string& path,
          std::map<std::string, std::set<std::string>>& out) {
    out[path];
    for (const engine::Json& c : node.value("components", engine::Json::array()))
        out[path].insert(c.value("type", ""));
    for (const engine::Json& child : node.value("children", engine::Json::array())) {
        const std::string name = child.value("name", "");
        Walk(child, path.empty() ? name : path + "/" + name, out);
    }
}

void ExpectPaths(const std::string& asset,
                 std::initializer_list<std::pair<const char*, const char*>> wanted) {
    std::map<std::string, std::set<std::string>> paths;
    Walk(Read(asset), "", paths);
    for (const auto& [path, type] : wanted) {
        auto it = paths.find(path);
        ASSERT_NE(it, paths.end()) << asset << " has no " << path;
        if (*type) {
            EXPECT_TRUE(it->second.count(type)) << asset << ": " << path << " is no " << type;
        }
    }
}

constexpr const char* kPop = "Assets/Main/UI/PopWindow/";

}  // namespace

TEST(DailyContent, TheSignInPopUpHasItsSlotsButtonAndGlows) {
    std::string pop = std::string(kPop) + "PopWindowSignIn.prefab";
    ExpectPaths(pop, {{"Panel", "Button"},
                      {"PopLayer/Title", "Text"},
                      {"PopLayer/CloseBtn", "Button"},
                      {"PopLayer/Tips", "Text"},
                      {"PopLayer/Container/List", "RectTransform"},
                      {"PopLayer/Container/Button", "Button"},
                      {"PopLayer/Container/Button/Text", "Text"},
                      {"PopLayer/Container/Button/Redpot", ""}});
    for (const char* slot : {"PopLayer/Container/Reward", "PopLayer/Container/List/Reward7"}) {
        SCOPED_TRACE(slot);
        const std::string s = slot;
        ExpectPaths(pop, {{(s + "/Day/Label").c_str(), "Text"},
                          {(s + "/Icon").c_str(), "Image"},
                          {(s + "/Count").c_str(), "Text"},
                          {(s + "/Selected").c_str(), ""},
                          {(s + "/CheckMark").c_str(), ""},
                          {(s + "/Shadow/GreenEff").c_str(), ""},
                          {(s + "/Shadow/BlueEff").c_str(), ""},
                          {(s + "/Shadow/PurpleEff").c_str(), ""}});
    }
}

TEST(DailyContent, TheHintWidgetsAndPopUpsHaveTheirChildren) {
    ExpectPaths("Assets/Main/UI/MainNew/StandBy.prefab",
                {{"Panel/Group/RB/NextSignInReward", "Button"},
                 {"Panel/Group/RB/NextSignInReward/Icon", "Image"},
                 {"Panel/Group/RB/NextSignInReward/Text", "Text"},
                 {"Panel/Group/RB/NextChest", "Button"},
                 {"Panel/Group/RB/NextChest/Icon", "Image"},
                 {"Panel/Group/RB/NextChest/Text", "Text"}});
    const std::string c = "PopLayer/Container/BgImg/";
    ExpectPaths(std::string(kPop) + "PopWindowNextSignInReward.prefab",
                {{(c + "RewardName").c_str(), "Text"},
                 {(c + "RewardIcon").c_str(), "Image"},
                 {(c + "Hint").c_str(), "Text"},
                 {(c + "Tips").c_str(), "Text"},
                 {(c + "ConfirmBtn").c_str(), "Button"},
                 {(c + "ConfirmBtn/Label").c_str(), "Text"}});
    ExpectPaths(std::string(kPop) + "PopWindowTreasureBoxReward.prefab",
                {{"PopLayer/Container/BgImg", "Image"},
                 {(c + "BoxIcon").c_str(), "Image"},
                 {(c + "Hint").c_str(), "Text"},
                 {(c + "Tips").c_str(), "Text"},
                 {(c + "ConfirmBtn").c_str(), "Button"},
                 {(c + "ConfirmBtn/Label").c_str(), "Text"}});
}

TEST(DailyContent, EverySignInWeekHasSevenRowsWithItemsIconsAndAWeapon) {
    const engine::Json signIn = Read("Assets/Main/Tables/SignIn_C.json");
    const engine::Json items = Read("Assets/Main/Tables/Item_C.json");
    const engine::Json icons = Read("Assets/Main/Tables/Icon_C.json");
    std::vector<int> rows;
    for (const auto& [key, row] : signIn.items()) rows.push_back(row.value("ItemId", 0));
    // The weeks the calendar shows with 7 unrepeated days: rows 0-6, then 7-13 for ever.
    ASSERT_GE(rows.size(), 14u);
    for (int week : {0, 7}) {
        bool weapon = false;
        for (int i = week; i < week + 7; ++i) {
            const std::string id = std::to_string(rows[i]);
            ASSERT_TRUE(items.contains(id)) << "SignIn_C row " << i << ": no Item_C " << id;
            const engine::Json& item = items[id];
            EXPECT_TRUE(icons.contains(std::to_string(item.value("IconId", 0))))
                << "Item_C " << id << ": no Icon_C row";
            weapon = weapon || item.value("ItemType", "") == "WEAPON";
        }
        EXPECT_TRUE(weapon) << "no weapon in the week from row " << week;
    }
}
