/*
 * Helpers for widgets: fades, progress bars and moves that run over time, canvas conversion,
 * labels, the click sound and table-driven icons. The timed ones set up a task with the timer
 * manager and return its handle; each tick moves the widget a step and reports true when the goal
 * is reached, which ends the task. The step helpers land exactly on their target, and the end
 * tests rely on that. Tasks do not know of each other, so cancel a running fade before starting an
 * opposite one on the same widget.
 */
#include "game/data/ui/UIUtils.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UITweens.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/TimerManager.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/IconConfigData.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Never overshoots: with maxDelta 0.25, 0.2 goes towards 1 as 0.45, 0.7, 0.95 and then exactly 1.
// Callers can therefore compare with ==. A maxDelta of 0 leaves the value where it is.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Covers the share t of the remaining way: with t 0.5, 1 goes towards 0 as 0.5, 0.25, 0.125. That
// alone would only creep closer, so a rest below LerpSnap jumps to the target and lets the task
// end.
float LerpStep(float alpha, float target, float t) {
    float next = alpha + (target - alpha) * t;
    return std::fabs(target - next) < UIUtils::LerpSnap ? target : next;
}

float FrameDelta() {
    TimerManager* timers = TimerManager::Instance();
    return timers ? timers->DeltaTime() : 0.0f;
}

// A per-frame task on a widget that ends by itself once the widget is gone.
template <typename W>
TimerHandle EveryFrameOn(W& widget, std::function<bool(W&)> step) {
    // Without a timer manager nothing is scheduled and an empty handle comes back; what the caller
    // set beforehand, such as the starting alpha, stays.
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return {};
    engine::Handle<W> handle(&widget);
    // The task holds a handle, not the reference, because the widget may be destroyed between two
    // frames. True ends the task.
    return timers->AddFrameExecuteTask([handle, step = std::move(step)] {
        W* w = handle.Get();
        return !w || step(*w);
    });
}

}  // namespace

engine::Facade& UIUtils::Facade() {
    return engine::Facade::Instance();
}

bool UIUtils::CanvasToCanvasPos(engine::Transform& transform, engine::Canvas& targetCanvas,
                                engine::Canvas& sourceCanvas, glm::vec2& canvasPos) {
    // Goes by way of the screen: world to screen with the source's camera, then screen to local
    // with the target's. A source canvas without a camera has its world x and y taken as screen
    // coordinates directly.
    const glm::vec3 world = transform.position();
    glm::vec2 screen(world.x, world.y);
    if (engine::Camera* camera = sourceCanvas.worldCamera())
        screen = glm::vec2(camera->WorldToScreenPoint(world));
    auto* rect = targetCanvas.GetComponent<engine::RectTransform>();
    // canvasPos is left untouched here, so use it only when the result is true.
    if (!rect) return false;
    return engine::UIGeometry::ScreenPointToLocalPointInRectangle(
        *rect, screen, targetCanvas.worldCamera(), canvasPos);
}

// Despite its name, duration is a speed: alpha drops by duration times the frame's delta, so 2
// with a delta of 0.1 takes off 0.2 a frame, and a larger value ends sooner. The raycast flag
// applies at once and is not changed when the fade ends.
TimerHandle UIUtils::FadeOut(engine::FadeGroup& group, bool blocksRaycasts, float duration) {
    group.SetAlpha(1);
    group.blocksRaycasts = blocksRaycasts;
    return EveryFrameOn<engine::FadeGroup>(group, [duration](engine::FadeGroup& g) {
        g.SetAlpha(MoveTowards(g.alpha, 0, FrameDelta() * duration));
        return g.alpha == 0;
    });
}

TimerHandle UIUtils::FadeIn(engine::FadeGroup& group, bool blocksRaycasts, float duration) {
    group.SetAlpha(0);
    group.blocksRaycasts = blocksRaycasts;
    return EveryFrameOn<engine::FadeGroup>(group, [duration](engine::FadeGroup& g) {
        g.SetAlpha(MoveTowards(g.alpha, 1, FrameDelta() * duration));
        return g.alpha == 1;
    });
}

// Starts from the current alpha, where FadeOut first jumps to 1. The share t is taken per frame,
// not per second, so the fade's length depends on the frame rate.
TimerHandle UIUtils::FadeOutLerp(engine::FadeGroup& group, bool blocksRaycasts, float t) {
    group.blocksRaycasts = blocksRaycasts;
    return EveryFrameOn<engine::FadeGroup>(group, [t](engine::FadeGroup& g) {
        g.SetAlpha(LerpStep(g.alpha, 0, t));
        return g.alpha == 0;
    });
}

TimerHandle UIUtils::FadeInLerp(engine::FadeGroup& group, bool blocksRaycasts, float t) {
    group.blocksRaycasts = blocksRaycasts;
    return EveryFrameOn<engine::FadeGroup>(group, [t](engine::FadeGroup& g) {
        g.SetAlpha(LerpStep(g.alpha, 1, t));
        return g.alpha == 1;
    });
}

TimerHandle UIUtils::FadeOutLerp(engine::Image& image, float t) {
    return EveryFrameOn<engine::Image>(image, [t](engine::Image& i) {
        const float a = LerpStep(i.color.a, 0, t);
        // Writes white with the new alpha, so a tint the image had is lost from the first frame.
        i.color = engine::Color{1, 1, 1, a};
        return a == 0;
    });
}

