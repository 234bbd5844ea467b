/*
 * Loads the game's real content files and checks that the rows agree with each other. The fixture
 * reads every JSON table from disk, hands the texts to a DataTableProxy registered on the Facade,
 * and keeps a pointer to that proxy for the test bodies. Tests fetch whole tables with One or Two
 * and pass each id they find to Refers or one of the helpers built on it, which report a broken
 * reference and carry on. Tests that use ASSERT stop at the first failure instead, mostly because
 * the next lines dereference the result. The last tests also read the settings, the player data
 * and the sprite atlases from the same content directory.
 */
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "game/data/tables/BuffConfigData.h"
#include "game/data/tables/ChallengeAttribute.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/tables/DailyTaskConfigData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropData.h"
#include "game/data/tables/DropsPackVO.h"
#include "game/data/tables/DropsPoolVO.h"
#include "game/data/tables/EffectConfigData.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/GeneCrystalDataVO.h"
#include "game/data/tables/GuideDataVO.h"
#include "game/data/tables/HaloSkillVO.h"
#include "game/data/tables/IconConfigData.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/LanguageData.h"
#include "game/data/tables/MissionConfigData.h"
#include "game/data/tables/ModelCfgData.h"
#include "game/data/tables/NpcConfigData.h"
#include "game/data/tables/NpcSkillVO.h"
#include "game/data/tables/OccupyPointDataVO.h"
#include "game/data/tables/PlayerLevelData.h"
#include "game/data/tables/PlotDialogueConfigData.h"
#include "game/data/tables/PlotStoryTitleConfigData.h"
#include "game/data/tables/PlotStoryllustrationConfigData.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/tables/SignInRewardCongfig.h"
#include "game/data/tables/SoundConfigData.h"
#include "game/data/tables/TalentDataVO.h"
#include "game/data/tables/TaskConfigData.h"
#include "game/data/tables/WeaponBulletVO.h"
#include "game/data/tables/WeaponDataVO.h"
#include "game/data/tables/ZombieCrazeTaskData.h"

#include <gtest/gtest.h>

#include <map>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace game;
namespace fs = std::filesystem;
using Tables = GameConsts::DataTable;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string rather than an error, so callers have to check the parse result or test that the file
// exists.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds one entry per .json file lying directly in the tables directory. The file name without
// its extension becomes the table name, so it has to match the name the tests ask for. Files with
// other extensions are passed over, and the order of the entries is whatever the file system
// gives.
std::vector<TableText> ContentTables() {
    std::vector<TableText> texts;
    for (const auto& entry :
         fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / "Assets/Main/Tables"))
        if (entry.path().extension() == ".json")
            texts.push_back({entry.path().stem().string(), ReadText(entry.path())});
    return texts;
}

// Every table, read through the table layer as the game reads it, plus the checks that keep the
// content whole: every id one table names exists in the table it points at.
class ContentTest : public ::testing::Test {
protected:
    // Every test gets a freshly built proxy. The Facade is reset first so that nothing registered
    // by an earlier test is still there, and the captured log is cleared before the tables load,
    // so an error count taken in a test covers that test's own loading.
    void SetUp() override {
        engine::Facade::Instance().Reset();
        engine::Log::ClearCaptured();
        // Ownership of the proxy moves into the Facade here. The test keeps the plain pointer
        // retrieved on the next line and must not delete it.
        engine::Facade::Instance().RegisterProxy(std::make_unique<DataTableProxy>(ContentTables()));
        tables = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    }
    void TearDown() override { engine::Facade::Instance().Reset(); }

    // Returns the table by reference, so callers can loop over it directly. If it does not load,
    // the failure is recorded and a static empty table is returned: the caller's loop then runs
    // zero times and the rest of the test still reports its own findings.
    template <Record T>
    const DataTable<T>& One(const char* name) {
        const DataTable<T>* table = tables->GetTable<T>(name);
        if (!table) {
            ADD_FAILURE() << name << " does not load";
            static const DataTable<T> empty;
            return empty;
        }
        // An empty table would let every loop over it pass without checking a row, so it counts as
        // a failure here, on behalf of all callers.
        EXPECT_FALSE(table->empty()) << name;
        return *table;
    }
    // The counterpart of One for tables with two keys. Iterating the result gives groups, each
    // with an id and its rows, and the rows are in turn keyed by an inner id.
    template <Record T>
    const GroupedTable<T>& Two(const char* name) {
        const GroupedTable<T>* table = tables->GetGroupedTable<T>(name);
        if (!table) {
            ADD_FAILURE() << name << " does not load";
            static const GroupedTable<T> empty;
            return empty;
        }
        EXPECT_FALSE(table->empty()) << name;
        return *table;
    }

    // `id` (when not 0) must be a row of `table`.
    template <Record T>
    void Refers(const char* from, int row, const char* field, int id, const char* table) {
        // In this content 0 stands for "no reference", so it passes. Where a reference is
        // mandatory, the calling test adds its own check that the id is not 0, as it does for an
        // item's IconId.
        if (id == 0) return;
        if (!tables->GetVO<T>(table, id))
            ADD_FAILURE() << from << " " << row << " " << field << " = " << id << ": no row in "
                          << table;
    }
    // Shorthand for a reference into the language table. As in Refers, 0 passes, so this does not
    // prove that a row has a text.
    void Text(const char* from, int row, const char* field, int id) {
        Refers<LanguageData>(from, row, field, id, Tables::Language);
    }
    // Checks the values of the map and ignores its keys. Use Pairs when each item also needs an
    // amount.
    void Items(const char* from, int row, const IntMap<int>& ids) {
        for (const auto& [k, id] : ids) Refers<ItemConfigData>(from, row, "item", id, Tables::Item);
    }
    // Checks two parallel maps, where key k in one gives the item and key k in the other its
    // amount. Item keys have to run 1..n: three items keyed 1, 2 and 4 fail at k = 3. Only the
    // presence of an amount is tested, not its value, and the amounts may be of another number
    // type. An empty item map passes.
    template <typename A>
    void Pairs(const char* from, int row, const IntMap<int>& ids, const IntMap<A>& amounts) {
        Items(from, row, ids);
        for (int k = 1; k <= static_cast<int>(ids.size()); ++k) {
            if (!ids.Contains(k)) ADD_FAILURE() << from << " " << row << ": item keys not 1..n";
            if (!amounts.Contains(k)) ADD_FAILURE() << from << " " << row << ": no amount " << k;
        }
    }
    // The values are the unlock keys and must lie in 1 to 10, both ends included. The map's own
    // keys are not looked at.
    void Unlocks(const char* from, int row, const IntMap<int>& keys) {
        for (const auto& [k, v] : keys)
            if (v < 1 || v > 10) ADD_FAILURE() << from << " " << row << ": unlock key " << v;
    }

