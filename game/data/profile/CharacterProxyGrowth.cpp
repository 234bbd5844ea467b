// CharacterProxy: balances, experience and level-up, weapons, talents, items and chests.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/LevelUpParam.h"
#include "game/data/profile/TrackRichEventParam.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/PlayerLevelData.h"
#include "game/data/tables/TalentAttribute.h"
#include "game/data/tables/UpgradeConsumeData.h"
#include "game/data/tables/UpgradeStarConsumeData.h"
#include "game/data/tables/WeaponDataVO.h"

#include <algorithm>

namespace game {

namespace {

// These stand in for the player's lists when no player is loaded. They have static lifetime
// because the getters hand out references.
const std::vector<WeaponData> kNoWeapons;
const std::vector<TalentData> kNoTalents;
const std::vector<ItemData> kNoItems;
const std::vector<ChestData> kNoChests;

}  // namespace

// ---- balances

int64_t CharacterProxy::Gold() const {
    return playerVO ? playerVO->gold : 0;
}

// A negative count lowers the balance, and the saturating add stops at the int64 limits instead of
// wrapping. Nothing is saved here, so the caller has to save once its changes are complete.
void CharacterProxy::PlayerAddGold(int64_t count) {
    if (!playerVO) return;
    playerVO->gold = engine::Saturating::Add(playerVO->gold, count);
    SendNotification(UPDATE_GOLD);
}

int64_t CharacterProxy::Diamond() const {
    return playerVO ? playerVO->diamond : 0;
}

void CharacterProxy::PlayerAddDiamond(int64_t count, bool eff) {
    if (!playerVO) return;
    // The old balance goes into the transcript so the effect has both a start and an end value.
    // The balance itself changes at once in either mode; eff decides only how the change is
    // announced.
    const int64_t before = playerVO->diamond;
    playerVO->diamond = engine::Saturating::Add(playerVO->diamond, count);
    if (!eff) {
        SendNotification(UPDATA_DIAMOND_RAW);
        return;
    }
    // The screen that flies the diamonds announces the change when they arrive.
    if (transcriptProxy) {
        PlayerDataTranscript record;
        record.beforeDimond = before;
        record.dimond = playerVO->diamond;
        transcriptProxy->RegisterDiamondEff(std::move(record));
    }
}

int64_t CharacterProxy::Remould() const {
    return playerVO ? playerVO->remouldPoint : 0;
}

// Also used for spending, with a negative count, as TalentUpgrade does. Unlike gold and diamonds,
// this balance is saved on each change and sends no notification of its own.
void CharacterProxy::AddRemould(int64_t count) {
    if (!playerVO) return;
    playerVO->remouldPoint = engine::Saturating::Add(playerVO->remouldPoint, count);
    SavePlayerData(false);
}

// ---- experience and level-up

int32_t CharacterProxy::Level() const {
    return playerVO ? playerVO->level : 0;
}

int32_t CharacterProxy::Exp() const {
    return playerVO ? playerVO->exp : 0;
}

float CharacterProxy::GetPlayerExpProgress() const {
    if (!playerVO) return 0;
    return GetPlayerExpProgress(static_cast<float>(playerVO->exp), playerVO->level);
}

float CharacterProxy::GetPlayerExpProgress(float exp, int level) const {
    const int total = dataProxy ? dataProxy->GetTotalExp(level) : 0;
    // A level without a total gives 0 instead of a division by zero; 50 experience out of 200
    // gives 0.25.
    return total > 0 ? exp / static_cast<float>(total) : 0;
}

void CharacterProxy::PlayerAddExp(int exp) {
    if (!playerVO || exp == 0 || !dataProxy) return;
    // A level with no table row reads as a total of 0, which the code below treats as the last
    // level.
    auto totalExpOf = [this](int level) {
        const PlayerLevelData* row =
            dataProxy->GetVO<PlayerLevelData>(GameConsts::DataTable::PlayerLevel, level);
        return row ? std::pair{row->TotalExp, row->RewardNum} : std::pair{0, 0};
    };
    auto [totalExp, rewardNum] = totalExpOf(playerVO->level);
    // The last level keeps no experience: the gain is dropped.
    if (totalExp == 0) return;
    // Gain and running total are 64-bit so that adding a large gain to the stored experience
    // cannot overflow.
    int64_t gain = exp;
    int64_t before = playerVO->exp;
    int levels = 0;
    int reward = 0;
    // Each pass uses up one level's total. With 80 experience, a total of 100 and a gain of 150,
    // the first pass raises the level and leaves a gain of 130; if the next total is 200, the loop
    // ends and 130 is stored.
    for (;;) {
        before = playerVO->exp;
        // The test for a total of 0 is what stops the loop on reaching the last level. Without it,
        // any gain would satisfy a total of 0 and the level would climb forever.
        if (before + gain < totalExp || totalExp == 0) break;
        ++playerVO->level;
        gain = before + gain - totalExp;
        // Zeroed so that the next pass counts the leftover gain alone; otherwise the old
        // experience would be added a second time.
        playerVO->exp = 0;
        AddRemould(rewardNum);
        reward += rewardNum;
        ++levels;
        std::tie(totalExp, rewardNum) = totalExpOf(playerVO->level);
    }
    playerVO->exp = engine::Saturating::Narrow<int32_t>(before + gain);
    if (transcriptProxy) {
        PlayerDataTranscript record;
        record.beforeLevel = static_cast<int32_t>(before);
        record.level = playerVO->level;
        record.exp = static_cast<float>(playerVO->exp);
        transcriptProxy->RegisterExpAddEff(std::move(record));
    }
    // Called after level and experience have their final values, because the method copies both
    // from the player record. One call covers all the levels gained.
    LevelUpSendNotification(levels, reward);
    SavePlayerData(false);
}

void CharacterProxy::LevelUpSendNotification(int level, int reward) {
    if (level == 0 || !playerVO || !transcriptProxy) return;
    LevelUpParam param;
    param.upgradeLevel = level;
    // The reward is the sum for all levels gained and has already been credited through AddRemould
    // in PlayerAddExp. It is carried here as information; crediting it again would pay it twice.
    if (reward != 0) param.reward = ItemData{GameConsts::ItemID::Remould, reward};
    PlayerDataTranscript record;
    record.level = playerVO->level;
    record.exp = static_cast<float>(playerVO->exp);
    record.userData = param;
    transcriptProxy->RegisterLevelAddEff(std::move(record));
}

void CharacterProxy::SetPTSValua() {
    if (!playerVO) return;
    // The copies are made before the notification, so a listener that reads playerDTS sees the new
    // values.
    playerDTS.level = playerVO->level;
    playerDTS.exp = static_cast<float>(playerVO->exp);
    SendNotification(UPDATE_LEVEL);
}

// ---- weapons

const std::vector<WeaponData>& CharacterProxy::Weapons() const {
    return playerVO ? playerVO->weapons : kNoWeapons;
}

int32_t CharacterProxy::WeaponId() const {
    return playerVO ? playerVO->weaponId : 0;
}

// Stores the id without checking that the weapon is owned and without saving; both are left to the
// caller.
void CharacterProxy::SetPlayerWeapon(int weaponId) {
    if (playerVO) playerVO->weaponId = weaponId;
}

// The pointer leads into the weapons vector, so it must not be kept across a call that adds a
// weapon: AddWeaponToBag may reallocate the vector.
WeaponData* CharacterProxy::GetPlayerWeapon(int weaponId) const {
    if (!playerVO) return nullptr;
    for (WeaponData& weapon : playerVO->weapons)
        if (weapon.id == weaponId) return &weapon;
    return nullptr;
}

void CharacterProxy::WeaponUpGrades(int weaponId, int upgradesLevel) {
    (void)upgradesLevel;  // one level per call, whatever is asked
    WeaponData* weapon = GetPlayerWeapon(weaponId);
    if (!weapon || !dataProxy) return;
    const WeaponDataVO* row =
        dataProxy->GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, weaponId);
    if (!row) {
        engine::Log::Error("CharacterProxy::WeaponUpGrades: no weapon row {}", weaponId);
        return;
    }
    // The row is chosen by the level being left, so it has to be fetched before the increment.
    // Only its experience is used here; no cost is deducted.
    const UpgradeConsumeData* consume = dataProxy->GetConsume(row->WeaponConsume, weapon->level);
    if (!consume) {
        engine::Log::Error(
            "CharacterProxy::WeaponUpGrades: weapon {} has no consume row at level {}", weaponId,
            weapon->level);
        return;
    }
    ++weapon->level;
    PlayerAddExp(consume->Exp);
}

