/*
 * Loads the shop table into memory, answers lookups on it, and turns store purchases into goods.
 * OnRegister must run first: it fetches the proxies, fills m_Properties and maps each paid product
 * id to a commodity id, and the limit lists are then seeded from those rows. A purchase enters
 * through OnPurchaseHandle, which resolves the product, claims the order id, hands over to the
 * handler for that kind of grant, and finally reports income and a tracking event. The handlers
 * change the player through charProxy and tell the UI by notifications. priceDetails, keyed by
 * product id, supplies the price texts for both labels and income reports.
 */
#include "game/shop/ShopProxy.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TypeName.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ProfileRepair.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/platform/EventValues.h"
#include "game/platform/PlatformManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

constexpr int kTipPurchased = 49912;  // a purchase just made
constexpr int kTipDelivered = 49204;  // an order the store delivered later
constexpr int64_t kTicksPerHour = engine::DateTime::TicksPerSecond * 3600;

// Selects which of the three purchase handlers delivers a product.
enum class Grant { Vip, Gift, Diamond };

// Keyed by store product id, separately from the shop table. OnPurchaseHandle needs both: the
// table row gives the commodity id, this map gives the handler. A new paid product therefore needs
// an entry in each.
const std::map<std::string, Grant>& ProductGrants() {
    static const std::map<std::string, Grant> grants = {
        {"com.brushfalcon.zorpsupply7", Grant::Vip}, {"com.brushfalcon.zorpsupply30", Grant::Vip},
        {"com.brushfalcon.pack1", Grant::Gift},      {"com.brushfalcon.pack2", Grant::Gift},
        {"com.brushfalcon.pack3", Grant::Gift},      {"com.brushfalcon.pack4", Grant::Gift},
        {"com.brushfalcon.80d", Grant::Diamond},     {"com.brushfalcon.500d", Grant::Diamond},
        {"com.brushfalcon.1200d", Grant::Diamond},   {"com.brushfalcon.2500d", Grant::Diamond},
        {"com.brushfalcon.6500d", Grant::Diamond},   {"com.brushfalcon.14000d", Grant::Diamond},
    };
    return grants;
}

// Code points the store's price texts can open their figure with: the decimal digits of every
// script of the multilingual plane, and the other numerals (superscripts, fractions, roman,
// circled, CJK) a currency format may use.
bool IsNumeral(char32_t c) {
    // Each entry is the zero of a run of ten consecutive digits, so one value covers a whole
    // script: 0x0660 matches 0x0660 to 0x0669.
    static constexpr std::array<char32_t, 38> digitZeros = {
        0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
        0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
        0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
        0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10, 0x1D7CE};
    for (char32_t zero : digitZeros)
        if (c >= zero && c < zero + 10) return true;
    // Ranges include both ends; a single character is written as a range with equal ends.
    static constexpr std::array<std::pair<char32_t, char32_t>, 27> others = {{
        {0x00B2, 0x00B3}, {0x00B9, 0x00B9},   {0x00BC, 0x00BE},   {0x09F4, 0x09F9},
        {0x0BF0, 0x0BF2}, {0x0F2A, 0x0F33},   {0x1369, 0x137C},   {0x16EE, 0x16F0},
        {0x2070, 0x2070}, {0x2074, 0x2079},   {0x2080, 0x2089},   {0x2150, 0x2182},
        {0x2185, 0x2189}, {0x2460, 0x249B},   {0x24EA, 0x24FF},   {0x2776, 0x2793},
        {0x3007, 0x3007}, {0x3021, 0x3029},   {0x3038, 0x303A},   {0x3192, 0x3195},
        {0x3220, 0x3229}, {0x3248, 0x324F},   {0x3251, 0x325F},   {0x3280, 0x3289},
        {0x32B1, 0x32BF}, {0x1D7CE, 0x1D7FF}, {0x1F100, 0x1F10C},
    }};
    for (const auto& [first, last] : others)
        if (c >= first && c <= last) return true;
    return false;
}

// The code point at `at` and its length in bytes; a broken sequence reads as one byte.
std::pair<char32_t, size_t> DecodeUtf8(const std::string& s, size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    // The high bits of the first byte give the sequence length. A continuation byte or an invalid
    // lead byte fits no pattern and yields 0.
    size_t len = b < 0x80           ? 1
                 : (b >> 5) == 0x6  ? 2
                 : (b >> 4) == 0xE  ? 3
                 : (b >> 3) == 0x1E ? 4
                                    : 0;
    // A bad lead byte, or a sequence cut off by the end of the string, still reports length 1, so
    // a caller stepping by the length always moves forward. 0xFFFD is not a numeral, so CutPrice
    // skips it.
    if (len == 0 || at + len > s.size()) return {0xFFFD, 1};
    if (len == 1) return {b, 1};
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. Each following byte adds six bits. For E2 82 AC the value goes 0x2, 0x82,
    // 0x20AC, the euro sign.
    char32_t c = b & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
        const auto cont = static_cast<unsigned char>(s[at + i]);
        if ((cont >> 6) != 0x2) return {0xFFFD, 1};
        c = (c << 6) | (cont & 0x3F);
    }
    return {c, len};
}

