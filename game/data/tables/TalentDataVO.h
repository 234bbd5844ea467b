#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// "Talent_C" row; the row id is the talent id.
struct TalentDataVO {
    int TalentId = 0;
    int IconId = 0;
    int AttributeId = 0;  // outer id in "TalentAttribute_C"
    int ConsumeId = 0;    // consume id in "TalentConsume_C"
    int LanguageId = 0;
};

}  // namespace game

GAME_RECORD(game::TalentDataVO, TalentId, IconId, AttributeId, ConsumeId, LanguageId)
