#pragma once

#include "engine/assets/SpriteAtlas.h"

#include <functional>
#include <string>

namespace engine {

// Late binding of sprite atlases: a picture that names an atlas not bound yet asks for it
// ("atlas requested"); whoever answers hands the atlas to the callback, which binds it
// ("atlas registered").
class SpriteAtlasManager {
public:
    using AtlasAction = std::function<void(SpriteAtlas* atlas)>;
    using RequestedListener = std::function<void(const std::string& tag, AtlasAction action)>;
    using RegisteredListener = std::function<void(SpriteAtlas* atlas)>;

    static int AddAtlasRequestedListener(RequestedListener fn);
    static int AddAtlasRegisteredListener(RegisteredListener fn);
    static void RemoveListener(int id);

    // The bound atlas of that name, or null.
    static SpriteAtlas* GetAtlas(const std::string& tag);
    // Bound already: `ready` runs at once. Otherwise asks the listeners; `ready` runs when one
    // answers (with null when the answer is not an atlas). No listener: `ready` never runs.
    static void RequestAtlas(const std::string& tag, AtlasAction ready = {});
    // Binds an atlas directly (built-in atlases, tests).
    static void Register(SpriteAtlas* atlas);
};

}  // namespace engine
