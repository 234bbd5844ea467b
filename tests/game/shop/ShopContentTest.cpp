// The shop's templates hold every child its window, cells and pop-ups look up, and the tables
// every row, text, icon, pack and model the shop's commodities name.
#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// A file that does not parse is reported here with its path, and the caller goes on with an empty
// object. The checks that follow then fail on missing entries instead of reading an empty
// optional.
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
    // Makes an entry even for a node with no components, so that a wanted path with an empty type
    // can still be found.
    out[path];
    // Types gather in a set, so a component listed twice counts once. Siblings of the same name
    // share one path and their types are merged: a "Row" with Image and a second "Row" with Text
    // read as one "Row" holding both.
    for (const engine::Json& c : node.value("components", engine::Json::array()))
        out[path].insert(c.value("type", ""));
    for (const engine::Json& child : node.value("children", engine::Json::array())) {
        // The root is entered under the empty path and its own name never appears. Its child
        // "Panel" becomes "Panel", without a leading slash, and that node's child "Scroll View"
        // becomes "Panel/Scroll View".
        const std::string name = child.value("name", "");
        Walk(child, path.empty() ? name : path + "/" + name, out);
    }
}

// Walks the whole asset once per call and looks each wanted pair of path and component type up in
// the result. If the asset could not be read, only the root's entry exists, with no types.
void ExpectPaths(const std::string& asset, const std::string& under,
                 std::initializer_list<std::pair<const char*, const char*>> wanted) {
    std::map<std::string, std::set<std::string>> paths;
    Walk(Read(asset), "", paths);
    for (const auto& [path, type] : wanted) {
        // Three cases: without a prefix the path is used as it is, an empty path means the prefix
        // node itself, and otherwise both are joined. Under "PopLayer/Container", "BuyBtn" becomes
        // "PopLayer/Container/BuyBtn" and "" stays "PopLayer/Container".
        const std::string full = under.empty() ? path : !*path ? under : under + "/" + path;
        auto it = paths.find(full);
        // A missing node has no type set to look into, so the assertion leaves this function. The
        // rest of this call's list is skipped, but the calling test goes on with its next call.
        ASSERT_NE(it, paths.end()) << asset << " has no " << full;
        // An empty type asks only that the node exists. Otherwise the name must match exactly: a
        // node listing "Button" does not satisfy a request for "Selectable", as no base classes
        // are considered.
        if (*type) {
            EXPECT_TRUE(it->second.count(type)) << asset << ": " << full << " is no " << type;
        }
    }
}

constexpr const char* kShop = "Assets/Main/UI/Shop/Shop.prefab";
// Serves both as a path to check and as the prefix for the sections below it, so it has no slash
// at either end.
constexpr const char* kContent = "Panel/Scroll View/Viewport/Content";

TEST(ShopContent, TheWindowHasItsListSectionsAndTitles) {
    // The list node is checked from the root here and its sections from the list below. A renamed
    // list therefore fails in both calls.
    ExpectPaths(kShop, "",
                {{"Panel/Scroll View", "ScrollRect"},
                 {"Panel/LockBtnImg", "Image"},
                 {kContent, "VerticalLayoutGroup"}});
    // Names are compared to the letter, so "SpecialPackageTitleText (TMP)" needs its space and
    // suffix. Each section's item is the node whose children the next test goes through.
    ExpectPaths(kShop, kContent,
                {{"Vip", "RectTransform"},
                 {"Vip/VipTitleBg/VipTitleText", "Text"},
                 {"Vip/VipItem", "Button"},
                 {"TreasureChest/TreasureChestTitleBg/TreasureChestTitleText", "Text"},
                 {"TreasureChest/TreasureChestItem", "Button"},
                 {"VideoPackage/VideoPackageTitleBg/VideoPackageTitleText", "Text"},
                 {"VideoPackage/VideoPackageItem", "Button"},
                 {"SpecialPackage/SpecialPackageTitleBg/SpecialPackageTitleText (TMP)", "Text"},
                 {"SpecialPackage/SpecialPackageItem", "Button"},
                 {"CommonItem", "GridLayoutGroup"},
                 {"CommonItem/CommonItemTitleBg/CommonItemText", "Text"},
                 {"CommonItem/CommonItemCell", "Button"}});
}

