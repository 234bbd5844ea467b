#pragma once

#include "engine/bt/BehaviorTree.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine::bt {

// Runs a behaviour tree on its scene object, one tick per frame on scaled time. Enabling
// starts a run at the root; disabling ends the run going on.
class BehaviorTreeRunner : public Component {
public:
    bool startWhenEnabled = true;      // the engine's enable of the component starts a run
    bool restartWhenComplete = false;  // a run that answered starts again at the next tick
    std::string behaviorName;

    // Takes the tree (ending the run of the one before) and runs its load hooks.
    void SetBehavior(std::unique_ptr<BehaviorTree> tree);
    BehaviorTree* Behavior() const { return tree.get(); }

    // Enables the component and starts a run at the root, whatever startWhenEnabled says.
    void EnableBehavior();
    // Ends the run and disables the component.
    void DisableBehavior();
    bool IsExecuting() const { return executing; }
    // The last answer of the root: Running while a run goes on.
    TaskStatus LastStatus() const { return lastStatus; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartRun();
    void EndRun();

    std::unique_ptr<BehaviorTree> tree;
    bool executing = false;
    TaskStatus lastStatus = TaskStatus::Inactive;
};

}  // namespace engine::bt
