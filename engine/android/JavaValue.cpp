/*
 * Renders Java call values as text by visiting the variant with one overload per alternative;
 * argument lists reuse the same rendering for each element.
 */
#include "engine/android/JavaValue.h"

#include <fmt/format.h>

namespace engine {

std::string JavaValueText(const JavaValue& value) {
    // With no catch-all overload, a new alternative in JavaValue has to get its own line here,
    // unless it converts implicitly to one of the listed types.
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(long long i) const { return std::to_string(i); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(JavaObject o) const { return "@" + std::to_string(o.id); }
    };
    return std::visit(Visitor{}, value);
}

std::string JavaArgsText(const JavaArgs& args) {
    std::string out;
    for (const JavaValue& v : args) {
        if (!out.empty()) out += ' ';
        out += JavaValueText(v);
    }
    return out;
}

}  // namespace engine