void CharacterProxy::WeaponUpStar(int weaponId) {
    WeaponData* weapon = GetPlayerWeapon(weaponId);
    if (!weapon || !dataProxy) return;
    const WeaponDataVO* row =
        dataProxy->GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, weaponId);
    // A missing weapon row and a missing star row end in the same error branch, before anything
    // about the weapon has changed.
    const UpgradeStarConsumeData* star =
        row ? dataProxy->GetUpGradeStarData(row->WeaponStar, weapon->grade) : nullptr;
    if (!star) {
        engine::Log::Error("CharacterProxy::WeaponUpStar: weapon {} has no star-up row at grade {}",
                           weaponId, weapon->grade);
        return;
    }
    // Kept for the notification, which needs the weapon as it was. With grade 2, 30 copies and a
    // cost of 20, the weapon becomes grade 3 with 10 copies, while lastWeapaonData reports grade 2
    // with 30.
    const int32_t oldCount = weapon->count;
    weapon->count -= star->CostWeaponNum;
    ++weapon->grade;
    PlayerAddExp(star->Exp);
    WeaponDataParam param;
    param.lastWeapaonData =
        WeaponData{weapon->id, weapon->level, oldCount, weapon->grade - 1, false};
    param.personWeaponData = *weapon;
    SendNotification("UPSTAR_EFFECT", param);
    SavePlayerData(false);
}