    // Set in SetUp for each test; the Facade holds the object it points to.
    DataTableProxy* tables = nullptr;
};

}  // namespace

TEST_F(ContentTest, TheBundleHoldsTheThirtyNineTablesAndEachParses) {
    // The number equals the count of One and Two calls below, one per table. Adding a table to the
    // content means raising it and adding a call with the right row type.
    EXPECT_EQ(tables->TableNames().size(), 39u);
    One<MissionConfigData>(Tables::Level);
    One<NpcConfigData>(Tables::NPC);
    One<NpcConfigData>(Tables::Trap);
    One<PlayerLevelData>(Tables::PlayerLevel);
    One<WeaponDataVO>(Tables::Weapon);
    Two<ChapterData>(Tables::Chapter);
    One<TaskConfigData>(Tables::Task);
    One<DropsPackVO>(Tables::DropPack);
    One<DropsPoolVO>(Tables::DropPool);
    One<ItemConfigData>(Tables::Item);
    One<ModelCfgData>(Tables::Model);
    One<DropData>(Tables::DropItem);
    Two<WeaponAttribute>(Tables::WeaponAttribute);
    Two<WeaponAttribute>(Tables::WeaponStarAttribute);
    Two<UpgradeConsumeData>(Tables::WeaponConsume);
    Two<UpgradeStarConsumeData>(Tables::WeaponStarLevelCost);
    One<TalentDataVO>(Tables::TalentData);
    Two<TalentAttribute>(Tables::TalentAttribute);
    Two<UpgradeConsumeData>(Tables::TalentConsume);
    One<LanguageData>(Tables::Language);
    One<IconConfigData>(Tables::Icon);
    One<BuffConfigData>(Tables::Buff);
    One<EffectConfigData>(Tables::Effect);
    One<WeaponBulletVO>(Tables::WeaponBullet);
    One<OccupyPointDataVO>(Tables::Occupy);
    One<HaloSkillVO>(Tables::HaloSkill);
    One<NpcSkillVO>(Tables::NpcSkill);
    Two<ChallengeAttribute>(Tables::Difficulty);
    Two<ZombieCrazeData>(Tables::ZombieCarzy);
    One<ZombieCrazeTaskData>(Tables::ZombieCrazeTask);
    One<SoundConfigData>(Tables::Sound);
    One<PlotDialogueConfigData>(Tables::PlotDialog);
    One<PlotStoryllustrationConfigData>(Tables::PlotStoryllustration);
    One<PlotStoryTitleConfigData>(Tables::PlotStoryTitle);
    One<DailyTaskConfigData>(Tables::DailyTaskList);
    One<ShopConfigDataVO>(Tables::Shop);
    One<SignInRewardCongfig>(Tables::SignIn);
    One<GuideDataVO>(Tables::Guidance);
    One<GeneCrystalDataVO>(Tables::GeneCrystal);
    // Comes after all the loads so that an error logged by any of them is counted, even if the
    // table itself came back usable.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(ContentTest, EveryTextHasBothLanguages) {
    for (const auto& [id, row] : One<LanguageData>(Tables::Language)) {
        EXPECT_FALSE(row.CN.empty()) << id;
        EXPECT_FALSE(row.EN.empty()) << id;
        std::string out;
        // Five dummy arguments are offered to every text. FormatComposite has to accept both the
        // CN and the EN form with them, so a text it refuses shows up here with its id.
        std::vector<std::string> args(5, "x");
        EXPECT_TRUE(DataTableProxy::FormatComposite(row.CN, args, out)) << id;
        EXPECT_TRUE(DataTableProxy::FormatComposite(row.EN, args, out)) << id;
    }
    // Texts the code shows by id.
    for (int id : {11007, 11008, 11012, 21009, 49203, 49204, 49912, 49913, 50011})
        Text("code", 0, "text", id);
    // Eleven consecutive texts, 49901 to 49911. The next two ids, 49912 and 49913, are in the list
    // above.
    for (int id = 49901; id <= 49911; ++id) Text("code", 0, "purchase error", id);
}

