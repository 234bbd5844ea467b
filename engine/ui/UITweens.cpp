/*
 * Builds tweens that drive one property of a UI widget through a getter and a setter. Each
 * property shortcut passes its pair of lambdas to Make, while TypeText registers a TypingTween of
 * its own with TweenManager. The lambdas and TypingTween hold plain pointers to the widget, so
 * they must not run after it is gone; the widget's SelfId is attached as the tween's target to tie
 * the two together.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweener.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Callers name T outright, so the end value is converted to the type that the getter and setter
// work in.
template <typename T, typename Get, typename Set>
Tween* Make(Trackable& target, Get get, Set set, T to, float duration) {
    return Tweener<T>::Make(get, set, to, duration, target.SelfId());
}

class TypingTween : public Tween {
public:
    TypingTween(Text& label, std::string to, float duration, bool richText, ScrambleMode mode,
                std::string chars)
        : Tween(duration, DefaultEase),
          label(&label),
          to(std::move(to)),
          richText(richText),
          mode(mode),
          chars(std::move(chars)) {
        SetTarget(label.SelfId());
    }

protected:
    // The starting text is taken here and not in the constructor, so text set on the label between
    // the two is what gets typed over.
    void Startup() override { from = label->text; }
    // Each step builds the whole text from from, to and the eased progress, never from the
    // previous step's result, so steps may skip ahead or run backwards. The last argument is the
    // label's slot index, which stays the same from step to step.
    void ApplyProgress(float eased, float, int, bool) override {
        label->text = TextTyping::At(from, to, eased, richText, mode, chars,
                                     static_cast<uint32_t>(label->SelfId().index));
    }

private:
    Text* label;
    std::string to, from;
    bool richText;
    ScrambleMode mode;
    std::string chars;
};

}  // namespace

Tween* UITweens::AnchorPos(RectTransform& rt, const glm::vec2& to, float duration) {
    RectTransform* p = &rt;
    return Make<glm::vec2>(
        rt, [p] { return p->anchoredPosition(); },
        [p](const glm::vec2& v) { p->SetAnchoredPosition(v); }, to, duration);
}

Tween* UITweens::AnchorPosX(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return Make<float>(
        rt, [p] { return p->anchoredPosition().x; },
        [p](const float& v) {
            // y is read again at each step, so another tween or a direct write may move it
            // meanwhile. With v = 120 and a current y of 35, this sets (120, 35).
            p->SetAnchoredPosition({v, p->anchoredPosition().y});
        },
        to, duration);
}

Tween* UITweens::AnchorPosY(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return Make<float>(
        rt, [p] { return p->anchoredPosition().y; },
        [p](const float& v) {
            // The mirror of AnchorPosX: x is read afresh, so the two can run together on one
            // rectangle without undoing each other.
            p->SetAnchoredPosition({p->anchoredPosition().x, v});
        },
        to, duration);
}

Tween* UITweens::AnchorPos3D(RectTransform& rt, const glm::vec3& to, float duration) {
    RectTransform* p = &rt;
    return Make<glm::vec3>(
        rt, [p] { return p->anchoredPosition3D(); },
        [p](const glm::vec3& v) { p->SetAnchoredPosition3D(v); }, to, duration);
}

Tween* UITweens::SizeDelta(RectTransform& rt, const glm::vec2& to, float duration) {
    RectTransform* p = &rt;
    return Make<glm::vec2>(
        rt, [p] { return p->sizeDelta(); }, [p](const glm::vec2& v) { p->SetSizeDelta(v); }, to,
        duration);
}

// Writes all four channels, alpha included, so a Fade running on the same graphic competes with it
// and the later write in a frame wins.
Tween* UITweens::ColorTo(Graphic& g, const Color& to, float duration) {
    Graphic* p = &g;
    return Make<glm::vec4>(
        g, [p] { return p->color; }, [p](const glm::vec4& v) { p->color = v; }, to, duration);
}

// Touches alpha alone, which leaves the red, green and blue channels free for other code to change
// during the fade.
Tween* UITweens::Fade(Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    return Make<float>(
        g, [p] { return p->color.a; }, [p](const float& v) { p->color.a = v; }, alpha, duration);
}

// Unlike the Graphic overload, this reads the field but writes through SetAlpha, so the group
// handles each step as it would any other change of alpha.
Tween* UITweens::Fade(FadeGroup& group, float alpha, float duration) {
    FadeGroup* p = &group;
    return Make<float>(
        group, [p] { return p->alpha; }, [p](const float& v) { p->SetAlpha(v); }, alpha, duration);
}

Tween* UITweens::FillAmount(Image& image, float to, float duration) {
    Image* p = &image;
    return Make<float>(
        image, [p] { return p->fillAmount(); }, [p](const float& v) { p->SetFillAmount(v); }, to,
        duration);
}

Tween* UITweens::Value(Slider& slider, float to, float duration) {
    Slider* p = &slider;
    return Make<float>(
        slider, [p] { return p->value(); }, [p](const float& v) { p->SetValue(v); }, to, duration);
}

Tween* UITweens::VerticalNormalizedPos(ScrollRect& scroll, float to, float duration) {
    ScrollRect* p = &scroll;
    return Make<float>(
        scroll, [p] { return p->verticalNormalizedPosition(); },
        [p](const float& v) { p->SetVerticalNormalizedPosition(v); }, to, duration);
}

Tween* UITweens::HorizontalNormalizedPos(ScrollRect& scroll, float to, float duration) {
    ScrollRect* p = &scroll;
    return Make<float>(
        scroll, [p] { return p->horizontalNormalizedPosition(); },
        [p](const float& v) { p->SetHorizontalNormalizedPosition(v); }, to, duration);
}

Tween* UITweens::TypeText(Text& label, const std::string& to, float duration, bool richText,
                          ScrambleMode scramble, const std::string& scrambleChars) {
    // The manager takes ownership of the tween, so callers must not delete the returned pointer.
    // Both strings were copied into the tween and need not outlive this call.
    return TweenManager::Add(
        std::make_unique<TypingTween>(label, to, duration, richText, scramble, scrambleChars));
}

}  // namespace engine
