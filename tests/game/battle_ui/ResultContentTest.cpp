// The authored content of the level's end and of pack opening: the widget paths the windows
// look up, the chest model, and what the chests can give.

#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be read gives an empty text. A failed parse is recorded with its path and
// answered with an empty object, so the caller goes on and reports what it misses.
engine::Json Read(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    auto tree = engine::JsonUtil::Parse(s.str());
    EXPECT_TRUE(tree) << path;
    return tree ? *tree : engine::Json::object();
}

// The node at a path of child names under a template's root.
const engine::Json* Node(const engine::Json& root, const std::string& path) {
    // Walks down one name at a time. The result points into the given tree, so the tree must
    // outlive it, and an empty path gives the root itself.
    const engine::Json* node = &root;
    std::stringstream names(path);
    std::string name;
    while (std::getline(names, name, '/')) {
        const engine::Json* next = nullptr;
        // A leaf may have no children entry. Among siblings of the same name the last one is
        // taken, because the loop does not stop at a match.
        if (node->contains("children"))
            for (const engine::Json& child : (*node)["children"])
                if (child.value("name", std::string()) == name) next = &child;
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

// A node without a components list counts as having none, so the answer is false and not an error.
bool HasComponent(const engine::Json& node, const std::string& type) {
    for (const engine::Json& c : node.value("components", engine::Json::array()))
        if (c.value("type", std::string()) == type) return true;
    return false;
}

// One expected node and one component on it. A node that needs two components is listed twice, as
// the pause window's toggles are with Toggle and PopToggleAnime.
struct Expect {
    std::string path;
    std::string component;  // empty for any node
};

void Check(const std::string& asset, const std::vector<Expect>& expects) {
    SCOPED_TRACE(asset);
    // Kept in a local for the whole loop, because the nodes found below point into it.
    const engine::Json root = Read(asset);
    for (const Expect& e : expects) {
        const engine::Json* node = Node(root, e.path);
        // A fatal assertion leaves only this function: the asset's remaining paths go unchecked,
        // while the calling test carries on with its next asset. A missing component is not fatal,
        // so several can be reported at once.
        ASSERT_NE(node, nullptr) << e.path;
        if (!e.component.empty()) {
            EXPECT_TRUE(HasComponent(*node, e.component)) << e.path << " " << e.component;
        }
    }
}

}  // namespace

TEST(ResultContent, EveryWindowHasTheWidgetsItLooksUp) {
    // Paths start below the template's root, so the root's own name, which the paths pressed in
    // the window tests include, is left out here.
    Check("Assets/Main/UI/PopWindow/PopWindowPause.prefab",
          {{"PopLayer/Title", "Text"},
           {"PopLayer/BtnArea/ButtonGreen/Text", "Text"},
           {"PopLayer/BtnArea/ButtonRed/Text", "Text"},
           {"PopLayer/Container/Sound/Text", "Text"},
           {"PopLayer/Container/Music/Text", "Text"},
           {"PopLayer/Container/Sound/PopToggle", "Toggle"},
           {"PopLayer/Container/Sound/PopToggle", "PopToggleAnime"},
           {"PopLayer/Container/Music/PopToggle", "Toggle"},
           {"PopLayer/Container/Music/PopToggle", "PopToggleAnime"}});
    Check("Assets/Main/UI/Revive/Revive.prefab", {{"Panel/Title/Label", "Text"},
                                                  {"Panel/Title/HintLabel", "Text"},
                                                  {"Panel/CountDown", "Text"},
                                                  {"Panel/CountDown/FillAmount/Fill", "Image"},
                                                  {"Panel/BtnGup/BlueBtn", "Button"},
                                                  {"Panel/BtnGup/BlueBtn/Label", "Text"},
                                                  {"Panel/BtnGup/GreenBtn", "Button"},
                                                  {"Panel/BtnGup/GreenBtn/Label", "Text"},
                                                  {"Panel/BtnGup/GreenBtn/Icon", "Image"}});
    Check("Assets/Main/UI/BattleResult/BattleResult.prefab",
          {{"Panel/IconGroup/Defeat", ""},
           {"Panel/IconGroup/Victory", ""},
           {"Panel/RewordGroup", ""},
           {"Panel/IconBox/Icon", "Image"},
           {"Panel/IconBox/Count", "Text"},
           {"Panel/ButtonGroup/GoldBtn", "Button"},
           {"Panel/ButtonGroup/GoldBtn/NameLabel", "Text"},
           {"Panel/ButtonGroup/ADBtn", "Button"}});
    Check("Assets/Main/UI/OpenPack/OpenPack.prefab", {{"Panel/Button", "Button"},
                                                      {"Panel/ItemList/Content", ""},
                                                      {"Panel/ItemList/Item", "FadeGroup"},
                                                      {"Panel/ItemList/Item/Icon", "Image"},
                                                      {"Panel/ItemList/Item/Text", "Text"},
                                                      {"Panel/ItemList/Item/Num", "Text"},
                                                      {"Panel/ItemList/Item/Quality", "Image"},
                                                      {"Panel/ButtonClose", "Button"},
                                                      {"Panel/ButtonClose/Text", "Text"},
                                                      {"Panel/Continue", "Text"},
                                                      {"Panel/SkipBtn", "Button"},
                                                      {"Panel/SkipBtn/Text", "Text"}});
    Check("Assets/Main/UI/PopWindow/PopWindowReceiveReward.prefab",
          {{"PopLayer/Container/List/ItemBox/Icon", "Image"},
           {"PopLayer/Container/List/ItemBox/Amount", "Text"},
           {"PopLayer/Container/List/RewordList", "ScrollRect"},
           {"PopLayer/Container/List/OkBtn", "Button"}});
    // The four cards share the same two parts, so their paths are built in a loop, for example
    // "Prop_Card_Blue/Card_Face". The effects differ by colour and are listed one by one; the gray
    // card has none in the list.
    std::vector<Expect> model = {{"ChestRoot", ""}, {"Effect_Chest_CardPurpleAbsorb", ""}};
    for (const char* card :
         {"Prop_Card_Gray", "Prop_Card_Green", "Prop_Card_Blue", "Prop_Card_Violet"}) {
        model.push_back({std::string(card) + "/Card_Face", "SpriteRenderer"});
        model.push_back({std::string(card) + "/Text", "WorldText"});
    }
    for (const char* fx :
         {"Prop_Card_Green/Effect_Chest_ItemGreen", "Prop_Card_Blue/Effect_Chest_CardBlue",
          "Prop_Card_Blue/Effect_Chest_ItemBlue", "Prop_Card_Violet/Effect_Chest_CardPurpleBack",
          "Prop_Card_Violet/Effect_Chest_ItemPurple"})
        model.push_back({fx, ""});
    Check("Assets/Main/UI/OpenPack/ModelRoot.prefab", model);
}

TEST(ResultContent, EveryChestHasAModelWithTheRevealEffectsAndTheShowTrigger) {
    const engine::Json items = Read("Assets/Main/Tables/Item_C.json");
    const engine::Json models = Read("Assets/Main/Tables/Model_C.json");
    // Several chests may share a model, and the set makes sure each route is checked once.
    std::set<std::string> routes;
    for (auto it = items.begin(); it != items.end(); ++it) {
        const std::string kind = it->value("ItemType", std::string());
        if (kind != "Chest" && kind != "FixRewardChest") continue;
        // The tables are keyed by text while ModelId is a number, so it is converted before the
        // lookup. A chest without a ModelId is looked up as "0".
        const std::string model = std::to_string(it->value("ModelId", 0));
        // Must hold before the row is read below, since the table is constant and a missing key
        // cannot be added by indexing it.
        ASSERT_TRUE(models.contains(model)) << "chest " << it.key();
        routes.insert(models[model].value("StrModel_Route", std::string()));
    }
    // Without a single chest the loop below would run zero times and the test would pass without
    // checking a thing.
    ASSERT_FALSE(routes.empty());
    for (const std::string& route : routes) {
        Check(route, {{"Effect_baoxiang_yan", ""},
                      {"baoxiang_zhongixn_02/Effect_Chest_SelfGreen", ""},
                      {"baoxiang_zhongixn_02/Effect_Chest_SelfBlue", ""},
                      {"baoxiang_zhongixn_02/Effect_Chest_SelfPurple", ""}});
        const engine::Json root = Read(route);
        // One matching parameter on any Animator of the root is enough. Both name and type have to
        // match, so a parameter called "show" of another type does not count.
        bool trigger = false;
        for (const engine::Json& c : root.value("components", engine::Json::array()))
            if (c.value("type", std::string()) == "Animator")
                for (const engine::Json& p :
                     c["fields"]["controller"].value("parameters", engine::Json::array()))
                    trigger |= p.value("name", std::string()) == "show" &&
                               p.value("type", std::string()) == "Trigger";
        EXPECT_TRUE(trigger) << route;
    }
}

// The result window pays gold only as the first reward after its sort by Show.
TEST(ResultContent, GoldHasTheLowestShowOfEveryItem) {
    const engine::Json items = Read("Assets/Main/Tables/Item_C.json");
    // Gold is the item with the key "20" in this table.
    const int gold = items["20"].value("Show", 0);
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it.key() != "20") {
            // Strictly greater, because an equal Show would leave it to the sort which of the two
            // comes first. An item without a Show reads as 0 and is held to the same rule.
            EXPECT_GT(it->value("Show", 0), gold) << "item " << it.key();
        }
}

