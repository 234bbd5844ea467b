/*
 * Fixes how JSON text becomes typed rows and how rows become JSON again. ReadRecord fills one row,
 * WriteRecord turns a row back into JSON, and ParseTable reads a whole table of rows keyed by id.
 * Bad values fall into two groups: one of the wrong kind fails the read and names its field, while
 * a number out of range leaves the default in place, logs a warning and lets the rest of the row
 * load.
 */
#include "game/data/records/TableReader.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/WeaponDataVO.h"
#include "game/data/tables/ZombieCrazeData.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Starts from a value-initialised row, so a field absent from the text shows the record's own
// initial value. The text must be well-formed JSON, because the parse result is dereferenced
// directly. A failed read is recorded against the test, and the row is returned as far as it was
// filled.
template <typename T>
T ReadRow(const std::string& json) {
    T row{};
    std::string error;
    EXPECT_TRUE(TableReader::ReadRecord(*engine::JsonUtil::Parse(json), row, error)) << error;
    return row;
}

}  // namespace

TEST(TableReader, MatchesKeysWithoutRegardToCaseAndIgnoresUnknownOnes) {
    auto item = ReadRow<ItemConfigData>(
        R"({"itemtype": 8, "DROPID": 3, "iconId": 11003, "Unknown": [1, 2], "openpack": 7})");
    EXPECT_EQ(item.ItemType, ItemType::Chest);
    EXPECT_EQ(item.DropId, 3);
    EXPECT_EQ(item.IconId, 11003);
    EXPECT_EQ(item.OpenPack, 7);
    EXPECT_EQ(item.NameId, 0);  // missing: initial value
}

TEST(TableReader, ReadsEnumerationsByNumberOrName) {
    struct Case {
        const char* json;
        ItemType expected;
    };
    // A string may hold the name, in any case, or the number as digits: "13" and "fixrewardchest"
    // give the same value.
    const Case cases[] = {{R"({"ItemType": 5})", ItemType::DIAMOND},
                          {R"({"ItemType": "DIAMOND"})", ItemType::DIAMOND},
                          {R"({"ItemType": "fixrewardchest"})", ItemType::FixRewardChest},
                          {R"({"ItemType": "13"})", ItemType::FixRewardChest}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ReadRow<ItemConfigData>(c.json).ItemType, c.expected);
    }
}

TEST(TableReader, MapFieldsAreKeyedByIntegersInTextOrder) {
    auto item = ReadRow<ItemConfigData>(
        R"({"FixReward": {"2": 6001, "1": 20}, "FixRewardCount": {"1": 500, "2": 1}})");
    ASSERT_EQ(item.FixReward.size(), 2u);
    // Key 2 stands first in the text, so it comes first here although 1 is smaller. Code that
    // walks such a map must not expect sorted keys; Get finds a key wherever it stands.
    EXPECT_EQ(item.FixReward.begin()->first, 2);  // text order kept
    EXPECT_EQ(item.FixReward.Get(1), 20);
    EXPECT_EQ(item.FixRewardCount.Get(1), 500);
    EXPECT_FALSE(item.FixReward.Contains(3));

    // Map values can be strings as well; the keys are still read as integers.
    auto wave = ReadRow<ZombieCrazeData>(R"({"Point": {"1": "P_a", "2": "P_b"}})");
    EXPECT_EQ(wave.Point.Get(2), "P_b");
}

TEST(TableReader, MissingMachineFieldsKeepTheirDefaults) {
    // Only two fields are given. The others must show the defaults declared in the record, several
    // of which are not zero.
    auto weapon = ReadRow<WeaponDataVO>(R"({"ShootRate": 4.5, "MachineSpeed": 7})");
    EXPECT_FLOAT_EQ(weapon.ShootRate, 4.5f);
    EXPECT_FLOAT_EQ(weapon.MachineSpeed, 7);
    EXPECT_FLOAT_EQ(weapon.MachineTime, 2);
    EXPECT_FLOAT_EQ(weapon.MachineDestroyTime, 5);
    EXPECT_FLOAT_EQ(weapon.RotateSpeed, 180);
    EXPECT_FLOAT_EQ(weapon.MaxDisMachine, 5);
    EXPECT_FLOAT_EQ(weapon.MinDisMachine, 3);
    EXPECT_EQ(weapon.Damage, 0);
    EXPECT_EQ(weapon.StrBulletModel, "");
}

