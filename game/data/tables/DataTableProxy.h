#pragma once

#include "engine/core/Log.h"
#include "engine/mvc/Proxy.h"
#include "framework/kit/AudioPlayer.h"
#include "game/data/records/DataTable.h"
#include "game/data/records/TableReader.h"
#include "game/data/tables/ChallengeAttribute.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/PropertyType.h"
#include "game/data/tables/TalentAttribute.h"
#include "game/data/tables/UpgradeConsumeData.h"
#include "game/data/tables/UpgradeStarConsumeData.h"
#include "game/data/tables/WeaponAttribute.h"
#include "game/data/tables/ZombieCrazeData.h"

#include <fmt/format.h>
#include <glm/vec4.hpp>

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class LanguageQuery;
}  // namespace game

namespace engine {
class Asset;
}

namespace game {

// One table text of the bundle "assets_main_tables", named by its asset name.
struct TableText {
    std::string name;
    std::string text;
};

// An icon: a single sprite's path (second empty), or an atlas and a sprite name in it.
using IconPath = std::pair<std::string, std::optional<std::string>>;

// The game's configuration: the 39 tables, parsed on first use and kept for the run, with the
// lookups every subsystem asks of them. Rows are shared: callers read them, never change them.
class DataTableProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "DataTableProxy";

    explicit DataTableProxy(std::vector<TableText> assets);
    // The loaded assets of the table bundle: each text asset under its asset name; other
    // assets are skipped.
    explicit DataTableProxy(const std::vector<engine::Asset*>& assets);
    ~DataTableProxy() override;

    void OnRegister() override;
    void OnRemove() override;

    // The whole parsed table; null for a table not in the bundle ("No exist: " logged), an empty
    // table for one that does not parse (the error logged, and again at the next request).
    template <Record T>
    const DataTable<T>* GetTable(const std::string& dtName) {
        if (DataTableBase* kept = Kept(dtName)) return Typed<DataTable<T>>(kept, dtName);
        if (IsTwoLevel(dtName)) return WrongLevels<DataTable<T>>(dtName);
        const std::string* text = Text(dtName);
        if (!text) return nullptr;
        auto table = std::make_unique<DataTable<T>>();
        std::string error;
        if (!TableReader::ParseTable(*text, *table, error)) {
            ReportBroken(dtName, error);
            static const DataTable<T> empty;
            return &empty;
        }
        return static_cast<const DataTable<T>*>(Keep(dtName, std::move(table)));
    }

    // A two-level table (outer id -> rows), both levels in text order; null when missing or
    // broken (logged).
    template <Record T>
    const GroupedTable<T>* GetGroupedTable(const std::string& dtName) {
        return GetGroupedTableMutable<T>(dtName);
    }

    // The row with that id; null when the table or the row is missing.
    template <Record T>
    const T* GetVO(const std::string& dtName, int key) {
        const DataTable<T>* table = GetTable<T>(dtName);
        return table ? table->Find(key) : nullptr;
    }

    // The tables write "''" for an empty text.
    static std::string FixEmptyString(std::string str);

    // The "Language_C" row in the saved language; empty when the row is missing.
    std::string GetLocalization(int key);
    // The same text as a composite format ("{0}", "{1}", ...) filled with `args`. A text whose
    // placeholders do not fit the arguments comes back unformatted, with an error logged.
    template <typename... Args>
    std::string GetLocalization(int key, Args&&... args) {
        return FormatLocalization(key, {fmt::format("{}", std::forward<Args>(args))...});
    }
    std::string FormatLocalization(int key, const std::vector<std::string>& args);
    // Our composite formatting; false (and `out` = the text) when a placeholder does not fit.
    static bool FormatComposite(std::string_view text, const std::vector<std::string>& args,
                                std::string& out);

    int GetTotalExp(int level);

    // The last row of the list with that level and attribute; a blank row when none matches.
    game::WeaponAttribute GetWeaponAttribute(int attributeId, int level, PropertyType buffType);
    const UpgradeConsumeData* GetConsume(int consumeId, int level);
    const UpgradeStarConsumeData* GetUpGradeStarData(int costId, int level);
    const game::TalentAttribute* GetTalentAttribute(int id, int level, PropertyType propertyType);
    // Across the profile's talents in list order; `level` 0 takes each talent's own level.
    const game::TalentAttribute* GetTalentAttribute(PropertyType propertyType, int level);
    const game::TalentAttribute* GetTalentAttribute(
        PropertyType propertyType, int level, const std::vector<std::pair<int, int>>& talents);

