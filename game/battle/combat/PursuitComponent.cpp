/*
 * Carries a drop from attach to pickup. OnAttach copies the drop and preloads its sound; OnHit,
 * called by PursuitSystem, routes the item to a proxy or a notification by its kind, shows the
 * effect, plays the sound, then reports the drop and destroys its entity.
 */
#include "game/battle/combat/PursuitComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/AssetCache.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/combat/CombatEffects.h"
#include "game/battle/combat/SwitchWeaponInLevelCommand.h"
#include "game/battle/state/BattleProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropData.h"
#include "game/data/tables/EffectConfigData.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/SoundConfigData.h"
#include "game/data/utils/CommonUtils.h"

#include <fmt/format.h>

namespace game {

void PursuitComponent::OnAttach(Entity* e, const std::any& data) {
    BaseComponent::OnAttach(e, data);
    engine::Facade& f = engine::Facade::Instance();
    battleProxy = f.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    charProxy = f.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = f.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    delta = 0;
    started = false;
    isLetterAnimFinish = false;
    // Attaching zeroes both flight values, so the creator has to set them afterwards. With
    // increaseSpeed 0 the drop never moves, and with stopDistance 0 the strict distance test in
    // PursuitSystem never reports a hit.
    stopDistance = 0;
    increaseSpeed = 0;
    itemType = {};
    userdata.reset();
    // Attach data of another type leaves userdata null, and OnHit then returns without doing
    // anything.
    if (const auto* drop = std::any_cast<DropItem>(&data)) {
        userdata = std::make_unique<DropItem>(*drop);
        if (drop->vo) {
            itemType = drop->vo->ItemType;
            if (drop->vo->SoundId >= 1 && dataProxy)
                if (const auto* sound = dataProxy->GetVO<SoundConfigData>(
                        GameConsts::DataTable::Sound, drop->vo->SoundId))
                    if (AutoReleaseManager* loader = AutoReleaseManager::Instance())
                        loader->PreloadAsset<engine::AudioClip>(
                            sound->StrSoundRoute, [](bool) {}, MemeryHold::Once);
        }
    }
}

void PursuitComponent::OnDetach(Entity* e) {
    userdata.reset();
    started = false;
    isLetterAnimFinish = false;
    BaseComponent::OnDetach(e);
}

namespace {

// A weapon or buff rolled from a pool names its kind in `type` and its own id in `item`; one
// the level script placed names the item in `type` and the amount in `item`.
bool IsRolledPickup(const DropItem& drop) {
    // An item id equal to either of these enum values would be read as a rolled pickup, so a
    // placed item must not use one.
    return drop.type == static_cast<int>(ItemType::WEAPON) ||
           drop.type == static_cast<int>(ItemType::BUFF);
}

}  // namespace

void PursuitComponent::ApplyItem(Entity* target, const DropItem& drop, const ItemConfigData& vo) {
    const bool rolled = IsRolledPickup(drop);
    // A rolled weapon with item 305 gives id 305 and reports an amount of 1. A placed one with
    // type 305 and item 2 gives the same id and reports 2.
    const int itemId = rolled ? static_cast<int>(drop.item) : drop.type;
    const std::string itemText = std::to_string(itemId);
    switch (vo.ItemType) {
        case ItemType::GOLD:
            if (battleProxy) battleProxy->AddGold(target->GUID, drop.item);
            // Gold reports as item 20, whatever the gold item's own id.
            SendNotification("COLLECTITEM", drop.item, "20");
            break;
        case ItemType::WEAPON:
            SendNotification(SwitchWeaponInLevelCommand::NAME, itemId);
            SendNotification("PICKUPTARGETITEM", rolled ? int64_t{1} : drop.item, itemText);
            break;
        case ItemType::BUFF: {
            // Parameter 1 selects the effect and parameter 2 is its strength: kind 1 with value 50
            // adds 50 hit points, while kind 2 hands the value to AddDropItemBuff.
            const int kind = vo.EffectParams.Get(1);
            const int value = vo.EffectParams.Get(2);
            if (kind == 2) {
                if (battleProxy) battleProxy->AddDropItemBuff(target, value);
            } else if (kind == 1) {
                if (battleProxy) battleProxy->AddHp(target->GUID, value);
            } else {
                // Leaves the switch before the notification, so a buff of another kind is not
                // reported as collected.
                break;
            }
            SendNotification("COLLECTITEM", int64_t{1}, itemText);
            break;
        }
        // Diamonds and materials go to the character proxy instead of the battle proxy, and this
        // method sends no notification for them.
        case ItemType::DIAMOND:
            if (charProxy) charProxy->PlayerAddDiamond(drop.item, false);
            break;
        case ItemType::Integral:
            SendNotification("COLLECTITEM", drop.item, itemText);
            break;
        case ItemType::Material:
            if (charProxy) charProxy->AddItem(drop.type, drop.item);
            break;
        case ItemType::Letter:
            SendNotification("CRYSTAL_COLLECTCHANGE", drop.type);
            break;
        default:
            break;
    }
}

// Follows the item's DropId to its drop row, and that row's EffectPick to the effect row. An id of
// 0 or below, or a missing row, means no effect and leaves the pickup itself unaffected.
void PursuitComponent::ShowPickEffect(Entity* target, const ItemConfigData& vo) {
    if (vo.DropId <= 0 || !dataProxy) return;
    const DropData* drop = dataProxy->GetVO<DropData>(GameConsts::DataTable::DropItem, vo.DropId);
    if (!drop || drop->EffectPick <= 0) return;
    const EffectConfigData* effect =
        dataProxy->GetVO<EffectConfigData>(GameConsts::DataTable::Effect, drop->EffectPick);
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!effect || !loader || !target->transform()) return;
    // Copied by value into the callback, which may run after this drop has been destroyed and so
    // must not use the component.
    const float duration = effect->Duration;
    loader->LoadSceneObjectAsync(effect->StrResPath, target->transform(),
                                 [duration](engine::SceneObject* go, const std::any&) {
                                     if (!go) return;
                                     CommonUtils::QualityAutoFit(go);
                                     CombatEffects::RecycleAfterGameTime(go, duration);
                                 });
}

void PursuitComponent::OnHit(Entity* target) {
    if (!target || !entity || !userdata) return;
    Entity* self = entity;
    const DropItem* record = userdata.get();
    // A drop without an item row applies nothing, but it is still reported and destroyed below.
    if (record->vo) {
        engine::Trace::Event("battle", "pickup {}", record->ToString());
        ApplyItem(target, *record, *record->vo);
        ShowPickEffect(target, *record->vo);
        if (record->vo->SoundId > 0 && dataProxy)
            if (const auto* sound = dataProxy->GetVO<SoundConfigData>(GameConsts::DataTable::Sound,
                                                                      record->vo->SoundId))
                if (AudioManager* audio = AudioManager::Instance())
                    audio->PlayNow(sound->StrSoundRoute, AudioSourceType::SFX,
                                   AudioParams{self->Position()});
    }
    // The pickup may have ended the level and cleared the drops; the entity is checked again.
    if (!self->IsAlive || self->GetComponent<PursuitComponent>() != this) return;
    // Has to come before Destroy: receivers get the pointer to the owned DropItem itself, and
    // OnDetach frees it.
    SendNotification(DROPITEM_HIT, record, self->GUID);
    // A receiver of the notification may already have destroyed the entity, hence the second test.
    if (self->IsAlive) self->Destroy();
}

}  // namespace game
