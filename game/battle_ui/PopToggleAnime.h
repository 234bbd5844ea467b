#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/NodeRef.h"
#include "engine/ui/Subscriptions.h"
#include "framework/kit/TimerTask.h"

#include <glm/vec2.hpp>

#include <string>

namespace game {

// The sliding look of an on/off toggle: switched on, the knob slides to `on` and the label
// reads `onText`; switched off, to `off` with `offText`. The slide runs on real time, so it
// moves while the game is paused.
//
// Our choice: the behaviour follows the toggle on its object, enabled exactly while the toggle
// is on, so templates need no wiring of their own.
class PopToggleAnime : public engine::Component {
public:
    engine::NodeRef knob;  // the sliding part (a RectTransform)
    glm::vec2 off{0, 0};   // anchored positions of the knob
    glm::vec2 on{0, 0};
    float distancePerSecond = 0;  // canvas units per second of real time
    engine::NodeRef label;        // a Text
    std::string onText;
    std::string offText;
    engine::Color onColor = engine::Colors::white;
    engine::Color offColor = engine::Colors::white;
    TimerHandle timer;

    // The label's text for the value, without moving the knob.
    void SetTextStatic(bool ison);
    // Slides toward the value and shows its text, whether or not the value changed.
    void Show(bool ison);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopSlide();
    engine::Subscriptions subscriptions;
};

}  // namespace game
