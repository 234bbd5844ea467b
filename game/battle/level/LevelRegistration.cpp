/*
 * Fills the registries through which the level's classes are made by name: proxies, commands,
 * components, a mediator and the behaviour-tree tasks. It also sets the binder that connects a
 * handler to the close-window action, marks the level's notification names for NotificationTrace
 * and tells it how to print a PlotDialogType body. It has to run before any of these names is
 * looked up. The strings are keys of their own: renaming a class does not change them, and
 * changing a string breaks whatever asks for the old one.
 */
#include "game/battle/level/LevelRegistration.h"

#include "engine/bt/Task.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/ComponentTypes.h"
#include "game/battle/level/AnimatorEventReceiver.h"
#include "game/battle/level/BattleProxy.h"
#include "game/battle/level/CharacterHealthDetection.h"
#include "game/battle/level/CountTime.h"
#include "game/battle/level/CreateCrystalPointWithPoint.h"
#include "game/battle/level/CreateHostageWithPoint.h"
#include "game/battle/level/CreateNpc.h"
#include "game/battle/level/CreateNpcWithGroup.h"
#include "game/battle/level/CreateNpcWithPoint.h"
#include "game/battle/level/CreateNpcWithTrap.h"
#include "game/battle/level/CreateOccPointWithPoint.h"
#include "game/battle/level/CreateTargetItemWithRnagePoint.h"
#include "game/battle/level/CreateWithPointRandom.h"
#include "game/battle/level/CrystalProxy.h"
#include "game/battle/level/CustomWait.h"
#include "game/battle/level/DestroyOrSetActiveTrap.h"
#include "game/battle/level/HostageComponent.h"
#include "game/battle/level/InputComponent.h"
#include "game/battle/level/InputManager.h"
#include "game/battle/level/LevelLose.h"
#include "game/battle/level/LevelMarkers.h"
#include "game/battle/level/LoadSceneCommand.h"
#include "game/battle/level/LoadingMediator.h"
#include "game/battle/level/MissionStateIsReciveOrComplete.h"
#include "game/battle/level/NpcAmountLimit.h"
#include "game/battle/level/NpcCountLessThan.h"
#include "game/battle/level/OccupyProgressReach.h"
#include "game/battle/level/OccupyProxy.h"
#include "game/battle/level/PlayerFirstInHostageInteractiveRadius.h"
#include "game/battle/level/PlayerInPointRange.h"
#include "game/battle/level/PlotDialogType.h"
#include "game/battle/level/PreloadSceneCommand.h"
#include "game/battle/level/ResuceTaskSucceed.h"
#include "game/battle/level/SceneProxy.h"
#include "game/battle/level/TaskProxy.h"
#include "game/battle/level/UnlockPostTask.h"
#include "game/battle/level/ZombieCarazePause.h"
#include "game/data/startup/NotificationTrace.h"
#include "game/data/startup/StartupServices.h"

