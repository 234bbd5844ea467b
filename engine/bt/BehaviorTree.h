#pragma once

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/json/JsonUtil.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::bt {

// A loaded behaviour tree: its task objects, built from a tree asset, and its variables.
//
// Asset format (JSON):
//   {"variables": {"<name>": {"type": "int"|"float"|"bool"|"string", "value": v}},
//    "root": <node>}
//   node: {"type": "<task class>", "name": "<optional>", "fields": {"<field>": value or
//          {"variable": "<name>"}}, "children": [<node>...]}
// Task classes are made by their registered names ("Sequence", "Game.LevelLose").
class BehaviorTree {
public:
    // Null with `error` naming the node path and the fault: unknown task class, unknown field,
    // a value of the wrong type, an unknown variable, children on a leaf.
    static std::unique_ptr<BehaviorTree> FromJson(const Json& json, const std::string& treeName,
                                                  std::string& error);
    static std::unique_ptr<BehaviorTree> FromText(const std::string& text,
                                                  const std::string& treeName, std::string& error);

    const std::string& Name() const { return name; }
    Task* Root() const { return root.get(); }

    // Runs every task's load hook; only the first call does anything.
    void Awake();
    bool IsAwake() const { return awake; }

    // One tick of the root (starting a new run when none is going on), with the frame's
    // scaled seconds; answers the root's status.
    TaskStatus Tick(float deltaTime);
    // Ends the run going on, if any.
    void Abort();
    float DeltaTime() const { return deltaTime; }

    // Every task, depth first from the root.
    std::vector<Task*> Tasks() const;
    // The first task of that node name, or null.
    Task* FindTask(const std::string& taskName) const;

    bool HasVariable(const std::string& variable) const;
    std::optional<VariableValue> GetVariable(const std::string& variable) const;
    // False when the variable is unknown or holds another type.
    bool SetVariable(const std::string& variable, const VariableValue& value);

private:
    std::unique_ptr<Task> BuildNode(const Json& node, const std::string& path, std::string& error);
    bool FillFields(Task& task, const Json& fields, const std::string& path, std::string& error);

    std::string name;
    std::map<std::string, VariableValue> variables;  // node-stable: fields point into it
    std::unique_ptr<Task> root;
    float deltaTime = 0;
    bool awake = false;
};

}  // namespace engine::bt
