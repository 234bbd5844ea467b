/*
 * Registers the built-in task classes with ClassRegistry under the Task base. This has to happen
 * before a tree asset that uses them is loaded.
 */
#include "engine/bt/BtRegistration.h"

#include "engine/bt/Inverter.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/Repeater.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/Wait.h"
#include "engine/core/ClassRegistry.h"

namespace engine::bt {

void RegisterBehaviorTreeTasks() {
    // The strings are the "type" values in tree assets, so changing one breaks assets that use it.
    ClassRegistry::Register<Task, Sequence>("Sequence");
    ClassRegistry::Register<Task, Selector>("Selector");
    ClassRegistry::Register<Task, Parallel>("Parallel");
    ClassRegistry::Register<Task, Repeater>("Repeater");
    ClassRegistry::Register<Task, Wait>("Wait");
    ClassRegistry::Register<Task, Inverter>("Inverter");
}

}  // namespace engine::bt
