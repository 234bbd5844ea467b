/*
 * Checks table lookups from raw JSON text to finished record. Each test hands its texts to a
 * DataTableProxy registered in the facade, calls a lookup and compares the result with the rows it
 * wrote, or reads the captured log where the lookup should fail. Localised lookups also depend on
 * the language set on the GlobalDataProxy, so that proxy and the save-data proxy are registered
 * first. The fixture rebuilds the facade for each test, so parsed tables do not carry over from
 * one test to the next.
 */
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/LanguageData.h"
#include "game/data/tables/SignInRewardCongfig.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace game;
namespace fs = std::filesystem;
using Tables = GameConsts::DataTable;

namespace {

// Gives each test its own facade, save folder and log. The table proxy is left out of SetUp
// because every test supplies different texts.
class DataTableProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes that run side by side out of each
        // other's folders.
        folder = fs::temp_directory_path() /
                 ("tables_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        // The save path is static state and is set before the PersistentDataProxy is created.
        PersistentDataProxy::SetPersistentDataPath(folder.string());
        auto& facade = engine::Facade::Instance();
        facade.Reset();
        facade.RegisterProxy(std::make_unique<PersistentDataProxy>("0123456789abcdef", true));
        facade.RegisterProxy(std::make_unique<GlobalDataProxy>());
        global = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
        // Messages logged during set-up are dropped here, so the counts in the tests cover only
        // their own lookups.
        engine::Log::ClearCaptured();
    }
    // The proxies go first, while the save folder still exists; the folder is removed after them.
    void TearDown() override {
        engine::Facade::Instance().Reset();
        fs::remove_all(folder);
    }

    // Shares its name with the alias for the table names. Before "::" the compiler looks only for
    // types and namespaces, so Tables::Item still means the alias, while Tables(...) calls this
    // helper. The facade owns the proxy, so the returned reference ends with the next Reset or
    // RemoveProxy.
    DataTableProxy& Tables(std::vector<TableText> texts) {
        engine::Facade::Instance().RegisterProxy(
            std::make_unique<DataTableProxy>(std::move(texts)));
        return *engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    }

    fs::path folder;
    // Not owned: it points into the facade and is valid until TearDown resets it.
    GlobalDataProxy* global = nullptr;
};

// Row 102 needs one argument in Chinese and two in English, so the same call can fit in one
// language and fail in the other.
const char* kLanguage = R"({
  "101": {"CN": "开始", "EN": "Start"},
  "102": {"CN": "获得{0}金币", "EN": "Got {0} gold in {1} s"}})";

}  // namespace

// The language is read at each lookup: changing it on the profile proxy changes the next answer
// without rebuilding the tables. Here 40 selects the CN column and 10 the EN column.
TEST_F(DataTableProxyTest, LocalisedTextsFollowTheSavedLanguage) {
    DataTableProxy& tables = Tables({{Tables::Language, kLanguage}});
    global->SetLocalization(40);
    EXPECT_EQ(tables.GetLocalization(101), "开始");
    EXPECT_EQ(tables.GetLocalization(102, 500), "获得500金币");
    global->SetLocalization(10);
    EXPECT_EQ(tables.GetLocalization(101), "Start");
    EXPECT_EQ(tables.GetLocalization(102, 500, 1.5), "Got 500 gold in 1.5 s");
    // An id without a row gives an empty text, both in the plain form and in the form with
    // arguments.
    EXPECT_EQ(tables.GetLocalization(999), "");
    EXPECT_EQ(tables.GetLocalization(999, 1), "");
}

TEST_F(DataTableProxyTest, PlaceholdersThatDoNotFitLeaveTheTextUnformatted) {
    DataTableProxy& tables = Tables({{Tables::Language, kLanguage}});
    global->SetLocalization(10);
    // The English text also wants {1}, but only argument 0 is given. The raw text comes back whole
    // rather than half filled, and the misfit is logged.
    EXPECT_EQ(tables.GetLocalization(102, 500), "Got {0} gold in {1} s");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "does not fit 1 arguments"));
    std::string out;
    // Doubled braces stand for one literal brace, so {{literal}} is not taken for a placeholder.
    EXPECT_TRUE(DataTableProxy::FormatComposite("{{literal}} {0}", {"x"}, out));
    EXPECT_EQ(out, "{literal} x");
    // In order: an unclosed brace, a name instead of a number, a negative index, a lone closing
    // brace, and index 1 where index 0 is the only argument.
    for (const char* bad : {"{0", "{a}", "{-1}", "}", "{1}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DataTableProxy::FormatComposite(bad, {"x"}, out));
        // On failure the output is overwritten with the unformatted input, so nothing of an
        // earlier result stays in it.
        EXPECT_EQ(out, bad);
    }
}

