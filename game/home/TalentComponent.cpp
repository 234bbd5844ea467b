/*
 * Binds one talent's toggle to the overlay's notifications. OnCreate reads the id and looks up the
 * widgets, then listens to the toggle; each change runs OnValueChanged, which restyles the lock
 * and the name and notifies under a TalentMediator name. OnDelete drops the listener first, then
 * resets the toggle and forgets the widgets.
 */
#include "game/home/TalentComponent.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "game/data/ui/UIUtils.h"
#include "game/home/TalentMediator.h"

namespace game {

void TalentComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    // The pointer form of any_cast gives null instead of throwing when userdata holds anything but
    // an int; the id then falls back to 0.
    const int* id = std::any_cast<int>(&userdata);
    talentId = id ? *id : 0;
    toggle = object ? object->GetComponent<engine::Toggle>() : nullptr;
    lockIcon = FindWidget<engine::Image>("LockIcon");
    nameLabel = FindWidget<engine::Text>("Name");
    engine::Handle<engine::Trackable> self(this);
    if (toggle)
        subscriptions.Listen(toggle->onValueChanged, [self, this](bool isOn) {
            if (self.Get()) OnValueChanged(isOn);
        });
}

void TalentComponent::SetLockSprite(bool selected) {
    if (!lockIcon) return;
    SpriteExtensions::LoadSpriteFromAtlas(lockIcon, "Talent",
                                          selected ? "img_lock_talent" : "Lock_blue", {},
                                          [](engine::Image* image, const std::any&) {
                                              if (image) image->SetSprite(nullptr);
                                          });
}

void TalentComponent::OnValueChanged(bool isOn) {
    SetLockSprite(isOn);
    if (nameLabel) nameLabel->color = isOn ? SelectedName : engine::Colors::white;
    if (isOn)
        SendNotification(TalentMediator::ENABLE_TALENT_DETAIL, talentId);
    else
        SendNotification(TalentMediator::DISABLE_TALENT_DETAIL);
    UIUtils::OnButtonSound();
}

void TalentComponent::OnDelete() {
    subscriptions.Clear();
    // Switched off after Clear and without notifying, so that closing the overlay sends no
    // DISABLE_TALENT_DETAIL and plays no button sound.
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    toggle = nullptr;
    lockIcon = nullptr;
    nameLabel = nullptr;
    talentId = 0;
    UIComponent::OnDelete();
}

}  // namespace game
