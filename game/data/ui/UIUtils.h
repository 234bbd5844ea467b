#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextTyping.h"
#include "framework/kit/TimerTask.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Canvas;
class Component;
class Facade;
class FadeGroup;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

// Small helpers every window uses: fades, bars and moves run as timer tasks (the caller may stop
// the returned task), text setters, the click sound, a typing tween and icon loading.
class UIUtils {
public:
    static engine::Facade& Facade();

    // The world position of `transform`, seen through `sourceCanvas`'s camera, as a local point
    // of `targetCanvas`'s rectangle.
    static bool CanvasToCanvasPos(engine::Transform& transform, engine::Canvas& targetCanvas,
                                  engine::Canvas& sourceCanvas, glm::vec2& canvasPos);

    // `duration` is a rate: alpha units per second, so a fade takes 1 / duration seconds.
    static TimerHandle FadeOut(engine::FadeGroup& group, bool blocksRaycasts, float duration);
    static TimerHandle FadeIn(engine::FadeGroup& group, bool blocksRaycasts, float duration);
    // Each frame the alpha moves the share `t` of the way left. Our fix: the alpha snaps to the
    // target once within 1e-3, or single-precision steps would never end the task.
    static TimerHandle FadeOutLerp(engine::FadeGroup& group, bool blocksRaycasts, float t);
    static TimerHandle FadeInLerp(engine::FadeGroup& group, bool blocksRaycasts, float t);
    static TimerHandle FadeOutLerp(engine::Image& image, float t);
    static TimerHandle FadeInLerp(engine::Image& image, float t);
    static TimerHandle ProgressTo(engine::Slider& slider, float progress, float speed,
                                  std::function<void(float)> onProgress = {});
    static TimerHandle ProgressTo(engine::Image& image, float progress, float speed,
                                  std::function<void(float)> onProgress = {});
    // Every 0.02 s of real time, distancePerSecond x 0.02 towards `toward`.
    static TimerHandle MoveTowradsRealtime(engine::RectTransform& trans, glm::vec2 toward,
                                           float distancePerSecond);

    // The label at `path` under the component's object; nothing when there is none.
    static void SetText(engine::Component& component, const std::string& path,
                        const std::string& text);
    static void SetTextTMP(engine::Component& component, const std::string& path,
                           const std::string& text);

    // The click sound, when it is in the asset cache (start-up preloads it).
    static void OnButtonSound();

    // Types `endValue` into the label over `duration` seconds; an absent text is empty.
    static engine::Tween* DOText(engine::Text& target, const std::optional<std::string>& endValue,
                                 float duration, bool richTextEnabled = true,
                                 engine::ScrambleMode scrambleMode = engine::ScrambleMode::None,
                                 const std::string& scrambleChars = {});

    // The "Icon_C" row's picture: type 2 from its atlas, type 1 from its path, others nothing.
    static void LoadIcon(engine::Image& image, int iconId);

    static constexpr float LerpSnap = 1e-3f;
};

}  // namespace game
