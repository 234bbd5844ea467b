/*
 * Turns one window's JSON text into a UIWindowParams. Missing keys keep defaults, and each
 * failure, whether in parsing, a value's type or a range, comes back as an empty optional with the
 * reason in `error`.
 */
#include "framework/app/ui/UIWindowParams.h"

#include "engine/json/JsonUtil.h"

namespace game {

std::optional<UIWindowParams> UIWindowParams::FromJson(const std::string& json,
                                                       std::string& error) {
    std::optional<engine::Json> parsed = engine::JsonUtil::Parse(json, error);
    if (!parsed) return std::nullopt;
    const engine::Json& j = *parsed;
    try {
        if (!j.is_object()) {
            error = "a window entry must be a JSON object";
            return std::nullopt;
        }
        UIWindowParams p;
        p.name = j.value("name", std::string());
        p.layer = static_cast<UILayer>(j.value("layer", 0));
        p.orderInLayer = j.value("orderInLayer", 0);
        p.windowMode = static_cast<WindowMode>(j.value("windowMode", 0));
        // An explicit null counts the same as a missing key here, so the default stays; calling
        // get on it would throw and reject the whole entry.
        if (j.contains("windowClass") && !j["windowClass"].is_null())
            p.windowClass = j["windowClass"].get<std::string>();
        if (j.contains("mediatorName") && !j["mediatorName"].is_null())
            p.mediatorName = j["mediatorName"].get<std::vector<std::string>>();
        p.templatePath = j.value("templatePath", std::string());
        p.isSeparatedTemplate = j.value("isSeparatedTemplate", false);
        if (j.contains("openSound") && !j["openSound"].is_null())
            p.openSound = j["openSound"].get<std::string>();
        const int layer = static_cast<int>(p.layer);
        const int mode = static_cast<int>(p.windowMode);
        // The enums are checked as integers because the casts above accept numbers that match no
        // enumerator: a windowMode of 3 gets this far and is refused here.
        if (layer < -2 || layer > 2 || mode < 0 || mode > 2) {
            error = "layer or windowMode out of range";
            return std::nullopt;
        }
        return p;
    } catch (const std::exception& e) {
        // A value of the wrong type, such as text for "layer", throws and ends up here.
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace game
