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

// Loads a JSON file below GAME_CONTENT_DIR. Text that does not parse records a failure and yields
// an empty object, so a caller that walks the result goes on to report the paths it misses.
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
    // Creates the entry even for a node without components, so that a path can be checked for
    // existence alone. Without it a bare anchor object would look missing.
    out[path];
    for (const engine::Json& c : node.value("components", engine::Json::array()))
        out[path].insert(c.value("type", ""));
    // Siblings of the same name end up under one path, and their component types merge into one
    // set. A match therefore says that one of them has the type, not which one.
    for (const engine::Json& child : node.value("children", engine::Json::array())) {
        const std::string name = child.value("name", "");
        // The root is stored under the empty path and its own name is left out, so its child is
        // "Panel", not "/Panel", and a grandchild is "Panel/BackBtn".
        Walk(child, path.empty() ? name : path + "/" + name, out);
    }
}

// Flattens a template into a map from path to component types. The whole tree is read and walked
// again on each call, so tests with several lookups keep the result in a local.
std::map<std::string, std::set<std::string>> Paths(const std::string& asset) {
    std::map<std::string, std::set<std::string>> out;
    Walk(Read(asset), "", out);
    return out;
}

// Checks a template against pairs of path and component type. An empty type asks only that the
// path exists, and a path may be listed twice to require two components on the same object. Being
// a void function, it can use ASSERT, which leaves this helper but not the calling test: the first
// missing path ends the checks for this asset, and the test carries on with its next statement.
void ExpectPaths(const std::string& asset,
                 std::initializer_list<std::pair<const char*, const char*>> wanted) {
    const auto paths = Paths(asset);
    for (const auto& [path, type] : wanted) {
        auto it = paths.find(path);
        ASSERT_NE(it, paths.end()) << asset << " has no " << path;
        // Looks at the first character, which is the terminator for an empty type.
        if (*type) {
            EXPECT_TRUE(it->second.count(type)) << asset << ": " << path << " is no " << type;
        }
    }
}

TEST(HomeContent, TheBannerHasEveryFigureAndTheLevelBar) {
    // For stamina, gold and diamond the Button has to sit on the object named Text itself, so
    // moving it to the parent would fail here although the figure still shows.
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
    // Stops the test before the at() call below, which throws when the key is absent.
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
        // The comparison works both ways: the four lockable tabs must have a Lock child, and
        // Combat must not have one. Adding a lock to Combat fails just as removing one from Shop
        // does.
        EXPECT_EQ(paths.count(p + "/Lock"), lockable ? 1u : 0u) << p;
        if (lockable) {
            EXPECT_TRUE(paths.at(p + "/Lock").count("Animator")) << p;
        }
    }
}

TEST(HomeContent, TheStandByPageHasItsButtonsAndHints) {
    // The red points and the two hints at the bottom of the list are checked for existence only,
    // so their components can change freely.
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
    // The empty path is the root object, listed twice because it must carry both the Animator and
    // its event receiver.
    ExpectPaths(asset, {{"", "Animator"},
                        {"", "AnimatorEventReceiver"},
                        {"LookAtPoint", ""},
                        {"Show04Point", ""}});
    const auto paths = Paths(asset);
    bool mount = false;
    // The mount may hang anywhere in the skeleton, so all paths are searched instead of naming
    // one.
    for (const auto& [path, types] : paths) mount = mount || types.count("HandPointWrapper");
    EXPECT_TRUE(mount);
    // Takes the controller from the first component of the root. The order of components in the
    // template therefore matters here, while the path checks above ignore it.
    const engine::Json controller = Read(asset)["components"][0]["fields"]["controller"];
    std::set<std::string> triggers, events;
    for (const auto& p : controller["parameters"]) triggers.insert(p["name"]);
    // A state without events counts as an empty list, so poses that fire nothing are allowed.
    for (const auto& s : controller["states"])
        for (const auto& e : s.value("events", engine::Json::array())) events.insert(e["function"]);
    // The parameter names must match this set exactly, so an extra or renamed one fails. The
    // events below are looser: the two named ones must be present, and others may exist beside
    // them.
    EXPECT_EQ(triggers, (std::set<std::string>{"show0", "show1", "show2", "show3"}));
    EXPECT_TRUE(events.count("ShowWeapon") && events.count("HideWeapon"));
}