TEST(ShopContent, EveryCellHasTheChildrenItsClassLooksUp) {
    // Copied into a string because two character pointers cannot be joined with +, which the
    // prefixes below need.
    const std::string content = kContent;
    // The first entry has an empty path and so checks the Image on the cell itself; the others are
    // its descendants.
    ExpectPaths(kShop, content + "/CommonItem/CommonItemCell",
                {{"", "Image"},
                 {"CommonItemIconImg", "Image"},
                 {"CommonItemDesText", "Text"},
                 {"CommonItemNumText", "Text"},
                 {"ItemCostVideo/TimesNum", "Text"},
                 {"ItemCostDiamond/CostNum", "Text"},
                 {"ItemCostMoney", "Text"},
                 {"MaskBtn", "Button"},
                 {"MaskText", "Text"}});
    ExpectPaths(kShop, content + "/VideoPackage/VideoPackageItem",
                {{"CommonItemDesText", "Text"},
                 {"ItemIconImg", "Image"},
                 {"ItemVideo/TimesText", "Text"},
                 {"MaskBtn", "Button"},
                 {"MaskText", "Text"}});
    // The DiamontBg node needs no particular component, only to be there. The spelling of
    // ItemCostVoucherOrDiamont is part of the path and has to stay the same here and in the
    // template.
    ExpectPaths(kShop, content + "/TreasureChest/TreasureChestItem",
                {{"CommonItemDesText", "Text"},
                 {"ItemIconImg", "Image"},
                 {"ItemVideo/TimesText", "Text"},
                 {"ItemCostVoucherOrDiamont/DiamontBg", ""},
                 {"ItemCostVoucherOrDiamont/CostBg", "Image"},
                 {"ItemCostVoucherOrDiamont/CostText", "Text"},
                 {"ItemCostVoucherOrDiamont/FreeText", "Text"},
                 {"MaskBtn", "Button"},
                 {"MaskText", "Text"},
                 {"TipsText", "Text"}});
    ExpectPaths(kShop, content + "/SpecialPackage/SpecialPackageItem",
                {{"SpecialIconImg", "Image"},
                 {"DesText", "Text"},
                 {"CostText", "Text"},
                 {"SpecialTimesText", "Text"},
                 {"MaskBtn", "Button"},
                 {"MaskText", "Text"}});
    ExpectPaths(kShop, content + "/Vip/VipItem",
                {{"VipDesText", "Text"},
                 {"VipTipsText", "Text"},
                 {"VipCostText", "Text"},
                 {"DAYs", "Image"}});
}

TEST(ShopContent, ThePopupsHaveTheirFrameAndWidgets) {
    // Both pop-ups share this frame, so one list covers them; what differs is checked below, under
    // the container.
    for (const char* popup : {"Assets/Main/UI/PopWindow/PopWindowShopCommon.prefab",
                              "Assets/Main/UI/PopWindow/PopWindowShopPackage.prefab"})
        ExpectPaths(popup, "",
                    {{"Panel", "Button"},
                     {"PopLayer/Title", "Text"},
                     {"PopLayer/CloseBtn", "Button"},
                     {"PopLayer/Container/Content", "Text"},
                     {"PopLayer/Container/IconImg", "Image"}});
    ExpectPaths("Assets/Main/UI/PopWindow/PopWindowShopCommon.prefab", "PopLayer/Container",
                {{"BuyBtn", "Button"}, {"BuyBtn/CostText", "Text"}});
    // A path such as "CostObj/DiamondBuyBtn/CostText" also proves that DiamondBuyBtn exists, as
    // Walk reaches a child only through its parent. The parent's own components are checked just
    // where it has an entry of its own.
    ExpectPaths("Assets/Main/UI/PopWindow/PopWindowShopPackage.prefab", "PopLayer/Container",
                {{"TipsBtn", "Button"},
                 {"TipsPanel", "Button"},
                 {"TipsPanel/TipsBg/TextGup/LineItem/icon", "Image"},
                 {"TipsPanel/TipsBg/TextGup/LineItem/Text", "Text"},
                 {"CostObj/VoucheBuyBtn", "Button"},
                 {"CostObj/VoucheBuyBtn/CostText", "Text"},
                 {"CostObj/VoucheBuyBtn/CostImg", "Image"},
                 {"CostObj/DiamondBuyBtn/CostText", "Text"},
                 {"CostObj/FreeBtn/CostText", "Text"},
                 {"ItemDes/ItemsCellIcons/Icon01", "Image"},
                 {"ItemDes/ItemsCellIcons/Icon02", "Image"},
                 {"ItemDes/ItemsCellIcons/Icon03", "Image"},
                 {"ItemDes/Weapon01Text", "Text"},
                 {"ItemDes/Weapon02Text", "Text"},
                 {"ItemDes/Weapon03Text", "Text"},
                 {"CloseText", "Text"}});
}

