#pragma once

#include "engine/bt/SharedVariable.h"

#include <string>
#include <variant>
#include <vector>

namespace engine::bt {

// The inputs a task declares: each a name and the member the tree asset fills. The loader
// checks every field of the asset against this list and its type.
class TaskFields {
public:
    using Target = std::variant<int*, float*, bool*, std::string*, SharedInt*, SharedFloat*,
                                SharedBool*, SharedString*>;
    struct Field {
        std::string name;
        Target target;
    };

    void Add(std::string name, int& value) { fields.push_back({std::move(name), &value}); }
    void Add(std::string name, float& value) { fields.push_back({std::move(name), &value}); }
    void Add(std::string name, bool& value) { fields.push_back({std::move(name), &value}); }
    void Add(std::string name, std::string& value) { fields.push_back({std::move(name), &value}); }
    template <typename T>
    void Add(std::string name, Shared<T>& value) {
        fields.push_back({std::move(name), &value});
    }
    const Field* Find(const std::string& name) const;
    const std::vector<Field>& All() const { return fields; }

private:
    std::vector<Field> fields;
};

}  // namespace engine::bt
