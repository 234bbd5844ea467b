// The home templates hold every child the home windows and the flying rewards look up, and the
// tables every text and sound they name.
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

// "child/grandchild" paths under the root, each with its component types.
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

std::map<std::string, std::set<std::string>> Paths(const std::string& asset) {
    std::map<std::string, std::set<std::string>> out;
    Walk(Read(asset), "", out);
    return out;
}

void ExpectPaths(const std::string& asset,
                 std::initializer_list<std::pair<const char*, const char*>> wanted) {
    const auto paths = Paths(asset);
    for (const auto& [path, type] : wanted) {
        auto it = paths.find(path);
        ASSERT_NE(it, paths.end()) << asset << " has no " << path;
        if (*type) {
            EXPECT_TRUE(it->second.count(type)) << asset << ": " << path << " is no " << type;
        }
    }
}

TEST(HomeContent, TheBannerHasEveryFigureAndTheLevelBar) {
    ExpectPaths("Assets/Main/UI/MainNew/MainBanner.prefab", {{"Root", "RectTransform"},
                                                             {"Root/Head/Btn", "Button"},
                                                             {"Root/Head/Progress", "Image"},
                                                             {"Root/Head/Progress/Text", "Text"},
                                                             {"Root/Head/Level", "Text"},
                                                             {"Root/Head/RedpotNum", ""},
                                                             {"Root/Stamina/Text", "Button"},
                                                             {"Root/Gold/Text", "Button"},
                                                             {"Root/Diamond/Text", "Button"}});
}

TEST(HomeContent, TheDockerHasItsFiveTabsAndFourLocks) {
    const auto paths = Paths("Assets/Main/UI/MainNew/MainDocker.prefab");
    ASSERT_TRUE(paths.count("Docker"));
    EXPECT_TRUE(paths.at("Docker").count("ToggleGroup"));
    EXPECT_TRUE(paths.count("Docker/LockDockerImg"));
    for (const char* tab : {"Shop", "Weapon", "Combat", "Challenge", "DailyTask"}) {
        const std::string p = std::string("Docker/") + tab;
        ASSERT_TRUE(paths.count(p)) << p;
        EXPECT_TRUE(paths.at(p).count("CustomToggle")) << p;
        EXPECT_TRUE(paths.count(p + "/Text")) << p;
        EXPECT_TRUE(paths.count(p + "/RedpotNum")) << p;
        const bool lockable = std::string(tab) != "Combat";
        EXPECT_EQ(paths.count(p + "/Lock"), lockable ? 1u : 0u) << p;
        if (lockable) {
            EXPECT_TRUE(paths.at(p + "/Lock").count("Animator")) << p;
        }
    }
}

TEST(HomeContent, TheStandByPageHasItsButtonsAndHints) {
    ExpectPaths("Assets/Main/UI/MainNew/StandBy.prefab",
                {{"Panel/StartButton", "Button"},
                 {"Panel/StartButton/LevelProgress", "Text"},
                 {"Panel/Group", "FadeGroup"},
                 {"Panel/Group/Right/Setting", "Button"},
                 {"Panel/Group/Right/Setting/Name", "Text"},
                 {"Panel/Group/Right/Chest", "Button"},
                 {"Panel/Group/Right/Chest/Name", "Text"},
                 {"Panel/Group/Right/Chest/Redpot", ""},
                 {"Panel/Group/Right/Chest/Time/Text", "Text"},
                 {"Panel/Group/Left/SignIn", "Button"},
                 {"Panel/Group/Left/SignIn/Name", "Text"},
                 {"Panel/Group/Left/SignIn/Redpot", ""},
                 {"Panel/Group/Left/Vip", "Button"},
                 {"Panel/Group/Left/Gift", "Button"},
                 {"Panel/Group/Left/Gift/Name", "Text"},
                 {"Panel/Group/RB/NextChest", ""},
                 {"Panel/Group/RB/NextSignInReward", ""}});
}

TEST(HomeContent, TheHeroHasItsPosesCameraTargetRestPointAndMount) {
    const std::string asset = "Assets/Main/Prefabs/MainPlayer/MainPlayerGenericShow.prefab";
    ExpectPaths(asset, {{"", "Animator"},
                        {"", "AnimatorEventReceiver"},
                        {"LookAtPoint", ""},
                        {"Show04Point", ""}});
    const auto paths = Paths(asset);
    bool mount = false;
    for (const auto& [path, types] : paths) mount = mount || types.count("HandPointWrapper");
    EXPECT_TRUE(mount);
    const engine::Json controller = Read(asset)["components"][0]["fields"]["controller"];
    std::set<std::string> triggers, events;
    for (const auto& p : controller["parameters"]) triggers.insert(p["name"]);
    for (const auto& s : controller["states"])
        for (const auto& e : s.value("events", engine::Json::array())) events.insert(e["function"]);
    EXPECT_EQ(triggers, (std::set<std::string>{"show0", "show1", "show2", "show3"}));
    EXPECT_TRUE(events.count("ShowWeapon") && events.count("HideWeapon"));
}

TEST(HomeContent, TheHomeTextsAndMusicAreInTheTables) {
    const engine::Json texts = Read("Assets/Main/Tables/Language_C.json");
    for (int id :
         {10001, 10002, 10004, 10026, 10806, 30001, 30004, 30005,   40001,   42002,   49204,  49912,
          50001, 60001, 70001, 82001, 82002, 82004, 82005, 9600001, 9600002, 9600003, 9600004})
        EXPECT_TRUE(texts.contains(std::to_string(id))) << id;
    EXPECT_TRUE(Read("Assets/Main/Tables/Sound_C.json").contains("4004"));
}

}  // namespace
