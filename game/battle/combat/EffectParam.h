#pragma once

#include <string>

namespace game {

// Userdata of an EffectComponent: the effect template and the child it shows under.
struct EffectParam {
    std::string effectPath;
    std::string parentTransformPath;  // may be empty: the entity's own transform
};

}  // namespace game
