#pragma once

#include "engine/bt/TaskFields.h"
#include "engine/bt/TaskStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::bt {

class BehaviorTree;

// A node of a behaviour tree. The tree calls the load hook once when it is loaded, the start
// hook each time the task begins a run and the update hook on every tick while it runs.
class Task {
public:
    virtual ~Task() = default;

    // Inputs the tree asset may set; called once, before the fields are filled.
    virtual void DeclareFields(TaskFields& fields) { (void)fields; }
    // Load hook. A task that cannot work with its inputs calls FailLoad and answers Failure
    // on every run.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    // After a run ends, by its own answer or because it was cut short.
    virtual void OnEnd() {}

    // Runs one tick: starts the task when it is not running, updates it, ends it on an answer.
    TaskStatus Tick();
    // Ends a running run early (and the runs of running children).
    virtual void Abort();

    bool IsRunning() const { return running; }
    bool LoadFailed() const { return loadFailed; }
    const std::string& Name() const { return name; }
    const std::string& TypeName() const { return typeName; }
    BehaviorTree* Owner() const { return owner; }

    // Children of composites and decorators; empty for leaves.
    virtual std::vector<Task*> Children() const { return {}; }
    virtual void AddChild(std::unique_ptr<Task> child);
    // How many children the node takes: 0 leaves, 1 decorators, -1 any.
    virtual int MaxChildren() const { return 0; }

protected:
    // Logs the tree, the task and the field and makes the task answer Failure.
    void FailLoad(const std::string& field, const std::string& why);

private:
    friend class BehaviorTree;
    std::string name;
    std::string typeName;
    BehaviorTree* owner = nullptr;
    bool running = false;
    bool loadFailed = false;
};

// Base of leaves that act.
class Action : public Task {};
// Base of leaves that test; they answer on every update and keep no run of their own.
class Conditional : public Task {};

}  // namespace engine::bt
