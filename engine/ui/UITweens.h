#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "engine/ui/TextTyping.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

class FadeGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;

// Shortcut tweens on UI widgets; each dies quietly with its widget. Default ease: OutQuad.
class UITweens {
public:
    static Tween* AnchorPos(RectTransform& rt, const glm::vec2& to, float duration);
    static Tween* AnchorPosX(RectTransform& rt, float to, float duration);
    static Tween* AnchorPosY(RectTransform& rt, float to, float duration);
    static Tween* AnchorPos3D(RectTransform& rt, const glm::vec3& to, float duration);
    static Tween* SizeDelta(RectTransform& rt, const glm::vec2& to, float duration);
    static Tween* ColorTo(Graphic& g, const Color& to, float duration);
    static Tween* Fade(Graphic& g, float alpha, float duration);
    static Tween* Fade(FadeGroup& group, float alpha, float duration);
    static Tween* FillAmount(Image& image, float to, float duration);
    static Tween* Value(Slider& slider, float to, float duration);
    static Tween* VerticalNormalizedPos(ScrollRect& scroll, float to, float duration);
    static Tween* HorizontalNormalizedPos(ScrollRect& scroll, float to, float duration);
    // Types `to` into the label over the duration, replacing what it showed; rich-text tags
    // appear whole.
    static Tween* TypeText(Text& label, const std::string& to, float duration, bool richText = true,
                           ScrambleMode scramble = ScrambleMode::None,
                           const std::string& scrambleChars = {});
};

}  // namespace engine
