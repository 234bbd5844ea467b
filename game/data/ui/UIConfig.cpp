/*
 * Builds the fixed table of windows that the game opens by handing an entry to the UI manager.
 * Each constant goes through Entry, which completes the class names and fills a UIWindowParams,
 * and All hands out pointers to those same constants. They are filled by code that runs at program
 * start, in the order written here, so a static initialiser in another source file must not read
 * them: it may run first. A new window needs its declaration in the struct, its definition here
 * and its line in All.
 */
#include "game/data/ui/UIConfig.h"

namespace game {

namespace {

// Class names in the registry are the full names the UI manager creates by.
UIWindowParams Entry(std::string name, UILayer layer, int order, WindowMode mode,
                     std::string windowClass, std::string mediator, std::string templatePath) {
    // Fields not set below keep the defaults of UIWindowParams.
    UIWindowParams p;
    p.name = std::move(name);
    p.layer = layer;
    p.orderInLayer = order;
    p.windowMode = mode;
    // "ShopWindow" becomes "Game.ShopWindow". Without the test an empty class would turn into the
    // bare prefix "Game.", which names no class; with it, windowClass keeps its default.
    if (!windowClass.empty()) p.windowClass = "Game." + windowClass;
    // The field is a list, but an entry made here holds one mediator at most, and none when the
    // string is empty.
    if (!mediator.empty()) p.mediatorName.push_back("Game." + mediator);
    p.templatePath = std::move(templatePath);
    p.isSeparatedTemplate = false;
    return p;
}

}  // namespace

// Has neither class nor mediator, only a template. Its order of 1000 is the largest in the table,
// well clear of the 200 that Startup and Loading use in the same layer.
const UIWindowParams UIConfig::DebugWindow =
    Entry("DebugWindow", UILayer::Top, 1000, WindowMode::Single, "", "",
          "Assets/Main/UI/DebugUI/DebugWindow.prefab");
// Banner and docker are opened together by OpenMainViewCommand. Their orders, 200 and 100, leave a
// gap in the Default layer that Talent, Weapon and OpenFloatingBox use; keep those three between
// the two when changing numbers.
const UIWindowParams UIConfig::MainBanner =
    Entry("MainBanner", UILayer::Default, 200, WindowMode::Single, "MainBannerWindow",
          "MainBannerMediator", "Assets/Main/UI/MainNew/MainBanner.prefab");
const UIWindowParams UIConfig::MainDocker =
    Entry("MainDocker", UILayer::Default, 100, WindowMode::Single, "MainDockerWindow",
          "MainDockerMediator", "Assets/Main/UI/MainNew/MainDocker.prefab");
// The registry name is "StandByView", not the member's name, so a lookup by name has to use that
// string.
const UIWindowParams UIConfig::StandBy =
    Entry("StandByView", UILayer::Default, 0, WindowMode::Single, "StandByWindow",
          "StandByMediator", "Assets/Main/UI/MainNew/StandBy.prefab");
// Order 151 sits one past the 150 of Weapon and OpenFloatingBox. These three are also the Default
// layer's only SingleInStack entries; the others there are Single.
const UIWindowParams UIConfig::Talent =
    Entry("Talent", UILayer::Default, 151, WindowMode::SingleInStack, "TalentWindow", "",
          "Assets/Main/UI/Talent/Talent.prefab");
const UIWindowParams UIConfig::Shop =
    Entry("Shop", UILayer::Default, 0, WindowMode::Single, "ShopWindow", "ShopMediator",
          "Assets/Main/UI/Shop/Shop.prefab");
// The usual form of a pop-up in this table: Top layer, order 0, SingleInStack and a prefab from
// the PopWindow folder. Pop-ups that share order 0 are not ranked against each other by this
// table.
const UIWindowParams UIConfig::MainGift =
    Entry("MainGift", UILayer::Top, 0, WindowMode::SingleInStack, "MainGiftWindow",
          "MainGiftMediator", "Assets/Main/UI/PopWindow/PopWindowMainGift.prefab");
const UIWindowParams UIConfig::ShopCommonItem =
    Entry("ShopCommonItem", UILayer::Top, 0, WindowMode::SingleInStack, "ShopCommonItemWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowShopCommon.prefab");
const UIWindowParams UIConfig::ShopPackageItem =
    Entry("ShopPackageItem", UILayer::Top, 0, WindowMode::SingleInStack, "ShopPackageItemWindow",
          "", "Assets/Main/UI/PopWindow/PopWindowShopPackage.prefab");
const UIWindowParams UIConfig::VipPay =
    Entry("VipPay", UILayer::Top, 0, WindowMode::SingleInStack, "BuyVipWindow", "BuyVipMediator",
          "Assets/Main/UI/PopWindow/PopWindowVipPay.prefab");
// Order 1 instead of the usual 0 ranks it apart from the pop-ups that can lead to a reward, such
// as MainGift or SignIn.
const UIWindowParams UIConfig::ReceiveReward =
    Entry("ReceiveReward", UILayer::Top, 1, WindowMode::SingleInStack, "ReceiveRewardWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowReceiveReward.prefab");
const UIWindowParams UIConfig::WeaponDetails =
    Entry("WeaponDetails", UILayer::Default, 0, WindowMode::Single, "WeaponDetailsWindow",
          "WeaponDetailsMediator", "Assets/Main/UI/Weapon/WeaponDetailsWindow.prefab");
const UIWindowParams UIConfig::Weapon =
    Entry("Weapon", UILayer::Default, 150, WindowMode::SingleInStack, "WeaponWindow",
          "WeaponMediator", "Assets/Main/UI/Weapon/WeaponWindow.prefab");
// Registered as "LevelUp", which differs from the member's name; the class and the prefab follow
// the shorter form.
const UIWindowParams UIConfig::PlayerLevelUp =
    Entry("LevelUp", UILayer::Top, 0, WindowMode::SingleInStack, "LevelUpWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowLevelUp.prefab");
const UIWindowParams UIConfig::Challenge =
    Entry("Challenge", UILayer::Default, 0, WindowMode::Single, "ChallengeWindow", "",
          "Assets/Main/UI/Challenge/Challenge.prefab");
const UIWindowParams UIConfig::DailyTask =
    Entry("DailyTask", UILayer::Default, 0, WindowMode::Single, "DailyTaskWindow",
          "DailyTaskMediator", "Assets/Main/UI/DailyTask/DailyTask.prefab");
const UIWindowParams UIConfig::Bag =
    Entry("Bag", UILayer::Top, 0, WindowMode::SingleInStack, "BagWindow", "BagMediator",
          "Assets/Main/UI/PopWindow/PopWindowBag.prefab");
// The Info layer has just two entries, this one with order 1 and WeaponFirstAcquisition with order
// 2, so their numbers matter only against each other.
const UIWindowParams UIConfig::OpenPack =
    Entry("OpenPack", UILayer::Info, 1, WindowMode::SingleInStack, "OpenPackWindow", "",
          "Assets/Main/UI/OpenPack/OpenPack.prefab");
const UIWindowParams UIConfig::OpenFloatingBox =
    Entry("OpenFloatingBox", UILayer::Default, 150, WindowMode::SingleInStack, "FloatingBoxWindow",
          "FloatingBoxMediator", "Assets/Main/UI/OpenFloatingBox/OpenFloatingBox.prefab");
const UIWindowParams UIConfig::WeaponFirstAcquisition =
    Entry("WeaponFirstAcquisition", UILayer::Info, 2, WindowMode::SingleInStack,
          "WeaponFirstAcquisitionWindow", "",
          "Assets/Main/UI/WeaponFirstAcquisition/WeaponFirstAcquisition.prefab");
// The high end of the Top layer is tightly packed: Guide 198, Plot 199, Startup and Loading 200.
// There is no free number between them, so a window to be ranked there means moving others.
const UIWindowParams UIConfig::Plot =
    Entry("Plot", UILayer::Top, 199, WindowMode::Single, "PlotWindow", "PlotMediator",
          "Assets/Main/UI/Plot/Plot.prefab");
// Shares order 101 with PlotStoryTitle, under the 105 of tips and collect effects and far under
// Plot's 199.
const UIWindowParams UIConfig::PlotStoryllustration = Entry(
    "PlotStoryllustration", UILayer::Top, 101, WindowMode::Single, "PlotStoryllustrationWindow",
    "PlotStoryllustrationMediator", "Assets/Main/UI/Plot/PlotStoryllustration.prefab");
const UIWindowParams UIConfig::PlotStoryTitle =
    Entry("PlotStoryTitle", UILayer::Top, 101, WindowMode::Single, "PlotStoryTitleWindow", "",
          "Assets/Main/UI/Plot/PlotStoryTitle.prefab");
const UIWindowParams UIConfig::SignIn =
    Entry("SignIn", UILayer::Top, 0, WindowMode::SingleInStack, "SignInWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowSignIn.prefab");
const UIWindowParams UIConfig::Setting =
    Entry("Setting", UILayer::Top, 0, WindowMode::SingleInStack, "SettingWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowSetting.prefab");
const UIWindowParams UIConfig::Pause =
    Entry("Pause", UILayer::Top, 0, WindowMode::SingleInStack, "PauseWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowPause.prefab");
// One above Setting's order of 0 in the same layer and mode.
const UIWindowParams UIConfig::Language =
    Entry("Language", UILayer::Top, 1, WindowMode::SingleInStack, "LanguageWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowLanguage.prefab");
const UIWindowParams UIConfig::UpgradePop =
    Entry("UpgradePop", UILayer::Top, 0, WindowMode::SingleInStack, "UpgradeMaterialWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowMaterial.prefab");
const UIWindowParams UIConfig::StaminaUnenough =
    Entry("StaminaUnenough", UILayer::Top, 0, WindowMode::SingleInStack, "StaminaWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowStamina.prefab");
const UIWindowParams UIConfig::MainPanelTreasureBoxHint =
    Entry("MainPanelTreasureBoxHint", UILayer::Top, 0, WindowMode::SingleInStack,
          "MainPanelTreasureBoxHintWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowTreasureBoxReward.prefab");
const UIWindowParams UIConfig::NextSignInReward =
    Entry("NextSignInReward", UILayer::Top, 0, WindowMode::SingleInStack,
          "MainPanelNextSignInRewardWindow", "",
          "Assets/Main/UI/PopWindow/PopWindowNextSignInReward.prefab");
const UIWindowParams UIConfig::Joystick =
    Entry("Joystick", UILayer::Default, 0, WindowMode::Single, "JoystickWindow", "JoystickMediator",
          "Assets/Main/UI/Joystick/Joystick.prefab");
// Order 1 against Joystick's 0, both in the Default layer. Revive and BattleResult are numbered
// the same way, 1 and 0.
const UIWindowParams UIConfig::HUD =
    Entry("HUD", UILayer::Default, 1, WindowMode::Single, "HUDWindow", "HUDMediator",
          "Assets/Main/UI/HUD/CommonHUD.prefab");
const UIWindowParams UIConfig::BattleResult =
    Entry("BattleResult", UILayer::Default, 0, WindowMode::Single, "BattleResultWindow",
          "BattleResultMediator", "Assets/Main/UI/BattleResult/BattleResult.prefab");
const UIWindowParams UIConfig::Revive =
    Entry("Revive", UILayer::Default, 1, WindowMode::Single, "ReviveWindow", "ReviveMediator",
          "Assets/Main/UI/Revive/Revive.prefab");
// No window class, but a mediator: with Loading, the only entries of that form.
const UIWindowParams UIConfig::Startup =
    Entry("Startup", UILayer::Top, 200, WindowMode::Single, "", "StartupMediator",
          "Assets/Main/UI/Startup/Startup.prefab");
// The registry name is "LoadingView". It shares layer, order and mode with Startup, so the table
// does not rank one over the other.
const UIWindowParams UIConfig::Loading =
    Entry("LoadingView", UILayer::Top, 200, WindowMode::Single, "", "LoadingMediator",
          "Assets/Main/UI/Loading/Loading.prefab");
// Multiple, since each OpenTipsCommand opens a new tip while earlier ones may still be rising.
// CollectEffect is Multiple for the same reason: one window per flight.
const UIWindowParams UIConfig::CommonTips =
    Entry("CommonTips", UILayer::Top, 105, WindowMode::Multiple, "CommonTipsWindow",
          "CommonTipsMediator", "Assets/Main/UI/HUD/CommonTips.prefab");
const UIWindowParams UIConfig::CollectEffect =
    Entry("CollectEffect", UILayer::Top, 105, WindowMode::Multiple, "CollectEffectWindow",
          "CollectEffectMediator", "Assets/Main/UI/MainNew/CollectEffect.prefab");
const UIWindowParams UIConfig::Guide =
    Entry("Guide", UILayer::Top, 198, WindowMode::Single, "GuidanceWindow", "",
          "Assets/Main/UI/Guidance/Guidance.prefab");
// Only name, layer, order and mode are given: class, mediator and template path are all empty, so
// code that walks the table must not expect a prefab here.
const UIWindowParams UIConfig::UIWorld::NameLabel =
    Entry("NameLabel", UILayer::SceneLayer, 0, WindowMode::Multiple, "", "", "");
// The world entries are Multiple because several objects in a level can each have their own; all
// three share SceneLayer and order 0.
const UIWindowParams UIConfig::UIWorld::OccupyPointProgress =
    Entry("OccupyPointProgress", UILayer::SceneLayer, 0, WindowMode::Multiple, "OccupyPointWindow",
          "OccupyPointMediator", "Assets/Main/UI/OccupyPoint/OccupyPointProgress.prefab");
const UIWindowParams UIConfig::UIWorld::HostageHpBar =
    Entry("HostageHpBar", UILayer::SceneLayer, 0, WindowMode::Multiple, "HostageHpProgressWindow",
          "HostageHpProgressMediator", "Assets/Main/UI/ResuceHpBar/HostageHpProgressWindow.prefab");

// The list is kept by hand, so an entry left out here still opens but is missing for callers that
// walk the table. A new vector is built on each call; the pointers in it lead to the static
// constants, stay valid while the program runs and must not be deleted.
std::vector<const UIWindowParams*> UIConfig::All() {
    return {&DebugWindow,
            &MainBanner,
            &MainDocker,
            &StandBy,
            &Talent,
            &Shop,
            &MainGift,
            &ShopCommonItem,
            &ShopPackageItem,
            &VipPay,
            &ReceiveReward,
            &WeaponDetails,
            &Weapon,
            &PlayerLevelUp,
            &Challenge,
            &DailyTask,
            &Bag,
            &OpenPack,
            &OpenFloatingBox,
            &WeaponFirstAcquisition,
            &Plot,
            &PlotStoryllustration,
            &PlotStoryTitle,
            &SignIn,
            &Setting,
            &Pause,
            &Language,
            &UpgradePop,
            &StaminaUnenough,
            &MainPanelTreasureBoxHint,
            &NextSignInReward,
            &Joystick,
            &HUD,
            &BattleResult,
            &Revive,
            &Startup,
            &Loading,
            &CommonTips,
            &CollectEffect,
            &Guide,
            &UIWorld::NameLabel,
            &UIWorld::OccupyPointProgress,
            &UIWorld::HostageHpBar};
}

}  // namespace game
