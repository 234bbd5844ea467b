// The weapon templates hold every child the weapon screens look up, and the tables every model,
// clip, bullet, cost, sprite, icon and text they name.
#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads one JSON file below the content folder. When parsing gives nothing, the test is marked as
// failed with the path and the caller gets an empty object, so its lookups go on and simply find
// nothing.
engine::Json Read(const std::string& path) {
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    auto json = engine::JsonUtil::Parse(s.str());
    EXPECT_TRUE(json) << path;
    return json.value_or(engine::Json::object());
}

// Looks at the disk alone and does not open the file, which suits models and clips that are not
// JSON.
bool Exists(const std::string& path) {
    return fs::exists(fs::path(GAME_CONTENT_DIR) / path);
}

// Child paths below the root ("A/B"), each with its component types.
std::map<std::string, std::set<std::string>> Paths(const std::string& asset) {
    std::map<std::string, std::set<std::string>> out;
    // A std::function, because the lambda has to call itself by name. It captures by reference and
    // is used only inside this call, while out and walk are still alive.
    std::function<void(const engine::Json&, const std::string&)> walk =
        [&](const engine::Json& node, const std::string& path) {
            // Creates the entry even for a node without components; otherwise plain grouping nodes
            // would look as if they were missing. Siblings of the same name share one entry and
            // their component types are merged.
            out[path];
            for (const engine::Json& c : node.value("components", engine::Json::array()))
                out[path].insert(c.value("type", ""));
            for (const engine::Json& child : node.value("children", engine::Json::array())) {
                const std::string name = child.value("name", "");
                // The root has the key "" whatever its name is, so its child Panel becomes "Panel"
                // and not "/Panel", and the next level "Panel/Bg2".
                walk(child, path.empty() ? name : path + "/" + name);
            }
        };
    walk(Read(asset), "");
    return out;
}

// Checks a list of nodes, each given relative to under, in one template. An empty type asks just
// for the node itself. A missing node ends this list at once, while a wrong component is reported
// and the rest is still checked.
void ExpectPaths(const std::string& asset, const std::string& under,
                 std::initializer_list<std::pair<const char*, const char*>> wanted) {
    const auto paths = Paths(asset);
    for (const auto& [rel, type] : wanted) {
        const std::string path = under.empty() ? rel : under + "/" + rel;
        auto it = paths.find(path);
        ASSERT_NE(it, paths.end()) << asset << " has no " << path;
        // Tests the first character of the C string, which is the terminating zero when the type
        // is empty.
        if (*type) {
            EXPECT_TRUE(it->second.count(type)) << asset << ": " << path << " is no " << type;
        }
    }
}

TEST(WeaponContent, TheListPageAndItsCardHaveEveryWidget) {
    const std::string page = "Assets/Main/UI/Weapon/WeaponDetailsWindow.prefab";
    ExpectPaths(page, "",
                {{"Panel/Bg2", "RectTransform"},
                 {"Panel/Bg2/Title", "Text"},
                 {"Panel/Bg2/WeaponList", "ScrollRect"},
                 {"Panel/WeaponItem", "Toggle"}});
    // The card's template is a node of the page itself, so the same file is read again with the
    // card as the base: "ItemIcon" is looked up as "Panel/WeaponItem/ItemIcon".
    ExpectPaths(page, "Panel/WeaponItem",
                {{"QualityLine", "Image"},
                 {"ItemTypeImg", "Image"},
                 {"ItemIcon", "Image"},
                 {"ItemName", "Text"},
                 {"FillImg", ""},
                 {"FillImg/Fill", "Image"},
                 {"FillImg/Lv", "Image"},
                 {"FillImg/Lv/Label", "Text"},
                 {"FillImg/ProgressLabel", "Text"},
                 {"Equipmented", ""},
                 {"Equipmented/Label", "Text"},
                 {"BtnGup", ""},
                 {"BtnGup/EquipBtn", "Button"},
                 {"BtnGup/EquipBtn/Label", "Text"},
                 {"BtnGup/IntensifyBtn", "Button"},
                 {"BtnGup/IntensifyBtn/Label", "Text"},
                 {"BtnGup/IntensifyBtn/Redpot", ""},
                 {"Redpot", ""}});
}