TEST_F(ContentTest, ItemsAndTheirPacksAreWhole) {
    // These ids are constants in the code, so no table row refers to them and the loops below
    // would not notice if one of them vanished from the item table.
    for (int id :
         {GameConsts::ItemID::Gold, GameConsts::ItemID::Diamond, GameConsts::ItemID::Stamina,
          GameConsts::ItemID::GoldPack, GameConsts::ItemID::Remould, GameConsts::ItemID::GoldKey,
          GameConsts::ItemID::Silverkey})
        Refers<ItemConfigData>("GameConsts", 0, "ItemID", id, Tables::Item);
    // Icon ids used directly by the code. Three of them, 11003, 1133 and 1116, are tested again at
    // the end for their icon type.
    for (int id : {1003, 11003, 133, 1133, 116, 1116})
        Refers<IconConfigData>("flying effects", 0, "icon", id, Tables::Icon);

    for (const auto& [id, it] : One<ItemConfigData>(Tables::Item)) {
        Refers<IconConfigData>("Item_C", id, "IconId", it.IconId, Tables::Icon);
        // Refers lets 0 through, so this line is what makes an icon mandatory for every item.
        EXPECT_NE(it.IconId, 0) << id;
        Text("Item_C", id, "NameId", it.NameId);
        Text("Item_C", id, "DescId", it.DescId);
        Refers<DropData>("Item_C", id, "DropId", it.DropId, Tables::DropItem);
        Refers<ModelCfgData>("Item_C", id, "ModelId", it.ModelId, Tables::Model);
        Refers<DropsPackVO>("Item_C", id, "OpenPack", it.OpenPack, Tables::DropPack);
        Refers<SoundConfigData>("Item_C", id, "SoundId", it.SoundId, Tables::Sound);
        Refers<SoundConfigData>("Item_C", id, "OpenSoundId", it.OpenSoundId, Tables::Sound);
        Pairs("Item_C FixReward", id, it.FixReward, it.FixRewardCount);
        // The meaning of EffectParams depends on the item type, so each case reads it in its own
        // way. Types without a case have no further rule here.
        switch (it.ItemType) {
            case ItemType::Chest:
                // For a chest, parameter 1 is the id of another item, its key. OpenPack was
                // already checked as a reference above; here it must also not be 0, since a chest
                // needs a pack to open.
                Refers<ItemConfigData>("Item_C", id, "key", it.EffectParams.Get(1), Tables::Item);
                EXPECT_NE(it.OpenPack, 0) << id;
                break;
            case ItemType::Key:
                EXPECT_TRUE(it.EffectParams.Get(1) == 20 || it.EffectParams.Get(1) == 21) << id;
                break;
            case ItemType::WEAPON:
                // A weapon item carries its own id as parameter 1, and the weapon row has that
                // same id. The weapon test checks the opposite direction, from weapon to item, so
                // the two tables have to be numbered together.
                EXPECT_EQ(it.EffectParams.Get(1), id) << id;
                Refers<WeaponDataVO>("Item_C", id, "weapon", id, Tables::Weapon);
                break;
            case ItemType::BUFF:
                // Parameter 2 is a buff id only when parameter 1 is 2. With any other value no
                // reference is checked.
                if (it.EffectParams.Get(1) == 2)
                    Refers<BuffConfigData>("Item_C", id, "buff", it.EffectParams.Get(2),
                                           Tables::Buff);
                break;
            case ItemType::FixRewardChest:
                // Pairs has already checked what the list holds, but it accepts an empty list.
                // This kind of chest gets its content from FixReward, so here it must have at
                // least one entry.
                EXPECT_FALSE(it.FixReward.empty()) << id;
                break;
            default:
                break;
        }
    }
    for (const auto& [id, pack] : One<DropsPackVO>(Tables::DropPack)) {
        // A pack's content is two maps under keys 1 and 2: slot to target, and slot to chance.
        // Equal sizes together with the test that each slot has a chance mean both maps use the
        // same slots. With slots 1 and 2 but chances 1 and 3, the sizes match and slot 2 fails.
        const IntMap<int> slots = pack.Content.Get(1), chances = pack.Content.Get(2);
        EXPECT_EQ(slots.size(), chances.size()) << id;
        for (const auto& [slot, target] : slots) {
            EXPECT_TRUE(chances.Contains(slot)) << id;
            // Type 1 draws from other packs, while the remaining type draws from pools. An
            // unexpected type, say 3, has its targets looked up as pools and is then failed by the
            // type check after the loop.
            if (pack.Type == 1)
                Refers<DropsPackVO>("DropsPack_Hybrid_C", id, "sub-pack", target, Tables::DropPack);
            else
                Refers<DropsPoolVO>("DropsPack_Hybrid_C", id, "pool", target, Tables::DropPool);
        }
        EXPECT_TRUE(pack.Type == 1 || pack.Type == 2) << id;
    }
    for (const auto& [id, pool] : One<DropsPoolVO>(Tables::DropPool)) {
        EXPECT_FALSE(pool.Content.empty()) << id;
        // Counting up to the size finds any gap: two entries keyed 1 and 3 fail at k = 2.
        for (int k = 1; k <= static_cast<int>(pool.Content.size()); ++k)
            EXPECT_TRUE(pool.Content.Contains(k)) << id << ": entries not keyed 1..n";
        // The pool type decides where the item id is. In types 3 and 4 the values of Content are
        // item ids, stored in a wider or fractional type and cast back to int. Above 5, the type
        // number is itself the item id. The other types name no item, so only their keys are
        // checked.
        if (pool.Type == 3 || pool.Type == 4)
            for (const auto& [k, v] : pool.Content)
                Refers<ItemConfigData>("DropsPool_C", id, "item", static_cast<int>(v),
                                       Tables::Item);
        else if (pool.Type > 5)
            Refers<ItemConfigData>("DropsPool_C", id, "Type", pool.Type, Tables::Item);
    }
    for (const auto& [id, drop] : One<DropData>(Tables::DropItem))
        Refers<EffectConfigData>("DropItemConfig_C", id, "EffectPick", drop.EffectPick,
                                 Tables::Effect);
}

