/*
 * Drives one stick's visibility through the alpha and raycast flag of its fade group. A release
 * runs in two steps: HideDelay turns touches off and starts a one-shot timer, whose callback calls
 * Hide to start the fade. Show stops both the pending delay and a running fade first, otherwise a
 * quick second press would be faded out by the previous release.
 */
#include "game/battle_ui/JoystickAnchor.h"

#include "engine/core/Trace.h"
#include "engine/input/OnScreenStick.h"
#include "engine/ui/FadeGroup.h"
#include "framework/kit/TimerManager.h"
#include "game/data/ui/UIUtils.h"

namespace game {

namespace {

// Searches depth first and returns the first match; the transform passed in is not checked itself.
engine::OnScreenStick* FirstStickBelow(engine::Transform& t) {
    for (int i = 0; i < t.childCount(); ++i) {
        engine::Transform* child = t.GetChild(i);
        if (auto* s = child->sceneObject()->GetComponent<engine::OnScreenStick>()) return s;
        if (auto* s = FirstStickBelow(*child)) return s;
    }
    return nullptr;
}

}  // namespace

void JoystickAnchor::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, std::move(data));
    showJoystick = false;
    group = object ? object->GetComponent<engine::FadeGroup>() : nullptr;
    stick = object ? FirstStickBelow(object->transform()) : nullptr;
    if (!stick) return;
    if (auto* rect = stick->sceneObject()->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0.0f, 0.0f});
    stick->SetEnabled(true);
}

void JoystickAnchor::StopTasks() {
    for (TimerHandle* h : {&delayTask, &hidingTask}) {
        if (TimerTask* t = h->Get()) t->Stop();
        h->Reset();
    }
}

void JoystickAnchor::Show(const glm::vec2& position) {
    showJoystick = true;
    StopTasks();
    if (engine::Transform* t = transform()) {
        // Writing the world position also fixes the world z, which can leave a local depth offset
        // under the canvas, so the anchored z is cleared afterwards.
        t->SetPosition({position.x, position.y, 0.0f});
        if (engine::RectTransform* rect = rectTransform()) {
            glm::vec3 anchored = rect->anchoredPosition3D();
            anchored.z = 0;
            rect->SetAnchoredPosition3D(anchored);
        }
    }
    if (group) {
        group->SetAlpha(1);
        group->blocksRaycasts = true;
    }
}

void JoystickAnchor::HideImmediately() {
    showJoystick = false;
    if (!group) return;
    group->SetAlpha(0);
    group->blocksRaycasts = false;
}

void JoystickAnchor::HideDelay(float delay) {
    // The flag drops at once, not after the fade, so JoystickWindow accepts a new press during the
    // delay.
    showJoystick = false;
    if (group) group->blocksRaycasts = false;
    engine::Trace::Event("input", "joystick hide");
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    if (TimerTask* t = delayTask.Get()) t->Stop();
    // The timer can outlive this anchor, so the callback tests the handle before it touches any
    // member.
    engine::Handle<engine::Trackable> self(this);
    delayTask = timers->AddOneShotTask(delay, [self, this] {
        if (self.Get()) Hide();
    });
}

void JoystickAnchor::Hide() {
    delayTask.Reset();
    if (!group) return;
    if (TimerTask* t = hidingTask.Get()) t->Stop();
    hidingTask = UIUtils::FadeOutLerp(*group, false, 0.15f);
}

void JoystickAnchor::OnDelete() {
    StopTasks();
    stick = nullptr;
    group = nullptr;
    showJoystick = false;
    UIComponent::OnDelete();
}

}  // namespace game
