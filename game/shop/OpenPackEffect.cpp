/*
 * Plays the chest opening as a set of parts, each switched on after its own delay. Active starts
 * one timer per existing part and keeps its handle in `timer`, through which Deactive can cancel
 * those still waiting.
 */
#include "game/shop/OpenPackEffect.h"

#include "engine/scene/SceneObject.h"
#include "framework/kit/TimerManager.h"

namespace game {

void OpenPackEffect::Active() {
    const std::pair<engine::Handle<engine::SceneObject>*, float> parts[] = {
        {&chest_effect, chest_delay},
        {&card, card_delay},
        {&card_back, card_back_delay},
        {&card_effect, card_effect_delay},
        {&absort, absort_delay}};
    for (const auto& [object, delay] : parts) {
        if (!object->Get()) continue;
        // A handle, so a switch due after the window went gives up quietly.
        engine::Handle<engine::SceneObject> target = *object;
        timer.push_back(TimerManager::Instance()->AddOneShotTask(delay, [target] {
            if (engine::SceneObject* o = target.Get()) o->SetActive(true);
        }));
    }
}

void OpenPackEffect::Deactive() {
    // Pending tasks are stopped before the parts are hidden; one left running would switch its
    // part on again.
    for (TimerHandle& t : timer)
        if (TimerTask* task = t.Get()) task->Stop();
    timer.clear();
    for (engine::Handle<engine::SceneObject>* object :
         {&chest_effect, &card, &card_back, &card_effect, &absort})
        if (engine::SceneObject* o = object->Get()) o->SetActive(false);
}

}  // namespace game
