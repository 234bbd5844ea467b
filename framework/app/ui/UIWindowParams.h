#pragma once

#include "framework/app/ui/UILayer.h"
#include "framework/app/ui/WindowMode.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// One window's registry entry.
struct UIWindowParams {
    std::string name;
    UILayer layer = UILayer::Default;
    int orderInLayer = 0;
    WindowMode windowMode = WindowMode::Single;
    std::string windowClass;                // full class name; empty means the plain UIWindow
    std::vector<std::string> mediatorName;  // full class names, in registration order
    std::string templatePath;
    bool isSeparatedTemplate = false;  // carried, not read
    std::string openSound;             // played on the sound-effect channel; empty for none

    // A JSON object whose keys are the field names (enumerations as integers). Null, with the
    // reason in `error`, when it cannot be read.
    static std::optional<UIWindowParams> FromJson(const std::string& json, std::string& error);
};

}  // namespace game
