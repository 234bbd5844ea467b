#pragma once

#include "framework/app/ui/UIWindowParams.h"

#include <vector>

namespace game {

// The game's window registry: one entry per screen, pop-up, HUD and world-placed label. Fixed
// at start; windows are opened and closed by handing an entry to the UI manager.
struct UIConfig {
    static const UIWindowParams DebugWindow;
    static const UIWindowParams MainBanner;
    static const UIWindowParams MainDocker;
    static const UIWindowParams StandBy;
    static const UIWindowParams Talent;
    static const UIWindowParams Shop;
    static const UIWindowParams MainGift;
    static const UIWindowParams ShopCommonItem;
    static const UIWindowParams ShopPackageItem;
    static const UIWindowParams VipPay;
    static const UIWindowParams ReceiveReward;
    static const UIWindowParams WeaponDetails;
    static const UIWindowParams Weapon;
    static const UIWindowParams PlayerLevelUp;
    static const UIWindowParams Challenge;
    static const UIWindowParams DailyTask;
    static const UIWindowParams Bag;
    static const UIWindowParams OpenPack;
    static const UIWindowParams OpenFloatingBox;
    static const UIWindowParams WeaponFirstAcquisition;
    static const UIWindowParams Plot;
    static const UIWindowParams PlotStoryllustration;
    static const UIWindowParams PlotStoryTitle;
    static const UIWindowParams SignIn;
    static const UIWindowParams Setting;
    static const UIWindowParams Pause;
    static const UIWindowParams Language;
    static const UIWindowParams UpgradePop;
    static const UIWindowParams StaminaUnenough;
    static const UIWindowParams MainPanelTreasureBoxHint;
    static const UIWindowParams NextSignInReward;
    static const UIWindowParams Joystick;
    static const UIWindowParams HUD;
    static const UIWindowParams BattleResult;
    static const UIWindowParams Revive;
    static const UIWindowParams Startup;
    static const UIWindowParams Loading;
    static const UIWindowParams CommonTips;
    static const UIWindowParams CollectEffect;
    static const UIWindowParams Guide;

    // Windows that follow objects in the 3D level.
    struct UIWorld {
        static const UIWindowParams NameLabel;
        static const UIWindowParams OccupyPointProgress;
        static const UIWindowParams HostageHpBar;
    };

    // Every entry in declaration order, the world entries last (debug overlays, tests).
    static std::vector<const UIWindowParams*> All();
};

}  // namespace game