namespace game {

void RegisterLevelClasses() {
    using engine::ClassRegistry;
    // ClassRegistry entries are filed under a base type as well as a name, so a caller asks for an
    // engine::Proxy and needs no header of the concrete class.
    ClassRegistry::Register<engine::Proxy, SceneProxy>("Game.SceneProxy");
    // Made with the player's uid.
    ClassRegistry::RegisterFactory<engine::Proxy>(
        "Game.BattleProxy", [](const std::any& arg) -> std::unique_ptr<engine::Proxy> {
            // The argument must hold exactly a std::string. Anything else, a const char* included,
            // gives null here, and the proxy is still made, with an empty uid.
            const auto* uid = std::any_cast<std::string>(&arg);
            return std::make_unique<BattleProxy>(uid ? *uid : std::string());
        });
    ClassRegistry::Register<engine::Proxy, OccupyProxy>("Game.OccupyProxy");
    ClassRegistry::Register<engine::Proxy, CrystalProxy>("Game.CrystalProxy");
    ClassRegistry::Register<engine::Proxy, TaskProxy>("Game.TaskProxy");
    ClassRegistry::Register<engine::Command, PreloadSceneCommand>("Game.PreloadSceneCommand");
    ClassRegistry::Register<engine::Command, LoadSceneCommand>("Game.LoadSceneCommand");
    // The assignment replaces any binder set before. The body runs when a handler is bound, so
    // InputManager need not exist while the classes are being registered.
    StartupServices::CloseUIBinder() = [](engine::InputAction::Handler handler) {
        InputManager* input = InputManager::Instance();
        GameControls* controls = input ? input->Controller() : nullptr;
        // With no manager, controls or action the handler is dropped without a message. The id
        // from Add is not kept, so a bound handler must stay callable as long as the controls
        // exist.
        if (controls && controls->UI.CloseUI)
            controls->UI.CloseUI->performed.Add(std::move(handler));
    };
    ClassRegistry::Register<IComponent, InputComponent>("Game.InputComponent");
    ClassRegistry::Register<IComponent, HostageComponent>("Game.HostageComponent");
    ClassRegistry::Register<engine::Mediator, LoadingMediator>("Game.LoadingMediator");
    // Scene component types go into a registry of their own, under names without the "Game."
    // prefix.
    engine::ComponentTypes::Register<AnimatorEventReceiver>("AnimatorEventReceiver");
    engine::ComponentTypes::Register<LevelNpc>("LevelNpc");
    engine::ComponentTypes::Register<LevelPoint>("LevelPoint");
    engine::ComponentTypes::Register<LevelTrap>("LevelTrap");
    engine::ComponentTypes::Register<LoadingWindow>("LoadingWindow");
    // The level script's own tasks and conditions, by the names the tree assets use.
    ClassRegistry::Register<engine::bt::Task, CreateNpc>("Game.CreateNpc");
    ClassRegistry::Register<engine::bt::Task, CreateNpcWithPoint>("Game.CreateNpcWithPoint");
    ClassRegistry::Register<engine::bt::Task, CreateNpcWithGroup>("Game.CreateNpcWithGroup");
    ClassRegistry::Register<engine::bt::Task, CreateWithPointRandom>("Game.CreateWithPointRandom");
    ClassRegistry::Register<engine::bt::Task, CreateNpcWithTrap>("Game.CreateNpcWithTrap");
    // Names are matched as text, so a task that is renamed in C++ must keep its string here for
    // existing tree assets to find it.
    ClassRegistry::Register<engine::bt::Task, DestroyOrSetActiveTrap>(
        "Game.DestroyOrSetActiveTrap");
    ClassRegistry::Register<engine::bt::Task, CreateOccPointWithPoint>(
        "Game.CreateOccPointWithPoint");
    ClassRegistry::Register<engine::bt::Task, CreateCrystalPointWithPoint>(
        "Game.CreateCrystalPointWithPoint");
    ClassRegistry::Register<engine::bt::Task, CreateHostageWithPoint>(
        "Game.CreateHostageWithPoint");
    // The spelling of the string is part of what the assets store;
    // "CreateTargetItemWithRnagePoint" has to stay letter for letter, or trees that use it no
    // longer find the task.
    ClassRegistry::Register<engine::bt::Task, CreateTargetItemWithRnagePoint>(
        "Game.CreateTargetItemWithRnagePoint");
    ClassRegistry::Register<engine::bt::Task, UnlockPostTask>("Game.UnlockPostTask");
    ClassRegistry::Register<engine::bt::Task, LevelLose>("Game.LevelLose");
    ClassRegistry::Register<engine::bt::Task, CountTime>("Game.CountTime");
    ClassRegistry::Register<engine::bt::Task, CustomWait>("Game.CustomWait");
    ClassRegistry::Register<engine::bt::Task, CharacterHealthDetection>(
        "Game.CharacterHealthDetection");
    ClassRegistry::Register<engine::bt::Task, MissionStateIsReciveOrComplete>(
        "Game.MissionStateIsReciveOrComplete");
    // Conditions are registered under engine::bt::Task just like actions, so a tree can make both
    // kinds of node through the same lookup.
    ClassRegistry::Register<engine::bt::Task, NpcAmountLimit>("Game.NpcAmountLimit");
    ClassRegistry::Register<engine::bt::Task, NpcCountLessThan>("Game.NpcCountLessThan");
    ClassRegistry::Register<engine::bt::Task, ZombieCarazePause>("Game.ZombieCarazePause");
    ClassRegistry::Register<engine::bt::Task, PlayerInPointRange>("Game.PlayerInPointRange");
    ClassRegistry::Register<engine::bt::Task, OccupyProgressReach>("Game.OccupyProgressReach");
    ClassRegistry::Register<engine::bt::Task, ResuceTaskSucceed>("Game.ResuceTaskSucceed");
    ClassRegistry::Register<engine::bt::Task, PlayerFirstInHostageInteractiveRadius>(
        "Game.PlayerFirstInHostageInteractiveRadius");
    // The names come from the constants of the classes that declare them, so a changed
    // notification text is followed here without an edit. A new level notification must be added
    // to this list to be marked as well.
    for (const char* name :
         {PreloadSceneCommand::SCENE_PRELOAD_OVER, SceneAction::LEVEL_RESULT,
          SceneAction::CREATE_NPC_WITH_GROUP, SceneAction::CREATE_NPC_WITH_POINT,
          SceneAction::CREATE_NPC_WITH_POINT_OUTOF_SCREEN, SceneAction::CREATE_OCCUPY_WITH_POINT,
          SceneAction::CREATE_CRYSTAL_WITH_POINT, SceneAction::CREATE_TRAP_WITH_TRAPPOINT,
          SceneAction::DESTROY_TARP, SceneAction::CREATE_HOSTAGE_WITH_POINT,
          SceneAction::CREATE_TARGETITEM_WITHPOINT, CreateHostageWithPoint::MISSION_STATUSCHANGE,
          PlayerFirstInHostageInteractiveRadius::STRTLEVELTIMER})
        NotificationTrace::Mark(name);
    // The story's "PLOT_COMPLETE" names when the dialogue played.
    NotificationTrace::PrintBodyAs<PlotDialogType>([](const PlotDialogType& type) {
        // The position in this list is the enum's numeric value, so the order must follow
        // PlotDialogType: value 2 prints "End".
        static constexpr const char* names[] = {"Start", "InGame", "End", "Guide"};
        const int i = static_cast<int>(type);
        // The range is checked before indexing, and an unknown value prints as its number: 4 gives
        // "4". The bound 4 is the length of the list and has to grow with it.
        return i >= 0 && i < 4 ? std::string(names[i]) : std::to_string(i);
    });
}

}  // namespace game
