/*
 * Sets which sprite an image shows and how much of it is filled, and can fit the rectangle to the
 * sprite.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Image::SetSprite(Sprite* s) {
    sprite_ = Handle<Sprite>(s);
    // Otherwise spriteName would fall back to the template's name after the sprite was removed.
    if (!s) templateSprite.clear();
}

std::string Image::spriteName() const {
    if (const Sprite* s = sprite_.Get()) return s->name;
    return templateSprite;
}

void Image::SetFillAmount(float amount) {
    fill = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    const Sprite* s = sprite_.Get();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    // With both anchors at one point, the size delta is the rectangle's whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s->size);
}

}  // namespace engine
