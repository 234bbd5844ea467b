/*
 * Keeps one process-wide table of 32 layer names and translates between names, indices and bit
 * masks. An empty string marks an unnamed slot, and the lookups rely on that. Configure and
 * ResetToBuiltIn swap the whole table, while Define changes a single slot.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {
namespace {

using Table = std::array<std::string, Layers::Count>;

Table BuiltIn() {
    Table n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

Table& Names() {
    static Table names = BuiltIn();
    return names;
}

}  // namespace

void Layers::Define(int layer, const std::string& name) {
    if (layer >= 0 && layer < Count) Names()[layer] = name;
}

int Layers::NameToLayer(const std::string& name) {
    // Unnamed slots hold "", so without this check an empty name would match the first of them,
    // layer 3 in the built-in table.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < Count ? Names()[layer] : std::string();
}

// With the built-in names, GetMask({"Water", "UI"}) gives 1 << 4 | 1 << 5, which is 48.
int Layers::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const std::string& n : names) {
        const int l = NameToLayer(n);
        if (l >= 0)
            mask |= 1 << l;
        else
            Log::Error("Layers::GetMask: no layer named \"{}\"", n);
    }
    return mask;
}

bool Layers::Configure(const Json& settings, std::string& error) {
    const auto layers = settings.is_object() ? settings.find("layers") : settings.end();
    if (layers == settings.end() || !layers->is_object()) {
        error = "layer settings: no \"layers\" object";
        return false;
    }
    // Filled aside and moved in only after the last entry passes, so an early return leaves the
    // current names alone. Built-in names are not merged in: one that the settings leave out is
    // gone afterwards.
    Table next;
    for (auto it = layers->begin(); it != layers->end(); ++it) {
        const std::string& key = it.key();
        int index = -1;
        if (!JsonUtil::ParseInt(key, index) || index < 0 || index >= Count) {
            error = "layer settings: \"" + key + "\" is not a layer index 0..31";
            return false;
        }
        if (!it->is_string() || it->get<std::string>().empty()) {
            error = "layer settings: layer " + key + " has no name";
            return false;
        }
        const std::string name = it->get<std::string>();
        for (int i = 0; i < Count; ++i)
            if (next[i] == name) {
                error = "layer settings: \"" + name + "\" names layers " + std::to_string(i) +
                        " and " + key;
                return false;
            }
        next[index] = name;
    }
    Names() = std::move(next);
    return true;
}

void Layers::ResetToBuiltIn() {
    Names() = BuiltIn();
}

}  // namespace engine
