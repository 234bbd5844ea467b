// The authored HUD content: the template's paths and looks, the "Battle" atlas and the texts.

#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads a content file, given relative to GAME_CONTENT_DIR, into memory whole and parses it. A
// failed parse is recorded as a non-fatal failure with the path, and the caller goes on with an
// empty object, in which the lookups below find nothing. A fatal assertion is no option here,
// since those need a function that returns void.
engine::Json ReadJson(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    auto json = engine::JsonUtil::Parse(s.str());
    EXPECT_TRUE(json) << path;
    return json ? *json : engine::Json::object();
}

// Finds a direct child by exact name; with duplicates the first in file order wins. The result
// points into the tree passed in, so that tree has to outlive it. A node without "children" gives
// nullptr.
const engine::Json* Child(const engine::Json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const engine::Json& c : node["children"])
        if (c.value("name", std::string()) == name) return &c;
    return nullptr;
}

// Walks down one name per "/" from the root, whose own name is not part of the path: "Panel/Top"
// goes from the root to Panel, then to Top. The first missing name ends the walk with nullptr, and
// an empty path gives the root itself.
const engine::Json* At(const engine::Json& root, const std::string& path) {
    const engine::Json* node = &root;
    std::stringstream names(path);
    std::string name;
    while (node && std::getline(names, name, '/')) node = Child(*node, name);
    return node;
}

// Gives the first component of that type on the node itself, not on its children, or nullptr. Like
// Child it points into the caller's tree, so a temporary document must not be passed if the result
// is kept.
const engine::Json* ComponentOf(const engine::Json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const engine::Json& c : node["components"])
        if (c.value("type", std::string()) == type) return &c;
    return nullptr;
}

// Raycast targets that are not buttons, with their paths.
void TouchCatchers(const engine::Json& node, const std::string& path,
                   std::vector<std::string>& out) {
    bool catches = false;
    for (const engine::Json& c : node.value("components", engine::Json::array())) {
        const std::string type = c.value("type", std::string());
        // Only these three graphic types count; other components on the node are passed over.
        if (type != "Image" && type != "Text" && type != "RawImage") continue;
        const engine::Json fields = c.value("fields", engine::Json::object());
        // A graphic that does not mention raycastTarget counts as catching touches, so content has
        // to turn it off explicitly. One catching graphic is enough for the whole node.
        catches = catches || fields.value("raycastTarget", true);
    }
    // A Button excuses only graphics on its own node. A catching label on a child of the button is
    // still reported.
    if (catches && !ComponentOf(node, "Button")) out.push_back(path);
    // Hidden nodes are walked too, because "active" is not looked at. The path grows on the way
    // down: "CommonHUD" with a child "Panel" is reported as "CommonHUD/Panel".
    for (const engine::Json& c : node.value("children", engine::Json::array()))
        TouchCatchers(c, path + "/" + c.value("name", std::string()), out);
}

const char* kTemplate = "Assets/Main/UI/HUD/CommonHUD.prefab";

}  // namespace

