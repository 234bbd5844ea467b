#include "game/data/startup/NotificationTrace.h"

#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/OpenTipsParam.h"

#include <cstdint>
#include <optional>
#include <set>

namespace game {

namespace {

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
        if (!engine::Trace::IsOn("notify")) return;
        if (!engine::Facade::Instance().HasCommand(n.Name()) && !IsMarked(n.Name())) return;
        std::string line = n.Name();
        const std::string body = BodyText(n.Body());
        if (!body.empty()) line += " " + body;
        if (!n.Type().empty()) line += " " + n.Type();
        engine::Trace::Write("notify", line);
    });
}

void NotificationTrace::Mark(const std::string& notificationName) {
    Marked().insert(notificationName);
}

bool NotificationTrace::IsMarked(const std::string& notificationName) {
    return Marked().count(notificationName) != 0;
}

namespace {

// An enumeration body by its member's name ("Shop"), the number when it has none.
template <NamedEnum E>
std::optional<std::string> EnumText(const std::any& body) {
    const auto* v = std::any_cast<E>(&body);
    if (!v) return std::nullopt;
    for (const EnumName& n : EnumNames<E>::names)
        if (n.value == static_cast<int>(*v)) return std::string(n.name);
    return std::to_string(static_cast<int>(*v));
}

}  // namespace

std::string NotificationTrace::BodyText(const std::any& body) {
    if (auto text = EnumText<FuncUnlock>(body)) return *text;
    if (auto text = EnumText<ShopType>(body)) return *text;
    if (const auto* v = std::any_cast<int>(&body)) return std::to_string(*v);
    if (const auto* v = std::any_cast<int64_t>(&body)) return std::to_string(*v);
    if (const auto* v = std::any_cast<float>(&body)) return fmt::format("{}", *v);
    if (const auto* v = std::any_cast<double>(&body)) return fmt::format("{}", *v);
    if (const auto* v = std::any_cast<bool>(&body)) return *v ? "true" : "false";
    if (const auto* v = std::any_cast<std::string>(&body)) return *v;
    if (const auto* v = std::any_cast<OpenTipsParam>(&body)) return "\"" + v->content + "\"";
    return {};
}

}  // namespace game