// Returns true only for a weapon that was not owned before, and fills param only then; a repeat
// copy just raises the count. It does not save, so that a batch can be saved once.
bool CharacterProxy::AddWeaponToBag(int weaponId, WeaponDataParam& param, int count) {
    param = WeaponDataParam{};
    if (!playerVO) return false;
    if (WeaponData* owned = GetPlayerWeapon(weaponId)) {
        owned->count = engine::Saturating::Add(owned->count, count);
        SendNotification("RRFRESH_WEAPON_REDPOT");
        return false;
    }
    // A first copy always starts with count 1, whatever was granted.
    playerVO->weapons.push_back(WeaponData{weaponId, 1, 1, 1, true});
    param.personWeaponData = playerVO->weapons.back();
    return true;
}

WeaponDataParam CharacterProxy::AddWeapon(int weaponId, int count) {
    WeaponDataParam param;
    if (!AddWeaponToBag(weaponId, param, count)) return WeaponDataParam{};
    SavePlayerData(false);
    return param;
}

// The returned list holds the newly owned weapons alone, so it can be shorter than the input. The
// single save after the loop also covers the counts raised on weapons already owned.
std::vector<WeaponDataParam> CharacterProxy::AddWeapon(const IntMap<int>& addWeaponData) {
    std::vector<WeaponDataParam> added;
    for (const auto& [weaponId, count] : addWeaponData) {
        WeaponDataParam param;
        if (AddWeaponToBag(weaponId, param, count)) added.push_back(std::move(param));
    }
    SavePlayerData(false);
    return added;
}

// ---- talents

const std::vector<TalentData>& CharacterProxy::Talents() const {
    return playerVO ? playerVO->talents : kNoTalents;
}

TalentData* CharacterProxy::GetCharacterTalentData(int talentId) const {
    if (!playerVO) return nullptr;
    for (TalentData& talent : playerVO->talents)
        if (talent.id == talentId) return &talent;
    return nullptr;
}

void CharacterProxy::TalentUpgrade(int talentId, int64_t consumeCount, int Exp) {
    TalentData* talent = GetCharacterTalentData(talentId);
    if (!talent) return;
    // The level goes up before AddRemould, because that call saves: the new level and the payment
    // are then written together.
    ++talent->level;
    AddRemould(-consumeCount);
    PlayerAddExp(Exp);
}