// Looks the window up by its configured name and also compares its runtime class, so a different
// class under that name counts as not open. Without a UIManager the answer is false.
bool IsWindowOpen(const UIWindowParams& entry, const char* fullClassName) {
    UIManager* ui = UIManager::Instance();
    UIWindow* window = ui ? ui->GetWindow(entry.name) : nullptr;
    return window && FullTypeName(typeid(*window)) == fullClassName;
}

}  // namespace

void ShopProxy::OnRegister() {
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    // Only the data tables are essential here. A missing charProxy is tolerated, because the code
    // that uses it checks for null.
    if (!dataProxy) {
        engine::Log::Error("ShopProxy::OnRegister: no DataTableProxy");
        return;
    }
    if (const auto* table = dataProxy->GetTable<ShopConfigDataVO>(GameConsts::DataTable::Shop)) {
        for (const auto& [id, row] : *table) {
            ShopConfigDataVO vo = row;
            // Must come before the emptiness test below and before the row is stored, since
            // PriceLabel, GetAllPurchaseId and the product map all rely on the normalised id.
            vo.CurrencyMoneyId = DataTableProxy::FixEmptyString(vo.CurrencyMoneyId);
            SetProperty(id, vo);
            // The first row of a product id is the commodity a purchase of it grants.
            if (vo.CurrencyType == ShopCurrencyType::Money && !vo.CurrencyMoneyId.empty())
                buyShopIdDic.emplace(vo.CurrencyMoneyId, id);
        }
    }
    // Both seeders walk m_Properties, so they have to follow the loop that fills it.
    InitShopLimitData();
    InitShopSpecialLimitData();
}

// Row pointers handed out by GetProperty and GetShopProperty point into m_Properties and must not
// be used after this.
void ShopProxy::OnRemove() {
    m_Properties = {};
    buyShopIdDic.clear();
}

void ShopProxy::InitShopLimitData() {
    std::vector<ShopLimitData>* limits = charProxy ? charProxy->ShopLimitData() : nullptr;
    // Seeds an empty list only. A list that already has entries keeps its remaining uses, so
    // registering again does not refill them.
    if (!limits || !limits->empty()) return;
    const int64_t now = engine::Clock::LocalTicks();
    for (const auto& [id, vo] : m_Properties)
        if (vo.LimitType != ShopLimitType::NoLimit)
            limits->push_back(ShopLimitData{id, vo.LimitNum, vo.LimitNum, now});
    charProxy->SavePlayerData(false);
}

void ShopProxy::InitShopSpecialLimitData() {
    std::vector<ShopSpecialLimitData>* specials =
        charProxy ? charProxy->ShopSpecialLimitData() : nullptr;
    // Same rule as the ordinary limits: existing counters are kept, and only rows with a
    // SpecialBuy value get one, starting at 0.
    if (!specials || !specials->empty()) return;
    for (const auto& [id, vo] : m_Properties)
        if (!vo.SpecialBuy.empty()) specials->push_back(ShopSpecialLimitData{id, 0});
    charProxy->SavePlayerData(false);
}

void ShopProxy::SetProperty(int shopId, const ShopConfigDataVO& vo) {
    m_Properties.Add(shopId, vo);
}

const ShopConfigDataVO* ShopProxy::GetProperty(int shopid) const {
    return m_Properties.Find(shopid);
}

std::vector<int> ShopProxy::GetCommodityId(ShopType shopType) const {
    std::vector<int> ids;
    for (const auto& [id, vo] : m_Properties)
        if (vo.Type == shopType) ids.push_back(id);
    return ids;
}

bool ShopProxy::HasCommodityId(ShopType shopType) const {
    return std::any_of(m_Properties.begin(), m_Properties.end(),
                       [&](const auto& row) { return row.second.Type == shopType; });
}

// The pointers refer to the stored rows, not copies, which is what GetShopIdFromInfo needs to
// recognise them.
std::vector<const ShopConfigDataVO*> ShopProxy::GetShopProperty(ShopType shopType) const {
    std::vector<const ShopConfigDataVO*> rows;
    for (const auto& [id, vo] : m_Properties)
        if (vo.Type == shopType) rows.push_back(&vo);
    return rows;
}

