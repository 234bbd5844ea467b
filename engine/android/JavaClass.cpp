/*
 * Forwards calls and field reads to the phone's one JavaVM, looked up anew each time, so a
 * JavaClass holds nothing but a name and outlasts a reset.
 */
#include "engine/android/JavaClass.h"

#include "engine/android/JavaVM.h"

namespace engine {

void JavaClass::CallStatic(const std::string& method, const JavaArgs& args) const {
    JavaVM::Get().CallStatic(name, method, args);
}

std::optional<std::string> JavaClass::CallStaticString(const std::string& method,
                                                       const JavaArgs& args) const {
    JavaValue result = JavaVM::Get().CallStatic(name, method, args);
    // A result of another type counts as no text; an empty string is still a text.
    if (const std::string* text = std::get_if<std::string>(&result)) return *text;
    return std::nullopt;
}

JavaValue JavaClass::GetStatic(const std::string& field) const {
    return JavaVM::Get().GetStaticField(name, field);
}

JavaValue JavaClass::GetField(JavaObject object, const std::string& field) {
    return JavaVM::Get().GetField(object, field);
}

}  // namespace engine
