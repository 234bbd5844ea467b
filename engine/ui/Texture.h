#pragma once

#include "engine/core/Handle.h"
#include "engine/json/JsonUtil.h"

#include <memory>
#include <string>

namespace engine {

// A picture. Headless: only its size in pixels is known (the stand-in asset gives it).
class Texture : public Trackable {
public:
    std::string name;
    std::string path;
    int width = 0;
    int height = 0;

    // {"width": w, "height": h}; null when the size is missing or not positive.
    static std::unique_ptr<Texture> FromJson(const std::string& name, const Json& body);
};

}  // namespace engine
