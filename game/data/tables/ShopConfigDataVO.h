/*
 * Describes a shop offer: what it grants, what it costs, how often it may be bought and which
 * chapter and stage values go with it. The enums choose how the other fields are read, so
 * CurrencyType separates a store purchase from a price in in-game currency. The record is plain
 * data and enforces none of its limits itself.
 */
#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <cstdint>
#include <string>

namespace game {

enum class ShopType {
    None = 0,
    Vip = 1,
    TreasureChest = 2,
    VideoPackage = 3,
    SpecialPackage = 4,
    Diamond = 5,
    Stamina = 6,
    Gold = 7,
    Stuff = 8,
};
// Not interchangeable with ShopType: this list has no VideoPackage, so the numbers differ from 3
// upwards. Diamond is 5 in ShopType but 4 here, and casting ShopType::Diamond across would give
// Stamina.
enum class ShopRewardType {
    None = 0,
    Vip = 1,
    TreasureChest = 2,
    SpecialPackage = 3,
    Diamond = 4,
    Stamina = 5,
    Gold = 6,
    Stuff = 7,
};
// Starts at 1, so a default NumType{} names no enumerator; CurrencyType{} behaves the same, while
// LimitType{} is a valid NoLimit.
enum class ShopNumType { Fiexd = 1, Mainline = 2 };
enum class ShopCurrencyType { Video = 1, Money = 2, Diamond = 3, VoucherOrDiamont = 4 };
enum class ShopLimitType { NoLimit = 0, EveryDayLimit = 1, ThreeDayLimit = 2, Forever = 3 };

// "Shop_C" row: one offer.
struct ShopConfigDataVO {
    int ID = 0;
    ShopType Type{};
    int Name = 0;
    int Icon = 0;
    ShopRewardType RewardType{};
    IntMap<int> ItemID;  // items granted
    IntMap<int> SpecialBuy;
    ShopNumType NumType{};
    IntMap<int> Num;  // amounts granted
    float NumRate = 0;
    int Term = 0;  // days of VIP bought
    ShopCurrencyType CurrencyType{};
    int VideoIDLevel = 0;
    std::string CurrencyMoneyId;  // store product id
    float CurrencyMoneyNum = 0;   // displayed money price
    int CurrencyNum = 0;          // price in the in-game currency
    int ExchangeItem = 0;
    // The unsigned 16-bit fields hold 0 to 65535; assigning -1 would store 65535, so a negative
    // number cannot mark "none".
    uint16_t ExchangeNum = 0;
    ShopLimitType LimitType{};
    uint16_t LimitNum = 0;
    uint16_t Weight = 0;
    uint16_t WeightPopup = 0;
    uint16_t ChpaterId = 0;
    uint16_t StageIndex = 0;
    uint16_t ChapterLimit = 0;
    uint16_t StageLimit = 0;
};

}  // namespace game

GAME_ENUM_NAMES(game::ShopType, None, Vip, TreasureChest, VideoPackage, SpecialPackage, Diamond,
                Stamina, Gold, Stuff)
GAME_ENUM_NAMES(game::ShopRewardType, None, Vip, TreasureChest, SpecialPackage, Diamond, Stamina,
                Gold, Stuff)
GAME_ENUM_NAMES(game::ShopNumType, Fiexd, Mainline)
GAME_ENUM_NAMES(game::ShopCurrencyType, Video, Money, Diamond, VoucherOrDiamont)
GAME_ENUM_NAMES(game::ShopLimitType, NoLimit, EveryDayLimit, ThreeDayLimit, Forever)
GAME_RECORD(game::ShopConfigDataVO, ID, Type, Name, Icon, RewardType, ItemID, SpecialBuy, NumType,
            Num, NumRate, Term, CurrencyType, VideoIDLevel, CurrencyMoneyId, CurrencyMoneyNum,
            CurrencyNum, ExchangeItem, ExchangeNum, LimitType, LimitNum, Weight, WeightPopup,
            ChpaterId, StageIndex, ChapterLimit, StageLimit)
