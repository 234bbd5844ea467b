/*
 * Holds the raw table texts by name, keeps the parsed tables beside them and answers the game's
 * questions about their rows. Two-level tables are further regrouped into maps from outer id to
 * sorted row pointers; each map is filled by its own loader, which the matching getters call
 * first. Those pointers lead into the tables in m_Tables, so a regrouped table has to stay in
 * place as long as its map is used. Some getters have an overload that takes the player's state as
 * arguments and one that fetches it from the profile proxy.
 */
#include "game/data/tables/DataTableProxy.h"

#include "engine/assets/TextAsset.h"
#include "engine/mvc/Facade.h"
#include "framework/kit/AudioManager.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/IconConfigData.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/LanguageData.h"
#include "game/data/tables/LanguageQuery.h"
#include "game/data/tables/PlayerLevelData.h"
#include "game/data/tables/ProfileQueries.h"
#include "game/data/tables/SignInRewardCongfig.h"
#include "game/data/tables/SoundConfigData.h"
#include "game/data/tables/TalentDataVO.h"
#include "game/data/tables/WeaponBulletVO.h"
#include "game/data/tables/WeaponDataVO.h"

#include <algorithm>

namespace game {

using Tables = GameConsts::DataTable;

// The first text of a name wins. The name is tested before anything is moved out of the asset, so
// the message can still print it.
DataTableProxy::DataTableProxy(std::vector<TableText> assets) : engine::Proxy(NAME) {
    for (TableText& asset : assets) {
        if (texts.count(asset.name)) {
            engine::Log::Error("DataTableProxy: the table {} is in the bundle twice", asset.name);
            continue;
        }
        texts.emplace(std::move(asset.name), std::move(asset.text));
    }
}

// The lambda runs at once to build the list for the other constructor. The cast gives null for
// assets of other kinds and for null pointers, so both are passed over.
DataTableProxy::DataTableProxy(const std::vector<engine::Asset*>& assets)
    : DataTableProxy([&] {
          std::vector<TableText> texts;
          for (engine::Asset* asset : assets)
              if (auto* text = dynamic_cast<engine::TextAsset*>(asset))
                  texts.push_back({text->name, text->text});
          return texts;
      }()) {}

DataTableProxy::~DataTableProxy() = default;

// The language source is fetched here, so until then, and again after OnRemove, Language() answers
// with simplified Chinese.
void DataTableProxy::OnRegister() {
    language = engine::Facade::Instance().RetrieveProxy<LanguageQuery>("GlobalDataProxy");
    // The weapon tables serve the home screen at once; parse them ahead of use.
    GetTable<WeaponDataVO>(Tables::Weapon);
    GetTable<WeaponBulletVO>(Tables::WeaponBullet);
    GetWeaponAttribute();
    GetConsumeData();
    LoadUpgradeStarData();
}

void DataTableProxy::OnRemove() {
    language = nullptr;
}

DataTableBase* DataTableProxy::Kept(const std::string& dtName) const {
    auto it = m_Tables.find(dtName);
    return it == m_Tables.end() ? nullptr : it->second.get();
}

// Takes ownership and returns the raw pointer, read before the move empties the argument. Keeping
// a second table under the same name destroys the first, along with the rows that regrouped maps
// may point to.
DataTableBase* DataTableProxy::Keep(const std::string& dtName,
                                    std::unique_ptr<DataTableBase> table) {
    DataTableBase* kept = table.get();
    m_Tables[dtName] = std::move(table);
    return kept;
}

const std::string* DataTableProxy::Text(const std::string& dtName) const {
    auto it = texts.find(dtName);
    if (it == texts.end()) {
        engine::Log::Error("No exist: {}", dtName);
        return nullptr;
    }
    return &it->second;
}

void DataTableProxy::ReportBroken(const std::string& dtName, const std::string& error) const {
    // Not kept: the next request parses again and says it again.
    engine::Log::Error("{} Error!!!\n{}", dtName, error);
}

void DataTableProxy::WrongRecordClass(const std::string& dtName) const {
    engine::Log::Error("DataTableProxy: {} was read before with another record class", dtName);
}

// Compares by content, as dtName is a std::string. The names listed are those that Regroup and
// ChapterProxy read as grouped tables.
bool DataTableProxy::IsTwoLevel(const std::string& dtName) {
    for (const char* name :
         {Tables::Chapter, Tables::WeaponAttribute, Tables::WeaponStarAttribute,
          Tables::WeaponConsume, Tables::WeaponStarLevelCost, Tables::TalentAttribute,
          Tables::TalentConsume, Tables::Difficulty, Tables::ZombieCarzy})
        if (dtName == name) return true;
    return false;
}

std::vector<std::string> DataTableProxy::TableNames() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : texts) names.push_back(name);
    return names;
}