TEST(TableReader, AValueOfTheWrongKindIsAnErrorNamingTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // In turn: a word for an integer, an array for a map, a map key that is no integer, and a name
    // the enumeration does not have.
    const Case cases[] = {{R"({"DropId": "three"})", "DropId"},
                          {R"({"FixReward": [20, 21]})", "FixReward"},
                          {R"({"FixReward": {"a": 20}})", "FixReward"},
                          {R"({"ItemType": "NoSuchKind"})", "ItemType"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ItemConfigData row;
        std::string error;
        EXPECT_FALSE(TableReader::ReadRecord(*engine::JsonUtil::Parse(c.json), row, error));
        // The message has to carry the field's name, or a bad row in a large table would be hard
        // to find.
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

TEST(TableReader, ANumberThatDoesNotFitItsFieldReadsAsTheDefaultWithAWarning) {
    struct Case {
        const char* json;
        const char* field;
    };
    // 4294967296 is 2 to the 32nd, which a plain cut to 32 bits would turn into 0 without a sign.
    // The digits in quotes are too large even for 64 bits, so numbers given as strings need the
    // same check.
    const Case cases[] = {
        {R"({"Show": 4294967296, "DropId": 7})", "Show"},
        {R"({"Show": -3000000000, "DropId": 7})", "Show"},
        {R"({"Show": 1e300, "DropId": 7})", "Show"},
        {R"({"Show": "99999999999999999999", "DropId": 7})", "Show"},
        {R"({"ItemType": 1e12, "DropId": 7})", "ItemType"},
        {R"({"EffectParams": {"1": 5, "2": 1e40}, "DropId": 7})", "EffectParams"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Emptied for each case, so a warning from the case before cannot satisfy the check below.
        engine::Log::ClearCaptured();
        ItemConfigData row;
        std::string error;
        ASSERT_TRUE(TableReader::ReadRecord(*engine::JsonUtil::Parse(c.json), row, error)) << error;
        // DropId stands after the bad field in the text, so its 7 shows that reading went on.
        EXPECT_EQ(row.DropId, 7);
        // Both fields are checked in each case; the one the text does not mention has its default
        // anyway.
        EXPECT_EQ(row.Show, ItemConfigData{}.Show);
        EXPECT_EQ(row.ItemType, ItemConfigData{}.ItemType);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning,
                                          std::string("TableReader: ") + c.field + ": "));
    }
}

TEST(TableReader, WritesFieldsInDeclarationOrderAndReadsThemBack) {
    ItemConfigData item;
    item.ItemType = ItemType::Key;
    item.EffectParams.Set(1, 21);
    item.EffectParams.Set(2, 100);
    // Five billion does not fit in 32 bits, so a count narrowed on the way out or back would show.
    item.FixRewardCount.Set(1, 5'000'000'000LL);
    engine::Json json = TableReader::WriteRecord(item);
    EXPECT_EQ(json.begin().key(), "ItemType");
    EXPECT_EQ(json["ItemType"], 9);  // enumerations as their integers
    EXPECT_EQ(json["EffectParams"]["2"], 100);

    // A whole float is written with its decimal point, as 2.0 and not 2.
    EXPECT_EQ(TableReader::WriteRecord(WeaponDataVO{}).at("MachineTime").dump(), "2.0");
    WeaponDataVO weapon;
    weapon.BulletSpace = 0.3f;
    // 0.3f widened to double is about 0.30000001; the text must be the short form that reads back
    // as the same float.
    EXPECT_EQ(TableReader::WriteRecord(weapon).at("BulletSpace").dump(), "0.3");

    ItemConfigData back;
    std::string error;
    ASSERT_TRUE(TableReader::ReadRecord(json, back, error)) << error;
    EXPECT_EQ(back.ItemType, ItemType::Key);
    EXPECT_EQ(back.EffectParams, item.EffectParams);
    EXPECT_EQ(back.FixRewardCount.Get(1), 5'000'000'000LL);
}

TEST(TableReader, TablesKeepTheirRowsInTextOrder) {
    DataTable<ItemConfigData> table;
    std::string error;
    ASSERT_TRUE(TableReader::ParseTable(R"({"30": {"Show": 1}, "10": {"Show": 2}, "20": {}})",
                                        table, error))
        << error;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].first, 30);
    EXPECT_EQ(table[1].first, 10);
    // Find goes by the row's id, while the index operator goes by position; an id without a row
    // gives null.
    EXPECT_EQ(table.Find(10)->Show, 2);
    EXPECT_EQ(table.Find(99), nullptr);

    DataTable<ItemConfigData> broken;
    // Three ways for a table to fail: a row key that is no integer, a row that is no object, and
    // text that breaks off.
    EXPECT_FALSE(TableReader::ParseTable(R"({"x1": {}})", broken, error));
    EXPECT_FALSE(TableReader::ParseTable(R"({"1": 5})", broken, error));
    EXPECT_FALSE(TableReader::ParseTable(R"({"1": {)", broken, error));
}
