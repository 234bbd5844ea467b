#pragma once

#include "engine/core/Handle.h"
#include "framework/kit/TimerTask.h"

#include <vector>

namespace engine {
class SceneObject;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace game {

// The effects of one card quality in the pack window: each object switches on after its own
// delay (scaled seconds) once the set is activated.
class OpenPackEffect {
public:
    engine::Handle<engine::SceneObject> chest_effect;
    engine::Handle<engine::SceneObject> card;
    engine::Handle<engine::SceneObject> card_back;
    engine::Handle<engine::SceneObject> card_effect;
    engine::Handle<engine::SceneObject> absort;
    engine::Handle<engine::SpriteRenderer> card_face;
    engine::Handle<engine::WorldText> label;
    float chest_delay = 0;
    float card_delay = 0;
    float card_back_delay = 0;
    float card_effect_delay = 0;
    float absort_delay = 0;
    std::vector<TimerHandle> timer;

    void Active();
    // Stops the pending switches and switches everything off.
    void Deactive();
};

}  // namespace game
