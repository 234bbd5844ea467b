/*
 * Turns a toggle's value into this component's own enabled flag and draws from that. Awake copies
 * the toggle's state and listens for changes; the enable and disable hooks call Show, which starts
 * a real-time knob slide and rewrites the label. One timer handle holds the running slide.
 */
#include "game/battle_ui/PopToggleAnime.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/ui/UIUtils.h"

namespace game {

void PopToggleAnime::Awake() {
    if (auto* toggle = GetComponent<engine::Toggle>()) {
        SetEnabled(toggle->isOn());
        engine::Handle<engine::Trackable> self(this);
        // The handle is asked first, so a change that arrives after this component is gone touches
        // nothing.
        subscriptions.Listen(toggle->onValueChanged, [self, this](bool value) {
            if (self.Get()) SetEnabled(value);
        });
    }
}

void PopToggleAnime::OnDestroy() {
    subscriptions.Clear();
    StopSlide();
}

void PopToggleAnime::OnEnable() {
    Show(true);
}

void PopToggleAnime::OnDisable() {
    // Only a switch-off slides; an object going inactive just stops the slide.
    if (enabled()) {
        StopSlide();
        return;
    }
    Show(false);
}

void PopToggleAnime::StopSlide() {
    if (TimerTask* t = timer.Get()) t->Stop();
    timer.Reset();
}

void PopToggleAnime::Show(bool ison) {
    // The old slide stops first, so two timers never pull the knob in opposite directions when the
    // toggle flips mid-slide. Knob and label are resolved separately: a missing one leaves the
    // other working.
    StopSlide();
    engine::SceneObject* knobObject = sceneObject() ? knob.Resolve(*transform()) : nullptr;
    if (auto* rect = knobObject ? knobObject->GetComponent<engine::RectTransform>() : nullptr)
        timer = UIUtils::MoveTowradsRealtime(*rect, ison ? on : off, distancePerSecond);
    engine::SceneObject* labelObject = sceneObject() ? label.Resolve(*transform()) : nullptr;
    if (auto* text = labelObject ? labelObject->GetComponent<engine::Text>() : nullptr) {
        text->SetText(ison ? onText : offText);
        text->color = ison ? onColor : offColor;
        text->alignment = ison ? engine::TextAlignment::Left : engine::TextAlignment::Right;
    }
}

void PopToggleAnime::SetTextStatic(bool ison) {
    engine::SceneObject* labelObject = sceneObject() ? label.Resolve(*transform()) : nullptr;
    if (auto* text = labelObject ? labelObject->GetComponent<engine::Text>() : nullptr)
        text->SetText(ison ? onText : offText);
}

}  // namespace game