// Removes each pair of single quotes, so a cell holding just '' becomes empty and a''b becomes ab.
// The search resumes at the place of the cut, which also catches pairs that follow directly.
std::string DataTableProxy::FixEmptyString(std::string str) {
    size_t at = 0;
    while ((at = str.find("''", at)) != std::string::npos) str.erase(at, 2);
    return str;
}

int DataTableProxy::Language() const {
    return language ? language->Localization() : GameConsts::LanguageChineseSimplified;
}

// Looked up on each call and not stored, so the profile proxy may be registered later than this
// one. Null when it is absent or does not implement ProfileQueries; callers have to check.
ProfileQueries* DataTableProxy::Profile() const {
    return dynamic_cast<ProfileQueries*>(
        engine::Facade::Instance().RetrieveProxy("CharacterProxy"));
}

std::string DataTableProxy::GetLocalization(int key) {
    const LanguageData* row = GetVO<LanguageData>(Tables::Language, key);
    if (!row) return {};
    // Any language other than simplified Chinese gets the English column.
    return Language() == GameConsts::LanguageChineseSimplified ? row->CN : row->EN;
}

std::string DataTableProxy::FormatLocalization(int key, const std::vector<std::string>& args) {
    std::string text = GetLocalization(key);
    if (text.empty()) return text;
    std::string out;
    // On a mismatch out holds the unformatted text, so the caller still gets something to show,
    // with its placeholders visible.
    if (!FormatComposite(text, args, out))
        engine::Log::Error("DataTableProxy::GetLocalization: text {} does not fit {} arguments",
                           key, args.size());
    return out;
}

// Replaces {n} with args[n] and turns doubled braces into single ones: "{0} x{1} {{ok}}" with
// "Gem" and "3" gives "Gem x3 {ok}". Arguments the text does not mention are ignored. The text
// must not be a view of out, which is cleared first.
bool DataTableProxy::FormatComposite(std::string_view text, const std::vector<std::string>& args,
                                     std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Doubled braces are tested before single ones; otherwise {{ would be read as the start of
        // a placeholder.
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t close = text.find('}', i);
            int index = -1;
            if (close == std::string_view::npos ||
                !engine::JsonUtil::ParseInt(text.substr(i + 1, close - i - 1), index) ||
                index < 0 || static_cast<size_t>(index) >= args.size()) {
                // Drops what was built so far, so a failed call never returns a half-filled text.
                out = std::string(text);
                return false;
            }
            out += args[index];
            // The loop's own increment then steps past the closing brace.
            i = close;
        } else if (c == '}') {
            out = std::string(text);
            return false;
        } else {
            out += c;
        }
    }
    return true;
}

int DataTableProxy::GetTotalExp(int level) {
    const PlayerLevelData* row = GetVO<PlayerLevelData>(Tables::PlayerLevel, level);
    return row ? row->TotalExp : 0;
}

// Adds one grouped table to a map of row lists. It needs the mutable table because the outer id,
// known only as the group's key, is written into each row. The map receives pointers to the
// table's own rows, not copies. When the table can't be had, the map is left as it was.
template <Record T, typename Outer>
void DataTableProxy::Regroup(const std::string& dtName, Outer T::*outerField, int T::*sortKey,
                             std::map<int, std::vector<const T*>>& into) {
    GroupedTable<T>* table = GetGroupedTableMutable<T>(dtName);
    if (!table) return;
    for (auto& group : *table) {
        // Two tables may feed the same map, and an outer id must belong to one of them. The group
        // that comes second is skipped whole, without its rows being touched.
        if (into.count(group.id)) {
            engine::Log::Error("DataTableProxy: outer id {} of {} is taken by another table",
                               group.id, dtName);
            continue;
        }
        std::vector<const T*> rows;
        rows.reserve(group.rows.size());
        for (auto& [inner, row] : group.rows) {
            row.*outerField = static_cast<Outer>(group.id);
            rows.push_back(&row);
        }
        // Rows with an equal sort key keep their table order, which decides the row LastMatch
        // returns.
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const T* a, const T* b) { return a->*sortKey < b->*sortKey; });
        into.emplace(group.id, std::move(rows));
    }
}

