/*
 * Builds a tree of maps, actions and bindings from JSON and looks it up by name. FromJson adds a
 * map's actions before its bindings, since each binding is attached to an action found by name.
 * The asset owns its maps through unique_ptr, so pointers from the Find methods are valid only
 * while it lives. Enable and Disable pass through to every map.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/json/JsonUtil.h"

namespace engine {

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const std::string& text,
                                                             std::string& error) {
    std::optional<Json> json = JsonUtil::Parse(text);
    // error is written only on failure, together with a null result; whatever was built by then is
    // freed by its unique_ptr.
    if (!json || !json->is_object()) {
        error = "input definition is not a JSON object";
        return nullptr;
    }
    auto asset = std::make_unique<InputActionAsset>();
    asset->assetName = JsonUtil::Read<std::string>(*json, "name", "");
    // A missing "maps" reads as an empty array and gives an asset without maps.
    for (const Json& m : json->value("maps", Json::array())) {
        auto map = std::make_unique<InputActionMap>(JsonUtil::Read<std::string>(m, "name", ""));
        for (const Json& a : m.value("actions", Json::array())) {
            const std::string type = JsonUtil::Read<std::string>(a, "type", "Value");
            if (type != "Value" && type != "Button") {
                error = "action type " + type + " is not Value or Button";
                return nullptr;
            }
            map->AddAction(std::make_unique<InputAction>(
                JsonUtil::Read<std::string>(a, "name", ""),
                type == "Button" ? InputActionType::Button : InputActionType::Value,
                JsonUtil::Read<std::string>(a, "expectedControlType", ""),
                JsonUtil::Read<std::string>(a, "interactions", "")));
        }
        for (const Json& b : m.value("bindings", Json::array())) {
            const std::string actionName = JsonUtil::Read<std::string>(b, "action", "");
            InputAction* action = map->FindAction(actionName);
            if (!action) {
                error = "binding for unknown action " + actionName + " in map " + map->name();
                return nullptr;
            }
            InputBinding binding;
            binding.name = JsonUtil::Read<std::string>(b, "name", "");
            binding.path = JsonUtil::Read<std::string>(b, "path", "");
            binding.isComposite = JsonUtil::Read<bool>(b, "isComposite", false);
            binding.isPartOfComposite = JsonUtil::Read<bool>(b, "isPartOfComposite", false);
            // Appended in file order, which InputAction::Evaluate relies on: a composite takes the
            // parts that directly follow it.
            action->bindings.push_back(std::move(binding));
        }
        asset->maps.push_back(std::move(map));
    }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& name) const {
    for (const auto& m : maps)
        if (m->name() == name) return m.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        // "Player/Jump" looks for Jump in the map Player only; an unknown map gives null without a
        // search of the others.
        InputActionMap* m = FindActionMap(nameOrPath.substr(0, slash));
        return m ? m->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    // A bare name gives the first match in map order, so a name used in two maps needs the path
    // form to reach the second.
    for (const auto& m : maps)
        if (InputAction* a = m->FindAction(nameOrPath)) return a;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& m : maps) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : maps) m->Disable();
}

}  // namespace engine