// Goes through every row of the shop table and follows the ids it holds into the other tables.
// Those tables are keyed by the id as text, hence the conversion before each lookup.
TEST(ShopContent, CommoditiesNameTextsIconsAndChestsThatExist) {
    const engine::Json shop = Read("Assets/Main/Tables/Shop_C.json");
    const engine::Json items = Read("Assets/Main/Tables/Item_C.json");
    const engine::Json icons = Read("Assets/Main/Tables/Icon_C.json");
    const engine::Json texts = Read("Assets/Main/Tables/Language_C.json");
    const engine::Json packs = Read("Assets/Main/Tables/DropsPack_Hybrid_C.json");
    const engine::Json models = Read("Assets/Main/Tables/Model_C.json");
    std::set<int> types;
    for (const auto& [id, row] : shop.items()) {
        SCOPED_TRACE(id);
        // A row without a type enters 0, which the comparison after the loop then rejects.
        types.insert(row.value("Type", 0));
        EXPECT_TRUE(texts.contains(std::to_string(row.value("Name", 0))));
        EXPECT_TRUE(icons.contains(std::to_string(row.value("Icon", 0))));
        // Either field makes the row a chest, so a row of another type whose RewardType is 2 is
        // followed as well. All other rows are done after their name and icon.
        const bool chest = row.value("Type", 0) == 2 || row.value("RewardType", 0) == 2;
        if (!chest) continue;
        for (const char* map : {"ItemID", "SpecialBuy"}) {
            // A chest may lack either map; the empty object then gives no rounds. The value is
            // kept in a local because items() only refers to it, and a temporary could be gone
            // before the loop starts.
            const engine::Json entries = row.value(map, engine::Json::object());
            for (const auto& [key, item] : entries.items()) {
                // The chain runs from the chest's entry to its item row, and from there to the
                // pack it opens and the model it shows. An id with no item row ends the test here,
                // since at() throws rather than giving a default.
                const engine::Json& vo = items.at(std::to_string(item.get<int>()));
                EXPECT_TRUE(packs.contains(std::to_string(vo.value("OpenPack", 0)))) << item;
                EXPECT_TRUE(models.contains(std::to_string(vo.value("ModelId", 0)))) << item;
            }
        }
    }
    // Compares whole sets, so it fails for a type with no row as well as for a type outside 1 to
    // 8.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));  // every section has rows
    // These texts are checked by number, whatever the rows above refer to.
    for (int text : {42001, 43001, 49205, 44001, 45001, 47001, 48001, 49001, 43004,
                     43005, 44007, 47777, 48888, 46666, 49200, 49201, 49203, 49206,
                     49210, 42004, 43007, 49208, 49999, 43101, 43102, 43201, 43202})
        EXPECT_TRUE(texts.contains(std::to_string(text))) << text;
    for (int icon :
         {5001, 5002, 1116, 1133, 11003, 3002, 3003, 3004, 3012, 3013, 3014, 3022, 3023, 3024})
        EXPECT_TRUE(icons.contains(std::to_string(icon))) << icon;
    // The chest pop-up test pays with three of item 6001, so that row has to be a key.
    for (int key : {6001, 6002})
        EXPECT_EQ(items.at(std::to_string(key)).value("ItemType", ""), "Key");
}

