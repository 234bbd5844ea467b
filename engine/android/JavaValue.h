#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// An object living on the Java side (an activity, a view), known by its id there. Zero is null.
struct JavaObject {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaObject&) const = default;
};

// One argument or result of a Java call: nothing, a flag, a number, a text or an object.
using JavaValue =
    std::variant<std::monostate, bool, int, long long, double, std::string, JavaObject>;
using JavaArgs = std::vector<JavaValue>;

// What a Java method throws; the bridge hands it to the caller as a C++ exception.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A readable form of a value for logs and the trace: texts as they are, objects as "@id".
std::string JavaValueText(const JavaValue& value);
// Arguments joined by one space.
std::string JavaArgsText(const JavaArgs& args);

}  // namespace engine