TEST(WeaponContent, TheUpgradeScreenAndItsPanelHaveEveryWidget) {
    const std::string screen = "Assets/Main/UI/Weapon/WeaponWindow.prefab";
    // The names must match the template to the letter, case included, because the comparison with
    // the collected paths is exact.
    ExpectPaths(screen, "Panel",
                {{"BtnGroup/Equipment", "Button"},
                 {"BtnGroup/Equipment/Label", "Text"},
                 {"BtnGroup/Equipment/Redpot", ""},
                 {"BtnGroup/Upgrade", "Button"},
                 {"BtnGroup/Upgrade/Label", "Text"},
                 {"BtnGroup/Upgrade/Redpot", ""},
                 {"BtnGroup/Upgrade/UpgradeItemGroup", ""},
                 {"CutArrow/Left", "Button"},
                 {"CutArrow/Right", "Button"},
                 {"PropertyGup", "EventTrigger"},
                 {"Light", ""},
                 {"Light/Equipmented", ""},
                 {"Light/Equipmented/Label", "Text"},
                 {"Property", ""},
                 {"BackBtn", "Button"},
                 {"WeaponPoint", ""}});
    // The slots are numbered from 0, which gives Item0, Item1 and Item2.
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "BtnGroup/Upgrade/UpgradeItemGroup/Item" + std::to_string(i);
        // The list holds bare pointers into strings. The temporary with "/Label" lives until the
        // end of this full expression, so the list has to be built inside the call and not stored
        // beforehand.
        ExpectPaths(screen, "Panel",
                    {{slot.c_str(), "Image"}, {(slot + "/Label").c_str(), "Text"}});
    }
    ExpectPaths(screen, "Panel/Property",
                {{"Top/QualityLine", "Image"},
                 {"PropertyBg/QualityImg", "Image"},
                 {"Top/WeaponName", "Text"},
                 {"Description/Des1/Icon", "Image"},
                 {"Description/Des1/Image", "Image"},
                 {"Description/Des1/Name", "Text"},
                 {"Description/Des1/Description", "Text"},
                 {"Description/Des2/Icon", "Image"},
                 {"Description/Des2/Image", "Image"},
                 {"Description/Des2/Name", "Text"},
                 {"Description/Des2/Description", "Text"},
                 {"Description/Video", ""},
                 {"Description/Video/Image", "Image"},
                 {"Item/Level/Label", "Text"},
                 {"Item/Level/Num", "Text"},
                 {"Item/StarLevel/Label", "Text"},
                 {"Item/StarLevel/FillImg/Fill", "Image"},
                 {"Item/StarLevel/FillImg/Lv", "Image"},
                 {"Item/StarLevel/FillImg/Lv/Label", "Text"},
                 {"Item/StarLevel/FillImg/ProgressLabel", "Text"},
                 {"Item/Damage/Label", "Text"},
                 {"Item/Damage/Value", "Text"},
                 {"Item/Damage/Value/Effect", "ParticleSystem"},
                 {"Item/Addition/Label", "Text"},
                 {"Item/Addition/Value", "Text"},
                 {"Item/Addition/Value/Effect", "ParticleSystem"},
                 {"Item/Addition/Eff/Rise/Text", "Text"}});
}

