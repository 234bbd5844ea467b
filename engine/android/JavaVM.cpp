/*
 * Keeps the simulated classes and objects in maps and resolves names and handles at the time of
 * use. Definitions create a class entry on demand and overwrite a member of the same name, while a
 * call or field read that finds nothing throws a JavaException named after the Java error.
 * CallStatic() traces the call, finds the method and turns a standard C++ exception from it into a
 * JavaException.
 */
#include "engine/android/JavaVM.h"

#include "engine/android/AndroidSide.h"

#include "engine/core/Trace.h"

#include <exception>

namespace engine {

JavaVM& JavaVM::Get() {
    return AndroidSide::Get().Java();
}

void JavaVM::DefineMethod(const std::string& className, const std::string& method,
                          StaticMethod fn) {
    classes[className].methods[method] = std::move(fn);
}

void JavaVM::SetStaticField(const std::string& className, const std::string& field,
                            JavaValue value) {
    classes[className].staticFields[field] = std::move(value);
}

bool JavaVM::HasClass(const std::string& className) const {
    return classes.count(className) != 0;
}

JavaObject JavaVM::NewObject(const std::string& className) {
    // Ids start at 1, so id 0 never names an object. The class name is only recorded: creating an
    // object does not make HasClass() true for its class.
    JavaObject object{nextObject++};
    objects[object.id].className = className;
    return object;
}

void JavaVM::SetField(JavaObject object, const std::string& field, JavaValue value) {
    auto it = objects.find(object.id);
    if (it == objects.end()) throw JavaException("java.lang.NullPointerException");
    it->second.fields[field] = std::move(value);
}

JavaValue JavaVM::GetField(JavaObject object, const std::string& field) const {
    auto it = objects.find(object.id);
    if (it == objects.end()) throw JavaException("java.lang.NullPointerException");
    auto f = it->second.fields.find(field);
    if (f == it->second.fields.end())
        throw JavaException("java.lang.NoSuchFieldError: " + it->second.className + "." + field);
    return f->second;
}

std::string JavaVM::ClassOf(JavaObject object) const {
    auto it = objects.find(object.id);
    return it == objects.end() ? std::string() : it->second.className;
}

std::string JavaVM::CallText(const std::string& method, const JavaArgs& args) const {
    // Readable in a timeline: objects by class, an empty text as "" rather than a blank.
    std::string out = "call " + method;
    for (const JavaValue& v : args) {
        out += ' ';
        if (const auto* o = std::get_if<JavaObject>(&v)) {
            const std::string cls = ClassOf(*o);
            // Class "com.example.Main" with id 3 prints as Main@3. A name without a dot stays
            // whole, as rfind() gives npos and npos + 1 is 0; an unknown id 7 prints as object@7.
            out += (cls.empty() ? std::string("object") : cls.substr(cls.rfind('.') + 1)) + "@" +
                   std::to_string(o->id);
        } else if (const auto* s = std::get_if<std::string>(&v); s && s->empty()) {
            out += "\"\"";
        } else {
            out += JavaValueText(v);
        }
    }
    return out;
}

JavaValue JavaVM::CallStatic(const std::string& className, const std::string& method,
                             const JavaArgs& args) {
    // Before the lookup, so a call that fails for a missing class or method is traced too; the
    // text is built only when the channel is on.
    if (Trace::IsOn("sdk")) Trace::Write("sdk", CallText(method, args));
    auto cls = classes.find(className);
    if (cls == classes.end()) throw JavaException("java.lang.ClassNotFoundException: " + className);
    auto m = cls->second.methods.find(method);
    if (m == cls->second.methods.end())
        throw JavaException("java.lang.NoSuchMethodError: " + className + "." + method);
    // Copy: the method may define further methods while it runs.
    StaticMethod fn = m->second;
    try {
        return fn(args);
    } catch (const JavaException&) {
        // Passed on as it is, so the handler below cannot wrap it in a RuntimeException.
        throw;
    } catch (const std::exception& e) {
        throw JavaException(std::string("java.lang.RuntimeException: ") + e.what());
    }
}

JavaValue JavaVM::GetStaticField(const std::string& className, const std::string& field) const {
    auto cls = classes.find(className);
    if (cls == classes.end()) throw JavaException("java.lang.ClassNotFoundException: " + className);
    auto f = cls->second.staticFields.find(field);
    if (f == cls->second.staticFields.end())
        throw JavaException("java.lang.NoSuchFieldError: " + className + "." + field);
    return f->second;
}

void JavaVM::Clear() {
    classes.clear();
    objects.clear();
    // Numbering restarts, so a handle kept from before can name a different object made later.
    nextObject = 1;
}

}  // namespace engine