TEST(HomeContent, TheHomeTextsAndMusicAreInTheTables) {
    const engine::Json texts = Read("Assets/Main/Tables/Language_C.json");
    // The table keys are text, so each id is converted before the lookup. Only the presence of an
    // entry is checked, not its wording or its languages.
    for (int id :
         {10001, 10002, 10004, 10026, 10806, 30001, 30004, 30005,   40001,   42002,   49204,  49912,
          50001, 60001, 70001, 82001, 82002, 82004, 82005, 9600001, 9600002, 9600003, 9600004})
        EXPECT_TRUE(texts.contains(std::to_string(id))) << id;
    EXPECT_TRUE(Read("Assets/Main/Tables/Sound_C.json").contains("4004"));
}

TEST(HomeContent, TheTalentScreenHasItsStandOverlayAndEveryPathTheOverlayLooksUp) {
    ExpectPaths("Assets/Main/UI/Talent/Talent.prefab",
                {{"", "GraphicRaycaster"}, {"Panel/BackBtn", "Button"}});
    // Nothing below this template's root is checked, only that the root keeps its name.
    EXPECT_EQ(Read("Assets/Main/UI/Talent/ModelRoot.prefab").value("name", ""), "ModelRoot");
    const std::string overlay = "Assets/Main/UI/Talent/TalentFloatUI.prefab";
    ExpectPaths(overlay, {{"Panel/FloatUI", "RectTransform"},
                          {"Panel/FloatUI/Pointer", "RectTransform"},
                          {"Panel/FloatUI/ContainerLeft/Line", "Image"},
                          {"Panel/FloatUI/ContainerRight/Line", "Image"},
                          {"Panel/Details/Mark", "Animator"},
                          {"Panel/Details/Mark/Background/Text", "Text"},
                          {"Panel/Details/Mark/Background/MaxIcon", ""},
                          {"Panel/Details/Mark/Background/Unlock", "Text"},
                          {"Panel/Details/Icon/Image/Label", "Text"},
                          {"Panel/UpgradeBtn", "Button"},
                          {"Panel/UpgradeBtn/Text", "Text"},
                          {"Panel/UpgradeBtn/Currency", ""},
                          {"Panel/UpgradeBtn/Currency/Image", "Image"},
                          {"Panel/UpgradeBtn/Currency/Text", "Text"}});
    const auto paths = Paths(overlay);
    // Two rows by three parts make six paths, such as "Property1/Arrow" and "Property2/After".
    for (const char* row : {"Property1", "Property2"})
        for (const char* part : {"Before", "Arrow", "After"})
            EXPECT_TRUE(
                paths.count(std::string("Panel/Details/Mark/Background/") + row + "/" + part))
                << row << "/" << part;
    // The rows are not symmetrical beyond those parts: BeforeLv is required in the first and
    // BeforeAttr in the second.
    EXPECT_TRUE(paths.count("Panel/Details/Mark/Background/Property1/BeforeLv"));
    EXPECT_TRUE(paths.count("Panel/Details/Mark/Background/Property2/BeforeAttr"));
    // Ids 0 to 2 sit in the left container and 3 to 5 in the right one, while the numbering runs
    // on across both: id 4 gives "Panel/FloatUI/ContainerRight/Toggle4".
    for (int id = 0; id < 6; ++id) {
        const std::string toggle = std::string("Panel/FloatUI/") +
                                   (id < 3 ? "ContainerLeft" : "ContainerRight") + "/Toggle" +
                                   std::to_string(id);
        ASSERT_TRUE(paths.count(toggle)) << toggle;
        EXPECT_TRUE(paths.at(toggle).count("Toggle")) << toggle;
        EXPECT_TRUE(paths.count(toggle + "/LockIcon")) << toggle;
        EXPECT_TRUE(paths.count(toggle + "/Name")) << toggle;
        EXPECT_TRUE(paths.count(toggle + "/Redpot")) << toggle;
        // The blank after "yangcheng_" is part of the object's name. Tidying it up here without
        // renaming the object in the template would make the lookup fail.
        const std::string effect = toggle + "/Name/Eff/Effect_yangcheng_ jinengnum/Particle System";
        ASSERT_TRUE(paths.count(effect)) << effect;
        EXPECT_TRUE(paths.at(effect).count("ParticleSystem"));
    }
    // The hero carries the six body points the overlay points at.
    const auto hero = Paths("Assets/Main/Prefabs/MainPlayer/MainPlayerGenericShow.prefab");
    // The points are looked up without a parent path, so they have to be direct children of the
    // hero's root. One moved under a bone would count as missing.
    for (const char* point :
         {"HeadPoint", "BackPoint", "RightLegPoint", "WeaponPoint", "ChestPoint", "LeftHandPoint"})
        EXPECT_TRUE(hero.count(point)) << point;
}

