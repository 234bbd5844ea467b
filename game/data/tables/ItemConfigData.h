#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

enum class ItemType {
    GOLD = 1,
    STRENGTH = 2,  // stamina
    WEAPON = 3,
    BUFF = 4,
    DIAMOND = 5,
    Integral = 6,  // score
    TalentPoint = 7,
    Chest = 8,
    Key = 9,
    Material = 10,
    DailyActivePoint = 11,
    Letter = 12,
    FixRewardChest = 13,
    OccupyDropItem = 20,
};

// "Item_C" row.
struct ItemConfigData {
    ::game::ItemType ItemType{};
    int DropId = 0;            // "DropItemConfig_C" row when dropped in a level
    IntMap<int> EffectParams;  // meaning by kind: chest 1 key, 2 unlock seconds; ...
    int ModelId = 0;           // "Model_C" row
    int Show = 0;              // display order
    int IconId = 0;
    int NameId = 0;
    int DescId = 0;
    int DiamondUnitCost = 0;
    int OpenPack = 0;  // "DropsPack_Hybrid_C" pack rolled when opened
    int Quality = 0;
    IntMap<int> FixReward;  // fixed contents of a FixRewardChest
    IntMap<int64_t> FixRewardCount;
    int SoundId = 0;
    int OpenSoundId = 0;
    int Attenuation = 0;  // 0 to 2: drop-attenuation class
};

}  // namespace game

GAME_ENUM_NAMES(game::ItemType, GOLD, STRENGTH, WEAPON, BUFF, DIAMOND, Integral, TalentPoint, Chest,
                Key, Material, DailyActivePoint, Letter, FixRewardChest, OccupyDropItem)
GAME_RECORD(game::ItemConfigData, ItemType, DropId, EffectParams, ModelId, Show, IconId, NameId,
            DescId, DiamondUnitCost, OpenPack, Quality, FixReward, FixRewardCount, SoundId,
            OpenSoundId, Attenuation)
