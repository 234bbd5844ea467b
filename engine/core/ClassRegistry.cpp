/*
 * Creates the shared factory table on first use, whichever caller comes first.
 */
#include "engine/core/ClassRegistry.h"

namespace engine {

std::unordered_map<std::string, ClassRegistry::Entry>& ClassRegistry::Entries() {
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}

}  // namespace engine