float CharacterProxy::GetTalentAttribute(PropertyType attrType) const {
    if (!dataProxy) return 0;
    // Every owned talent's id and level is passed along, so the lookup can depend on the whole set
    // rather than on one talent.
    const TalentAttribute* row = dataProxy->GetTalentAttribute(attrType, 0, TalentLevels());
    return row ? row->AttributeNum : 0;
}

std::vector<std::pair<int, int>> CharacterProxy::TalentLevels() const {
    std::vector<std::pair<int, int>> levels;
    for (const TalentData& talent : Talents()) levels.emplace_back(talent.id, talent.level);
    return levels;
}

// ---- items and chests

const std::vector<ItemData>& CharacterProxy::Items() const {
    return playerVO ? playerVO->items : kNoItems;
}

const std::vector<ChestData>& CharacterProxy::Chests() const {
    return playerVO ? playerVO->chests : kNoChests;
}

bool CharacterProxy::SortList(const ItemData& a, const ItemData& b) const {
    auto showOf = [this](int id) {
        const ItemConfigData* row =
            dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, id) : nullptr;
        return row ? row->Show : 0;
    };
    // Show decides first and the id breaks ties, so Show 1 with id 50 comes before Show 2 with id
    // 10. An id without a table row counts as Show 0. Chests use the same rule through their
    // ItemData base.
    const int showA = showOf(a.id);
    const int showB = showOf(b.id);
    if (showA != showB) return showA < showB;
    return a.id < b.id;
}

void CharacterProxy::SortItems() {
    // The player must be loaded: neither sort method checks for it, and AddItem and AddChest do so
    // before calling them.
    std::stable_sort(playerVO->items.begin(), playerVO->items.end(),
                     [this](const ItemData& a, const ItemData& b) { return SortList(a, b); });
}

void CharacterProxy::SortChests() {
    std::stable_sort(playerVO->chests.begin(), playerVO->chests.end(),
                     [this](const ChestData& a, const ChestData& b) { return SortList(a, b); });
}

void CharacterProxy::AddItem(int itemId, int64_t num) {
    if (!playerVO) return;
    auto it = std::find_if(playerVO->items.begin(), playerVO->items.end(),
                           [itemId](const ItemData& item) { return item.id == itemId; });
    if (it != playerVO->items.end()) {
        // The order depends on Show and id, not on the amount, so raising a stack needs no new
        // sort; only a new entry does.
        it->amount = engine::Saturating::Add(it->amount, num);
    } else {
        playerVO->items.push_back(ItemData{itemId, num});
        SortItems();
    }
    SendNotification(UPDATE_ITEM);
}

int64_t CharacterProxy::GetItemCount(int itemId) const {
    if (!playerVO) return 0;
    // Diamonds and gold are kept as balances, not as stacks in the item list, so they are answered
    // before the search.
    if (itemId == GameConsts::ItemID::Diamond) return playerVO->diamond;
    if (itemId == GameConsts::ItemID::Gold) return playerVO->gold;
    for (const ItemData& item : playerVO->items)
        if (item.id == itemId) return item.amount;
    engine::Log::Info("you not have item ID : {}", itemId);
    return 0;
}

bool CharacterProxy::DetectionItemAmount(int itemId, int64_t amount) const {
    return GetItemCount(itemId) >= amount;
}

void CharacterProxy::ReduceItems(int itemId, int amount) {
    if (!playerVO) return;
    // A negative amount would add items through the back door.
    if (amount <= 0) {
        engine::Log::Error("CharacterProxy::ReduceItems: refused amount {} of item {}", amount,
                           itemId);
        return;
    }
    auto it = std::find_if(playerVO->items.begin(), playerVO->items.end(),
                           [itemId](const ItemData& item) { return item.id == itemId; });
    if (it == playerVO->items.end()) {
        engine::Log::Error("you not have item ID : {}", itemId);
        return;
    }
    // A removal is all or nothing: with 3 in stock, a request for 5 is refused and the 3 remain.
    if (GetItemCount(itemId) < amount) {
        engine::Log::Error("you not have enough itemCount  ItemID : {}", itemId);
        return;
    }
    it->amount = engine::Saturating::Sub<int64_t>(it->amount, amount);
    // Used-up stacks are erased, so the list shows no entry with a count of 0. The iterator is
    // invalid after the erase and must not be used below.
    if (it->amount <= 0) playerVO->items.erase(it);
    SavePlayerData(false);
}

