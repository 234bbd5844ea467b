/*
 * Builds a tree of tasks from JSON and runs it. FromJson reads the variables first, then BuildNode
 * goes down through the nodes and FillFields sets each task's fields, binding some of them to
 * those variables. The first error abandons the whole load and returns null, with a message that
 * names the tree and, for a node, its path. Once built, Tick wakes the tasks a single time and
 * then runs the root; SetVariable changes values in place, where bound fields point.
 */
#include "engine/bt/BehaviorTree.h"

#include "engine/core/ClassRegistry.h"

#include <fmt/format.h>

#include <functional>

namespace engine::bt {

namespace {

// Without a value, or with null, the variable starts at its type's zero value. A float accepts the
// number 3, but an int given 2.5 matches nothing and yields nullopt.
std::optional<VariableValue> ReadVariable(const Json& definition) {
    if (!definition.is_object()) return std::nullopt;
    const auto type = definition.find("type");
    if (type == definition.end() || !type->is_string()) return std::nullopt;
    const Json value = definition.contains("value") ? definition["value"] : Json();
    const std::string t = type->get<std::string>();
    if (t == "int") {
        // The literal's C++ type picks the alternative held, which FillFields and SetVariable
        // later check, so 0 and 0.0f are not interchangeable.
        if (value.is_null()) return VariableValue(0);
        if (value.is_number_integer()) return VariableValue(value.get<int>());
    } else if (t == "float") {
        if (value.is_null()) return VariableValue(0.0f);
        if (value.is_number()) return VariableValue(value.get<float>());
    } else if (t == "bool") {
        if (value.is_null()) return VariableValue(false);
        if (value.is_boolean()) return VariableValue(value.get<bool>());
    } else if (t == "string") {
        if (value.is_null()) return VariableValue(std::string());
        if (value.is_string()) return VariableValue(value.get<std::string>());
    }
    return std::nullopt;
}

// The one conversion allowed is an integer into a float: 3 fits a float, but 3.0 is refused for an
// int. On failure out is left untouched.
template <typename T>
bool ReadLiteral(const Json& value, T& out) {
    if constexpr (std::is_same_v<T, int>) {
        if (!value.is_number_integer()) return false;
        out = value.get<int>();
    } else if constexpr (std::is_same_v<T, float>) {
        if (!value.is_number()) return false;
        out = value.get<float>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return false;
        out = value.get<bool>();
    } else {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
    }
    return true;
}

template <typename T>
const char* TypeWord() {
    if constexpr (std::is_same_v<T, int>) return "an integer";
    if constexpr (std::is_same_v<T, float>) return "a number";
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    return "a text";
}

}  // namespace

std::unique_ptr<BehaviorTree> BehaviorTree::FromText(const std::string& text,
                                                     const std::string& treeName,
                                                     std::string& error) {
    // With exceptions switched off, bad text gives a discarded value instead of a throw.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = treeName + ": not JSON";
        return nullptr;
    }
    return FromJson(json, treeName, error);
}

std::unique_ptr<BehaviorTree> BehaviorTree::FromJson(const Json& json, const std::string& treeName,
                                                     std::string& error) {
    auto tree = std::unique_ptr<BehaviorTree>(new BehaviorTree());
    tree->name = treeName;
    if (!json.is_object() || !json.contains("root")) {
        error = treeName + ": no root";
        return nullptr;
    }
    // Variables are optional, but must be read before the nodes, since FillFields looks them up to
    // bind fields.
    if (const auto vars = json.find("variables"); vars != json.end()) {
        if (!vars->is_object()) {
            error = treeName + ": variables must be an object";
            return nullptr;
        }
        for (auto it = vars->begin(); it != vars->end(); ++it) {
            auto value = ReadVariable(it.value());
            if (!value) {
                error = fmt::format(
                    "{}: variable {} needs a type (int, float, bool, string) "
                    "and a value of that type",
                    treeName, it.key());
                return nullptr;
            }
            tree->variables.emplace(it.key(), std::move(*value));
        }
    }
    tree->root = tree->BuildNode(json["root"], "root", error);
    if (!tree->root) {
        error = treeName + ": " + error;
        return nullptr;
    }
    return tree;
}

// Sets up the node itself, fields included, before its children. The path grows by child index, so
// the second child of the root's first child reports errors as root/0/1. A null result comes with
// error filled in, and the callers above pass it up unchanged until FromJson puts the tree name in
// front.
std::unique_ptr<Task> BehaviorTree::BuildNode(const Json& node, const std::string& path,
                                              std::string& error) {
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
        error = path + ": a node needs a type";
        return nullptr;
    }
    const std::string type = node["type"].get<std::string>();
    // Checked apart from Create, so that an unknown name and a known class that is not a task give
    // different messages.
    if (!ClassRegistry::Has(type)) {
        error = fmt::format("{}: unknown task {}", path, type);
        return nullptr;
    }
    std::unique_ptr<Task> task = ClassRegistry::Create<Task>(type);
    if (!task) {
        error = fmt::format("{}: {} is not a task", path, type);
        return nullptr;
    }
    // Set before FillFields, which puts typeName into its messages.
    task->owner = this;
    task->typeName = type;
    // An unnamed node can thus be found by its type through FindTask.
    task->name = type;
    if (const auto n = node.find("name"); n != node.end()) {
        if (!n->is_string()) {
            error = path + ": name must be a text";
            return nullptr;
        }
        task->name = n->get<std::string>();
    }
    static const Json noFields = Json::object();
    const auto f = node.find("fields");
    if (!FillFields(*task, f != node.end() ? *f : noFields, path, error)) return nullptr;
    // A misspelt key fails the load instead of being silently ignored.
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        if (key != "type" && key != "name" && key != "fields" && key != "children") {
            error = fmt::format("{} ({}): unknown key {}", path, type, key);
            return nullptr;
        }
    }
    if (const auto kids = node.find("children"); kids != node.end()) {
        if (!kids->is_array()) {
            error = path + ": children must be a list";
            return nullptr;
        }
        // A negative maximum means no limit. With 0, an empty list still passes, but one child is
        // refused.
        const int max = task->MaxChildren();
        if (max >= 0 && static_cast<int>(kids->size()) > max) {
            error = fmt::format("{} ({}): takes at most {} children", path, type, max);
            return nullptr;
        }
        for (size_t i = 0; i < kids->size(); ++i) {
            auto child = BuildNode((*kids)[i], fmt::format("{}/{}", path, i), error);
            if (!child) return nullptr;
            task->AddChild(std::move(child));
        }
    }
    return task;
}