TEST_F(ContentTest, WeaponsAndTalentsHaveTheirGrowthRows) {
    for (const auto& [id, w] : One<WeaponDataVO>(Tables::Weapon)) {
        Refers<SoundConfigData>("SkillConfig_C", id, "SoundId", w.SoundId, Tables::Sound);
        Refers<BuffConfigData>("SkillConfig_C", id, "Buff", w.Buff, Tables::Buff);
        Refers<IconConfigData>("SkillConfig_C", id, "TypeIcon", w.TypeIcon, Tables::Icon);
        // Weapons marked NpcOnly need only the sound, buff and icon checked above. The names, the
        // item row and the growth rows that follow are required of the other weapons.
        if (w.NpcOnly) continue;
        Text("SkillConfig_C", id, "StrLanguage", w.StrLanguage);
        Text("SkillConfig_C", id, "TypeDesc", w.TypeDesc);
        Refers<ItemConfigData>("SkillConfig_C", id, "item", id, Tables::Item);
        // Weapon levels and stars are looked up from 1, whereas the talents further down start
        // from level 0.
        EXPECT_NE(tables->GetConsume(w.WeaponConsume, 1), nullptr) << id;
        EXPECT_NE(tables->GetUpGradeStarData(w.WeaponStar, 1), nullptr) << id;
        // The call gives back a row rather than a pointer, so there is no null to test. The
        // content is examined instead: damage above 0 here, and in the next check an AttributId
        // equal to the group that was asked for.
        EXPECT_GT(
            tables->GetWeaponAttribute(w.WeaponAttribute, 1, PropertyType::BasicsDamage).Damage, 0)
            << id;
        EXPECT_EQ(tables->GetWeaponAttribute(w.WeaponStarAttribute, 1, PropertyType::AttackAddition)
                      .AttributId,
                  w.WeaponStarAttribute)
            << id;
        // The six values must not fall from Green up to Gold. Neighbours may be equal: 1, 1, 2, 3,
        // 4, 5 passes, while 1, 3, 2, 4, 5, 6 fails.
        EXPECT_TRUE(w.Green <= w.Blue && w.Blue <= w.Purple && w.Purple <= w.Orange &&
                    w.Orange <= w.Red && w.Red <= w.Gold)
            << id;
    }
    // Weapon and talent costs share one row type, so a single loop covers both tables. An amount
    // of 0 is accepted, because Pairs looks only for its presence.
    for (const char* name : {Tables::WeaponConsume, Tables::TalentConsume})
        for (const auto& group : Two<UpgradeConsumeData>(name))
            for (const auto& [inner, row] : group.rows)
                Pairs(name, group.id, row.ItemID, row.ConsumeNum);
    // In rows whose BuffType is WeaponBulletType, the Damage field holds the id of a bullet row
    // instead of a damage figure, hence the cast to int.
    for (const auto& group : Two<WeaponAttribute>(Tables::WeaponStarAttribute))
        for (const auto& [inner, row] : group.rows)
            if (row.BuffType == PropertyType::WeaponBulletType)
                Refers<WeaponBulletVO>("WeaponStarAttribute_C", group.id, "bullet",
                                       static_cast<int>(row.Damage), Tables::WeaponBullet);

    const auto& talents = One<TalentDataVO>(Tables::TalentData);
    EXPECT_EQ(talents.size(), 6u);
    for (const auto& [id, t] : talents) {
        Refers<IconConfigData>("Talent_C", id, "IconId", t.IconId, Tables::Icon);
        Text("Talent_C", id, "LanguageId", t.LanguageId);
        EXPECT_NE(tables->GetConsume(t.ConsumeId, 0), nullptr) << id;
        // AttributeId names a group, not a single row, so Refers does not fit. The loop looks
        // through all groups and remembers whether one has that id.
        bool hasAttribute = false;
        for (const auto& group : Two<TalentAttribute>(Tables::TalentAttribute))
            hasAttribute |= group.id == t.AttributeId;
        EXPECT_TRUE(hasAttribute) << id;
    }
    for (const auto& group : Two<TalentAttribute>(Tables::TalentAttribute))
        for (const auto& [inner, row] : group.rows) {
            Text("TalentAttribute_C", group.id, "NameId", row.NameId);
            Text("TalentAttribute_C", group.id, "AttributeNameId", row.AttributeNameId);
        }
    for (const auto& [id, bullet] : One<WeaponBulletVO>(Tables::WeaponBullet)) {
        Text("WeaponBullet_C", id, "Description", bullet.Description);
        for (const auto& [k, b] : bullet.Buff)
            Refers<BuffConfigData>("WeaponBullet_C", id, "Buff", b, Tables::Buff);
    }
    EXPECT_GT(tables->GetTotalExp(1), 0);
}

TEST_F(ContentTest, EveryTalentHasValuesOfItsTypeFromLevelZeroToItsMaximum) {
    // The talent screen's six talents and the property type each raises.
    const std::map<int, PropertyType> types = {{0, PropertyType::BuffTimePercentAddition},
                                               {1, PropertyType::HolyGrailDuration},
                                               {2, PropertyType::SpeedPercentAddition},
                                               {3, PropertyType::AttackAddition},
                                               {4, PropertyType::MaxHealth},
                                               {5, PropertyType::HolyGrailDamage}};
    const auto& talents = One<TalentDataVO>(Tables::TalentData);
    // Equal sizes, together with the lookup of each id in the loop, mean that the table holds
    // exactly the ids listed above. ASSERT is used because the rest depends on it.
    ASSERT_EQ(talents.size(), types.size());
    for (const auto& [id, t] : talents) {
        // Adds the talent id to every failure message in this pass. The messages below mention at
        // most the level, so without it they would not say which talent is wrong.
        SCOPED_TRACE(id);
        // Has to come before types.at(id) further down, which throws for an id that is not in the
        // map.
        ASSERT_TRUE(types.count(id));
        int maximum = 0;
        // Finds the maximum level by climbing from 0. The row at a level holds the cost of leaving
        // it, and a cost of 0 marks the top. If rows 0 to 3 have a cost and row 4 has none, the
        // loop ends with maximum = 4. Each paid step must cost the Remould item.
        while (const UpgradeConsumeData* cost = tables->GetConsume(t.ConsumeId, maximum)) {
            if (cost->ConsumeNum.Get(1) == 0) break;
            EXPECT_EQ(cost->ItemID.Get(1), GameConsts::ItemID::Remould);
            ++maximum;
        }
        // The loop can end in two ways: at a row with cost 0, or by running past the last row.
        // Only in the first case does a row exist at `maximum`, so this rejects a talent whose
        // table stops without a closing row.
        ASSERT_NE(tables->GetConsume(t.ConsumeId, maximum), nullptr) << "no maximum level row";
        // Both ends are included, since level 0 and the maximum need a value as well: a maximum of
        // 4 means five lookups.
        for (int level = 0; level <= maximum; ++level)
            EXPECT_NE(tables->GetTalentAttribute(t.AttributeId, level, types.at(id)), nullptr)
                << "level " << level;
    }
}

