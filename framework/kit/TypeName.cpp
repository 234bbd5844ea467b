/*
 * Turns compiler type names into the two readable forms the game uses. Both functions demangle
 * through the C++ ABI and fall back to the raw type.name() when that fails; one then strips
 * namespaces, the other rewrites them with dots.
 */
#include "framework/kit/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Cut template arguments, then namespaces.
    const size_t angle = full.find('<');
    // Template arguments are set aside first, or rfind would stop at a "::" inside them:
    // "std::vector<game::Foo>" becomes "vector<game::Foo>". Without a '<', substr takes the whole
    // name.
    std::string head = full.substr(0, angle);
    const size_t colon = head.rfind("::");
    std::string shortName = colon == std::string::npos ? head : head.substr(colon + 2);
    return angle == std::string::npos ? shortName : shortName + full.substr(angle);
}

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Only a leading "game::" is capitalised; one inside template arguments becomes "game." in the
    // loop below.
    if (full.rfind("game::", 0) == 0) full = "Game::" + full.substr(6);
    std::string out;
    for (size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") == 0) {
            out += '.';
            // Skips the second colon; the loop's own step skips the first.
            ++i;
        } else {
            out += full[i];
        }
    }
    return out;
}

}  // namespace game
