#pragma once

#include <any>
#include <string>

namespace game {

// The runner's "notify" timeline: every notification that runs a command, and those other
// rooms mark as worth following, as "NAME [body] [type]".
class NotificationTrace {
public:
    // Adds the facade listener; once per process.
    static void Install();
    static void Mark(const std::string& notificationName);
    static bool IsMarked(const std::string& notificationName);
    // Numbers, texts and flags as text, a tip as its quoted text; empty for any other body.
    static std::string BodyText(const std::any& body);
};

}  // namespace game