// Matches by address, not by content. Pass a row obtained from GetProperty or GetShopProperty; a
// copy with equal fields is not found, logs the error and gives 0.
int ShopProxy::GetShopIdFromInfo(const ShopConfigDataVO& shopInfo) const {
    for (const auto& [id, vo] : m_Properties)
        if (&vo == &shopInfo) return id;
    engine::Log::Error("获取商品数据出错 ShopName = {}", shopInfo.Name);
    return 0;
}

std::optional<std::vector<ItemData>> ShopProxy::ItemReward(const IntMap<int>& ids,
                                                           const IntMap<int>& amount) {
    // No ids gives nullopt rather than an empty list, so callers that just want to loop use
    // value_or.
    if (ids.empty()) return std::nullopt;
    std::vector<ItemData> items;
    // The two maps are paired by keys counted from 1. With ids {1: 10, 2: 11} and amounts {1: 5},
    // the result is item 10 times 5 and item 11 times 0. A gap in the ids gives an item with id 0.
    for (int k = 1; k <= static_cast<int>(ids.size()); ++k) {
        const int* id = ids.Find(k);
        const int* count = amount.Find(k);
        items.push_back(ItemData{id ? *id : 0, count ? *count : 0});
    }
    return items;
}

// Gives the single amount to display, or nullopt when there is none: a fixed row without exactly
// one amount, a missing stage, or a reward that is neither gold nor material.
std::optional<int64_t> ShopProxy::CommodityAmount(const ShopConfigDataVO& vo, bool warnMany) const {
    if (vo.NumType == ShopNumType::Fiexd) {
        if (vo.Num.size() == 1)
            if (const int* n = vo.Num.Find(1)) return *n;
        if (warnMany && vo.Num.size() > 1)
            engine::Log::Warning(
                "通用道具界面中(固定数量类型)购买的物品是多道具类型,第一版策划案不存在该情况,"
                "数量为 "
                "= {}",
                vo.Num.size());
        return std::nullopt;
    }
    if (vo.NumType != ShopNumType::Mainline || !charProxy) return std::nullopt;
    auto* chapters = engine::Facade::Instance().RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    // Mainline amounts scale with the player's current chapter and stage, so the same row gives a
    // different figure as the player advances.
    const ChapterData* stage =
        chapters ? chapters->GetStageData(charProxy->Chapter(), charProxy->Stage()) : nullptr;
    if (!stage) return std::nullopt;
    int64_t standard = 0;
    if (vo.RewardType == ShopRewardType::Gold)
        standard = stage->StandardGod;
    else if (vo.RewardType == ShopRewardType::Stuff)
        standard = stage->StandardMaterial;
    else
        return std::nullopt;
    // Single precision on purpose: the displayed amounts are the ones the players know.
    const float product = vo.NumRate * static_cast<float>(standard);
    // Drops the fraction instead of rounding: a rate of 1.5 on a standard of 333 is 499.5 and
    // gives 499.
    return static_cast<int64_t>(std::trunc(product));
}

// Prefers the price text held for the product id; until there is one, falls back to the table's
// number with a dollar sign.
std::string ShopProxy::PriceLabel(const ShopConfigDataVO& vo) const {
    auto it = priceDetails.find(vo.CurrencyMoneyId);
    if (it != priceDetails.end()) return it->second;
    return "$" + fmt::format("{}", vo.CurrencyMoneyNum);
}

// Spends one use of a limited commodity. False means nothing was changed: no player list, no entry
// for the id, or no use left.
bool ShopProxy::TakeLimitUse(int commodityId, ShopLimitType limitType) {
    std::vector<ShopLimitData>* limits = charProxy ? charProxy->ShopLimitData() : nullptr;
    if (!limits) return false;
    auto it = std::find_if(limits->begin(), limits->end(),
                           [&](const ShopLimitData& d) { return d.commodityId == commodityId; });
    if (it == limits->end() || it->limitTimes == 0) return false;
    --it->limitTimes;
    if (it->limitTimes == 0) {
        // The timestamp moves only when the last use goes, and then lies in the future. A
        // three-day limit with one use left drops to 0 and is stamped 72 hours from now; other
        // limit types get 24.
        const int64_t hours = limitType == ShopLimitType::ThreeDayLimit ? 72 : 24;
        it->timestamp = engine::Clock::LocalTicks() + hours * kTicksPerHour;
        charProxy->SavePlayerData(false);
    }
    return true;
}