TEST(ShopContent, EveryIconTheShopNamesHasItsSprite) {
    const engine::Json icons = Read("Assets/Main/Tables/Icon_C.json");
    // Looks the sprite up by name in the atlas file. If the atlas cannot be read, Read reports it
    // and the empty object holds no sprite, so the caller's check fails too.
    auto hasSprite = [](const std::string& atlas, const std::string& sprite) {
        const engine::Json a = Read("Assets/Main/SpriteAtlas/" + atlas + ".spriteatlas");
        return a.value("sprites", engine::Json::object()).contains(sprite);
    };
    // Here a row is not enough: its atlas must hold the sprite it names. Icons 1116, 1133, 11003
    // and 3002 to 3004 are checked for a row only, in the test above.
    for (int icon : {5001, 5002, 3012, 3013, 3014, 3022, 3023, 3024}) {
        const engine::Json& row = icons.at(std::to_string(icon));
        EXPECT_TRUE(hasSprite(row.value("Atlas", ""), row.value("IconName", ""))) << icon;
    }
    // These two are asked for by atlas and sprite name, with no icon row between.
    EXPECT_TRUE(hasSprite("Shop", "img_7_shop"));
    EXPECT_TRUE(hasSprite("Shop", "img_30_shop"));
}

TEST(ShopContent, TheVipGiftAndFloatingBoxWindowsHaveTheirWidgets) {
    const std::string vip = "Assets/Main/UI/PopWindow/PopWindowVipPay.prefab";
    ExpectPaths(vip, "",
                {{"Panel", "Button"}, {"PopLayer/Title", "Text"}, {"PopLayer/CloseBtn", "Button"}});
    // AlrReceive is wanted as a bare node, while the text inside it must be a Text.
    ExpectPaths(vip, "PopLayer/Container",
                {{"LeftTop/Tips", "Text"},
                 {"LeftTop/AwardImg01", "Image"},
                 {"LeftTop/AwardImg02", "Image"},
                 {"LeftTop/AwardNum01", "Text"},
                 {"LeftTop/AwardNum02", "Text"},
                 {"RightTop/Tips", "Text"},
                 {"RightTop/Award01/AwardTips", "Text"},
                 {"RightTop/Award01/AwardNum", "Text"},
                 {"RightTop/Award02/AwardTips", "Text"},
                 {"RightTop/Award02/AwardNum", "Text"},
                 {"Bottom/VipTitleText", "Text"},
                 {"Bottom/VipTipsText", "Text"},
                 {"Bottom/VipDes01", "Text"},
                 {"Bottom/VipDes02", "Text"},
                 {"Bottom/VipDes03", "Text"},
                 {"CloseText", "Text"},
                 {"VipTime", "Text"},
                 {"BuyBtn", "Button"},
                 {"BuyBtn/BuyText", "Text"},
                 {"RightTop/ReceiveBtn", "Button"},
                 {"RightTop/AlrReceive", ""},
                 {"RightTop/AlrReceive/AlrReceiveText", "Text"}});
    const std::string gift = "Assets/Main/UI/PopWindow/PopWindowMainGift.prefab";
    ExpectPaths(gift, "",
                {{"Panel", "Button"},
                 {"PopLayer/Title", "Text"},
                 {"PopLayer/Top/TopImage", "Image"},
                 {"PopLayer/Top/Des", "Text"}});
    // ItemImg is checked together with its Icon and Count, so an entry of the row has both its
    // picture and its number.
    ExpectPaths(gift, "PopLayer/Container",
                {{"Bottom/Des", "Text"},
                 {"Bottom/ItemsContent", "HorizontalLayoutGroup"},
                 {"Bottom/ItemsContent/ItemImg", "RectTransform"},
                 {"Bottom/ItemsContent/ItemImg/Icon", "Image"},
                 {"Bottom/ItemsContent/ItemImg/Count", "Text"},
                 {"Bottom/BuyBtn", "Button"},
                 {"Bottom/BuyBtn/BuyCost", "Text"},
                 {"Tips", "Text"}});
    ExpectPaths("Assets/Main/UI/OpenFloatingBox/OpenFloatingBox.prefab", "Panel",
                {{"ItemList/Icon", "Image"},
                 {"ItemList/Num", "Text"},
                 {"RewardBtn", "Button"},
                 {"BackBtn", "Button"},
                 {"RewardBtn/Label/text", "Text"},
                 {"RewardBtn/GoldReward/GoldNumTex", "Text"}});
    // Prefix and path are both empty, which means the root. Walk enters the root in any case, so
    // this line holds the asset to being there and parsing, nothing more.
    ExpectPaths("Assets/Main/UI/OpenFloatingBox/QiQiuModelRoot.prefab", "", {{"", ""}});
}