// The task declares its fields as typed pointers, and values are written straight through them.
// Fields that the JSON leaves out are not touched and keep what the task was created with.
bool BehaviorTree::FillFields(Task& task, const Json& fields, const std::string& path,
                              std::string& error) {
    if (!fields.is_object()) {
        error = path + ": fields must be an object";
        return false;
    }
    TaskFields declared;
    task.DeclareFields(declared);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const TaskFields::Field* field = declared.Find(it.key());
        const std::string where = fmt::format("{} ({}) field {}", path, task.typeName, it.key());
        if (!field) {
            error = where + ": unknown field";
            return false;
        }
        const Json& value = it.value();
        bool ok = std::visit(
            [&](auto* target) -> bool {
                using Target = std::remove_pointer_t<decltype(target)>;
                // A plain field takes only a literal. An object naming a variable fails in
                // ReadLiteral and gets the error below.
                if constexpr (std::is_same_v<Target, int> || std::is_same_v<Target, float> ||
                              std::is_same_v<Target, bool> || std::is_same_v<Target, std::string>) {
                    if (ReadLiteral(value, *target)) return true;
                    error = fmt::format("{}: must be {}", where, TypeWord<Target>());
                    return false;
                } else {
                    using T = std::remove_cvref_t<decltype(target->Value())>;
                    // No literal is an object, so this form cannot be mistaken for one.
                    if (value.is_object() && value.contains("variable") &&
                        value["variable"].is_string()) {
                        const std::string var = value["variable"].get<std::string>();
                        auto found = variables.find(var);
                        if (found == variables.end()) {
                            error = fmt::format("{}: unknown variable {}", where, var);
                            return false;
                        }
                        // The types must match exactly: an int variable cannot feed a float field,
                        // although the literal 3 can.
                        T* bound = std::get_if<T>(&found->second);
                        if (!bound) {
                            error =
                                fmt::format("{}: variable {} is not {}", where, var, TypeWord<T>());
                            return false;
                        }
                        // Points at the value inside variables, so that entry has to stay in place
                        // while the task may read it.
                        target->Bind(bound, var);
                        return true;
                    }
                    T literal{};
                    if (ReadLiteral(value, literal)) {
                        target->SetValue(std::move(literal));
                        return true;
                    }
                    error = fmt::format("{}: must be {} or a variable", where, TypeWord<T>());
                    return false;
                }
            },
            field->target);
        if (!ok) return false;
    }
    return true;
}

void BehaviorTree::Awake() {
    if (awake) return;
    // Set before the walk, so an OnAwake that ticks the tree does not wake the tasks again.
    awake = true;
    for (Task* t : Tasks()) t->OnAwake();
}

TaskStatus BehaviorTree::Tick(float delta) {
    if (!root) return TaskStatus::Failure;
    Awake();
    // Stored before the root runs, so anything that reads it during this tick sees the new value.
    deltaTime = delta;
    return root->Tick();
}

void BehaviorTree::Abort() {
    // The awake flag stays set, so a later Tick does not call OnAwake again.
    if (root) root->Abort();
}

// Lists each parent before its children: a root with children A and C, where A has a child B,
// gives root, A, B, C. Awake and FindTask both depend on this order.
std::vector<Task*> BehaviorTree::Tasks() const {
    std::vector<Task*> out;
    std::function<void(Task*)> walk = [&](Task* t) {
        out.push_back(t);
        for (Task* c : t->Children()) walk(c);
    };
    if (root) walk(root.get());
    return out;
}

// Names may repeat; the first in the order of Tasks wins, so a parent comes before its
// descendants.
Task* BehaviorTree::FindTask(const std::string& taskName) const {
    for (Task* t : Tasks())
        if (t->Name() == taskName) return t;
    return nullptr;
}

bool BehaviorTree::HasVariable(const std::string& variable) const {
    return variables.count(variable) > 0;
}

// Returns a copy, so changing the result does not affect the tree.
std::optional<VariableValue> BehaviorTree::GetVariable(const std::string& variable) const {
    auto it = variables.find(variable);
    if (it == variables.end()) return std::nullopt;
    return it->second;
}

// Never adds a variable or changes its type; an int given to a float variable is refused. Bound
// fields hold a pointer to the alternative inside the variant, and switching to another type would
// leave them pointing at a destroyed value.
bool BehaviorTree::SetVariable(const std::string& variable, const VariableValue& value) {
    auto it = variables.find(variable);
    if (it == variables.end() || it->second.index() != value.index()) return false;
    it->second = value;
    return true;
}

}  // namespace engine::bt
