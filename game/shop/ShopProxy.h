#pragma once

#include "engine/mvc/Proxy.h"
#include "game/data/records/DataTable.h"
#include "game/data/records/IntMap.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/platform/IShopPurchaseHandler.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class CharacterProxy;
class DataTableProxy;

// The shop model: the "Shop_C" commodities in table order, the store's prices, the map from
// store product ids to commodities, and the receiver of every store purchase. Each order id
// is granted once: the granted ids live in the profile, written in the same save as the goods,
// so an order the store delivers again (or twice in one delivery) pays nothing more.
class ShopProxy : public engine::Proxy, public IShopPurchaseHandler {
public:
    static constexpr const char* NAME = "Game.ShopProxy";
    static constexpr const char* SHOP_BUY_DIAMOND = "SHOP_BUY_DIAMOND";
    static constexpr const char* SHOP_BUY_GIFT = "SHOP_BUY_GIFT";
    static constexpr const char* SHOP_BUY_VIP = "SHOP_BUY_VIP";
    static constexpr const char* PriceCurrencyCode = "PriceCurrencyCode";

    ShopProxy() : Proxy(NAME) {}

    void OnRegister() override;
    void OnRemove() override;

    void SetProperty(int shopId, const ShopConfigDataVO& vo);
    // Null when the table has no such commodity.
    const ShopConfigDataVO* GetProperty(int shopid) const;
    std::vector<int> GetCommodityId(ShopType shopType) const;
    bool HasCommodityId(ShopType shopType) const;
    std::vector<const ShopConfigDataVO*> GetShopProperty(ShopType shopType) const;
    // The id this very record is stored under; 0 (logged) when it is not one of ours.
    int GetShopIdFromInfo(const ShopConfigDataVO& shopInfo) const;
    // One item per key 1..n of ids, amounts by the same key; none when ids is empty.
    static std::optional<std::vector<ItemData>> ItemReward(const IntMap<int>& ids,
                                                           const IntMap<int>& amount);

    // How many of its goods a commodity gives: the one Num entry (Fiexd), or NumRate times the
    // current stage's gold or material standard in single precision (Mainline). None when the
    // rule leaves it unset; `warnMany` logs a Fiexd row with several entries.
    std::optional<int64_t> CommodityAmount(const ShopConfigDataVO& vo, bool warnMany) const;
    // The store's localised price, or "$" and the table's fallback before the store answered.
    std::string PriceLabel(const ShopConfigDataVO& vo) const;

    // Takes one use of a limited commodity's record; the last use locks it for 24 h
    // (EveryDayLimit) or 72 h (ThreeDayLimit). False when no record or no use is left.
    bool TakeLimitUse(int commodityId, ShopLimitType limitType);

    std::string GetAllPurchaseId() override;
    bool OnPurchaseHandle(const std::string& purchaseId, const std::string& orderId,
                          const std::string& isNormalPurchase) override;
    void OnPurchaseFailedHandle(const std::string& msg) override;

    void OnPurchaseVipHandle(int commodityId, const std::string& isNormalPurchase);
    void OnPurchaseGiftHandle(int commodityId, const std::string& isNormalPurchase);
    void OnPurchaseMoneyHandle(int commodityId, const std::string& isNormalPurchase);

    void OpenTips(const std::string& content);

    // The price text from its first numeral on ("US$4.99" -> "4.99"); whole when it has none.
    static std::string CutPrice(const std::string& price);

    DataTable<ShopConfigDataVO> m_Properties;
    std::map<std::string, int> buyShopIdDic;  // store product id -> commodity id

private:
    void InitShopLimitData();
    void InitShopSpecialLimitData();
    // True when the order was granted before (logged); records a new non-empty id.
    bool ClaimOrder(const std::string& orderId, const std::string& purchaseId);
    void ReportIncome(const std::string& purchaseId, const std::string& orderId);
    void TrackPurchase(int commodityId);
    void SendDiamondEffect();

    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
};

}  // namespace game
