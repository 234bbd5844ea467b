#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/camera/Rect.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn in a rectangle; uvRect picks the part of the texture shown (normalised).
class RawImage : public Graphic {
public:
    Rect uvRect{0, 0, 1, 1};

    Texture2D* texture() const { return texture_.Get(); }
    void SetTexture(Texture2D* t) { texture_ = Handle<Texture2D>(t); }

private:
    Handle<Texture2D> texture_;
};

}  // namespace engine
