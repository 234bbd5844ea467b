#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>

namespace game {

// The runner's "notify" timeline: every notification that runs a command, and those other
// rooms mark as worth following, as "NAME [body] [type]".
class NotificationTrace {
public:
    // Adds the facade listener; once per process.
    static void Install();
    static void Mark(const std::string& notificationName);
    static bool IsMarked(const std::string& notificationName);
    // The body as the timeline prints it: by the printer registered for its type (numbers,
    // texts, flags, the data's enumerations by name and a tip's quoted text come registered);
    // empty for any other body.
    static std::string BodyText(const std::any& body);

    // How bodies of type T print. The room that owns T registers it from its registration
    // function; a later registration replaces an earlier one.
    template <typename T>
    static void PrintBodyAs(std::function<std::string(const T&)> print) {
        AddPrinter(typeid(T), [print = std::move(print)](const std::any& body) {
            return print(*std::any_cast<T>(&body));
        });
    }

private:
    using Printer = std::function<std::string(const std::any&)>;
    static void AddPrinter(std::type_index type, Printer print);
};

}  // namespace game