TEST_F(DataTableProxyTest, MissingAndBrokenTablesAreLoggedAndFindNothing) {
    // The item text is cut short on purpose: a comma with nothing after it and no closing outer
    // brace. No language text is supplied, which gives a missing table beside a broken one.
    DataTableProxy& tables = Tables({{Tables::Item, R"({"20": {"ItemType": 1,})"}});
    EXPECT_EQ(tables.GetVO<LanguageData>(Tables::Language, 1), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "No exist: Language_C"));

    engine::Log::ClearCaptured();
    EXPECT_EQ(tables.GetVO<ItemConfigData>(Tables::Item, 20), nullptr);
    // The same lookup again: a failed parse is not remembered, so the text is parsed and logged a
    // second time.
    EXPECT_EQ(tables.GetVO<ItemConfigData>(Tables::Item, 20), nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Item_C Error!!!\n"), 2);
    // GetTable separates the two failures: broken text gives an empty table, an absent one gives
    // null.
    const DataTable<ItemConfigData>* broken = tables.GetTable<ItemConfigData>(Tables::Item);
    ASSERT_NE(broken, nullptr);  // a new empty table, not kept
    EXPECT_TRUE(broken->empty());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Item_C Error!!!\n"), 3);
    EXPECT_EQ(tables.GetTable<LanguageData>(Tables::Language), nullptr);
    engine::Log::ClearCaptured();
    // Chapter is asked for as a flat table and Item as a grouped one, and neither fits its record
    // class. The mismatch is reported even for Chapter, which has no text here.
    EXPECT_EQ(tables.GetTable<ChapterData>(Tables::Chapter), nullptr);
    EXPECT_EQ(tables.GetGroupedTable<ItemConfigData>(Tables::Item), nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "wrong number of levels"), 2);
}

TEST_F(DataTableProxyTest, TablesAreParsedOnceAndRowsAreShared) {
    DataTableProxy& tables = Tables({{Tables::Item, R"({"20": {"ItemType": "GOLD"}})"}});
    const ItemConfigData* first = tables.GetVO<ItemConfigData>(Tables::Item, 20);
    ASSERT_NE(first, nullptr);
    // Comparing addresses shows that the second lookup returns the stored row and not a fresh
    // copy, so callers may hold on to row pointers while the proxy lives.
    EXPECT_EQ(first, tables.GetVO<ItemConfigData>(Tables::Item, 20));
    EXPECT_EQ(tables.GetVO<ItemConfigData>(Tables::Item, 21), nullptr);
    // One record class per table.
    EXPECT_EQ(tables.GetVO<LanguageData>(Tables::Item, 20), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "another record class"));
}