TEST_F(ContentTest, EveryItemOfAStageRewardOrAPackCanBeGranted) {
    // A list of the item types that may be granted; anything else fails, for example BUFF or
    // FixRewardChest. A new item type therefore fails until it is added to the list, which should
    // happen only once the game can grant it.
    auto grantable = [&](const char* from, int row, int itemId) {
        const ItemConfigData* item = tables->GetVO<ItemConfigData>(Tables::Item, itemId);
        // A missing row ends the check quietly, to avoid reporting the same broken id twice.
        if (!item) return;  // named by the tests of each table
        switch (item->ItemType) {
            case ItemType::GOLD:
            case ItemType::STRENGTH:
            case ItemType::WEAPON:
            case ItemType::DIAMOND:
            case ItemType::Chest:
            case ItemType::Key:
            case ItemType::Material:
            case ItemType::TalentPoint:
                return;
            default:
                ADD_FAILURE() << from << " " << row << ": item " << itemId << " cannot be granted";
        }
    };
    for (const auto& group : Two<ChapterData>(Tables::Chapter))
        for (const auto& [inner, stage] : group.rows)
            for (const auto& [k, id] : stage.ItemID) grantable("Chapter_C", stage.Check_level, id);
    // Shop offers and the fixed rewards of items follow the same rule as stage rewards, as both
    // list the item ids a player receives.
    for (const auto& [id, shop] : One<ShopConfigDataVO>(Tables::Shop))
        for (const auto& [k, item] : shop.ItemID) grantable("Shop_C", id, item);
    for (const auto& [id, item] : One<ItemConfigData>(Tables::Item))
        for (const auto& [k, reward] : item.FixReward) grantable("Item_C FixReward", id, reward);
}

