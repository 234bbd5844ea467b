#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>
#include <string>

namespace game {

enum class WeaponTypeEnum {
    None = 0,
    Rifle = 1,
    Shotgun = 2,
    Sniper = 3,
    FlameThrower = 4,
    RocketLauncher = 5,
    Grenade = 6,
    Tank = 7,
    Bomber = 8,
};

// "SkillConfig_C" row: a weapon of the player or of an enemy; the row id is the weapon id.
struct WeaponDataVO {
    int WeaponType = 0;  // firing pattern
    int TypeIcon = 0;
    WeaponTypeEnum GunType{};
    int StrLanguage = 0;  // name text
    int NpcOnly = 0;
    float SkillScale = 0;
    float ShootRate = 0;  // shots per second
    int ListNum = 0;      // bullets per shot
    int Angle = 0;        // spread angle
    float BulletSpace = 0;
    int WeaponAttribute = 0;      // outer id in "WeaponAttribute_C"
    int WeaponStarAttribute = 0;  // outer id in "WeaponStarAttribute_C"
    int WeaponConsume = 0;        // consume id in "WeaponConsume_C"
    int WeaponStar = 0;           // cost id in "WeaponStarLevelCost_C"
    float WarningTime = 0;
    float Offset = 0;
    int Type = 0;
    int64_t Damage = 0;
    float Speed = 0;        // bullet speed
    float DestroyTime = 0;  // bullet life, seconds
    int IsPenetrate = 0;
    float PenetrateReduce = 0;
    int RolePenetrate = 0;
    float RoleReduce = 0;
    int IronPenetrate = 0;
    float IronPenetrateRedece = 0;
    int ExplosionDelay = 0;
    int DamageRedius = 0;  // reach of the flame cone
    std::string StrWeaponModelHead;
    std::string StrWeaponModelBody;
    std::string StrWeaponProjectionModel;
    std::string StrBulletModel;
    std::string StrEffetSelf;
    std::string StrEffectWarning;
    std::string StrEffetShoot;
    std::string StrEffetfly;
    std::string StrEffetHit;
    std::string StrEffetDes;
    std::string StrWeaponIcon;
    float MachineTime = 2;
    float MachineSpeed = 2;
    float MachineDestroyTime = 5;
    float RotateSpeed = 180;
    float MaxDisMachine = 5;
    float MinDisMachine = 3;
    std::string StrStartPosition;
    std::string StrEndPosition;
    float FlightTime = 0;
    std::string StrBombDropDic;
    float BombDropRadius = 0;
    int TransmissionNum = 0;
    int Transmissionlayers = 0;
    int Buff = 0;
    std::string StrPlayerAnime;
    int WeaponHead = 0;
    std::string StrAnemyAnime;
    float WeaponRadius = 0;
    int WeaponAngle = 0;
    std::string VideoPath;  // preview video
    int TypeDesc = 0;       // description text
    // Weapon levels at which the quality bands begin.
    int Green = 0;
    int Blue = 0;
    int Purple = 0;
    int Orange = 0;
    int Red = 0;
    int Gold = 0;
    int SoundId = 0;
};

}  // namespace game

GAME_ENUM_NAMES(game::WeaponTypeEnum, None, Rifle, Shotgun, Sniper, FlameThrower, RocketLauncher,
                Grenade, Tank, Bomber)
GAME_RECORD(game::WeaponDataVO, WeaponType, TypeIcon, GunType, StrLanguage, NpcOnly, SkillScale,
            ShootRate, ListNum, Angle, BulletSpace, WeaponAttribute, WeaponStarAttribute,
            WeaponConsume, WeaponStar, WarningTime, Offset, Type, Damage, Speed, DestroyTime,
            IsPenetrate, PenetrateReduce, RolePenetrate, RoleReduce, IronPenetrate,
            IronPenetrateRedece, ExplosionDelay, DamageRedius, StrWeaponModelHead,
            StrWeaponModelBody, StrWeaponProjectionModel, StrBulletModel, StrEffetSelf,
            StrEffectWarning, StrEffetShoot, StrEffetfly, StrEffetHit, StrEffetDes, StrWeaponIcon,
            MachineTime, MachineSpeed, MachineDestroyTime, RotateSpeed, MaxDisMachine,
            MinDisMachine, StrStartPosition, StrEndPosition, FlightTime, StrBombDropDic,
            BombDropRadius, TransmissionNum, Transmissionlayers, Buff, StrPlayerAnime, WeaponHead,
            StrAnemyAnime, WeaponRadius, WeaponAngle, VideoPath, TypeDesc, Green, Blue, Purple,
            Orange, Red, Gold, SoundId)