// The box a tap bursts: its collider on the one layer and tag the tap looks for, the balloon
// mesh where the load and the burst find it, and the burst effect.
TEST(ShopContent, TheFloatingBoxHasItsColliderBalloonAndBurst) {
    const std::string box =
        "Assets/Main/Prefabs/ActiveObject/Prop_Baoxiang_jiangluosan_zhongkongzhi.prefab";
    // Kept in a variable because body below is a reference into it.
    const engine::Json root = Read(box);
    // The box body has to be the first child; putting another node before it fails the name check.
    // The root needs a children list with at least one entry.
    const engine::Json& body = root["children"][0];
    EXPECT_EQ(body.value("name", ""), "Prop_Baoxiang_jiangluosan_donghuaceng");
    EXPECT_EQ(body.value("layer", ""), "ActiveObj");
    EXPECT_EQ(body.value("tag", ""), "BalloonBox");
    // The empty path puts the collider on the body itself, the node whose layer and tag were just
    // checked, and not on a child of it.
    ExpectPaths(
        box, "Prop_Baoxiang_jiangluosan_donghuaceng",
        {{"", "BoxCollider"}, {"Prop_Baoxiang_jiangluosan_fbx/obj_balloon_D", "MeshRenderer"}});
    ExpectPaths("Assets/Artworks/Prefab/Effect/effect_ui_qiqiubaodian.prefab", "",
                {{"", "ParticleSystem"}});
}

TEST(ShopContent, TheRewardScreensNameRowsThatExist) {
    const engine::Json texts = Read("Assets/Main/Tables/Language_C.json");
    const engine::Json icons = Read("Assets/Main/Tables/Icon_C.json");
    const engine::Json items = Read("Assets/Main/Tables/Item_C.json");
    const engine::Json pools = Read("Assets/Main/Tables/DropsPool_C.json");
    const engine::Json packs = Read("Assets/Main/Tables/DropsPack_Hybrid_C.json");
    const engine::Json models = Read("Assets/Main/Tables/Model_C.json");
    for (int text :
         {42002, 420071, 420072, 42008, 48001, 10020, 49207, 42005, 42010, 42011, 42012, 49208,
          92009, 42004,  49201,  49210, 49101, 49102, 49103, 49104, 49209, 96001, 96002, 49203})
        EXPECT_TRUE(texts.contains(std::to_string(text))) << text;
    // Takes a whole icon row, unlike the helper of the same name above, and reads both the atlas
    // and the sprite name from it.
    auto hasSprite = [](const engine::Json& row) {
        const engine::Json a =
            Read("Assets/Main/SpriteAtlas/" + row.value("Atlas", "") + ".spriteatlas");
        return a.value("sprites", engine::Json::object()).contains(row.value("IconName", ""));
    };
    for (int icon : {5009, 5010, 5011, 5012}) {
        // Asserted, as the next line's at() needs the row to exist.
        ASSERT_TRUE(icons.contains(std::to_string(icon))) << icon;
        EXPECT_TRUE(hasSprite(icons.at(std::to_string(icon)))) << icon;
    }
    ASSERT_TRUE(items.contains("1018"));
    EXPECT_TRUE(models.contains(std::to_string(items["1018"].value("ModelId", 0))));
    // The box's pack: its pools carry item ids as types, each with an icon of that number.
    ASSERT_TRUE(packs.contains("9999990"));
    // Each entry under "1" maps a slot to the number of a pool. The pool's Type is in turn an item
    // id, so the walk goes pack, pool, item.
    for (const auto& [slot, pool] : packs["9999990"]["Content"]["1"].items()) {
        SCOPED_TRACE(pool.dump());
        // Must stop the test on a missing pool, since the next line indexes the constant table
        // without a check.
        ASSERT_TRUE(pools.contains(std::to_string(pool.get<int>())));
        const int type = pools[std::to_string(pool.get<int>())].value("Type", 0);
        EXPECT_TRUE(items.contains(std::to_string(type))) << type;
        // Type 20 needs an item row like the rest but is excused from having an icon of its own
        // number.
        if (type != 20) {
            EXPECT_TRUE(icons.contains(std::to_string(type))) << type;
        }
    }
}

}  // namespace
