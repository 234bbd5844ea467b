/*
 * Ties each level script task listed here to the name a tree asset uses for it, then marks the
 * notification names to be traced. The string alone links an asset to its class, so registration
 * has to come before a tree naming these tasks is built.
 */
#include "game/battle/script/ScriptRegistration.h"

#include "engine/bt/Task.h"
#include "engine/core/ClassRegistry.h"
#include "game/battle/script/CharacterHealthDetection.h"
#include "game/battle/script/CountTime.h"
#include "game/battle/script/CreateCrystalPointWithPoint.h"
#include "game/battle/script/CreateHostageWithPoint.h"
#include "game/battle/script/CreateNpc.h"
#include "game/battle/script/CreateNpcWithGroup.h"
#include "game/battle/script/CreateNpcWithPoint.h"
#include "game/battle/script/CreateNpcWithTrap.h"
#include "game/battle/script/CreateOccPointWithPoint.h"
#include "game/battle/script/CreateTargetItemWithRnagePoint.h"
#include "game/battle/script/CreateWithPointRandom.h"
#include "game/battle/script/CustomWait.h"
#include "game/battle/script/DestroyOrSetActiveTrap.h"
#include "game/battle/script/LevelLose.h"
#include "game/battle/script/MissionStateIsReciveOrComplete.h"
#include "game/battle/script/NpcAmountLimit.h"
#include "game/battle/script/NpcCountLessThan.h"
#include "game/battle/script/OccupyProgressReach.h"
#include "game/battle/script/PlayerFirstInHostageInteractiveRadius.h"
#include "game/battle/script/PlayerInPointRange.h"
#include "game/battle/script/ResuceTaskSucceed.h"
#include "game/battle/script/SceneAction.h"
#include "game/battle/script/UnlockPostTask.h"
#include "game/battle/script/ZombieCarazePause.h"
#include "game/data/startup/NotificationTrace.h"

namespace game {

void RegisterScriptClasses() {
    using engine::ClassRegistry;
    // By the names the tree assets use.
    ClassRegistry::Register<engine::bt::Task, CreateNpc>("Game.CreateNpc");
    // Registered under the common Task base, so actions and conditions are made through one lookup
    // and the caller needs no concrete type.
    ClassRegistry::Register<engine::bt::Task, CreateNpcWithPoint>("Game.CreateNpcWithPoint");
    ClassRegistry::Register<engine::bt::Task, CreateNpcWithGroup>("Game.CreateNpcWithGroup");
    ClassRegistry::Register<engine::bt::Task, CreateWithPointRandom>("Game.CreateWithPointRandom");
    ClassRegistry::Register<engine::bt::Task, CreateNpcWithTrap>("Game.CreateNpcWithTrap");
    ClassRegistry::Register<engine::bt::Task, DestroyOrSetActiveTrap>(
        "Game.DestroyOrSetActiveTrap");
    ClassRegistry::Register<engine::bt::Task, CreateOccPointWithPoint>(
        "Game.CreateOccPointWithPoint");
    ClassRegistry::Register<engine::bt::Task, CreateCrystalPointWithPoint>(
        "Game.CreateCrystalPointWithPoint");
    ClassRegistry::Register<engine::bt::Task, CreateHostageWithPoint>(
        "Game.CreateHostageWithPoint");
    // The spelling inside the string is part of the asset format. Changing "Rnage" here alone
    // would break the match with trees that already use it; the same holds for "Recive", "Caraze"
    // and "Resuce" below.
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
    // This and the next entry are not interchangeable: NpcAmountLimit weighs the entity count
    // against a configured maximum, NpcCountLessThan weighs wild entities against the number in
    // the tree.
    ClassRegistry::Register<engine::bt::Task, NpcAmountLimit>("Game.NpcAmountLimit");
    ClassRegistry::Register<engine::bt::Task, NpcCountLessThan>("Game.NpcCountLessThan");
    // Though a condition by its base, this task can return Running and so hold its branch over
    // several ticks.
    ClassRegistry::Register<engine::bt::Task, ZombieCarazePause>("Game.ZombieCarazePause");
    ClassRegistry::Register<engine::bt::Task, PlayerInPointRange>("Game.PlayerInPointRange");
    ClassRegistry::Register<engine::bt::Task, OccupyProgressReach>("Game.OccupyProgressReach");
    ClassRegistry::Register<engine::bt::Task, ResuceTaskSucceed>("Game.ResuceTaskSucceed");
    ClassRegistry::Register<engine::bt::Task, PlayerFirstInHostageInteractiveRadius>(
        "Game.PlayerFirstInHostageInteractiveRadius");
    // Uses the same constants as the tasks, so changing a constant's text keeps sending and
    // tracing in step. A newly added notification is not picked up by itself and needs its own
    // entry. Names are marked, not classes, so tasks sharing a notification share one entry. The
    // last two names are declared by their own task classes instead of SceneAction.
    for (const char* name :
         {SceneAction::LEVEL_RESULT, SceneAction::CREATE_NPC_WITH_GROUP,
          SceneAction::CREATE_NPC_WITH_POINT, SceneAction::CREATE_NPC_WITH_POINT_OUTOF_SCREEN,
          SceneAction::CREATE_OCCUPY_WITH_POINT, SceneAction::CREATE_CRYSTAL_WITH_POINT,
          SceneAction::CREATE_TRAP_WITH_TRAPPOINT, SceneAction::DESTROY_TARP,
          SceneAction::CREATE_HOSTAGE_WITH_POINT, SceneAction::CREATE_TARGETITEM_WITHPOINT,
          CreateHostageWithPoint::MISSION_STATUSCHANGE,
          PlayerFirstInHostageInteractiveRadius::STRTLEVELTIMER})
        NotificationTrace::Mark(name);
}

}  // namespace game