// A chest that could give something "OpenPackCommand" does not grant would show it as won.
TEST(ResultContent, NoChestCanGiveAKindThePackCommandDoesNotGrant) {
    const engine::Json items = Read("Assets/Main/Tables/Item_C.json");
    const engine::Json packs = Read("Assets/Main/Tables/DropsPack_Hybrid_C.json");
    const engine::Json pools = Read("Assets/Main/Tables/DropsPool_C.json");
    // Written out by hand, so it has to change together with what the command grants. The
    // comparison is exact, including the mixed case of "Key" and "Material".
    const std::set<std::string> granted = {"GOLD",    "STRENGTH", "WEAPON",
                                           "DIAMOND", "Key",      "Material"};
    // An id that is not in the item table becomes "missing", which is not among the granted kinds,
    // so a dangling reference fails the same checks as a wrong kind.
    auto kind = [&](int id) {
        const std::string key = std::to_string(id);
        return items.contains(key) ? items[key].value("ItemType", std::string()) : "missing";
    };
    for (auto it = items.begin(); it != items.end(); ++it) {
        const std::string chestKind = it->value("ItemType", std::string());
        SCOPED_TRACE("chest " + it.key());
        // A fixed chest names its items directly, so there is no pack to follow.
        if (chestKind == "FixRewardChest") {
            for (auto r = (*it)["FixReward"].begin(); r != (*it)["FixReward"].end(); ++r)
                EXPECT_TRUE(granted.count(kind(r->get<int>()))) << "fixed reward " << r->get<int>();
            continue;
        }
        if (chestKind != "Chest") continue;
        // Ids still to be followed. A pack may contain further packs, so the chest's whole tree is
        // walked with this list instead of recursion.
        std::vector<int> open = {it->value("OpenPack", 0)};
        std::set<int> seen;
        while (!open.empty()) {
            const int pack = open.back();
            open.pop_back();
            // Skips an id already handled, which avoids repeated work and lets the walk end even
            // if packs contain each other.
            if (!seen.insert(pack).second) continue;
            const std::string key = std::to_string(pack);
            // Packs are tried before pools, so an id present in both tables would be followed as a
            // pack.
            if (packs.contains(key)) {
                for (auto& slot : packs[key]["Content"]["1"]) open.push_back(slot.get<int>());
                continue;
            }
            // An id that is neither pack nor pool ends the whole test here, because the pool's row
            // is needed next.
            ASSERT_TRUE(pools.contains(key)) << "pack or pool " << pack;
            const int type = pools[key].value("Type", 0);
            // Pools 1, 2 and 5 are gold, stamina and diamonds; 3 and 4 name their items.
            if (type == 1 || type == 2 || type == 5) continue;
            if (type == 3 || type == 4) {
                for (auto& entry : pools[key]["Content"])
                    EXPECT_TRUE(granted.count(kind(entry.get<int>()))) << "pool " << pack;
            } else {
                // For any other pool the Type is itself an item id: a pool of Type 20 would be
                // judged by the ItemType of item 20.
                EXPECT_TRUE(granted.count(kind(type))) << "pool " << pack;
            }
        }
    }
}

TEST(ResultContent, TheScreensTextsAndSoundsExist) {
    const engine::Json texts = Read("Assets/Main/Tables/Language_C.json");
    // Includes the labels the pause and revive tests compare with, such as 30002 and 30003 for a
    // toggle that is on or off. Each missing text is reported separately.
    for (int id : {30002, 30003, 30006, 30007, 31001, 31002, 40034, 40035, 60007, 81001, 81002,
                   81003, 81004, 81005, 81006, 49203})
        EXPECT_TRUE(texts.contains(std::to_string(id))) << "text " << id;
    const engine::Json sounds = Read("Assets/Main/Tables/Sound_C.json");
    for (int id : {6002, 2007, 2008}) {
        const std::string key = std::to_string(id);
        // Fatal, since the row is read right after; the file it names is then looked for under the
        // content folder.
        ASSERT_TRUE(sounds.contains(key)) << "sound " << id;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_CONTENT_DIR) /
                                            sounds[key].value("StrSoundRoute", std::string())))
            << "sound " << id;
    }
}
