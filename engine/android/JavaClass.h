#pragma once

#include "engine/android/JavaValue.h"

#include <optional>
#include <string>

namespace engine {

// Game code's handle on a Java class by its full name ("com.example.Main"): static calls by
// method name with positional arguments. A missing class shows only when it is used, as a
// JavaException from the call.
class JavaClass {
public:
    explicit JavaClass(std::string className) : name(std::move(className)) {}

    const std::string& Name() const { return name; }

    void CallStatic(const std::string& method, const JavaArgs& args = {}) const;
    // The text result; no value when the method gave no text.
    std::optional<std::string> CallStaticString(const std::string& method,
                                                const JavaArgs& args = {}) const;
    JavaValue GetStatic(const std::string& field) const;

    // A member field of an object on the Java side.
    static JavaValue GetField(JavaObject object, const std::string& field);

private:
    std::string name;
};

}  // namespace engine
