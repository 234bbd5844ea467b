#pragma once

#include "engine/android/JavaValue.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The Java runtime of the simulated phone: classes by name with static methods and fields,
// and objects with member fields. The simulated Android side defines its classes here; game
// code reaches them only through JavaClass.
class JavaVM {
public:
    using StaticMethod = std::function<JavaValue(const JavaArgs&)>;

    // The phone's runtime (AndroidSide owns it and defines its classes on first use).
    static JavaVM& Get();

    void DefineMethod(const std::string& className, const std::string& method, StaticMethod fn);
    void SetStaticField(const std::string& className, const std::string& field, JavaValue value);
    bool HasClass(const std::string& className) const;

    JavaObject NewObject(const std::string& className);
    void SetField(JavaObject object, const std::string& field, JavaValue value);
    JavaValue GetField(JavaObject object, const std::string& field) const;
    std::string ClassOf(JavaObject object) const;

    // Throws JavaException for a missing class, method or field and for whatever the method
    // throws. Every call is traced ("sdk call <method> <args>").
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArgs& args);
    JavaValue GetStaticField(const std::string& className, const std::string& field) const;

    // Forgets every class and object (tests).
    void Clear();

private:
    // The trace line of a call: "call <method> <args>".
    std::string CallText(const std::string& method, const JavaArgs& args) const;

    struct ClassDef {
        std::map<std::string, StaticMethod> methods;
        std::map<std::string, JavaValue> staticFields;
    };
    struct ObjectData {
        std::string className;
        std::map<std::string, JavaValue> fields;
    };

    std::map<std::string, ClassDef> classes;
    std::map<int, ObjectData> objects;
    int nextObject = 1;
};

}  // namespace engine
