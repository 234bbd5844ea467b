// The authored story content: the widget paths the story windows look up, the animation events
// that drive them, and the pictures the illustration rows name.

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BtRegistration.h"
#include "engine/json/JsonUtil.h"
#include "game/daily/DailyRegistration.h"
#include "game/data/ui/UIConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Takes a path below the content directory. Text that does not parse fails the test under that
// path and comes back as an empty object, so the callers' lookups still run and simply find
// nothing.
engine::Json Read(const std::string& path) {
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    auto tree = engine::JsonUtil::Parse(s.str());
    EXPECT_TRUE(tree) << path;
    return tree ? *tree : engine::Json::object();
}

// Follows the path by child names. The root's own name is not part of it, and an empty path gives
// the root. The result points into the given tree, so the caller must keep that tree alive while
// using it.
const engine::Json* Node(const engine::Json& root, const std::string& path) {
    const engine::Json* node = &root;
    std::stringstream names(path);
    std::string name;
    while (std::getline(names, name, '/')) {
        const engine::Json* next = nullptr;
        // A leaf has no "children" key, and a const object must not be indexed by a key it lacks.
        if (node->contains("children"))
            for (const engine::Json& child : (*node)["children"])
                if (child.value("name", std::string()) == name) next = &child;
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

// Searches depth first, the node itself before its children, and returns the first match in
// document order.
const engine::Json* Named(const engine::Json& node, const std::string& name) {
    if (node.value("name", std::string()) == name) return &node;
    if (node.contains("children"))
        for (const engine::Json& child : node["children"])
            if (const engine::Json* found = Named(child, name)) return found;
    return nullptr;
}

// A path that may cross a cell the code copies at run time: "Content/WeaponItem_1001/Btn" is
// the hidden template "WeaponItem" (anywhere in the window) under "Content", then "Btn".
const engine::Json* CellNode(const engine::Json& root, const std::string& path) {
    // A path that exists as written wins, so an authored name that happens to end in an underscore
    // and digits is still found.
    if (const engine::Json* node = Node(root, path)) return node;
    std::vector<std::string> names;
    std::stringstream in(path);
    for (std::string name; std::getline(in, name, '/');) names.push_back(name);
    std::string before;
    for (size_t i = 0; i < names.size(); ++i) {
        // A copy's name ends in an underscore and at least one digit, with nothing but digits
        // after it. "WeaponItem_1001" is cut at index 10, leaving "WeaponItem"; "Item_" and
        // "Item_a" do not count as copies.
        const size_t cut = names[i].rfind('_');
        const bool copy = cut != std::string::npos && cut + 1 < names[i].size() &&
                          names[i].find_first_not_of("0123456789", cut + 1) == std::string::npos;
        // The parent has to exist in the template, or the copy would have nowhere to go. An empty
        // parent path means that the copy sits directly under the root.
        if (copy && (before.empty() || Node(root, before))) {
            // For "Content/WeaponItem_1001/Btn" this happens at i = 1: the template "WeaponItem"
            // is found by name and the rest, "Btn", is looked up inside it. The rest goes through
            // Node, so one path can cross one copied cell, not two.
            const engine::Json* cell = Named(root, names[i].substr(0, cut));
            if (!cell) return nullptr;
            std::string rest;
            for (size_t j = i + 1; j < names.size(); ++j)
                rest += (rest.empty() ? "" : "/") + names[j];
            return rest.empty() ? cell : Node(*cell, rest);
        }
        // Holds the names ahead of the one being looked at, as the next round's parent path.
        before += (before.empty() ? "" : "/") + names[i];
    }
    return nullptr;
}

// Returns the node's first component of exactly this type, or null when it has none.
const engine::Json* Component(const engine::Json& node, const std::string& type) {
    if (node.contains("components"))
        for (const engine::Json& c : node["components"])
            if (c.value("type", std::string()) == type) return &c;
    return nullptr;
}

// Checks pairs of a path below the asset's root and the component type expected there. A missing
// node ends the check of this asset, since there is nothing to look into; a missing component is
// reported and the loop goes on. The assertion leaves this function only, so the calling test
// continues with its next asset.
void Check(const std::string& asset,
           const std::vector<std::pair<std::string, std::string>>& paths) {
    SCOPED_TRACE(asset);
    const engine::Json root = Read(asset);
    for (const auto& [path, type] : paths) {
        const engine::Json* node = Node(root, path);
        ASSERT_NE(node, nullptr) << path;
        EXPECT_NE(Component(*node, type), nullptr) << path << " " << type;
    }
}

// The state's event calls `function` on the root's receiver.
void HasEvent(const std::string& asset, const std::string& state, const std::string& function) {
    SCOPED_TRACE(asset);
    const engine::Json root = Read(asset);
    // The receiver has to sit on the root, next to the Animator.
    ASSERT_NE(Component(root, "AnimatorEventReceiver"), nullptr);
    const engine::Json* animator = Component(root, "Animator");
    ASSERT_NE(animator, nullptr);
    const engine::Json& controller = (*animator)["fields"]["controller"];
    // The state must also be the controller's default, the one it starts in without being told to.
    EXPECT_EQ(controller.value("defaultState", std::string()), state);
    // One matching event is enough; the state may carry others as well.
    bool found = false;
    for (const engine::Json& s : controller["states"])
        if (s.value("name", std::string()) == state)
            for (const engine::Json& e : s.value("events", engine::Json::array()))
                found |= e.value("function", std::string()) == function;
    EXPECT_TRUE(found) << state << " " << function;
}

}  // namespace

// Paths and event functions are plain strings on both sides, so renaming a widget or a method
// compiles without complaint and shows up here instead.
TEST(StoryContent, EveryStoryWindowHasTheWidgetsItLooksUpAndItsEvents) {
    Check("Assets/Main/UI/Plot/Plot.prefab",
          {{"ControllerArea/Bottom/PlotContainer", "RectTransform"},
           {"ControllerArea/Bottom/PlotContainer/PlotBg/PlotDecText (TMP)", "Text"},
           {"ControllerArea/Bottom/PlotContainer/PlotHeadImg", "Image"},
           {"ControllerArea/NextPlotBtn", "Button"}});
    Check("Assets/Main/UI/Plot/PlotStoryTitle.prefab",
          {{"ControllerArea/StoryTitleImg", "Image"},
           {"ControllerArea/StoryTitle", "Text"},
           {"ControllerArea/StoryTitleIntroduc", "Text"}});
    // The single-picture layout comes first, and the loop below adds the three panels of the
    // layout with several pictures.
    std::vector<std::pair<std::string, std::string>> illustration = {
        {"ControllerArea/SinglePlot/StoryllustrationImg", "Image"},
        {"ControllerArea/SinglePlot/StoryllustrationTitle", "Text"},
        {"ControllerArea/SinglePlot/StoryllustrationIntroduce", "Text"}};
    for (const char* panel :
         {"FirstMask/StoryllustrationFirst", "SecondMask/StoryllustrationSecond",
          "ThirdMask/StoryllustrationThird"}) {
        const std::string path = std::string("ControllerArea/MultiplePlot/PlotObj/") + panel;
        illustration.push_back({path, "Image"});
        // The caption lies beside its picture under the same mask, as in
        // "FirstMask/StoryllustrationFirst_text". Each panel thus adds two entries, making 3 + 3 *
        // 2 = 9 in all.
        illustration.push_back({path + "_text", "Text"});
    }
    Check("Assets/Main/UI/Plot/PlotStoryllustration.prefab", illustration);
    // The event reaches its function by name, so the name in the animation has to match exactly.
    HasEvent("Assets/Main/UI/Plot/Plot.prefab", "PlotOpen", "OnShowPlotComplete");
    HasEvent("Assets/Main/UI/Plot/PlotStoryllustration.prefab", "PlotStory",
             "OnPlotStoryllustrationComplete");
}

TEST(StoryContent, EveryIllustrationRowNamesPicturesThatExist) {
    const engine::Json rows = Read("Assets/Main/Tables/Storyllustration_C.json");
    auto exists = [](const std::string& path) {
        return fs::exists(fs::path(GAME_CONTENT_DIR) / path);
    };
    for (const auto& [id, row] : rows.items()) {
        SCOPED_TRACE(id);
        // A row without a type reads as 0 and has no picture checked. Type 2 names one picture,
        // type 3 a set of them.
        const int type = row.value("Type", 0);
        if (type == 2) {
            EXPECT_TRUE(exists(row.value("llustration", std::string())));
        }
        if (type == 3) {
            // Three is also the number of panels that the widget test above looks for in the
            // prefab.
            EXPECT_LE(row["MultipleImgPath"].size(), 3u) << "the window holds three panels";
            for (const auto& [key, path] : row["MultipleImgPath"].items()) {
                EXPECT_TRUE(exists(path.get<std::string>())) << key;
            }
        }
    }
}

// A guide points at a widget of a window by path: the window's template must hold it, and a
// guide that darkens the screen or cuts a hole speaks first (the hole opens with its dialogue).
TEST(GuideContent, EveryGuideNamesADialogueAndAWidgetThatExist) {
    const engine::Json guides = Read("Assets/Main/Tables/Guidance_C.json");
    const engine::Json dialogues = Read("Assets/Main/Tables/Dialogue_C.json");
    // Without this an empty table would pass, because the loop would check nothing.
    ASSERT_FALSE(guides.empty());
    for (const auto& [id, row] : guides.items()) {
        SCOPED_TRACE("guide " + id);
        // A missing GuideDialog reads as 0, which stands for no dialogue. That is allowed as long
        // as the guide neither darkens the screen nor cuts a hole.
        const int dialogue = row.value("GuideDialog", 0);
        if (row.value("ShowBG", 0) == 1 || row.value("ShowType", 0) == 1) {
            EXPECT_GT(dialogue, 0);
        }
        if (dialogue > 0) {
            // JSON object keys are strings, so the number is converted before the lookup.
            EXPECT_TRUE(dialogues.contains(std::to_string(dialogue))) << dialogue;
        }
        const std::string window = row.value("TargetWindow", std::string());
        const game::UIWindowParams* entry = nullptr;
        for (const game::UIWindowParams* e : game::UIConfig::All())
            if (e->name == window) entry = e;
        // The entry is dereferenced next, so an unknown window stops the whole test here and the
        // guides after it go unchecked.
        ASSERT_NE(entry, nullptr) << window;
        const engine::Json root = Read(entry->templatePath);
        // CellNode and not Node, because a guide may point into a list cell that the template
        // holds only once, under its uncopied name.
        EXPECT_NE(CellNode(root, row.value("TargetComponent", std::string())), nullptr)
            << window << " " << row.value("TargetComponent", std::string());
    }
}

TEST(GuideContent, TheMaskHasItsWidgetsAndTheTreeOnlyRegisteredTasks) {
    Check("Assets/Main/UI/Guidance/Guidance.prefab", {{"BG", "Image"},
                                                      {"Finger", "RectTransform"},
                                                      {"Mask/Circle", "CircleGuidanceController"},
                                                      {"Mask/Rect", "RectGuidanceController"}});
    const engine::Json joystick = Read("Assets/Main/UI/Joystick/Joystick.prefab");
    const engine::Json* move = Node(joystick, "ControllerArea/MoveArea");
    ASSERT_NE(move, nullptr);
    // Here the component must be absent, unlike in the checks above.
    EXPECT_EQ(Component(*move, "Image"), nullptr) << "the move area takes no touch of its own";

    // Both registrations have to come before FromText: the tree's text names its tasks, and the
    // parser can build only those it knows by then. The first adds the engine's tasks, the second
    // the game's own classes.
    engine::bt::RegisterBehaviorTreeTasks();
    game::RegisterDailyClasses();
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / "Assets/Main/UI/Guidance/Guidance.asset");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto tree = engine::bt::BehaviorTree::FromText(text.str(), "Guidance", error);
    // On failure the parser leaves its reason in error, which goes into the test's message.
    ASSERT_TRUE(tree) << error;
    // The variable is looked up by name, so renaming it in the asset alone fails here.
    EXPECT_TRUE(tree->HasVariable("RunningGuideId"));
}