TimerHandle UIUtils::FadeInLerp(engine::Image& image, float t) {
    return EveryFrameOn<engine::Image>(image, [t](engine::Image& i) {
        const float a = LerpStep(i.color.a, 1, t);
        i.color = engine::Color{1, 1, 1, a};
        return a == 1;
    });
}

// Expects a progress at or above the slider's current value, as the task ends once the value is no
// longer below it. Speed is in slider units per unit of delta time.
TimerHandle UIUtils::ProgressTo(engine::Slider& slider, float progress, float speed,
                                std::function<void(float)> onProgress) {
    return EveryFrameOn<engine::Slider>(slider, [=](engine::Slider& s) {
        s.SetValue(MoveTowards(s.value(), progress, FrameDelta() * speed));
        // Called before the end test, so the final value is reported too.
        if (onProgress) onProgress(s.value());
        return s.value() >= progress;
    });
}

TimerHandle UIUtils::ProgressTo(engine::Image& image, float progress, float speed,
                                std::function<void(float)> onProgress) {
    return EveryFrameOn<engine::Image>(image, [=](engine::Image& i) {
        i.SetFillAmount(MoveTowards(i.fillAmount(), progress, FrameDelta() * speed));
        if (onProgress) onProgress(i.fillAmount());
        return i.fillAmount() >= progress;
    });
}

// Runs on the timer manager's realtime tasks instead of its frame tasks and does not use
// FrameDelta.
TimerHandle UIUtils::MoveTowradsRealtime(engine::RectTransform& trans, glm::vec2 toward,
                                         float distancePerSecond) {
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return {};
    engine::Handle<engine::RectTransform> handle(&trans);
    return timers->AddRealtimeRepeatTask(0, 0.02f, 0, [handle, toward, distancePerSecond] {
        engine::RectTransform* rt = handle.Get();
        if (!rt) return true;
        const glm::vec2 from = rt->anchoredPosition();
        const glm::vec2 delta = toward - from;
        const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        // The 0.02 has to match the interval given to the task above, or the speed is off. At 500
        // per second a step is 10: a target 25 away is reached by 10, 10 and a last jump of 5.
        const float step = distancePerSecond * 0.02f;
        const glm::vec2 next =
            (length <= step || length == 0) ? toward : from + delta / length * step;
        rt->SetAnchoredPosition(next);
        // Exact comparison works because the last step assigns toward itself.
        return next == toward;
    });
}

// A wrong path, or a node without a text component, is passed over silently, so a label that does
// not change is a reason to check the path.
void UIUtils::SetText(engine::Component& component, const std::string& path,
                      const std::string& text) {
    engine::Transform* root = component.transform();
    engine::Transform* child = root ? root->Find(path) : nullptr;
    if (!child || !child->sceneObject()) return;
    if (auto* label = child->sceneObject()->GetComponent<engine::Text>()) label->SetText(text);
}

void UIUtils::SetTextTMP(engine::Component& component, const std::string& path,
                         const std::string& text) {
    // Plain and rich labels are one widget here.
    SetText(component, path, text);
}

engine::Tween* UIUtils::DOText(engine::Text& target, const std::optional<std::string>& endValue,
                               float duration, bool richTextEnabled,
                               engine::ScrambleMode scrambleMode,
                               const std::string& scrambleChars) {
    // No end value is treated as an empty string.
    return engine::UITweens::TypeText(target, endValue.value_or(std::string()), duration,
                                      richTextEnabled, scrambleMode, scrambleChars);
}

void UIUtils::OnButtonSound() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayNow(GameConsts::AudioSource::ClickButton, AudioSourceType::SFX);
}

void UIUtils::LoadIcon(engine::Image& image, int iconId) {
    auto* tables = Facade().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    const IconConfigData* row = tables ? tables->GetVO<IconConfigData>("Icon_C", iconId) : nullptr;
    // Without the table or the row the image keeps its present picture, and the warning names the
    // id.
    if (!row) {
        engine::Log::Warning("UIUtils.LoadIcon: no row {} in Icon_C", iconId);
        return;
    }
    // Else a blank icon gives no clue which row or picture is wrong.
    auto failed = [iconId](std::string what) {
        // Holds copies of the id and the name, so it stays valid if it is called after LoadIcon
        // has returned.
        return [iconId, what](engine::Image*, const std::any&) {
            engine::Log::Warning("UIUtils.LoadIcon: icon {} ({}) did not load", iconId, what);
        };
    };
    // Type 2 takes a sprite out of an atlas, type 1 loads a single picture by its path. Any other
    // type leaves the image as it is, without a warning.
    if (row->IconType == 2) {
        const std::string atlas = DataTableProxy::FixEmptyString(row->Atlas);
        const std::string sprite = DataTableProxy::FixEmptyString(row->IconName);
        SpriteExtensions::LoadSpriteFromAtlas(&image, atlas, sprite, {},
                                              failed(atlas + "/" + sprite));
    } else if (row->IconType == 1) {
        const std::string path = DataTableProxy::FixEmptyString(row->IconRoute);
        SpriteExtensions::LoadSprite(&image, path, {}, failed(path));
    }
}

}  // namespace game