TEST(HUDContent, TemplateHasEveryPathTheHUDLooksUp) {
    const engine::Json hud = ReadJson(kTemplate);
    // Names are compared letter by letter, so each spelling here has to be the one in the
    // template. Renaming a node in the content means changing it here as well.
    const std::vector<std::string> paths = {
        // The window.
        "Panel/FuryButton/Progress", "Panel/FuryButton/Button", "Panel/FuryButton/Trigger",
        "Panel/Top/PauseBtn", "Panel/Top/GoldBar/Label", "Panel/Top/HeartBackground",
        "Panel/Top/HeartBg", "Panel/Top/HeartFill", "Panel/Top/Heart", "Panel/Middle/Score",
        "Panel/Middle/Score/Image/Label", "Panel/Middle/Warning",
        "Panel/Middle/Warning/WarningText/Label1", "Panel/Middle/Warning/WarningText/Label2",
        "Panel/Middle/Hint", "Panel/Left/Mission", "Panel/Left/DiffHint",
        "Panel/Left/DiffHint/Label", "Panel/Left/Timer", "Panel/Left/Timer/Label",
        "Panel/Top/LevelTimer", "Panel/Right/BuffGup", "Panel/BossHealthBar", "Panel/PointerCommon",
        "Panel/PointerCollect", "Panel/PointerResuce",
        // The boss bar, the buff cell and the score bar.
        "Panel/BossHealthBar/HealthBar", "Panel/BossHealthBar/HealthBarBg",
        "Panel/BossHealthBar/HealthCount", "Panel/BuffBox", "Panel/BuffBox/Icon",
        "Panel/BuffBox/FileBar", "Panel/Middle/Score/Back", "Panel/Middle/Score/Image/Icon",
        "Panel/Middle/Score/Reward", "Panel/Middle/Score/Reward/CheckMark",
        "Panel/Middle/Score/Reward/Image/Label", "Panel/Middle/Score/Group",
        // For the mission panel and the arrows.
        "Panel/Left/Mission/Container", "Panel/Left/Mission/Title/Label",
        "Panel/Left/Mission/Title/LightBg/Light", "Panel/PointerResuce/Fill",
        "Panel/PointerResuce/FillBg", "Panel/PointerResuce/Effect_zhizhen_01"};
    // Non-fatal, so that a single run lists every missing path.
    for (const std::string& p : paths) EXPECT_NE(At(hud, p), nullptr) << p;
    // These components sit on the template's root node, not on Panel.
    for (const char* root : {"RectTransform", "Canvas", "CanvasScaler", "GraphicRaycaster"})
        EXPECT_NE(ComponentOf(hud, root), nullptr) << root;
    const engine::Json* group = At(hud, "Panel/Middle/Score/Group");
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(group, nullptr);
    // The first number of sizeDelta is the width; the height is left open.
    EXPECT_EQ(ComponentOf(*group, "RectTransform")->at("fields").at("sizeDelta")[0], 600);
    const engine::Json* effect = At(hud, "Panel/PointerResuce/Effect_zhizhen_01");
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(ComponentOf(*effect, "ParticleSystem"), nullptr);
}

TEST(HUDContent, SideTimerAnimatesAWarningBool) {
    const engine::Json hud = ReadJson(kTemplate);
    const engine::Json* timer = At(hud, "Panel/Left/Timer");
    ASSERT_NE(timer, nullptr);
    const engine::Json* animator = ComponentOf(*timer, "Animator");
    ASSERT_NE(animator, nullptr);
    // A missing key makes at() throw, which the test framework reports as a failure of this test.
    const engine::Json& parameters = animator->at("fields").at("controller").at("parameters");
    // Exactly one parameter may exist. The check is fatal because the lines below index the first
    // entry.
    ASSERT_EQ(parameters.size(), 1u);
    // HUDTimersTest reads the animator bool by this same name, so the two have to change together.
    EXPECT_EQ(parameters[0].at("name"), "Warning");
    EXPECT_EQ(parameters[0].at("type"), "Bool");
}

TEST(HUDContent, TemplatesAndTransientWidgetsStartHidden) {
    const engine::Json hud = ReadJson(kTemplate);
    for (const char* p :
         {"Panel/Top/HeartBg", "Panel/Top/Heart", "Panel/Top/LevelTimer",
          "Panel/FuryButton/Trigger", "Panel/Middle/Score", "Panel/Middle/Score/Reward",
          "Panel/Middle/Warning", "Panel/Middle/Hint", "Panel/Left/DiffHint", "Panel/Left/Timer",
          "Panel/BuffBox", "Panel/BossHealthBar", "Panel/PointerCommon", "Panel/PointerCollect",
          "Panel/PointerResuce"}) {
        const engine::Json* node = At(hud, p);
        ASSERT_NE(node, nullptr) << p;
        // A node without "active" counts as shown, so each of these has to carry an explicit
        // false.
        EXPECT_FALSE(node->value("active", true)) << p;
    }
}