// Joins the product ids with "|" and no leading or trailing separator. Rows without an id are
// skipped, and an id shared by several rows appears once per row.
std::string ShopProxy::GetAllPurchaseId() {
    std::string joined;
    for (const auto& [id, vo] : m_Properties) {
        if (vo.CurrencyMoneyId.empty()) continue;
        if (!joined.empty()) joined += "|";
        joined += vo.CurrencyMoneyId;
    }
    return joined;
}

// True means the order must not be granted: it has no id or is already recorded. False lets the
// caller go on, and with player data present the id has then been recorded.
bool ShopProxy::ClaimOrder(const std::string& orderId, const std::string& purchaseId) {
    PlayerDataVO* player = charProxy ? charProxy->player() : nullptr;
    if (orderId.empty()) {
        // Its repeats cannot be told apart, so it could not be granted once; left
        // unacknowledged, the store refunds it.
        engine::Log::Warning("OnPurchaseHandle: {} came without an order id; not granted",
                             purchaseId);
        return true;
    }
    if (!player) return false;
    std::vector<std::string>& granted = player->grantedOrderIds;
    if (std::find(granted.begin(), granted.end(), orderId) != granted.end()) {
        engine::Log::Warning("OnPurchaseHandle: order {} of {} was granted before", orderId,
                             purchaseId);
        return true;
    }
    // Recorded with the goods, so the listener's save writes both or neither.
    granted.push_back(orderId);
    ProfileRepair::BoundOrderIds(granted);
    return false;
}

// Returns false when the purchase is refused, before any goods, tip or income report; true once it
// has gone past those checks.
bool ShopProxy::OnPurchaseHandle(const std::string& purchaseId, const std::string& orderId,
                                 const std::string& isNormalPurchase) {
    auto found = buyShopIdDic.find(purchaseId);
    if (found == buyShopIdDic.end()) {
        engine::Log::Error("OnPurchaseHandle Error purchaseId = {}", purchaseId);
        engine::Trace::Event("shop", "refuse unknown {}", orderId);
        return false;
    }
    // Handled apart from the duplicate check below so the trace tells the two refusals apart;
    // ClaimOrder is called here for its warning.
    if (orderId.empty()) {
        ClaimOrder(orderId, purchaseId);
        engine::Trace::Event("shop", "refuse no order id {}", purchaseId);
        return false;
    }
    // The claim comes before the grant, so a repeated delivery of the same order stops here and
    // cannot add the goods twice.
    if (ClaimOrder(orderId, purchaseId)) {
        engine::Trace::Event("shop", "refuse duplicate {}", orderId);
        return false;
    }
    const int commodityId = found->second;
    // The tip waits for the lookup, so an unknown product never reads as a success.
    OpenTips(PlatformManager::Localize(isNormalPurchase == "1" ? kTipPurchased : kTipDelivered));
    engine::Trace::Event("shop", "grant {} order {}", commodityId, orderId);

    auto grant = ProductGrants().find(purchaseId);
    if (grant == ProductGrants().end()) {
        engine::Log::Error("OnPurchaseHandle Error purchaseId = {} , commodityId = {}", purchaseId,
                           commodityId);
    } else if (grant->second == Grant::Vip) {
        OnPurchaseVipHandle(commodityId, isNormalPurchase);
    } else if (grant->second == Grant::Gift) {
        OnPurchaseGiftHandle(commodityId, isNormalPurchase);
    } else {
        OnPurchaseMoneyHandle(commodityId, isNormalPurchase);
    }
    ReportIncome(purchaseId, orderId);
    TrackPurchase(commodityId);
    return true;
}

void ShopProxy::OnPurchaseVipHandle(int commodityId, const std::string& isNormalPurchase) {
    (void)isNormalPurchase;
    const ShopConfigDataVO* vo = GetProperty(commodityId);
    if (!vo || !charProxy || !dataProxy) return;
    // Only the keys come with the purchase; the rest of a supply is the daily VIP reward.
    std::vector<ItemData> keys;
    for (const ItemData& item : ItemReward(vo->ItemID, vo->Num).value_or(std::vector<ItemData>{})) {
        // An item without a row in the item table has no known type and is left out, like the
        // items that are not keys.
        const auto* row = dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, item.id);
        if (row && row->ItemType == ItemType::Key) keys.push_back(item);
    }
    charProxy->PlayerAddVip(vo->Term, keys);
    charProxy->OnPurchaseUser();
    SendNotification("REFRESHVIPPACKAGE");
    SendNotification("REFRESHTREASURECHEST");
    if (IsWindowOpen(UIConfig::VipPay, "Game.BuyVipWindow")) SendNotification(SHOP_BUY_VIP, keys);
}