// Both attribute tables go into one map, so a lookup needs no knowledge of which table an id comes
// from. On a shared id the first table read keeps it. A map that is still empty is tried again on
// the next call.
void DataTableProxy::GetWeaponAttribute() {
    if (!WeaponAttributeDic.empty()) return;
    Regroup(Tables::WeaponAttribute, &game::WeaponAttribute::AttributId,
            &game::WeaponAttribute::Level, WeaponAttributeDic);
    Regroup(Tables::WeaponStarAttribute, &game::WeaponAttribute::AttributId,
            &game::WeaponAttribute::Level, WeaponAttributeDic);
}

// Weapon and talent costs share this map, so GetConsume serves both by consume id.
void DataTableProxy::GetConsumeData() {
    if (!WeaponConsumeDataDic.empty()) return;
    Regroup(Tables::WeaponConsume, &UpgradeConsumeData::ConsumeId, &UpgradeConsumeData::Level,
            WeaponConsumeDataDic);
    Regroup(Tables::TalentConsume, &UpgradeConsumeData::ConsumeId, &UpgradeConsumeData::Level,
            WeaponConsumeDataDic);
}

void DataTableProxy::LoadUpgradeStarData() {
    if (!upStarDataDic.empty()) return;
    Regroup(Tables::WeaponStarLevelCost, &UpgradeStarConsumeData::CostId,
            &UpgradeStarConsumeData::Level, upStarDataDic);
}

void DataTableProxy::GetTalentAttributeData() {
    if (!TalentAttributeDic.empty()) return;
    Regroup(Tables::TalentAttribute, &game::TalentAttribute::AttributeId,
            &game::TalentAttribute::Level, TalentAttributeDic);
}

void DataTableProxy::GetChallengeData() {
    if (!challenggeDataDic.empty()) return;
    Regroup(Tables::Difficulty, &ChallengeAttribute::levelType,
            &ChallengeAttribute::difficultyLevel, challenggeDataDic);
}

void DataTableProxy::GetZombieCrazeData() {
    if (!zombieCrazeData.empty()) return;
    Regroup(Tables::ZombieCarzy, &ZombieCrazeData::ZombieCarzyID, &ZombieCrazeData::Index,
            zombieCrazeData);
}

namespace {

// Scans the whole list without stopping at a hit, so the last of several matching rows is
// returned. Null when the id is unknown or no row fits.
template <typename T, typename Match>
const T* LastMatch(const std::map<int, std::vector<const T*>>& lists, int id, Match match) {
    auto it = lists.find(id);
    if (it == lists.end()) return nullptr;
    const T* found = nullptr;
    for (const T* row : it->second)
        if (match(*row)) found = row;
    return found;
}

}  // namespace

// Returns a copy, and a default-constructed row when nothing matches, so there is no null to
// check; the sibling getters for costs and talents return pointers that can be null.
game::WeaponAttribute DataTableProxy::GetWeaponAttribute(int attributeId, int level,
                                                         PropertyType buffType) {
    GetWeaponAttribute();
    const game::WeaponAttribute* row = LastMatch(
        WeaponAttributeDic, attributeId,
        [&](const game::WeaponAttribute& r) { return r.Level == level && r.BuffType == buffType; });
    return row ? *row : game::WeaponAttribute{};
}

const UpgradeConsumeData* DataTableProxy::GetConsume(int consumeId, int level) {
    GetConsumeData();
    return LastMatch(WeaponConsumeDataDic, consumeId,
                     [&](const UpgradeConsumeData& r) { return r.Level == level; });
}

const UpgradeStarConsumeData* DataTableProxy::GetUpGradeStarData(int costId, int level) {
    LoadUpgradeStarData();
    return LastMatch(upStarDataDic, costId,
                     [&](const UpgradeStarConsumeData& r) { return r.Level == level; });
}

const game::TalentAttribute* DataTableProxy::GetTalentAttribute(int id, int level,
                                                                PropertyType propertyType) {
    GetTalentAttributeData();
    return LastMatch(TalentAttributeDic, id, [&](const game::TalentAttribute& r) {
        return r.Level == level && r.AttributeType == propertyType;
    });
}

