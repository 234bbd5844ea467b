#include "engine/scene/Layers.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

void Layers::Define(int layer, const std::string& name) {
    if (layer >= 0 && layer < Count) Names()[layer] = name;
}

int Layers::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < Count ? Names()[layer] : std::string();
}

int Layers::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const std::string& n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace engine
