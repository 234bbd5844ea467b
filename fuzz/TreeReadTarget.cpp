#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BtRegistration.h"
#include "fuzz/FuzzTargets.h"
#include "game/daily/DailyRegistration.h"

#include <string>

namespace fuzz {

int TreeRead(const uint8_t* data, size_t size) {
    ForgetLog();
    // The runtime's composites and the tutorial's tasks, as the game registers them.
    static const bool registered = [] {
        engine::bt::RegisterBehaviorTreeTasks();
        game::RegisterDailyClasses();
        return true;
    }();
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto tree = engine::bt::BehaviorTree::FromText(text, "fuzz", error))
        (void)tree->HasVariable("RunningGuideId");
    ForgetLog();
    return 0;
}

}  // namespace fuzz
