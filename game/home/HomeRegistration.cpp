/*
 * Fills the class registry with the home room's commands, windows, mediators and widgets, each
 * under a text name, so that they can be made without the maker including their headers. Each
 * entry pairs a base type with a concrete class. Between the entries, some notification names are
 * marked for the timeline trace. Nothing is created or shown here; the function only records
 * names.
 */
#include "game/home/HomeRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "engine/scene/ComponentTypes.h"
#include "game/data/startup/NotificationTrace.h"
#include "game/home/LanguageItem.h"
#include "game/home/LanguageWindow.h"
#include "game/home/LevelUpWindow.h"
#include "game/home/MainBannerMediator.h"
#include "game/home/MainBannerWindow.h"
#include "game/home/MainDockerMediator.h"
#include "game/home/MainDockerWindow.h"
#include "game/home/OpenLevelUpCommand.h"
#include "game/home/OpenTalentCommand.h"
#include "game/home/SetWeaponMeshRenderBlock.h"
#include "game/home/SettingWindow.h"
#include "game/home/SlideUIComponent.h"
#include "game/home/StandByMediator.h"
#include "game/home/StandByWindow.h"
#include "game/home/TalentComponent.h"
#include "game/home/TalentFloatUI.h"
#include "game/home/TalentMediator.h"
#include "game/home/TalentWindow.h"
#include "game/home/UpgradeMaterialWindow.h"
#include "game/home/VideoPlayerComponent.h"
#include "game/home/WeaponDetailsComponent.h"
#include "game/home/WeaponDetailsMediator.h"
#include "game/home/WeaponDetailsWindow.h"
#include "game/home/WeaponFirstAcquisitionWindow.h"
#include "game/home/WeaponMediator.h"
#include "game/home/WeaponModelComponent.h"
#include "game/home/WeaponPropertyComponent.h"
#include "game/home/WeaponWindow.h"

namespace game {

// Must run before anything asks the registry for one of these names.
void RegisterHomeClasses() {
    using engine::ClassRegistry;
    // The first type is the base the class is registered under, the second the class itself. The
    // text is a key of its own: renaming the C++ class does not change it, and changing the text
    // breaks whoever asks for the old name.
    ClassRegistry::Register<engine::Command, OpenLevelUpCommand>("Game.OpenLevelUpCommand");
    ClassRegistry::Register<engine::Command, OpenTalentCommand>("Game.OpenTalentCommand");
    // A window and its mediator are two separate entries under different bases; nothing here links
    // them, so a new screen with a mediator needs both lines.
    ClassRegistry::Register<UIWindow, MainBannerWindow>("Game.MainBannerWindow");
    ClassRegistry::Register<engine::Mediator, MainBannerMediator>("Game.MainBannerMediator");
    ClassRegistry::Register<UIWindow, MainDockerWindow>("Game.MainDockerWindow");
    ClassRegistry::Register<engine::Mediator, MainDockerMediator>("Game.MainDockerMediator");
    ClassRegistry::Register<UIWindow, StandByWindow>("Game.StandByWindow");
    ClassRegistry::Register<engine::Mediator, StandByMediator>("Game.StandByMediator");
    ClassRegistry::Register<UIWindow, WeaponDetailsWindow>("Game.WeaponDetailsWindow");
    ClassRegistry::Register<engine::Mediator, WeaponDetailsMediator>("Game.WeaponDetailsMediator");
    // Widgets that live inside a window go under UIComponent, not UIWindow.
    ClassRegistry::Register<UIComponent, WeaponDetailsComponent>("Game.WeaponDetailsComponent");
    ClassRegistry::Register<UIWindow, WeaponWindow>("Game.WeaponWindow");
    ClassRegistry::Register<engine::Mediator, WeaponMediator>("Game.WeaponMediator");
    ClassRegistry::Register<UIComponent, SlideUIComponent>("Game.SlideUIComponent");
    ClassRegistry::Register<UIComponent, WeaponPropertyComponent>("Game.WeaponPropertyComponent");
    ClassRegistry::Register<UIComponent, WeaponModelComponent>("Game.WeaponModelComponent");
    ClassRegistry::Register<UIComponent, VideoPlayerComponent>("Game.VideoPlayerComponent");
    // This window and the next have no mediator entry here.
    ClassRegistry::Register<UIWindow, UpgradeMaterialWindow>("Game.UpgradeMaterialWindow");
    ClassRegistry::Register<UIWindow, WeaponFirstAcquisitionWindow>(
        "Game.WeaponFirstAcquisitionWindow");
    // This class keeps its registration in its own function, so its type names are found there and
    // not in this list.
    SetWeaponMeshRenderBlock::RegisterComponentTypes();
    // The star-up's lock and unlock are worth a line in the timeline.
    NotificationTrace::Mark(WeaponWindow::STARTUPWEAPON_UPSTAR);
    // Marked together with the start above; with just one of the two, the timeline would show a
    // lock without its unlock or the reverse.
    NotificationTrace::Mark(WeaponWindow::ENDWITHWEAPON_UPSTAR);
    ClassRegistry::Register<UIWindow, TalentWindow>("Game.TalentWindow");
    // Registered as a UIWindow although it is an overlay, so that is the base to use for it.
    ClassRegistry::Register<UIWindow, TalentFloatUI>("Game.TalentFloatUI");
    ClassRegistry::Register<engine::Mediator, TalentMediator>("Game.TalentMediator");
    ClassRegistry::Register<UIComponent, TalentComponent>("Game.TalentComponent");
    ClassRegistry::Register<UIWindow, LevelUpWindow>("Game.LevelUpWindow");
    ClassRegistry::Register<UIWindow, SettingWindow>("Game.SettingWindow");
    ClassRegistry::Register<UIWindow, LanguageWindow>("Game.LanguageWindow");
    ClassRegistry::Register<UIComponent, LanguageItem>("Game.LanguageItem");
    // The home's unlocks and shop jumps are worth a line in the timeline.
    NotificationTrace::Mark("FUNC_UNLOCK");
    // These names come from constants of the classes that own them, so a changed value is followed
    // here. "FUNC_UNLOCK" above is a plain literal and has to be kept equal to the sent name by
    // hand.
    NotificationTrace::Mark(MainDockerMediator::QUICKJUMP_RESPONSETODOCKER);
    // Sent by LanguageItem after a tap that really changes the language, not on each tap.
    NotificationTrace::Mark(LanguageItem::REFRESH_UI_LANGUAGE);
    NotificationTrace::Mark(TalentFloatUI::REFRESH_TALENT_REDPOT);
    NotificationTrace::Mark(TalentWindow::ON_TALENT_WINDOW_CLOSE);
}

}  // namespace game