const game::TalentAttribute* DataTableProxy::GetTalentAttribute(PropertyType propertyType,
                                                                int level) {
    ProfileQueries* profile = Profile();
    if (!profile) {
        engine::Log::Warning("DataTableProxy::GetTalentAttribute: no player profile");
        return nullptr;
    }
    return GetTalentAttribute(propertyType, level, profile->TalentLevels());
}

// Goes through the talents in the order given and returns the first row found; talents without a
// table row are passed over. Level 0 stands for the talent's own level: for the pair (3, 5), level
// 0 looks up level 5, while level 2 looks up level 2.
const game::TalentAttribute* DataTableProxy::GetTalentAttribute(
    PropertyType propertyType, int level, const std::vector<std::pair<int, int>>& talents) {
    for (const auto& [talentId, talentLevel] : talents) {
        const TalentDataVO* talent = GetVO<TalentDataVO>(Tables::TalentData, talentId);
        if (!talent) continue;
        if (const auto* row = GetTalentAttribute(talent->AttributeId,
                                                 level == 0 ? talentLevel : level, propertyType))
            return row;
    }
    return nullptr;
}

// Unlike LastMatch, this returns the first row with the wanted difficulty.
const ChallengeAttribute* DataTableProxy::GetChallengeDataWithType(LevelType type, int diffLevel) {
    GetChallengeData();
    auto it = challenggeDataDic.find(static_cast<int>(type));
    if (it == challenggeDataDic.end()) return nullptr;
    for (const ChallengeAttribute* row : it->second)
        if (row->difficultyLevel == diffLevel) return row;
    return nullptr;
}

// Takes the difficulty from the player's profile; a missing profile and a missing record for the
// type both end in the warning and null.
const ChallengeAttribute* DataTableProxy::GetChallengeDataWithType(LevelType type) {
    ProfileQueries* profile = Profile();
    std::optional<int> difficulty = profile ? profile->ChallengeDifficulty(type) : std::nullopt;
    if (!difficulty) {
        engine::Log::Warning("DataTableProxy::GetChallengeDataWithType: no challenge record {}",
                             static_cast<int>(type));
        return nullptr;
    }
    return GetChallengeDataWithType(type, *difficulty);
}

const std::vector<const ZombieCrazeData*>* DataTableProxy::GetZombieData(int czId) {
    GetZombieCrazeData();
    auto it = zombieCrazeData.find(czId);
    return it == zombieCrazeData.end() ? nullptr : &it->second;
}

// Returns the band index from 0 to 5 and writes its colour, which is set on every path. A band
// includes its lower threshold and excludes the next one: with Blue at 10 and Purple at 20, level
// 10 is the first of band 1 and level 20 belongs to band 2. Two equal thresholds leave the band
// between them empty.
int DataTableProxy::GetWeaponQuality(int weaponId, int weaponLevel, glm::vec4& quailtyColor) {
    using Colors = GameConsts::WeaponQuiltyColor;
    const WeaponDataVO* w = GetVO<WeaponDataVO>(Tables::Weapon, weaponId);
    if (!w) {
        // Our choice for a weapon without a row: the lowest band.
        engine::Log::Warning("DataTableProxy::GetWeaponQuality: no weapon {}", weaponId);
        quailtyColor = Colors::Green;
        return 0;
    }
    const int level = weaponLevel;
    // In this order, so with thresholds out of order the first band that fits wins.
    if (w->Green <= level && level < w->Blue) {
        quailtyColor = Colors::Green;
        return 0;
    }
    if (w->Blue <= level && level < w->Purple) {
        quailtyColor = Colors::Blue;
        return 1;
    }
    if (w->Purple <= level && level < w->Orange) {
        quailtyColor = Colors::Violet;
        return 2;
    }
    if (w->Orange <= level && level < w->Red) {
        quailtyColor = Colors::Orange;
        return 3;
    }
    if (w->Red <= level && level < w->Gold) {
        quailtyColor = Colors::Red;
        return 4;
    }
    // Reached by a level below Green, or by one that fits no band because the thresholds are out
    // of order; it falls back to the lowest band.
    if (level < w->Gold) {
        quailtyColor = Colors::Green;
        return 0;
    }
    quailtyColor = Colors::Gold;
    return 5;
}

