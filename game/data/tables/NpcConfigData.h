#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"
#include "game/data/tables/NpcType.h"

#include <string>

namespace game {

enum class Hostage { None = 0, Person = 1, Alternator = 2, Signal_Box = 3 };

// "NpcConfig_C" and "TrapConfig_C" row; the row id is the NPC or trap id.
struct NpcConfigData {
    int npcID = 0;
    NpcType npcType{};
    NpcType targetType{};  // what it attacks
    int hpMax = 0;
    int hpBarCount = 0;  // health bars of a boss
    int weaponID = 0;    // "SkillConfig_C" row
    bool canInfluerceScore = false;
    float scoreIncrement = 0;
    float attackIntervalTime = 0;
    float warningRange = 0;
    float attackRange = 0;
    float speed = 0;
    float ZombieCrazeSpeedMul = 0;   // the speed itself during a zombie craze, not a factor
    float ZombieCrazeAnimSpeed = 0;  // animation speed during a zombie craze
    float jumpDistance = 0;
    float jumpMaxRange = 0;
    std::string templatePath;
    int anger = 0;  // fury the killer gains
    int drop = 0;   // drop pack
    int dropPack = 0;
    int passiveSkill = 0;
    int dieFx = 0;  // "EffectConfig_C" row
    int killIntegral = 0;
    float originalSpeed = 0;
    float dieTime = 0;  // seconds the body stays
    bool isAutoFindTarget = false;
    int haloSkill = 0;  // "HaloSkill_C" row
    int npcSkill = 0;   // "NpcSkill_C" row
    float firstAtkTime = 0;
    float attackKeyFrame = 0;  // seconds from the start of a melee attack to its hit
    int radius = 0;
    int interaction = 0;
    int interactionEnd = 0;
    Hostage hostageType{};
    IntMap<int> reward;
    IntMap<int> rewardCount;
    int bornEffect = 0;
    std::string bornEffectPoint;  // child at which the spawn effect shows
    int SoundId = 0;
    int AtkSoundId = 0;
    int DieSoundId = 0;
};

}  // namespace game

GAME_ENUM_NAMES(game::Hostage, None, Person, Alternator, Signal_Box)
GAME_RECORD(game::NpcConfigData, npcID, npcType, targetType, hpMax, hpBarCount, weaponID,
            canInfluerceScore, scoreIncrement, attackIntervalTime, warningRange, attackRange, speed,
            ZombieCrazeSpeedMul, ZombieCrazeAnimSpeed, jumpDistance, jumpMaxRange, templatePath,
            anger, drop, dropPack, passiveSkill, dieFx, killIntegral, originalSpeed, dieTime,
            isAutoFindTarget, haloSkill, npcSkill, firstAtkTime, attackKeyFrame, radius,
            interaction, interactionEnd, hostageType, reward, rewardCount, bornEffect,
            bornEffectPoint, SoundId, AtkSoundId, DieSoundId)
