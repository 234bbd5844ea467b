/*
 * Keeps one shared list of layer names, where a layer's sort value is its index.
 */
#include "engine/ui/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& List() {
    // Created on first use, so the list holds "Default" even before Define runs.
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

void SortingLayers::Define(const std::vector<std::string>& namesInDrawOrder) {
    std::vector<std::string> names = namesInDrawOrder;
    // A missing "Default" goes first, beneath the other layers. ValueOf relies on its presence for
    // the index of unknown names.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    List() = std::move(names);
}

int SortingLayers::ValueOf(const std::string& name) {
    const auto& names = List();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
    return static_cast<int>(it - names.begin());
}

bool SortingLayers::Has(const std::string& name) {
    const auto& names = List();
    return std::find(names.begin(), names.end(), name) != names.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    return List();
}

}  // namespace engine