TEST(HomeContent, TheLevelUpSettingsAndLanguagePopUpsHaveTheirPaths) {
    // StageLimit and the button's Label are separate texts under the same button, and both have to
    // exist.
    ExpectPaths("Assets/Main/UI/PopWindow/PopWindowLevelUp.prefab",
                {{"PopLayer/Title", "Text"},
                 {"PopLayer/Container/LevelDes/Content/Level1/Label", "Text"},
                 {"PopLayer/Container/LevelDes/Content/Level2/Label", "Text"},
                 {"PopLayer/Container/RewardLabel/Reward/Label", "Text"},
                 {"PopLayer/Container/List/RewordList", "ScrollRect"},
                 {"PopLayer/Container/List/OkBtn", "Button"},
                 {"PopLayer/Container/List/OkBtn/Label", "Text"},
                 {"PopLayer/Container/List/OkBtn/StageLimit", "Text"},
                 {"PopLayer/Container/List/Reward", "Image"},
                 {"PopLayer/Container/ItemBox", ""}});
    // PrivacyLicense is listed twice because the same object must be both the text and the button.
    ExpectPaths("Assets/Main/UI/PopWindow/PopWindowSetting.prefab",
                {{"PopLayer/Container/Content", "Text"},
                 {"PopLayer/Container/Language", "Button"},
                 {"PopLayer/Container/Language/Text", "Text"},
                 {"PopLayer/Container/Sound/Text", "Text"},
                 {"PopLayer/Container/Music/Text", "Text"},
                 {"PopLayer/Container/Sound/PopToggle", "PopToggleAnime"},
                 {"PopLayer/Container/Music/PopToggle", "PopToggleAnime"},
                 {"PopLayer/Container/PrivacyLicense", "Button"},
                 {"PopLayer/Container/PrivacyLicense", "Text"},
                 {"PopLayer/CloseBtn", "Button"},
                 {"PopLayer/BtnArea/ButtonGreen/Text", "Text"}});
    // The language button likewise needs its Button and its Image on one object; the text is a
    // child of it.
    ExpectPaths("Assets/Main/UI/PopWindow/PopWindowLanguage.prefab",
                {{"PopLayer/Container/LanguageButton", "Button"},
                 {"PopLayer/Container/LanguageButton", "Image"},
                 {"PopLayer/Container/LanguageButton/Text", "Text"}});
}

TEST(HomeContent, TheGrowthTextsSoundsAndSpritesAreInTheContent) {
    const engine::Json texts = Read("Assets/Main/Tables/Language_C.json");
    // Each id is reported on its own through EXPECT, so one run lists all the missing texts
    // instead of stopping at the first.
    for (int id : {20001, 20002, 20004,  20005,  20006,  20007,  20008, 20009, 20017, 20018, 20021,
                   20022, 20023, 20024,  20025,  20026,  20030,  20031, 20032, 20033, 20034, 20035,
                   20036, 20037, 200301, 200311, 200321, 200331, 21001, 21003, 21004, 21005, 21006,
                   21008, 21009, 30001,  30002,  30003,  30004,  30005, 30006, 30007, 30012, 30013,
                   31003, 40004, 40014,  41001,  41002,  41003,  41004, 41008, 43007, 82006})
        EXPECT_TRUE(texts.contains(std::to_string(id))) << id;
    // One text serves the health value and the next level, so it takes one argument only.
    EXPECT_EQ(texts["200331"]["EN"], "{0}");
    const engine::Json sounds = Read("Assets/Main/Tables/Sound_C.json");
    EXPECT_TRUE(sounds.contains("7001") && sounds.contains("6002"));
    // An atlas keeps its sprites in an object keyed by sprite name, so contains() tests the exact
    // name, including upper and lower case.
    const engine::Json talent = Read("Assets/Main/SpriteAtlas/Talent.spriteatlas")["sprites"];
    EXPECT_TRUE(talent.contains("Lock_blue") && talent.contains("img_lock_talent"));
    const engine::Json common = Read("Assets/Main/SpriteAtlas/Common.spriteatlas")["sprites"];
    for (const char* sprite : {"language_on", "language_off", "btn_green_big", "btn_gray_big"})
        EXPECT_TRUE(common.contains(sprite)) << sprite;
    const engine::Json constants = Read("Resources/ConstantData.json")["constantCfgData"];
    // A missing key is read as empty text, so an absent entry and a blank one fail alike.
    EXPECT_FALSE(constants.value("privacyPolicyUrl", "").empty());
}

}  // namespace
