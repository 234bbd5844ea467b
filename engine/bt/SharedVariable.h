#pragma once

#include <string>
#include <variant>

namespace engine::bt {

// A tree-wide value that task fields can bind to by name.
using VariableValue = std::variant<int, float, bool, std::string>;

// A task field that holds its own value or reads and writes a variable of its tree. Bound at
// load; the type of the variable is checked then.
template <typename T>
class Shared {
public:
    Shared() = default;
    Shared(T value) : local(std::move(value)) {}  // NOLINT: a literal in place of a binding

    const T& Value() const { return bound ? *bound : local; }
    void SetValue(T value) {
        if (bound)
            *bound = std::move(value);
        else
            local = std::move(value);
    }
    bool IsBound() const { return bound != nullptr; }
    const std::string& VariableName() const { return variableName; }

    void Bind(T* variable, std::string name) {
        bound = variable;
        variableName = std::move(name);
    }

private:
    T local{};
    T* bound = nullptr;
    std::string variableName;
};

using SharedInt = Shared<int>;
using SharedFloat = Shared<float>;
using SharedBool = Shared<bool>;
using SharedString = Shared<std::string>;

}  // namespace engine::bt
