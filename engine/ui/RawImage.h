#pragma once

#include "engine/camera/Rect.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace engine {

// A texture drawn in a rectangle; uvRect picks the part of the texture shown (normalised).
class RawImage : public Graphic {
public:
    Rect uvRect{0, 0, 1, 1};

    Texture* texture() const { return texture_.Get(); }
    void SetTexture(Texture* t) { texture_ = Handle<Texture>(t); }

private:
    Handle<Texture> texture_;
};

}  // namespace engine
