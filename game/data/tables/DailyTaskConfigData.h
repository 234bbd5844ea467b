#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// Where a daily task's go button leads.
enum class SkipType {
    Defult = 0,
    MainWindow = 1,
    WeaponWindow = 2,
    ShopWindow = 3,
    BagWindow = 4,
    Challenge = 5,
};

// What counts for a daily task.
enum class DailyTaskType {
    Defult = 0,
    DailySignIn = 1,
    PassMainLevel = 2,
    WeaponUpgrade = 3,
    BuyStamina = 4,
    OpenTreasureBox = 5,
    JoinChallenge = 6,
    LookAD = 7,
};

// "DailyTaskList_C" row.
struct DailyTaskConfigData {
    ::game::SkipType SkipType{};
    DailyTaskType TaskType{};
    int Icon = 0;
    int TaskName = 0;
    int TaskDesc = 0;
    int TaskNum = 0;  // the count to reach
    int TaskRewardId = 0;
    int TaskRewardNum = 0;  // daily activity points granted
    int ChapterLimit = 0;
    int StageIndexLimit = 0;
};

}  // namespace game

GAME_ENUM_NAMES(game::SkipType, Defult, MainWindow, WeaponWindow, ShopWindow, BagWindow, Challenge)
GAME_ENUM_NAMES(game::DailyTaskType, Defult, DailySignIn, PassMainLevel, WeaponUpgrade, BuyStamina,
                OpenTreasureBox, JoinChallenge, LookAD)
GAME_RECORD(game::DailyTaskConfigData, SkipType, TaskType, Icon, TaskName, TaskDesc, TaskNum,
            TaskRewardId, TaskRewardNum, ChapterLimit, StageIndexLimit)