TEST_F(ContentTest, LevelsTheirEnemiesAndTasksAreWhole) {
    const auto& chapters = Two<ChapterData>(Tables::Chapter);
    EXPECT_GE(chapters.size(), 2u);
    for (const auto& group : chapters) {
        // Each chapter must have exactly five stages.
        EXPECT_EQ(group.rows.size(), 5u) << "chapter " << group.id;
        for (const auto& [inner, s] : group.rows) {
            // Check_level does double duty: it identifies the stage in the messages and is also
            // the id of the mission the stage plays.
            const int id = s.Check_level;
            Refers<MissionConfigData>("Chapter_C", id, "Check_level", id, Tables::Level);
            Pairs("Chapter_C", id, s.ItemID, s.ItemNum);
            Pairs("Chapter_C integral", id, s.integralReward, s.integralRewardCount);
            Unlocks("Chapter_C", id, s.FuncUnlock);
            Refers<ItemConfigData>("Chapter_C", id, "CarzyReward", s.CarzyReward, Tables::Item);
            Refers<ItemConfigData>("Chapter_C", id, "Preview", s.Preview, Tables::Item);
            // All four fields name drop packs. A stage may leave one at 0 to have no such drop.
            for (int pack : {s.CommonDrop, s.EliteDrop, s.BossDrop, s.OccupationDrop})
                Refers<DropsPackVO>("Chapter_C", id, "drop", pack, Tables::DropPack);
            for (int d : {s.StartDialogue, s.EndDialogue})
                Refers<PlotDialogueConfigData>("Chapter_C", id, "dialogue", d, Tables::PlotDialog);
            for (int d : {s.StartIllustration, s.EndIllustration})
                Refers<PlotStoryllustrationConfigData>("Chapter_C", id, "illustration", d,
                                                       Tables::PlotStoryllustration);
            for (int d : {s.StartTitle, s.EndTitle})
                Refers<PlotStoryTitleConfigData>("Chapter_C", id, "title", d,
                                                 Tables::PlotStoryTitle);
            for (const auto& [k, c] : s.Popup)
                Refers<ShopConfigDataVO>("Chapter_C", id, "Popup", c, Tables::Shop);
            // Refers only reports and returns nothing, so the row is fetched again to look at its
            // type. A null row is passed over, because a nonzero id without a row has already been
            // reported above.
            const ItemConfigData* chest =
                tables->GetVO<ItemConfigData>(Tables::Item, s.CarzyReward);
            if (chest) {
                EXPECT_TRUE(chest->ItemType == ItemType::Chest ||
                            chest->ItemType == ItemType::FixRewardChest)
                    << id;
            }
        }
    }
    for (LevelType type :
         {LevelType::TreasureChest, LevelType::Boss, LevelType::Occupy, LevelType::Rescue}) {
        // The loop below would simply check nothing if difficulty 1 were absent, so its presence
        // is required first, for each of the four level types.
        const ChallengeAttribute* first = tables->GetChallengeDataWithType(type, 1);
        ASSERT_NE(first, nullptr) << static_cast<int>(type);
        // Walks up from difficulty 1 and ends at the first one without a row. With rows for 1, 2
        // and 3 it checks three and stops at 4.
        for (int d = 1; tables->GetChallengeDataWithType(type, d); ++d) {
            const ChallengeAttribute* row = tables->GetChallengeDataWithType(type, d);
            const MissionConfigData* mission =
                tables->GetVO<MissionConfigData>(Tables::Level, row->missionID);
            // Must be an ASSERT, as the next line dereferences the mission. A failure ends the
            // whole test, not just this pass of the loop.
            ASSERT_NE(mission, nullptr) << row->missionID;
            // The mission has to be of the same type as the difficulty row that names it, not
            // merely exist.
            EXPECT_EQ(mission->levelType, type);
            Pairs("Difficulty_C", row->missionID, row->ItemID, row->ItemNum);
            Pairs("Difficulty_C vip", row->missionID, row->VipItemID, row->VipItemNum);
            Pairs("Difficulty_C rescue", row->missionID, row->ResuceReward, row->ResuceRewardNum);
        }
    }
    Refers<MissionConfigData>("GameConsts", 0, "Test.Stage", GameConsts::Test::Stage,
                              Tables::Level);

    for (const auto& [id, mission] : One<MissionConfigData>(Tables::Level)) {
        // The row repeats its key in a field of its own, and the two must agree. NPC rows and shop
        // offers are held to the same rule.
        EXPECT_EQ(mission.missionID, id);
        Text("MissionConfig_C", id, "missionName", mission.missionName);
        Refers<SoundConfigData>("MissionConfig_C", id, "SoundId", mission.SoundId, Tables::Sound);
        Refers<SoundConfigData>("MissionConfig_C", id, "bgm", mission.bgm, Tables::Sound);
        for (const auto& [k, task] : mission.levelTask)
            Refers<TaskConfigData>("MissionConfig_C", id, "levelTask", task, Tables::Task);
        EXPECT_FALSE(mission.sceneName.empty()) << id;
    }
    for (const auto& [id, task] : One<TaskConfigData>(Tables::Task)) {
        Text("TaskConfig_C", id, "taskName", task.taskName);
        Text("TaskConfig_C", id, "taskDesc", task.taskDesc);
        Refers<NpcConfigData>("TaskConfig_C", id, "aimMonsterID", task.aimMonsterID, Tables::NPC);
        Refers<ItemConfigData>("TaskConfig_C", id, "pickUpItemId", task.pickUpItemId, Tables::Item);
        // This list has no matching amounts, so Items is used here rather than Pairs.
        Items("TaskConfig_C", id, task.pickUpItemList);
        Pairs("TaskConfig_C", id, task.integralReward, task.integralRewardCount);
        Refers<DropsPackVO>("TaskConfig_C", id, "rewardPack", task.rewardPack, Tables::DropPack);
        for (int d : {task.TaskDirectionDialogue, task.TaskEncourageDialogue})
            Refers<PlotDialogueConfigData>("TaskConfig_C", id, "dialogue", d, Tables::PlotDialog);
        // The id names a group of waves, which GetZombieData returns as a whole, so the check is
        // for a non-null result. As in Refers, 0 means none.
        if (task.zombieCarzyID) {
            EXPECT_NE(tables->GetZombieData(task.zombieCarzyID), nullptr) << id;
        }
    }
    for (const auto& [id, zc] : One<ZombieCrazeTaskData>(Tables::ZombieCrazeTask)) {
        Refers<TaskConfigData>("ZombieCrazyTask_C", id, "TaskID", zc.TaskID, Tables::Task);
        const auto* waves = tables->GetZombieData(zc.ZCID);
        // The waves are dereferenced by the loop below, so the test cannot go on without them.
        ASSERT_NE(waves, nullptr) << id;
        // Follows the chain to its end: the task row names a wave group, each wave lists its
        // monsters, and each monster must be in the NPC table. Traps are not accepted here.
        for (const ZombieCrazeData* wave : *waves)
            for (const auto& [k, npc] : wave->MonsterID)
                Refers<NpcConfigData>("ZombieCarzy_C", zc.ZCID, "MonsterID", npc, Tables::NPC);
    }

    // Collects the kinds met in both the NPC and the trap table, for the check after the loop.
    std::set<NpcType> kinds;
    for (const char* name : {Tables::NPC, Tables::Trap})
        for (const auto& [id, npc] : One<NpcConfigData>(name)) {
            kinds.insert(npc.npcType);
            EXPECT_EQ(npc.npcID, id);
            Refers<WeaponDataVO>(name, id, "weaponID", npc.weaponID, Tables::Weapon);
            Refers<DropsPackVO>(name, id, "drop", npc.drop, Tables::DropPack);
            Refers<EffectConfigData>(name, id, "dieFx", npc.dieFx, Tables::Effect);
            Refers<EffectConfigData>(name, id, "bornEffect", npc.bornEffect, Tables::Effect);
            Refers<HaloSkillVO>(name, id, "haloSkill", npc.haloSkill, Tables::HaloSkill);
            Refers<NpcSkillVO>(name, id, "npcSkill", npc.npcSkill, Tables::NpcSkill);
            for (int s : {npc.SoundId, npc.AtkSoundId, npc.DieSoundId})
                Refers<SoundConfigData>(name, id, "sound", s, Tables::Sound);
            Pairs(name, id, npc.reward, npc.rewardCount);
            // A boss's health bar is drawn in hpBarCount bars; each hit stops at a bar's end.
            if (npc.npcType == NpcType::Boss) {
                EXPECT_GE(npc.hpBarCount, 1) << name << " " << id;
            }
            // Hostages are hit by enemies, whose damage is counted in hearts.
            if (npc.npcType == NpcType::Hostage) {
                EXPECT_LE(npc.hpMax, 20) << name << " " << id;
            }
        }
    // The rules for bosses and hostages above apply only to rows of those kinds, and would pass
    // untested if there were none. This makes sure each of the four kinds occurs at least once.
    for (NpcType kind : {NpcType::Common, NpcType::Elite, NpcType::Boss, NpcType::Hostage})
        EXPECT_TRUE(kinds.count(kind)) << static_cast<int>(kind);
    for (const auto& [id, skill] : One<NpcSkillVO>(Tables::NpcSkill)) {
        // Params is read by skill type: in type 3, parameter 3 is a bullet id, cast to int for the
        // lookup. Other types are not checked for a bullet.
        if (skill.Type == 3)
            Refers<WeaponBulletVO>("NpcSkill_C", id, "bullet",
                                   static_cast<int>(skill.Params.Get(3)), Tables::WeaponBullet);
        Refers<SoundConfigData>("NpcSkill_C", id, "SoundId", skill.SoundId, Tables::Sound);
    }
    for (const auto& [id, halo] : One<HaloSkillVO>(Tables::HaloSkill))
        for (const auto& [k, b] : halo.Buff)
            Refers<BuffConfigData>("HaloSkill_C", id, "Buff", b, Tables::Buff);
    for (const auto& [id, buff] : One<BuffConfigData>(Tables::Buff)) {
        // The three effects belong to the start, the duration and the end of the buff; each may be
        // 0.
        for (int fx : {buff.OpenEffect, buff.DurationEffect, buff.EndEffect})
            Refers<EffectConfigData>("BuffConfig_C", id, "effect", fx, Tables::Effect);
        Refers<IconConfigData>("BuffConfig_C", id, "Icon", buff.Icon, Tables::Icon);
        // Buff types run from 1 to 12, both included. A new type needs this range widened.
        EXPECT_TRUE(buff.Type >= 1 && buff.Type <= 12) << id;
    }
    for (const auto& [id, point] : One<OccupyPointDataVO>(Tables::Occupy)) {
        Refers<ModelCfgData>("Occupy_C", id, "modelId", point.modelId, Tables::Model);
        Refers<ModelCfgData>("Occupy_C", id, "haloModelId", point.haloModelId, Tables::Model);
        Text("Occupy_C", id, "LanguageId", point.LanguageId);
        Text("Occupy_C", id, "OccupiedLanguageId", point.OccupiedLanguageId);
        Pairs("Occupy_C", id, point.ShowItemID, point.ShowItemNum);
    }
    for (const auto& [id, crystal] : One<GeneCrystalDataVO>(Tables::GeneCrystal)) {
        Refers<ModelCfgData>("GeneCrystal_C", id, "modelId", crystal.modelId, Tables::Model);
        Refers<DropsPackVO>("GeneCrystal_C", id, "drop", crystal.drop, Tables::DropPack);
        Refers<EffectConfigData>("GeneCrystal_C", id, "dieFx", crystal.dieFx, Tables::Effect);
    }
}

