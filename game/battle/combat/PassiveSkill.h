#pragma once

#include <string>

namespace game {

// Passive-skill values of the enemy definitions; no battle rule reads them yet.
struct PassiveSkill {
    int Id = 0;
    int Type = 0;
    float FrozenDis = 0;
    float FrozenTime = 0;
    float BlastDis = 0;
    float BlastTime = 0;
    float DamageRedius = 0;
    float Damage = 0;
    float DisFlame = 0;
    float FlameDesTime = 0;
    float FalmeDmgRate = 0;
    std::string StrEffetSelf;
    std::string StrEffectWarn1;
    std::string StrEffectWarn2;
    std::string StrEffectSkill;
    std::string StrEffetHit;
    std::string StrEffetDes;
};

}  // namespace game
