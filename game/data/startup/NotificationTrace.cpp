/*
 * Writes chosen facade notifications to the trace as single lines. One listener drops those whose
 * category is off, then those with neither a command nor a mark, and builds the text from name,
 * body and type. Body text comes from a table of printers keyed by the body's runtime type. Marks
 * and printers sit in function-local statics, so other code can add them before or after the
 * listener is installed.
 */
#include "game/data/startup/NotificationTrace.h"

#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/OpenTipsParam.h"

#include <cstdint>
#include <set>
#include <unordered_map>

namespace game {

namespace {

// Built on first use, so Mark works from any registration function, whatever order those run in.
std::set<std::string>& Marked() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

void NotificationTrace::Install() {
    // Once per facade life: a reset drops the listener, and the next start-up installs it again.
    static int listener = 0;
    engine::Facade& facade = engine::Facade::Instance();
    if (listener && facade.HasListener(listener)) return;
    listener = facade.AddListener([](const engine::Notification& n) {
        // Mediators registered and removed are plumbing: a category of their own.
        const char* category =
            n.Name().find("MediatorCommand") != std::string::npos ? "register" : "notify";
        // Tested first, so a category that is switched off costs no lookups and no text building.
        if (!engine::Trace::IsOn(category)) return;
        // Asked for each notification as it arrives, so a command or mark added after Install
        // counts from then on.
        if (!engine::Facade::Instance().HasCommand(n.Name()) && !IsMarked(n.Name())) return;
        std::string line = n.Name();
        const std::string body = BodyText(n.Body());
        // Empty parts add no space. An int body of 12 with type "test" gives "NAME 12 test"; a
        // body without a printer gives "NAME test".
        if (!body.empty()) line += " " + body;
        if (!n.Type().empty()) line += " " + n.Type();
        engine::Trace::Write(category, line);
    });
}

void NotificationTrace::Mark(const std::string& notificationName) {
    Marked().insert(notificationName);
}

bool NotificationTrace::IsMarked(const std::string& notificationName) {
    return Marked().count(notificationName) != 0;
}

namespace {

// An enumeration's member by its name ("Shop"), the number when it has none.
template <NamedEnum E>
std::string EnumText(const E& v) {
    // The first entry with a matching value wins if two names share a number.
    for (const EnumName& n : EnumNames<E>::names)
        if (n.value == static_cast<int>(v)) return std::string(n.name);
    return std::to_string(static_cast<int>(v));
}

using Printer = std::function<std::string(const std::any&)>;

std::unordered_map<std::type_index, Printer>& Printers() {
    static std::unordered_map<std::type_index, Printer> printers;
    return printers;
}

// The bodies this room knows, registered on first use.
void RegisterOwnPrinters() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, since each of them comes back here through AddPrinter; set after
    // them, the recursion would never end.
    done = true;
    NotificationTrace::PrintBodyAs<FuncUnlock>(EnumText<FuncUnlock>);
    NotificationTrace::PrintBodyAs<ShopType>(EnumText<ShopType>);
    NotificationTrace::PrintBodyAs<int>([](const int& v) { return std::to_string(v); });
    NotificationTrace::PrintBodyAs<int64_t>([](const int64_t& v) { return std::to_string(v); });
    NotificationTrace::PrintBodyAs<float>([](const float& v) { return fmt::format("{}", v); });
    NotificationTrace::PrintBodyAs<double>([](const double& v) { return fmt::format("{}", v); });
    NotificationTrace::PrintBodyAs<bool>(
        [](const bool& v) { return std::string(v ? "true" : "false"); });
    NotificationTrace::PrintBodyAs<std::string>([](const std::string& v) { return v; });
    NotificationTrace::PrintBodyAs<OpenTipsParam>(
        [](const OpenTipsParam& v) { return "\"" + v.content + "\""; });
}

}  // namespace

void NotificationTrace::AddPrinter(std::type_index type, Printer print) {
    // The built-in printers go in first, so a caller's printer for int, say, replaces the default
    // instead of being overwritten by it later.
    RegisterOwnPrinters();
    Printers()[type] = std::move(print);
}

std::string NotificationTrace::BodyText(const std::any& body) {
    RegisterOwnPrinters();
    // The match is on the exact type: a const char* body doesn't find the std::string printer. An
    // empty body has type void, finds nothing and prints as empty text.
    const auto it = Printers().find(std::type_index(body.type()));
    return it == Printers().end() ? std::string() : it->second(body);
}

}  // namespace game