TEST_F(ContentTest, HomeScreenTablesAreWhole) {
    // The reward table must have exactly 14 rows, so a change in its length has to be made here
    // too.
    EXPECT_EQ(One<SignInRewardCongfig>(Tables::SignIn).size(), 14u);
    for (const auto& [id, day] : One<SignInRewardCongfig>(Tables::SignIn))
        Refers<ItemConfigData>("SignIn_C", id, "ItemId", day.ItemId, Tables::Item);
    for (const auto& [id, task] : One<DailyTaskConfigData>(Tables::DailyTaskList)) {
        Text("DailyTaskList_C", id, "TaskName", task.TaskName);
        Text("DailyTaskList_C", id, "TaskDesc", task.TaskDesc);
        Refers<IconConfigData>("DailyTaskList_C", id, "Icon", task.Icon, Tables::Icon);
        Refers<ItemConfigData>("DailyTaskList_C", id, "TaskRewardId", task.TaskRewardId,
                               Tables::Item);
    }
    for (const auto& [id, step] : One<GuideDataVO>(Tables::Guidance)) {
        // PrevId points back into the same table. A step that follows no other has 0, which
        // passes.
        Refers<GuideDataVO>("Guidance_C", id, "PrevId", step.PrevId, Tables::Guidance);
        Text("Guidance_C", id, "GuideDialog", step.GuideDialog);
        Unlocks("Guidance_C", id, step.FuncUnlock);
    }
    // The store sells twelve products; each is one Money commodity of the shop.
    std::map<std::string, int> products;
    // Each product starts with a count of 0. The keys are the full product ids, prefix included,
    // because that is the form compared with CurrencyMoneyId below.
    for (const char* p : {"zorpsupply7", "zorpsupply30", "pack1", "pack2", "pack3", "pack4", "80d",
                          "500d", "1200d", "2500d", "6500d", "14000d"})
        products[std::string("com.brushfalcon.") + p] = 0;
    for (const auto& [id, offer] : One<ShopConfigDataVO>(Tables::Shop)) {
        EXPECT_EQ(offer.ID, id);
        Text("Shop_C", id, "Name", offer.Name);
        Refers<IconConfigData>("Shop_C", id, "Icon", offer.Icon, Tables::Icon);
        Pairs("Shop_C", id, offer.ItemID, offer.Num);
        for (const auto& [k, chest] : offer.SpecialBuy)
            Refers<ItemConfigData>("Shop_C", id, "SpecialBuy", chest, Tables::Item);
        // Only offers paid with real money name a store product; the other offers are left out of
        // the count.
        if (offer.CurrencyType == ShopCurrencyType::Money) {
            // Uses find rather than the index operator, which would add an unknown id to the map
            // and hide the mistake.
            auto product = products.find(offer.CurrencyMoneyId);
            EXPECT_NE(product, products.end()) << id << " sells " << offer.CurrencyMoneyId;
            // EXPECT does not stop the test, so the iterator must be tested again before it is
            // used: for an unknown product it equals end() and cannot be dereferenced.
            if (product != products.end()) ++product->second;
        }
    }
    // Catches both errors at once: a count of 0 is a product no offer sells, and 2 is a product
    // sold by two offers.
    for (const auto& [product, rows] : products) EXPECT_EQ(rows, 1) << product;
    for (const auto& [id, line] : One<PlotDialogueConfigData>(Tables::PlotDialog)) {
        Text("Dialogue_C", id, "dialogue", line.dialogue);
        Refers<IconConfigData>("Dialogue_C", id, "Icon", line.Icon, Tables::Icon);
        // NextId links dialogue lines within this same table, and a line with 0 names no
        // successor. The links are checked one by one, without following the chain.
        Refers<PlotDialogueConfigData>("Dialogue_C", id, "NextId", line.NextId, Tables::PlotDialog);
    }
    for (const auto& [id, pic] :
         One<PlotStoryllustrationConfigData>(Tables::PlotStoryllustration)) {
        Text("Storyllustration_C", id, "Title", pic.Title);
        Text("Storyllustration_C", id, "Introduce", pic.Introduce);
        // Here the map's values are text ids, each checked like the single Title and Introduce
        // above.
        for (const auto& [k, t] : pic.MultipleIntroduce)
            Text("Storyllustration_C", id, "Multiple", t);
    }
    for (const auto& [id, title] : One<PlotStoryTitleConfigData>(Tables::PlotStoryTitle)) {
        Text("StoryTitle_C", id, "Title", title.Title);
        Text("StoryTitle_C", id, "Introduce", title.Introduce);
    }
}

