#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace engine {

// Text or bytes as packed: tables, settings, behaviour trees, anything without a richer type.
class TextAsset : public Asset {
public:
    ENGINE_ASSET_TYPE(TextAsset)
    std::string text;  // the file's bytes; also its UTF-8 text
    const std::string& bytes() const { return text; }
};

}  // namespace engine
