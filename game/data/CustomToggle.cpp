/*
 * Plays the page sound when a click leaves the toggle on; the base class runs first, so isOn() is
 * the new state.
 */
#include "game/data/CustomToggle.h"

#include "framework/kit/AudioManager.h"
#include "game/data/GameConsts.h"

namespace game {

void CustomToggle::OnPointerClick(engine::PointerEventData& e) {
    engine::Toggle::OnPointerClick(e);
    if (!isOn()) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayNow(GameConsts::AudioSource::TogglePage, AudioSourceType::SFX);
}

}  // namespace game
