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

// Parse failures are reported with the path, and the test carries on with an empty object. The
// checks that follow then fail on missing entries instead of on an empty optional.
engine::Json Read(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    auto json = engine::JsonUtil::Parse(s.str());
    EXPECT_TRUE(json) << path;
    return json.value_or(engine::Json::object());
}

// Maps each path to the component types found on that node, so a caller can ask for a child and
// for what sits on it. The root's path is empty and its name is not recorded. Siblings of one name
// share an entry, and their types are merged in it.
void Walk(const engine::Json& node, const std::string& path,
          std::map<std::string, std::set<std::string>>& out) {
    // Creates the entry even when the node has no components. Without it a bare node such as a
    // Redpot would be reported as missing.
    out[path];
    for (const engine::Json& c : node.value("components", engine::Json::array()))
        out[path].insert(c.value("type", ""));
    for (const engine::Json& child : node.value("children", engine::Json::array())) {
        const std::string name = child.value("name", "");
        Walk(child, path.empty() ? name : path + "/" + name, out);
    }
}

// Each pair is a full path from the root and the component it must carry. A missing path ends this
// call at once, though the calling test goes on; a wrong component is only recorded, and the
// remaining pairs are still checked.
void ExpectPaths(const std::string& asset,
                 std::initializer_list<std::pair<const char*, const char*>> wanted) {
    std::map<std::string, std::set<std::string>> paths;
    Walk(Read(asset), "", paths);
    for (const auto& [path, type] : wanted) {
        auto it = paths.find(path);
        ASSERT_NE(it, paths.end()) << asset << " has no " << path;
        // An empty type asks only that the node exists.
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
    // The slot in the container and the seventh day's slot in the list are separate nodes in the
    // template, so both are checked for the same children.
    for (const char* slot : {"PopLayer/Container/Reward", "PopLayer/Container/List/Reward7"}) {
        SCOPED_TRACE(slot);
        const std::string s = slot;
        // The joined strings are temporaries, and their c_str pointers stay valid until this call
        // returns. That is enough, because ExpectPaths keeps none of them.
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

// Covers both ends of each hint: the button on the stand-by page, with its icon and text, and the
// pop-up that goes with it.
TEST(DailyContent, TheHintWidgetsAndPopUpsHaveTheirChildren) {
    ExpectPaths("Assets/Main/UI/MainNew/StandBy.prefab",
                {{"Panel/Group/RB/NextSignInReward", "Button"},
                 {"Panel/Group/RB/NextSignInReward/Icon", "Image"},
                 {"Panel/Group/RB/NextSignInReward/Text", "Text"},
                 {"Panel/Group/RB/NextChest", "Button"},
                 {"Panel/Group/RB/NextChest/Icon", "Image"},
                 {"Panel/Group/RB/NextChest/Text", "Text"}});
    // Ends in a slash so that child names can be appended directly; BgImg itself is therefore
    // written out where it is checked.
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
    // Rows are numbered in the order items() walks the table, and the week ranges below count in
    // that order, not by the ids. A row without an ItemId becomes 0 and fails at the item lookup.
    for (const auto& [key, row] : signIn.items()) rows.push_back(row.value("ItemId", 0));
    // The weeks the calendar shows with 7 unrepeated days: rows 0-6, then 7-13 for ever.
    ASSERT_GE(rows.size(), 14u);
    // The two starts cover rows 0 to 6 and 7 to 13. Later rows are allowed but not checked here.
    for (int week : {0, 7}) {
        // Reset for each week, so a weapon in the first can't make up for a second week without
        // one.
        bool weapon = false;
        for (int i = week; i < week + 7; ++i) {
            const std::string id = std::to_string(rows[i]);
            // Has to stop the test, because the next line indexes the const table with this id.
            ASSERT_TRUE(items.contains(id)) << "SignIn_C row " << i << ": no Item_C " << id;
            const engine::Json& item = items[id];
            EXPECT_TRUE(icons.contains(std::to_string(item.value("IconId", 0))))
                << "Item_C " << id << ": no Icon_C row";
            weapon = weapon || item.value("ItemType", "") == "WEAPON";
        }
        EXPECT_TRUE(weapon) << "no weapon in the week from row " << week;
    }
}

TEST(DailyContent, TheDailyTasksPageHasItsBarRowAndBoxTemplates) {
    // The empty path is the root, so the first pair asks for a GraphicRaycaster on the page
    // itself. Item and Reward stand directly under Panel, outside the TaskList and Top nodes, and
    // are checked once each, however many rows and boxes the page shows.
    ExpectPaths("Assets/Main/UI/DailyTask/DailyTask.prefab",
                {{"", "GraphicRaycaster"},
                 {"Panel/Bg2", "RectTransform"},
                 {"Panel/Bg2/TaskList", "ScrollRect"},
                 {"Panel/Bg2/Top/Progress/Back", "RectTransform"},
                 {"Panel/Bg2/Top/Progress/Back/Mask/Slide", "Image"},
                 {"Panel/Bg2/Top/Progress/Label", "Text"},
                 {"Panel/Item/OkBtn", "Button"},
                 {"Panel/Item/OkBtn/Text", "Text"},
                 {"Panel/Item/OkBtn/Redpot", ""},
                 {"Panel/Item/Bg/Icon", "Image"},
                 {"Panel/Item/NameBg/Name", "Text"},
                 {"Panel/Item/Description", "Text"},
                 {"Panel/Item/Bg/Amount", "Text"},
                 {"Panel/Reward", "Button"},
                 {"Panel/Reward/Icon", "Image"},
                 {"Panel/Reward/Check", ""},
                 {"Panel/Reward/Mask", ""},
                 {"Panel/Reward/Score/Label", "Text"},
                 {"Panel/Reward/Amount", "Text"},
                 {"Panel/Reward/Redpot", ""}});
}

// What the page and its claims read: a row for every task of a new profile (with its icon and a
// text that takes the progress and the target), items and icons for every box, boxes the day's
// points can reach, and the buttons' sprites in the atlas the rows load them from.
TEST(DailyContent, EveryProfileTaskAndBoxHasItsRowsAndTheDayCanReachEveryBox) {
    // The data part is copied out of the parsed file, which is itself gone after this statement.
    const engine::Json player = Read("Resources/PlayerData.json")["data"];
    const engine::Json tasks = Read("Assets/Main/Tables/DailyTaskList_C.json");
    const engine::Json items = Read("Assets/Main/Tables/Item_C.json");
    const engine::Json icons = Read("Assets/Main/Tables/Icon_C.json");
    const engine::Json texts = Read("Assets/Main/Tables/Language_C.json");
    // Adds up what the profile's tasks give when each is finished once.
    int points = 0;
    for (const engine::Json& task : player["dailyTask"]) {
        const std::string id = std::to_string(task.value("Id", 0));
        ASSERT_TRUE(tasks.contains(id)) << "no DailyTaskList_C row " << id;
        const engine::Json& row = tasks[id];
        EXPECT_TRUE(icons.contains(std::to_string(row.value("Icon", 0)))) << "task " << id;
        EXPECT_TRUE(texts.contains(std::to_string(row.value("TaskName", 0)))) << "task " << id;
        const std::string desc = std::to_string(row.value("TaskDesc", 0));
        ASSERT_TRUE(texts.contains(desc)) << "task " << id;
        // The two placeholders must stand together with a slash: "Win {0}/{1} battles" passes,
        // while "Win {0} of {1}" fails. Only the EN text is looked at.
        EXPECT_NE(texts[desc].value("EN", "").find("{0}/{1}"), std::string::npos) << desc;
        // A target of 0, or a row without one, would leave a task with nothing to do.
        EXPECT_GE(row.value("TaskNum", 0), 1) << "task " << id;
        points += row.value("TaskRewardNum", 0);
    }
    // Together with the score check on each box this proves that all boxes can be reached. With a
    // target of 100 and tasks worth 110 in all, a box at 100 passes both checks; tasks worth only
    // 90 would fail here.
    EXPECT_GE(points, player.value("targetDailyTaskScore", 0));
    for (const engine::Json& box : player["dailyTaskReward"]) {
        // A box's id is an item id, and its icon is found through that item's IconId, not through
        // the box itself.
        const std::string item = std::to_string(box.value("id", 0));
        ASSERT_TRUE(items.contains(item)) << "box item " << item;
        EXPECT_TRUE(icons.contains(std::to_string(items[item].value("IconId", 0)))) << item;
        EXPECT_LE(box.value("score", 0), player.value("targetDailyTaskScore", 0));
    }
    EXPECT_TRUE(icons.contains("3060")) << "the flying activity point";
    for (int text : {70001, 70002, 70003, 70004, 10026})
        EXPECT_TRUE(texts.contains(std::to_string(text))) << text;
    // Sprites are looked up by name, so a sprite renamed in the atlas fails here.
    const engine::Json atlas = Read("Assets/Main/SpriteAtlas/DailyTask.spriteatlas")["sprites"];
    for (const char* sprite : {"btn_blue", "btn_m_green", "btn_m_grey"})
        EXPECT_TRUE(atlas.contains(sprite)) << sprite;
}

// The sign-in visits wait on the daily tasks tab's lock, since the sign-in button is hidden,
// not locked, until its stage: both must open on one stage.
TEST(DailyContent, SignInOpensOnTheStageThatOpensTheDailyTasks) {
    const engine::Json chapters = Read("Assets/Main/Tables/Chapter_C.json");
    // Returns the id of the first stage, in the order of the chapters and then of their stages,
    // that unlocks the given key. The key is compared with the values in FuncUnlock, while the
    // names of those entries don't matter. If no stage unlocks it, the result is an empty string.
    auto opening = [&](int key) {
        // Chapters hold their stages by id.
        for (const auto& [chapter, stages] : chapters.items())
            for (const auto& [id, row] : stages.items()) {
                // A local: items() of a temporary would walk freed memory.
                const engine::Json unlocks = row.value("FuncUnlock", engine::Json::object());
                for (const auto& [k, unlocked] : unlocks.items())
                    if (unlocked.get<int>() == key) return id;
            }
        return std::string();
    };
    const std::string signUp = opening(5);
    // Needed before the comparison: if neither key were unlocked anywhere, both lookups would
    // return an empty string and count as equal.
    EXPECT_FALSE(signUp.empty());
    EXPECT_EQ(signUp, opening(6));
}