TEST_F(ContentTest, SettingsAssetsNameRowsThatExist) {
    auto config = ConstantConfig::FromText(
        ReadText(fs::path(GAME_CONTENT_DIR) / "Resources" / "ConstantData.json"));
    // The configuration is dereferenced from the next line on, so a failed read has to end the
    // test here.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->saveKey.size(), 16u);
    const ConstantConfigDataVO& c = config->constantCfgData;
    // The braces hold pointers, so the lists are visited in place instead of being copied into the
    // loop's initializer.
    for (const auto* list : {&c.vipEveryDayReward, &c.sevenDayReward, &c.thirtyDayReward})
        for (const ItemData& item : *list)
            Refers<ItemConfigData>("ConstantData", 0, "reward", item.id, Tables::Item);
    for (const auto* list : {&c.loginShowGiftIds, &c.levelShowGiftIds})
        for (int id : *list) Refers<ShopConfigDataVO>("ConstantData", 0, "gift", id, Tables::Shop);
    for (int id : c.playerReviveAddBuffLest)
        Refers<BuffConfigData>("ConstantData", 0, "revive buff", id, Tables::Buff);
    EXPECT_EQ(c.challengeData.size(), 4u);
    EXPECT_FALSE(c.zombieCrazeData.empty());
    // Boss drops come at each hpParcent share of the boss's health, from its own pack.
    EXPECT_GT(c.goldLevelCfg.hpParcent, 0);
    // Refers accepts 0, so a separate check is needed to make this drop pack mandatory.
    EXPECT_NE(c.goldLevelCfg.drop, 0);
    Refers<DropsPackVO>("ConstantData", 0, "goldLevelCfg.drop", c.goldLevelCfg.drop,
                        Tables::DropPack);

    auto player = engine::JsonUtil::Parse(
        ReadText(fs::path(GAME_CONTENT_DIR) / "Resources" / "PlayerData.json"));
    ASSERT_TRUE(player);
    const engine::Json& data = (*player)["data"];
    Refers<WeaponDataVO>("PlayerData", 0, "weaponId", data["weaponId"].get<int>(), Tables::Weapon);
    for (const auto& w : data["weapons"])
        Refers<WeaponDataVO>("PlayerData", 0, "weapons", w["id"].get<int>(), Tables::Weapon);
    // The player data must list as many talents as the table has, and the loop below looks up the
    // ids it lists. Adding a talent therefore means changing both files.
    EXPECT_EQ(data["talents"].size(), One<TalentDataVO>(Tables::TalentData).size());
    for (const auto& t : data["talents"])
        Refers<TalentDataVO>("PlayerData", 0, "talents", t["id"].get<int>(), Tables::TalentData);
    for (const auto& d : data["dailyTask"])
        Refers<DailyTaskConfigData>("PlayerData", 0, "dailyTask", d["Id"].get<int>(),
                                    Tables::DailyTaskList);
    for (const auto& r : data["dailyTaskReward"])
        Refers<ItemConfigData>("PlayerData", 0, "dailyTaskReward", r["id"].get<int>(),
                               Tables::Item);
    // The same number as the challengeData entries required above.
    EXPECT_EQ(data["challenge"].size(), 4u);
    // Health is drawn one heart per unit.
    EXPECT_GE(data["health"].get<int>(), 3);
    // Together with the line above, this keeps the health in the player data between 3 and 10,
    // both included.
    EXPECT_LE(data["health"].get<int>(), 10);
    EXPECT_TRUE(data.contains("signData"));
    EXPECT_EQ(tables->GetSignInReward(0, 6)->size(), 7u);  // the first week of a new player
}

// Icons load from their atlas (or their own picture), and the flying rewards load every icon from
// an atlas, so each row must name a sprite that the content really has.
TEST_F(ContentTest, EveryIconNamesASpriteThatExists) {
    // Parsed atlases by name. Many icons can share an atlas, so each file is read and parsed only
    // the first time an icon names it.
    std::map<std::string, engine::Json> atlases;
    for (const auto& [id, icon] : One<IconConfigData>(Tables::Icon)) {
        SCOPED_TRACE(id);
        // Type 1 icons are pictures of their own: IconRoute is a path below the content directory,
        // and no atlas is involved. Every other type goes on to the atlas lookup.
        if (icon.IconType == 1) {
            EXPECT_TRUE(fs::exists(fs::path(GAME_CONTENT_DIR) / icon.IconRoute)) << icon.IconRoute;
            continue;
        }
        auto it = atlases.find(icon.Atlas);
        if (it == atlases.end()) {
            const fs::path file = fs::path(GAME_CONTENT_DIR) / "Assets/Main/SpriteAtlas" /
                                  (icon.Atlas + ".spriteatlas");
            // Has to precede the parse, because ReadText would turn a missing file into an empty
            // string and the parse result is dereferenced at once. The first missing atlas ends
            // the test.
            ASSERT_TRUE(fs::exists(file)) << icon.Atlas;
            // emplace returns a pair whose first member is the iterator to the new entry, so `it`
            // is valid below whether the atlas was cached or just loaded.
            it = atlases.emplace(icon.Atlas, *engine::JsonUtil::Parse(ReadText(file))).first;
        }
        // The names are looked up as keys under "sprites", so IconName has to match exactly,
        // including upper and lower case.
        EXPECT_TRUE(it->second["sprites"].contains(icon.IconName))
            << icon.Atlas << "/" << icon.IconName;
    }
    // These three are among the icons the flying effects use. Type 2 puts them on the atlas path
    // above instead of the single picture path of type 1.
    for (int id : {11003, 1133, 1116})
        EXPECT_EQ(tables->GetVO<IconConfigData>(Tables::Icon, id)->IconType, 2);
}