    const ChallengeAttribute* GetChallengeDataWithType(LevelType type, int diffLevel);
    // At the difficulty the player has reached for that type.
    const ChallengeAttribute* GetChallengeDataWithType(LevelType type);

    // The waves of one zombie craze in Index order; null when it has none.
    const std::vector<const ZombieCrazeData*>* GetZombieData(int czId);

    // The quality band (0..5) of a weapon at a level, and its colour.
    int GetWeaponQuality(int weaponId, int weaponLevel, glm::vec4& quailtyColor);

    std::optional<IconPath> GetItemIcon(int itemId);
    std::optional<IconPath> GetIconPath(int iconId);
    // The clip path of a "Sound_C" row; empty for none (id <= 0, missing row or "''").
    std::string GetSoundPath(int soundId);
    // Plays a "Sound_C" row through the audio manager; nothing for a sound without a clip.
    void Play(int soundId, AudioSourceType type, std::any userdata = {});

    // Two maps keyed 1..n into a list; none when `ids` is empty.
    static std::optional<std::vector<ItemData>> DicToTemData(const IntMap<int>& ids,
                                                             const IntMap<int64_t>& amount);
    static std::optional<std::vector<ItemData>> DicToTemData(const IntMap<int>& ids,
                                                             const IntMap<int>& amount);

    // The rewards of the current sign-in cycle (positions from the profile).
    std::optional<std::vector<ItemData>> GetSignInReward();
    std::optional<std::vector<ItemData>> GetSignInReward(int start, int end);

    // Builders of the regrouped two-level tables; each lookup calls its builder first.
    void GetWeaponAttribute();
    void GetConsumeData();
    void GetTalentAttributeData();
    void GetChallengeData();
    void LoadUpgradeStarData();
    void GetZombieCrazeData();

    bool HasTable(const std::string& dtName) const { return texts.count(dtName) != 0; }
    // The nine tables of the game written as outer id -> inner id -> row.
    static bool IsTwoLevel(const std::string& dtName);
    std::vector<std::string> TableNames() const;

private:
    template <Record T>
    GroupedTable<T>* GetGroupedTableMutable(const std::string& dtName) {
        if (DataTableBase* kept = Kept(dtName)) return Typed<GroupedTable<T>>(kept, dtName);
        if (!IsTwoLevel(dtName)) return WrongLevels<GroupedTable<T>>(dtName);
        const std::string* text = Text(dtName);
        if (!text) return nullptr;
        auto table = std::make_unique<GroupedTable<T>>();
        std::string error;
        if (!TableReader::ParseGroupedTable(*text, *table, error)) {
            ReportBroken(dtName, error);
            return nullptr;
        }
        return static_cast<GroupedTable<T>*>(Keep(dtName, std::move(table)));
    }
    template <typename Table>
    Table* Typed(DataTableBase* kept, const std::string& dtName) {
        auto* table = dynamic_cast<Table*>(kept);
        if (!table) WrongRecordClass(dtName);
        return table;
    }
    template <Record T, typename Outer>
    void Regroup(const std::string& dtName, Outer T::*outerField, int T::*sortKey,
                 std::map<int, std::vector<const T*>>& into);

    template <typename Table>
    Table* WrongLevels(const std::string& dtName) const {
        engine::Log::Error("DataTableProxy: {} is read with the wrong number of levels", dtName);
        return nullptr;
    }
    DataTableBase* Kept(const std::string& dtName) const;
    DataTableBase* Keep(const std::string& dtName, std::unique_ptr<DataTableBase> table);
    const std::string* Text(const std::string& dtName) const;
    void ReportBroken(const std::string& dtName, const std::string& error) const;
    void WrongRecordClass(const std::string& dtName) const;
    int Language() const;
    class ProfileQueries* Profile() const;

    std::map<std::string, std::string> texts;
    std::map<std::string, std::unique_ptr<DataTableBase>> m_Tables;
    std::map<int, std::vector<const game::WeaponAttribute*>> WeaponAttributeDic;
    std::map<int, std::vector<const UpgradeConsumeData*>> WeaponConsumeDataDic;
    std::map<int, std::vector<const UpgradeStarConsumeData*>> upStarDataDic;
    std::map<int, std::vector<const game::TalentAttribute*>> TalentAttributeDic;
    std::map<int, std::vector<const ChallengeAttribute*>> challenggeDataDic;
    std::map<int, std::vector<const ZombieCrazeData*>> zombieCrazeData;
    LanguageQuery* language = nullptr;
};

}  // namespace game