TEST(WeaponContent, TheModelRootsThePopUpAndTheFirstAcquisitionHaveEveryNode) {
    // "Piovt" is how the node is spelled in the template; changing it on one side alone breaks the
    // lookup.
    ExpectPaths("Assets/Main/UI/Weapon/ModelRoot.prefab", "",
                {{"Anim", "Animation"}, {"Anim/Point/Piovt", ""}, {"Camera", "VirtualCamera"}});
    ExpectPaths("Assets/Main/UI/WeaponFirstAcquisition/WeaponFirstModelRoot.prefab", "",
                {{"AnimRoot", ""},
                 {"AnimRoot/Anim", "Animation"},
                 {"AnimRoot/Anim/Point/Piovt", ""},
                 {"EffectPoint", ""}});
    ExpectPaths("Assets/Main/UI/WeaponFirstAcquisition/WeaponFirstAcquisition.prefab", "Panel",
                {{"WeaponTitleImg/WeaponTitleText", "Text"},
                 {"WeaponTitleImg/WeaponNameText", "Text"},
                 {"WeaponSureBtn", "Button"},
                 {"WeaponSureBtn/WeaponSureText", "Text"}});
    ExpectPaths("Assets/Main/UI/PopWindow/PopWindowMaterial.prefab", "PopLayer",
                {{"Title", "Text"},
                 {"CloseBtn", "Button"},
                 {"Container/Content", "Text"},
                 {"BtnArea/ButtonGreen", "Button"},
                 {"BtnArea/ButtonGreen/Text", "Text"},
                 {"BtnArea/ButtonGreen/Image", "Image"},
                 {"BtnArea/ButtonRed", "Button"},
                 {"Container/UpgradeItemGroup/Item0", "Image"},
                 {"Container/UpgradeItemGroup/Item0/Label", "Text"}});
    // The pooled root starts hidden: the intro shows it.
    const engine::Json root =
        Read("Assets/Main/UI/WeaponFirstAcquisition/WeaponFirstModelRoot.prefab");
    // A missing key counts as active, so the template must state false outright. The index depends
    // on the order in the file: the hidden node has to stay the first child.
    EXPECT_FALSE(root["children"][0].value("active", true));
}