void ShopProxy::OnPurchaseGiftHandle(int commodityId, const std::string& isNormalPurchase) {
    (void)isNormalPurchase;
    const ShopConfigDataVO* vo = GetProperty(commodityId);
    if (!vo || !charProxy) return;
    const std::vector<ItemData> items =
        ItemReward(vo->ItemID, vo->Num).value_or(std::vector<ItemData>{});
    charProxy->OnPurchaseUser();
    // Goods are added before the limit is looked at, so the state of the limit cannot hold back a
    // paid gift.
    charProxy->PlayerAddEvertyItem(items, true);
    switch (vo->LimitType) {
        case ShopLimitType::Forever:
            charProxy->OnSetFirstPay();
            break;
        case ShopLimitType::EveryDayLimit:
        case ShopLimitType::ThreeDayLimit:
            // A gift with no use left was paid for all the same: granted in full, counted not.
            TakeLimitUse(commodityId, vo->LimitType);
            break;
        case ShopLimitType::NoLimit:
            break;
    }
    SendNotification("REFRESHSPECIALPACKAGE");
    SendNotification("REFRESH_GIFTUI");
    // An open gift window receives the item list to present; otherwise the general diamond update
    // is sent instead.
    if (IsWindowOpen(UIConfig::MainGift, "Game.MainGiftWindow"))
        SendNotification(SHOP_BUY_GIFT, items);
    else
        SendDiamondEffect();
}

void ShopProxy::OnPurchaseMoneyHandle(int commodityId, const std::string& isNormalPurchase) {
    (void)isNormalPurchase;
    const ShopConfigDataVO* vo = GetProperty(commodityId);
    if (!vo || !charProxy) return;
    // A diamond pack keeps its amount under key 1; without that entry 0 diamonds are added.
    const int* amount = vo->Num.Find(1);
    charProxy->OnPurchaseUser();
    charProxy->PlayerAddDiamond(amount ? *amount : 0, true);
    charProxy->SavePlayerData(false);
    if (IsWindowOpen(UIConfig::Shop, "Game.ShopWindow"))
        SendNotification(SHOP_BUY_DIAMOND, *vo);
    else
        SendDiamondEffect();
}

void ShopProxy::SendDiamondEffect() {
    auto* effects =
        engine::Facade::Instance().RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
    // The notification goes out even without the effect proxy, carrying a default transcript, so
    // listeners still hear of the change.
    SendNotification(CharacterProxy::UPDATE_DIAMOND,
                     effects ? effects->RetrieveDiamondEff() : PlayerDataTranscript{});
}

// Strips what stands before the first numeral and keeps the rest, trailing text included:
// "US$4.99" becomes "4.99", while "4,99 €" stays whole. A text without a numeral is returned
// unchanged.
std::string ShopProxy::CutPrice(const std::string& price) {
    for (size_t at = 0; at < price.size();) {
        auto [c, len] = DecodeUtf8(price, at);
        if (IsNumeral(c)) return price.substr(at);
        at += len;
    }
    return price;
}

// A missing price or currency is logged and sent as an empty string; the report itself still goes
// out.
void ShopProxy::ReportIncome(const std::string& purchaseId, const std::string& orderId) {
    std::string price, currency;
    if (auto it = priceDetails.find(purchaseId); it != priceDetails.end())
        price = it->second;
    else
        engine::Log::Error("{} 对应的支付id数据不存在", purchaseId);
    // The currency code sits in the same map as the prices, under its own reserved key.
    if (auto it = priceDetails.find(PriceCurrencyCode); it != priceDetails.end())
        currency = it->second;
    else
        engine::Log::Error("PriceCurrencyCode 对应的货币类型数据不存在");
    PlatformManager::instance()->setIncome(CutPrice(price), "", purchaseId, currency, orderId, "",
                                           "1");
}

// Runs after the grant handler, so the purchase flag is read after that handler has called
// OnPurchaseUser. Without charProxy the stage is sent as 0 and the flag as false.
void ShopProxy::TrackPurchase(int commodityId) {
    EventValues values;
    values.Add("af_shop_id", commodityId);
    values.Add("af_shop_stageid", charProxy ? charProxy->Stage() : 0);
    values.Add("af_purchase", charProxy && charProxy->IsPurchaseUser());
    PlatformManager::instance()->trackRichEvent("af_shop", values);
}

// Shows the message as received; no order is claimed and no player data changes.
void ShopProxy::OnPurchaseFailedHandle(const std::string& msg) {
    OpenTips(msg);
}

void ShopProxy::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam::HomeTip(content));
}

}  // namespace game