std::optional<IconPath> DataTableProxy::GetItemIcon(int itemId) {
    const ItemConfigData* item = GetVO<ItemConfigData>(Tables::Item, itemId);
    if (!item) {
        engine::Log::Warning("DataTableProxy::GetItemIcon: no item {}", itemId);
        return std::nullopt;
    }
    // An IconId of 0 marks an item without an icon, so it is logged as information and not as a
    // warning.
    if (item->IconId == 0) {
        engine::Log::Info("IconId not have : {}", itemId);
        return std::nullopt;
    }
    return GetIconPath(item->IconId);
}

std::optional<IconPath> DataTableProxy::GetIconPath(int iconId) {
    const IconConfigData* icon = GetVO<IconConfigData>(Tables::Icon, iconId);
    if (!icon) return std::nullopt;
    // Type 1 is addressed by its route alone, so the second part stays empty; other types need the
    // atlas and the icon's name inside it.
    if (icon->IconType == 1) return IconPath{icon->IconRoute, std::nullopt};
    return IconPath{icon->Atlas, icon->IconName};
}

// Ids of 0 and below mean no sound and return before the table is asked. An empty result also
// covers a missing row and a route made up of quote pairs.
std::string DataTableProxy::GetSoundPath(int soundId) {
    if (soundId <= 0) return {};
    const SoundConfigData* row = GetVO<SoundConfigData>(Tables::Sound, soundId);
    if (!row) return {};
    return FixEmptyString(row->StrSoundRoute);
}

// Does nothing when there is no path or no audio manager, so callers may pass an id of 0
// unchecked.
void DataTableProxy::Play(int soundId, AudioSourceType type, std::any userdata) {
    const std::string path = GetSoundPath(soundId);
    if (path.empty()) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(path, type, std::move(userdata));
}

namespace {

// Pairs the two maps by key, which must run from 1 to n without gaps: ids {1: 101, 2: 102} with
// amounts {1: 5, 2: 1} give 5 of item 101 and 1 of item 102. The count comes from ids alone. Empty
// ids give no value at all, not an empty list.
template <typename Amount>
std::optional<std::vector<ItemData>> ToItems(const IntMap<int>& ids, const IntMap<Amount>& amount) {
    if (ids.empty()) return std::nullopt;
    std::vector<ItemData> items;
    items.reserve(ids.size());
    for (int k = 1; k <= static_cast<int>(ids.size()); ++k)
        items.push_back(ItemData{ids.Get(k), static_cast<int64_t>(amount.Get(k))});
    return items;
}

}  // namespace

std::optional<std::vector<ItemData>> DataTableProxy::DicToTemData(const IntMap<int>& ids,
                                                                  const IntMap<int64_t>& amount) {
    return ToItems(ids, amount);
}

std::optional<std::vector<ItemData>> DataTableProxy::DicToTemData(const IntMap<int>& ids,
                                                                  const IntMap<int>& amount) {
    return ToItems(ids, amount);
}

std::optional<std::vector<ItemData>> DataTableProxy::GetSignInReward() {
    ProfileQueries* profile = Profile();
    if (!profile) {
        engine::Log::Warning("DataTableProxy::GetSignInReward: no player profile");
        return std::nullopt;
    }
    auto [start, end] = profile->SignRewardStartAndEnd();
    return GetSignInReward(start, end);
}

// Both ends are row positions counted from 0 and are included: in a table of 7 rows, 5 to 6 gives
// two items, while 6 to 7 gives no value.
std::optional<std::vector<ItemData>> DataTableProxy::GetSignInReward(int start, int end) {
    const DataTable<SignInRewardCongfig>* table = GetTable<SignInRewardCongfig>(Tables::SignIn);
    if (!table) return std::nullopt;
    const int count = static_cast<int>(table->size());
    if (start > count || end >= count || start < 0) return std::nullopt;
    std::vector<ItemData> items;
    // An end before the start, such as 3 to 2, skips the loop and gives an empty list, which
    // callers can tell from the missing value of a bad range.
    for (int position = start; position <= end; ++position) {
        const SignInRewardCongfig& row = (*table)[position].second;
        items.push_back(ItemData{row.ItemId, row.ItemCount});
    }
    return items;
}

}  // namespace game