TEST(HUDContent, OnlyButtonsCatchTouches) {
    // A graphic that catches touches elsewhere makes every press "over the UI", and the
    // joystick never shows.
    std::vector<std::string> catchers;
    // The parsed template is a temporary that lives until this call returns; that is enough, since
    // the collected paths are strings of their own.
    TouchCatchers(ReadJson(kTemplate), "CommonHUD", catchers);
    EXPECT_TRUE(catchers.empty()) << ::testing::PrintToString(catchers);
}

TEST(HUDContent, BattleAtlasHasTheBossBars) {
    const engine::Json atlas = ReadJson("Assets/Main/SpriteAtlas/Battle.spriteatlas");
    // Both ends are included, so the names run from boss_fill_hpBar_1 to boss_fill_hpBar_6.
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(atlas.at("sprites").contains("boss_fill_hpBar_" + std::to_string(i))) << i;
}

TEST(HUDContent, TextsInBothLanguagesWithTheirArguments) {
    const engine::Json texts = ReadJson("Assets/Main/Tables/Language_C.json");
    // The arguments field is the number of placeholders the text must have, counted from {0}.
    struct Case {
        int id;
        int arguments;
    };
    const Case cases[] = {{20038, 1},   {11006, 0},   {11009, 1},   {11010, 1},   {11011, 1},
                          {9200003, 0}, {9200004, 0}, {9200005, 0}, {9200006, 1}, {9200007, 2},
                          {30009, 0},   {30010, 0},   {30011, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string key = std::to_string(c.id);
        // Fatal, since indexing a const object below needs the key to exist. The table is keyed by
        // the id written as decimal text.
        ASSERT_TRUE(texts.contains(key));
        for (const char* language : {"CN", "EN"}) {
            // A missing language reads as an empty text and fails the next check.
            const std::string text = texts[key].value(language, std::string());
            EXPECT_FALSE(text.empty()) << language;
            // Checks for both missing and surplus placeholders. With two arguments, as for
            // 9200007, {0} and {1} have to occur and {2} must not; with none, all three must be
            // absent.
            for (int a = 0; a < 3; ++a)
                EXPECT_EQ(text.find("{" + std::to_string(a) + "}") != std::string::npos,
                          a < c.arguments)
                    << language << " {" << a << "}";
        }
    }
}

TEST(HUDContent, ANewPlayerHasAFewHearts) {
    // One heart per unit of health: a new player's health is what the HUD draws.
    const engine::Json player = ReadJson("Resources/PlayerData.json");
    // Without a "health" entry this reads 0 and fails the lower bound.
    const double health = player.at("data").value("health", 0.0);
    EXPECT_GE(health, 3);
    EXPECT_LE(health, 10);
}

TEST(PanelsContent, EveryTaskRowNamesABodyWithThePathsOfItsType) {
    const engine::Json rows = ReadJson("Assets/Main/Tables/TaskConfig_C.json");
    // Without this an empty table would pass, as the loop would have nothing to check.
    ASSERT_FALSE(rows.empty());
    for (const auto& [id, row] : rows.items()) {
        SCOPED_TRACE(id);
        const std::string path = row.at("uiTargetPanel");
        // Checked before the read, so a wrong path in a row shows up as a missing file and not as
        // a parse failure.
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_CONTENT_DIR) / path))
            << path;
        const engine::Json body = ReadJson(path);
        // Every task body needs CountDown. Types 6 and 7 add paths of their own, and the other
        // types are held to this one only.
        std::vector<std::string> paths = {"CountDown"};
        const int type = row.at("taskType");
        if (type == 6)
            paths.insert(paths.end(),
                         {"TopPanel", "TopPanel/LetterImg", "TopPanel/LetterImg/LetterCollectImg"});
        if (type == 7)
            paths.insert(paths.end(),
                         {"HorContainer", "Item", "Item/Index", "Item/Status", "Item/Slide",
                          "RewardContent", "RewardContent/Rewards", "RewardContent/RewardItem",
                          "RewardContent/RewardItem/Img", "RewardContent/RewardItem/Count",
                          "RewardContent/RewardItem/Mask"});
        for (const std::string& p : paths) EXPECT_NE(At(body, p), nullptr) << path << ": " << p;
        if (type == 7) {
            EXPECT_NE(ComponentOf(*At(body, "HorContainer"), "HorizontalLayoutGroup"), nullptr);
        }
        std::vector<std::string> catchers;
        // The walk starts with the file's own path as prefix, so a reported catcher names both the
        // body and the node in it.
        TouchCatchers(body, path, catchers);
        EXPECT_TRUE(catchers.empty()) << ::testing::PrintToString(catchers);
    }
}