// In these tables the outer key is a group id and the inner key only numbers the rows. The rows do
// not repeat the group id, so the proxy has to write it into each record, and several rows are
// listed out of order to show that they are found or sorted by level or index.
TEST_F(DataTableProxyTest, TwoLevelTablesAreRegroupedSortedWithTheirOuterIds) {
    DataTableProxy& tables = Tables({
        {Tables::WeaponAttribute, R"({"11": {"1": {"BuffType": 1, "Level": 2, "Damage": 20},
                                             "2": {"BuffType": 1, "Level": 1, "Damage": 10},
                                             "3": {"BuffType": 8, "Level": 1, "Damage": 0.5}}})"},
        {Tables::WeaponStarAttribute, R"({"51": {"1": {"BuffType": 1, "Level": 1, "Damage": 3}}})"},
        {Tables::WeaponConsume, R"({"21": {"1": {"Level": 1, "ItemID": {"1": 20},
                                                 "ConsumeNum": {"1": 100}}}})"},
        {Tables::TalentConsume, R"({"31": {"1": {"Level": 1, "Exp": 9}}})"},
        {Tables::WeaponStarLevelCost, R"({"41": {"1": {"Level": 1, "CostWeaponNum": 2}}})"},
        {Tables::TalentAttribute, R"({"61": {"1": {"Level": 1, "AttributeType": 4,
                                                   "AttributeNum": 50}}})"},
        {Tables::Difficulty, R"({"3": {"1": {"difficultyLevel": 2, "missionID": 302},
                                       "2": {"difficultyLevel": 1, "missionID": 301}}})"},
        {Tables::ZombieCarzy, R"({"7": {"1": {"Index": 2, "WaveCount": 5},
                                        "2": {"Index": 1, "WaveCount": 3}}})"},
        {Tables::TalentData, R"({"1": {"TalentId": 1, "AttributeId": 61}})"},
    });
    // Group 11 lists level 2 before level 1, and the lookup goes by the Level field: level 2 with
    // BuffType 1 gives 20. BuffType 8 answers to WeaponAttackRate.
    auto attr = tables.GetWeaponAttribute(11, 2, PropertyType::BasicsDamage);
    EXPECT_EQ(attr.AttributId, 11);
    EXPECT_FLOAT_EQ(attr.Damage, 20);
    EXPECT_FLOAT_EQ(tables.GetWeaponAttribute(11, 1, PropertyType::WeaponAttackRate).Damage, 0.5f);
    // Id 51 stands only in the star table, so one call covers both weapon attribute tables.
    EXPECT_FLOAT_EQ(tables.GetWeaponAttribute(51, 1, PropertyType::BasicsDamage).Damage, 3);
    // The record is returned by value, so a level that does not exist shows as a default record
    // with AttributId 0, not as null.
    EXPECT_EQ(tables.GetWeaponAttribute(11, 9, PropertyType::BasicsDamage).AttributId, 0);

    ASSERT_NE(tables.GetConsume(21, 1), nullptr);
    EXPECT_EQ(tables.GetConsume(21, 1)->ConsumeId, 21);
    EXPECT_EQ(tables.GetConsume(21, 1)->ConsumeNum.Get(1), 100);
    // Id 21 comes from WeaponConsume and id 31 from TalentConsume, both through the same method.
    EXPECT_EQ(tables.GetConsume(31, 1)->Exp, 9);
    EXPECT_EQ(tables.GetConsume(31, 2), nullptr);
    EXPECT_EQ(tables.GetUpGradeStarData(41, 1)->CostWeaponNum, 2);

    const ChallengeAttribute* boss = tables.GetChallengeDataWithType(LevelType::Boss, 1);
    ASSERT_NE(boss, nullptr);
    // Outer key 3 is the Boss group. Level 1 is its second row, so mission 301 shows that
    // difficultyLevel decides and not the row number.
    EXPECT_EQ(boss->missionID, 301);
    EXPECT_EQ(boss->levelType, LevelType::Boss);
    EXPECT_EQ(tables.GetChallengeDataWithType(LevelType::Occupy, 1), nullptr);

    const auto* waves = tables.GetZombieData(7);
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(waves->size(), 2u);
    // Sorted by Index: the row with Index 1 and WaveCount 3 is written second but comes first.
    EXPECT_EQ((*waves)[0]->WaveCount, 3);
    EXPECT_EQ((*waves)[1]->ZombieCarzyID, 7);
    EXPECT_EQ(tables.GetZombieData(8), nullptr);

    // The entry {2, 1} matches nothing in these tables and is passed over. {1, 1} leads through
    // TalentData row 1 to attribute group 61, whose row of AttributeType 4 holds 50.
    const TalentAttribute* health =
        tables.GetTalentAttribute(PropertyType::MaxHealth, 0, {{2, 1}, {1, 1}});
    ASSERT_NE(health, nullptr);
    EXPECT_FLOAT_EQ(health->AttributeNum, 50);
    EXPECT_EQ(tables.GetTalentAttribute(PropertyType::MaxHealth, 2, {{1, 1}}), nullptr);
}