// Follows each player weapon from its row to the files and rows it names. The tables are objects
// whose keys are ids written as text, which is why the numbers go through to_string before each
// lookup.
TEST(WeaponContent, EveryWeaponHasItsModelsClipBulletStarsAndCosts) {
    const engine::Json weapons = Read("Assets/Main/Tables/SkillConfig_C.json");
    const engine::Json stars = Read("Assets/Main/Tables/WeaponStarAttribute_C.json");
    const engine::Json bullets = Read("Assets/Main/Tables/WeaponBullet_C.json");
    const engine::Json costs = Read("Assets/Main/Tables/WeaponConsume_C.json");
    const engine::Json starCosts = Read("Assets/Main/Tables/WeaponStarLevelCost_C.json");
    const engine::Json items = Read("Assets/Main/Tables/Item_C.json");
    const engine::Json icons = Read("Assets/Main/Tables/Icon_C.json");
    int checked = 0;
    for (const auto& [id, row] : weapons.items()) {
        // Rows for NPCs are left out. A row without the field counts as a player's weapon and is
        // checked in full.
        if (row.value("NpcOnly", 0) != 0) continue;
        SCOPED_TRACE(id);
        ++checked;
        EXPECT_TRUE(Exists(row.value("StrWeaponModelBody", "")));
        const std::string show = row.value("StrWeaponProjectionModel", "");
        EXPECT_TRUE(Exists(show)) << show;
        // The component must sit on the root of the projection model, whose key is the empty path.
        // Paths enters the root for each template it reads, so at() finds it.
        EXPECT_TRUE(Paths(show).at("").count("SetWeaponMeshRenderBlock")) << show;
        const std::string clip = row.value("VideoPath", "");
        // The table holds a bare name, and folder and extension are added around it: "m4" stands
        // for StreamingAssets/Video/m4.mp4. A slash would mean that a path had been entered
        // instead.
        EXPECT_EQ(clip.find('/'), std::string::npos) << clip;
        EXPECT_TRUE(Exists("StreamingAssets/Video/" + clip + ".mp4")) << clip;
        EXPECT_TRUE(icons.contains(std::to_string(row.value("TypeIcon", 0))));
        const std::string starId = std::to_string(row.value("WeaponStarAttribute", 0));
        // Ends the test instead of going on, because the loop below indexes the table with this
        // key.
        ASSERT_TRUE(stars.contains(starId));
        bool hasBullet = false, hasAddition = false;
        for (const auto& [k, star] : stars[starId].items()) {
            const int type = star.value("BuffType", 0);
            // In rows of type 10 the Damage field holds the id of a bullet and not an amount. It
            // is read as a floating point number and cut to an integer first, since 12.0 would
            // otherwise become "12.000000" and match no key.
            if (type == 10) {
                hasBullet = true;
                EXPECT_TRUE(
                    bullets.contains(std::to_string(static_cast<int>(star.value("Damage", 0.0)))));
            }
            // Gathers over all the star rows: one of type 3 anywhere is enough, as is one of type
            // 10 for the bullet.
            hasAddition |= type == 3;
        }
        EXPECT_TRUE(hasBullet);
        EXPECT_TRUE(hasAddition);
        EXPECT_TRUE(starCosts.contains(std::to_string(row.value("WeaponStar", 0))));
        const std::string costId = std::to_string(row.value("WeaponConsume", 0));
        // Another hard stop, for the same reason: the cost rows are indexed right after it.
        ASSERT_TRUE(costs.contains(costId));
        for (const auto& [level, cost] : costs[costId].items()) {
            for (const auto& [slot, item] : cost["ItemID"].items()) {
                // Each level lists its items by slot. Neither a slot "0" nor an item id 0 is
                // accepted, and each id must have its row in the item table.
                EXPECT_NE(slot, "0") << "level " << level;
                EXPECT_NE(item.get<int>(), 0) << "level " << level;
                EXPECT_TRUE(items.contains(std::to_string(item.get<int>()))) << item;
            }
        }
    }
    // Read gives an empty object for a broken table, and the loop would then pass without checking
    // anything. The fixed number catches that, and it has to be raised along with each weapon
    // added for the player.
    EXPECT_EQ(checked, 6);
    // These two icons are checked by their ids, apart from the TypeIcon of the weapon rows.
    for (int icon : {1005, 1006}) {
        EXPECT_TRUE(icons.contains(std::to_string(icon))) << icon;
    }
}

TEST(WeaponContent, TheStarSpritesAndTheTextsAreThere) {
    // The sprites of an atlas are keyed by name, so asking for the key is enough.
    const engine::Json common = Read("Assets/Main/SpriteAtlas/Common.spriteatlas");
    for (const char* sprite :
         {"bar_stargreen_weapon", "icon_star_green", "bar_starblue_weapon", "icon_star_blue"})
        EXPECT_TRUE(common["sprites"].contains(sprite)) << sprite;
    const engine::Json texts = Read("Assets/Main/Tables/Language_C.json");
    // Each id needs an entry in the language table. Its wording is not compared, so the texts can
    // be edited freely.
    for (int id : {10205, 10207, 10208, 10209, 10601, 10602, 10604, 10606, 10701, 10702,
                   10703, 10801, 10802, 10803, 10804, 10805, 20003, 21008, 40003, 40010,
                   40020, 40022, 40023, 40036, 40037, 40039, 40040, 41004})
        EXPECT_TRUE(texts.contains(std::to_string(id))) << id;
    // The interface's texts are not the levels' names.
    const engine::Json missions = Read("Assets/Main/Tables/MissionConfig_C.json");
    // Level names must stay out of 40000 to 41999, the range that holds ids such as 40003 and
    // 41004 from the list above. A mission without a name reads as 0 and passes.
    for (const auto& [id, mission] : missions.items())
        EXPECT_FALSE(mission.value("missionName", 0) >= 40000 &&
                     mission.value("missionName", 0) < 42000)
            << id;
}

}  // namespace