void CharacterProxy::AddChest(int chestId, int64_t num) {
    if (!playerVO) return;
    auto it = std::find_if(playerVO->chests.begin(), playerVO->chests.end(),
                           [chestId](const ChestData& chest) { return chest.id == chestId; });
    if (it != playerVO->chests.end()) {
        // An existing stack keeps its timestamp; adding more chests does not restart the wait.
        it->amount = engine::Saturating::Add(it->amount, num);
    } else {
        const ItemConfigData* row =
            dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, chestId)
                      : nullptr;
        if (!row) {
            engine::Log::Error("CharacterProxy::AddChest: no item row {}", chestId);
            return;
        }
        int64_t opensAt = engine::Clock::LocalTicks();
        if (!row->EffectParams.empty()) {
            int64_t wait = row->EffectParams.Get(2);
            // While VIP is active the wait is halved by integer division before it is turned into
            // ticks: 7200 seconds become 3600, and 5 become 2. The result is fixed when the stack
            // is created, so a later change of VIP status leaves it as it is.
            if (!VIPIsExpired()) wait /= 2;
            opensAt += wait * engine::DateTime::TicksPerSecond;
        }
        ChestData chest;
        chest.id = chestId;
        chest.amount = num;
        chest.timestamp = opensAt;
        playerVO->chests.push_back(chest);
        SortChests();
    }
    SendNotification(TrackRichEventParam::NAME,
                     TrackRichEventParam{"af_box", {{"af_box_get", std::to_string(chestId)}}});
}

// Hands each item to the method for its table type. An entry with no row or an unhandled type is
// logged and skipped, and the rest are still granted. Gold, diamonds, chests and plain items are
// not saved here, so callers save afterwards, as PlayerAddVip does. diamondEff affects diamonds
// only.
void CharacterProxy::PlayerAddEvertyItem(const std::vector<ItemData>& items, bool diamondEff) {
    for (const ItemData& item : items) {
        const ItemConfigData* row =
            dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, item.id)
                      : nullptr;
        if (!row) {
            engine::Log::Error("Item Errer: {}", item.id);
            continue;
        }
        switch (row->ItemType) {
            case ItemType::GOLD:
                PlayerAddGold(item.amount);
                break;
            case ItemType::STRENGTH:
                PlayerAddStaminaFromItem(item.amount);
                break;
            case ItemType::WEAPON:
                AddWeapon(item.id, static_cast<int>(item.amount));
                break;
            case ItemType::DIAMOND:
                PlayerAddDiamond(item.amount, diamondEff);
                break;
            case ItemType::Chest:
                AddChest(item.id, item.amount);
                break;
            case ItemType::Key:
            case ItemType::Material:
                AddItem(item.id, item.amount);
                break;
            case ItemType::TalentPoint:
                // Stage rewards pay talent points; they are the remould balance, saved with it.
                AddRemould(item.amount);
                break;
            default:
                engine::Log::Error("Item Errer: {}", item.id);
                break;
        }
    }
}

WeaponDataParam CharacterProxy::PlayerAddEvertyItem(const ItemData& item) {
    const ItemConfigData* row =
        dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, item.id)
                  : nullptr;
    // Weapons take their own path because the list version discards the result of AddWeapon, and
    // the caller needs it to learn about a newly owned weapon. For other items, and for weapons
    // already owned, the returned param is empty.
    if (row && row->ItemType == ItemType::WEAPON)
        return AddWeapon(item.id, static_cast<int>(item.amount));
    PlayerAddEvertyItem(std::vector<ItemData>{item}, true);
    return WeaponDataParam{};
}

int32_t CharacterProxy::FuryStoneId() const {
    return playerVO ? playerVO->furyStoneId : 0;
}

// Tells weapon rewards apart for the sign-in searches. An id without a table row counts as no
// weapon, so such a reward is passed over.
bool CharacterProxy::IsWeaponItem(int itemId) const {
    const ItemConfigData* row =
        dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, itemId) : nullptr;
    return row && row->ItemType == ItemType::WEAPON;
}

}  // namespace game