TEST_F(DataTableProxyTest, WeaponQualityBands) {
    DataTableProxy& tables = Tables({{Tables::Weapon, R"({"1001": {"Green": 1, "Blue": 10,
        "Purple": 20, "Orange": 30, "Red": 40, "Gold": 50}})"}});
    struct Case {
        int level, band;
        glm::vec4 color;
    };
    using C = GameConsts::WeaponQuiltyColor;
    // A band starts exactly at its threshold: 9 is still Green and 10 is Blue, while 25 lies
    // between Purple 20 and Orange 30 and gives band 2. Level 0, below the first threshold, stays
    // in band 0, and levels above Gold stay in band 5.
    const Case cases[] = {{0, 0, C::Green},   {9, 0, C::Green},   {10, 1, C::Blue},
                          {25, 2, C::Violet}, {30, 3, C::Orange}, {49, 4, C::Red},
                          {50, 5, C::Gold},   {80, 5, C::Gold}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        glm::vec4 color;
        EXPECT_EQ(tables.GetWeaponQuality(1001, c.level, color), c.band);
        EXPECT_EQ(color, c.color);
    }
}

TEST_F(DataTableProxyTest, SignInRewardsAreTheCyclesRowsInTableOrder) {
    // Builds rows whose keys fall from 100 while ItemCount rises from 0. Sorting by key would
    // reverse the counts, so the expected values hold only if the order of the text is kept.
    auto signIn = [](int rows) {
        std::string text = "{";
        for (int i = 0; i < rows; ++i)
            text += (i ? "," : "") + std::string("\"") + std::to_string(100 - i) +
                    "\": {\"ItemId\": 20, \"ItemCount\": " + std::to_string(i) + "}";
        return text + "}";
    };
    DataTableProxy& fourteen = Tables({{Tables::SignIn, signIn(14)}});
    // The answer is the second block of seven rows, those with counts 7 to 13. With 13 rows that
    // block lacks its last row, and the whole result is empty instead of six rewards.
    auto rewards = fourteen.GetSignInReward(7, 13);
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 7u);
    EXPECT_EQ(rewards->front(), (ItemData{20, 7}));
    EXPECT_EQ(rewards->back(), (ItemData{20, 13}));
    // The old proxy has to go before another is registered under the same name; the reference
    // fourteen must not be used after this.
    engine::Facade::Instance().RemoveProxy(DataTableProxy::NAME);
    EXPECT_FALSE(Tables({{Tables::SignIn, signIn(13)}}).GetSignInReward(7, 13));
}

TEST_F(DataTableProxyTest, IconsItemListsAndEmptyTexts) {
    DataTableProxy& tables = Tables({
        {Tables::Icon, R"({"11003": {"IconType": 1, "IconRoute": "Assets/Main/UI/Icon/gold.png"},
                          "1133": {"IconType": 2, "Atlas": "Icons", "IconName": "icon_key"}})"},
        {Tables::Item, R"({"20": {"IconId": 11003}, "6001": {"IconId": 1133}, "99": {}})"},
        {Tables::Sound, R"({"1": {"StrSoundRoute": "''"}, "2": {"StrSoundRoute": "a.OGG"}})"},
    });
    // IconType 1 is a single picture given by its route, so there is no second name. IconType 2
    // gives an atlas and the icon's name in it.
    EXPECT_EQ(tables.GetItemIcon(20), (IconPath{"Assets/Main/UI/Icon/gold.png", std::nullopt}));
    EXPECT_EQ(tables.GetItemIcon(6001), (IconPath{"Icons", "icon_key"}));
    // Item 99 has a row but no IconId. That is logged as information, not as an error.
    EXPECT_FALSE(tables.GetItemIcon(99));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "IconId not have : 99"));
    EXPECT_FALSE(tables.GetIconPath(5));
    // The tables write an empty text as two single quotes, which lookups turn into a really empty
    // string.
    EXPECT_EQ(tables.GetSoundPath(1), "");
    EXPECT_EQ(tables.GetSoundPath(2), "a.OGG");
    EXPECT_EQ(tables.GetSoundPath(0), "");
    EXPECT_EQ(DataTableProxy::FixEmptyString("a''b''"), "ab");

    // The two maps are joined by key: key 1 pairs item 20 with count 500, key 2 pairs item 21 with
    // count 10.
    auto items = DataTableProxy::DicToTemData(IntMap<int>{{1, 20}, {2, 21}},
                                              IntMap<int64_t>{{1, 500}, {2, 10}});
    EXPECT_EQ(*items, (std::vector<ItemData>{{20, 500}, {21, 10}}));
    // Empty maps give a null result, not an empty list, so callers must test it before use.
    EXPECT_FALSE(DataTableProxy::DicToTemData(IntMap<int>{}, IntMap<int64_t>{}));
}