TEST(PanelsContent, OnlyTheTwoSticksOfTheJoystickCatchTouches) {
    const engine::Json joystick = ReadJson("Assets/Main/UI/Joystick/Joystick.prefab");
    for (const char* root : {"RectTransform", "Canvas", "GraphicRaycaster"})
        EXPECT_NE(ComponentOf(joystick, root), nullptr) << root;
    for (const char* anchor :
         {"ControllerArea/LeftStickAnchor", "ControllerArea/RightStickAnchor"}) {
        const engine::Json* node = At(joystick, anchor);
        ASSERT_NE(node, nullptr) << anchor;
        const engine::Json* group = ComponentOf(*node, "FadeGroup");
        ASSERT_NE(group, nullptr) << anchor;
        // Both stick groups are authored fully transparent, so neither stick is visible until
        // something raises its alpha.
        EXPECT_EQ(group->at("fields").at("alpha"), 0);
        // The lookup starts at the anchor, so the path is relative to it.
        const engine::Json* stick = At(*node, "Stick");
        ASSERT_NE(stick, nullptr);
        // Both sticks drive the same control path, the right one included.
        EXPECT_EQ(ComponentOf(*stick, "OnScreenStick")->at("fields").at("controlPath"),
                  "<Gamepad>/leftStick");
    }
    std::vector<std::string> catchers;
    TouchCatchers(joystick, "Joystick", catchers);
    // Compares the whole list, order included. The walk is depth first in file order, so the left
    // anchor has to come before the right one in the prefab, and each stick has to catch touches
    // without a Button beside it.
    EXPECT_EQ(catchers,
              (std::vector<std::string>{"Joystick/ControllerArea/LeftStickAnchor/Stick",
                                        "Joystick/ControllerArea/RightStickAnchor/Stick"}));
}

TEST(PanelsContent, WorldBarsHaveTheirPathsAndTheBattleAtlasItsBadges) {
    const engine::Json bar = ReadJson("Assets/Main/UI/ResuceHpBar/HostageHpProgressWindow.prefab");
    for (const char* p :
         {"Panel/Index", "Panel/HpBar/Fill", "Panel/AlternatorIcon", "Panel/PersonIcon"})
        EXPECT_NE(At(bar, p), nullptr) << p;
    const engine::Json occupy = ReadJson("Assets/Main/UI/OccupyPoint/OccupyPointProgress.prefab");
    for (const char* p : {"Progress_Bg/Fillbar", "Label", "TextGroup", "TextLabel",
                          "RepairingCarEff", "ExploreEff", "SeekEff", "CollectEff", "ExcavateEff"})
        EXPECT_NE(At(occupy, p), nullptr) << p;
    // Both roots need a Canvas, which is dereferenced here, and it has to be placed in the world
    // and not on the screen.
    for (const engine::Json* root : {&bar, &occupy})
        EXPECT_EQ(ComponentOf(*root, "Canvas")->at("fields").at("renderMode"), "WorldSpace");
    const engine::Json atlas = ReadJson("Assets/Main/SpriteAtlas/Battle.spriteatlas");
    for (int i = 1; i <= 3; ++i)
        for (const char* form : {"img_no{}_bar_hud", "img_no{}_hud"}) {
            std::string name = form;
            // Puts the number in place of the braces: for 2 the two forms become img_no2_bar_hud
            // and img_no2_hud, so six names are checked in all.
            name.replace(name.find("{}"), 2, std::to_string(i));
            EXPECT_TRUE(atlas.at("sprites").contains(name)) << name;
        }
}
