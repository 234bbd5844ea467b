#include "game/data/ui/CustomToggle.h"

#include "engine/core/Handle.h"
#include "framework/kit/AudioManager.h"
#include "game/data/tables/GameConsts.h"

namespace game {

void CustomToggle::OnPointerClick(engine::PointerEventData& e) {
    // A change listener may destroy the toggle (a page switch closing its window).
    engine::Handle<CustomToggle> self(this);
    engine::Toggle::OnPointerClick(e);
    if (!self || !isOn()) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayNow(GameConsts::AudioSource::TogglePage, AudioSourceType::SFX);
}

}  // namespace game
