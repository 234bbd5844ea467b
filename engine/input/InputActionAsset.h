#pragma once

#include "engine/input/InputActionMap.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// An input definition read from JSON: { name, maps: [{ name, actions: [{ name, type,
// expectedControlType, interactions }], bindings: [{ name, path, action, isComposite,
// isPartOfComposite }] }] }.
class InputActionAsset {
public:
    static std::unique_ptr<InputActionAsset> FromJson(const std::string& text, std::string& error);

    const std::string& name() const { return assetName; }
    InputActionMap* FindActionMap(const std::string& name) const;
    // "Map/Action", or an action name searched in every map.
    InputAction* FindAction(const std::string& nameOrPath) const;
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps; }

    void Enable();
    void Disable();

private:
    std::string assetName;
    std::vector<std::unique_ptr<InputActionMap>> maps;
};

}  // namespace engine
