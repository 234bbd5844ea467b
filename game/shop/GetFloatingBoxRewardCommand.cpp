/*
 * Turns a tap on the floating box into a burst effect and then a reward window, in steps that run
 * at different times. Execute checks the tap and starts an asynchronous load, OnEffectLoaded
 * places the effect and starts a timer, and the timer's task recycles effect and box and calls
 * OpenWindow. Objects travel between the steps as handles, because the screen may change while a
 * step waits. The floating box held by SceneProxy is the shared state that the first and last
 * steps check.
 */
#include "game/shop/GetFloatingBoxRewardCommand.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/mvc/Notification.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/MeshRenderer.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropPack.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/UIConfig.h"
#include "game/platform/PlatformManager.h"

#include <cmath>
#include <string>

namespace game {

namespace {

// The object itself or one below it.
bool IsWithin(const engine::SceneObject* o, const engine::SceneObject* root) {
    // A null object gives an empty walk and therefore false.
    for (const engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t->sceneObject() == root) return true;
    return false;
}

}  // namespace

int64_t GetFloatingBoxRewardCommand::MultipliedAmount(int64_t amount, float mul) {
    const float x = mul * static_cast<float>(amount);
    // Adding 1 and truncating does the rounding: 15 at 1.5 gives 22.5, then 23.5, then 23, while
    // 10 at 1.5 is a whole 15 and stays 15. Amounts above 16,777,216 can already lose their last
    // digits in the cast to float.
    if (x == std::floor(x)) return static_cast<int64_t>(x);
    return static_cast<int64_t>(x + 1.0f);
}

void GetFloatingBoxRewardCommand::Execute(const engine::Notification& notification) {
    auto& facade = engine::Facade::Instance();
    auto* sceneProxy = facade.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    engine::SceneObject* const* bodyPtr = notification.BodyAs<engine::SceneObject*>();
    engine::SceneObject* body = bodyPtr ? *bodyPtr : nullptr;
    // Without an object in the body these checks are skipped; OnEffectLoaded then finds an empty
    // handle and only recycles the effect.
    if (body) {
        // The first tap takes the box (its colliders go off until it floats again): a second
        // tap during the burst, or one on a box no longer floating, rolls nothing.
        engine::SceneObject* box = sceneProxy ? sceneProxy->FloatingBox() : nullptr;
        if (!box || !IsWithin(body, box)) return;
        auto* collider = body->GetComponent<engine::Collider>();
        // A disabled collider marks a box that is already taken, so this test has to come before
        // the loop that disables them.
        if (collider && !collider->enabled()) return;
        for (engine::Collider* c : box->GetComponentsInChildren<engine::Collider>(true))
            c->SetEnabled(false);
    }
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!loader) return;
    engine::Handle<engine::SceneObject> held(body);
    loader->LoadSceneObjectAsync(
        GameConsts::EffectPrefab::FloatingBoxExplodeEffec,
        [held](engine::SceneObject* effect, const std::any&) { OnEffectLoaded(effect, held); });
}

void GetFloatingBoxRewardCommand::OnEffectLoaded(engine::SceneObject* effect,
                                                 engine::Handle<engine::SceneObject> held) {
    engine::SceneObject* body = held.Get();
    if (!body) {
        if (effect) SceneObjectPool::Recycle(effect);
        return;
    }
    auto* sceneProxy = engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    // The search starts at the tapped object, not at the box root, which is why this path is one
    // level shorter than the one in LoadFloatingBoxCommand.
    engine::Transform* balloon = body->transform().Find(BalloonPath);
    if (balloon) {
        if (effect) {
            engine::Transform& t = effect->transform();
            t.SetParent(balloon, false);
            t.localPosition = glm::vec3(-5, -64, 15);
            t.localScale = glm::vec3(100);
        }
        // Only the renderer goes off, not the object, since the burst now hangs below the balloon
        // and would vanish with it. LoadFloatingBoxCommand switches the renderer on again when the
        // pooled box is reused.
        if (auto* renderer = balloon->sceneObject()->GetComponent<engine::MeshRenderer>())
            renderer->SetEnabled(false);
    } else {
        // The burst has nowhere to show; the box still opens its window.
        engine::Log::Error("GetFloatingBoxRewardCommand: the box has no balloon mesh at {}",
                           BalloonPath);
        if (effect) effect->transform().SetParent(&body->transform(), false);
    }
    engine::Handle<engine::SceneObject> burst(effect);
    engine::SceneObject* box = sceneProxy ? sceneProxy->FloatingBox() : nullptr;
    engine::Handle<engine::SceneObject> taken(box);
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    timers->AddOneShotTask(BurstSeconds, [burst, taken] {
        // The effect may have gone back to its pool during the wait; the spawned test keeps it
        // from being recycled twice.
        if (engine::SceneObject* e = burst.Get(); e && SceneObjectPool::IsSpawned(e))
            SceneObjectPool::Recycle(e);
        auto* scenes = engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
        // The stand-by page took the box away meanwhile: no window over another screen.
        if (!scenes || !taken.Get() || scenes->FloatingBox() != taken.Get()) return;
        scenes->RecyleFloatingBox(true);
        OpenWindow();
    });
}

void GetFloatingBoxRewardCommand::OpenWindow() {
    auto& facade = engine::Facade::Instance();
    auto* chapters = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    auto* character = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    auto* tables = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    if (!character || !tables) return;
    int chapter = 0;
    int stage = 0;
    character->GetCurChapterAndStage(chapter, stage);
    const ChapterData* row = chapters ? chapters->GetStageData(chapter, stage) : nullptr;
    if (!row)
        engine::Log::Error("GetFloatingBoxRewardCommand: no stage {} in chapter {}", stage,
                           chapter);
    // A stage without a row still pays out, at the unmultiplied amount.
    const float mul = row ? row->FloatingBoxRewardMul : 1.0f;
    std::vector<DropItem> drops = DropPack::OpenFloatingBox(*tables, PackId);
    for (DropItem& drop : drops) drop.item = MultipliedAmount(drop.item, mul);
    if (drops.empty()) {
        engine::Log::Error("GetFloatingBoxRewardCommand: pack {} gave nothing", PackId);
        return;
    }
    // The window receives just the last drop, already multiplied. This method credits nothing to
    // the profile; the reward travels as the window's data.
    const DropItem reward = drops.back();
    if (PlatformManager* platform = PlatformManager::instance())
        platform->trackRichEvent(
            "af_ads", EventValues{{"af_ads_flyboxclicklid", std::to_string(character->Stage())},
                                  {"af_ads_flyboxclickiid", std::to_string(reward.type)}});
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::OpenFloatingBox, reward);
}

}  // namespace game
