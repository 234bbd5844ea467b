/*
 * Shows a hostage's health as a fill and answers hits with a particle burst. OnCreate stores the
 * uid of the record it is given, OnUpdate reads hp and its maximum through the battle proxy, and
 * SetWarningState plays the burst and starts a one-shot timer that returns the state to None.
 */
#include "game/battle_ui/ResucePointerComponent.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/Image.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle_ui/WidgetLookup.h"

namespace game {

void ResucePointerComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    WidgetLookup find(transform(), "ResucePointerComponent", "HUD");
    fillImage = find.Get<engine::Image>("Fill");
    fillBg = find.Get<engine::Image>("FillBg");
    hitPart = find.Get<engine::ParticleSystem>("Effect_zhizhen_01");
    // Written directly, since SetWarningState refuses to leave Risk and the call below would then
    // not tint the fill.
    warningState = PointerWarningState::None;
    hostageVo.clear();
    BattlePropertyVO* const* vo = std::any_cast<BattlePropertyVO*>(&data);
    if (!vo || !*vo) return;
    hostageVo = (*vo)->uid;
    SetWarningState(PointerWarningState::None);
    EnableUpdate(true);
    const int index = (*vo)->createIndex;
    if (fillBg && index >= 1 && index <= 3)
        SpriteExtensions::LoadSpriteFromAtlas(fillBg, "Battle",
                                              "img_no" + std::to_string(index) + "_hud", {}, {});
}

void ResucePointerComponent::SetWarningState(PointerWarningState state) {
    if (warningState == PointerWarningState::Risk) return;
    warningState = state;
    if (state == PointerWarningState::None) {
        if (fillImage) fillImage->color = green;
        return;
    }
    // A live flicker timer swallows further warnings: hits at 0 s, 1 s and 2.5 s play the effect
    // at 0 and 2.5.
    if (state != PointerWarningState::Warning || flicker.Get()) return;
    if (hitPart) hitPart->Play();
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    engine::Handle<engine::Trackable> self(this);
    flicker = timers->AddOneShotTask(FlickerSeconds, [self, this] {
        if (!self.Get()) return;
        warningState = PointerWarningState::None;
        // Empties the handle so that the next warning can play again.
        flicker.Reset();
    });
}

void ResucePointerComponent::OnUpdate(float deltaTime) {
    (void)deltaTime;
    auto* battle = engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    const BattlePropertyVO* vo = battle ? battle->GetProperty(hostageVo) : nullptr;
    if (!vo || !fillImage) return;
    const float max = vo->hpMax.Value();
    // Our fix: no maximum health gives an empty fill, not a division by zero.
    fillImage->SetFillAmount(max > 0 ? static_cast<float>(vo->hp) / max : 0.0f);
}

void ResucePointerComponent::OnDelete() {
    // The pending task has to be stopped here: its own handle check covers an object that is gone,
    // not one that is only closed.
    if (TimerTask* t = flicker.Get()) t->Stop();
    flicker.Reset();
    if (engine::Tween* t = NormallyOn.Get()) t->Kill();
    NormallyOn.Reset();
    EnableUpdate(false);
    hostageVo.clear();
    UIComponent::OnDelete();
}

}  // namespace game
