/*
 * Runs a chain of icon flights inside one window. OnCreate reads the configuration and starts a
 * delayed task; ShowCommonEffect spawns one icon and, once its sprite is settled, hands it to Fly.
 * Fly builds the tween sequence and a timer that calls ShowCommonEffect again with the count
 * lowered by one. Arrive takes the icon back and counts the flight off; when no flight is left,
 * the window asks to be closed. Callbacks hold handles, because window and icons can go away
 * before they run.
 */
#include "game/data/ui/CollectEffectWindow.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/IconConfigData.h"

#include <cstdint>
#include <map>
#include <memory>

namespace game {

namespace {

engine::Transform* FindChild(engine::Transform* root, const char* path) {
    return root ? root->Find(path) : nullptr;
}

}  // namespace

// Counts up from "1" for the whole run. Tip windows have a counter of their own, so the same text
// can occur there; each mediator keeps a separate map.
std::string CollectEffectWindow::NextUID() {
    static uint64_t next = 0;
    return std::to_string(++next);
}

void CollectEffectWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    engine::Facade& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    globalProxy = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    // Reset first, so a window opened without constants doesn't keep the values of an earlier
    // opening.
    collectEffectCfgData = {};
    if (globalProxy)
        if (const ConstantConfigDataVO* cfg = globalProxy->ConstantCfgData())
            collectEffectCfgData = cfg->collectEffectCfgData;

    engine::Transform* bag = FindChild(transform(), "Panel/BagObj");
    bagObj = bag ? bag->sceneObject() : nullptr;
    bagAnimator = bagObj ? bagObj->GetComponent<engine::Animator>() : nullptr;
    collectEffectTrans = FindChild(transform(), "Panel/CollectEffectTrans");
    engine::Transform* img = FindChild(collectEffectTrans, "CollectEffectImg");
    collectEffectImg = img ? img->sceneObject() : nullptr;
    iconTemplate = collectEffectImg
                       ? ChildTemplate::Of(object, "Panel/CollectEffectTrans/CollectEffectImg")
                       : nullptr;
    if (iconTemplate) SceneObjectPool::CreatePool(iconTemplate);
    if (collectEffectImg) collectEffectImg->SetActive(false);
    iconDefaultColor = {1, 1, 1, 0};
    iconStartAlphaColor = {1, 1, 1, collectEffectCfgData.iconStartAlphaRate};
    iconEndAlphaColor = {1, 1, 1, collectEffectCfgData.iconEndAlphaRate};
    // Must be set before "CREATEWINDOW" is handled, as the mediator files the window under it.
    UID = NextUID();

    if (const auto* effect = std::any_cast<CollectEffectData>(&data)) {
        engine::Handle<engine::Trackable> self(this);
        // The pointer leads into the data parameter, which is gone when the task runs, so the task
        // gets a copy.
        CollectEffectData copy = *effect;
        if (TimerManager* timers = TimerManager::Instance())
            startTask = timers->AddOneShotTask(StartDelaySeconds, [self, this, copy] {
                if (self.Get()) ShowCommonEffect(copy);
            });
    }
}

// Handles one icon per call. The rest of effectNum is worked off by later calls from Fly's timer.
void CollectEffectWindow::ShowCommonEffect(CollectEffectData effectData) {
    const IconConfigData* row =
        dataProxy ? dataProxy->GetVO<IconConfigData>("Icon_C", effectData.IconId) : nullptr;
    // A count of 0 is the normal end of the chain: the timer of the last icon still fires and is
    // turned away here.
    if (effectData.effectNum <= 0 || !iconTemplate || !collectEffectTrans) return;
    engine::SceneObject* icon = SceneObjectPool::Spawn(iconTemplate, collectEffectTrans);
    if (!icon) return;
    // Hidden until Fly has placed it, so it doesn't show at a stale position or with the previous
    // sprite.
    icon->SetActive(false);
    engine::Handle<engine::SceneObject> iconHandle(icon);
    collectEffectObjList.push_back(iconHandle);

    engine::Handle<engine::Trackable> self(this);
    // An icon whose sprite arrives after its window has closed does nothing. Our choice: an icon
    // whose sprite cannot be loaded still flies, so the window's count of icons stays whole.
    auto fly = [self, this, iconHandle, effectData](engine::Image*, const std::any&) {
        if (self.Get() && IsOpen) Fly(iconHandle, effectData);
    };
    engine::Image* image = icon->GetComponent<engine::Image>();
    if (row && image) {
        SpriteExtensions::LoadSpriteFromAtlas(
            image, DataTableProxy::FixEmptyString(row->Atlas),
            DataTableProxy::FixEmptyString(row->IconName), fly,
            [fly, effectData](engine::Image* i, const std::any& u) {
                engine::Log::Warning("CollectEffectWindow: no sprite for icon {}",
                                     effectData.IconId);
                fly(i, u);
            });
    } else {
        engine::Log::Warning("CollectEffectWindow: no icon row {}", effectData.IconId);
        // Also the way for an icon without an Image. The flight still takes place, since landing
        // icons are what lets the window close.
        engine::Runtime::Get().CallAtEndOfFrame([fly] { fly(nullptr, {}); });
    }
}

// Plays pop, wait and move for one icon, then schedules the next. effectData is a private copy, so
// lowering its count doesn't touch the caller's.
void CollectEffectWindow::Fly(engine::Handle<engine::SceneObject> iconHandle,
                              CollectEffectData effectData) {
    engine::SceneObject* icon = iconHandle.Get();
    if (!icon) return;
    const CollectEffectCfgData& cfg = collectEffectCfgData;
    icon->SetActive(true);
    glm::vec3 start = effectData.startPos;
    // The count is what is left including this icon. With 3 icons the first two are scattered and
    // the last, at 1, starts exactly at startPos.
    if (cfg.isRandomTrans && effectData.effectNum > 1) {
        start.x += engine::Random::Range(cfg.randomX.x, cfg.randomX.y);
        start.y += engine::Random::Range(cfg.randomY.x, cfg.randomY.y);
    }
    engine::Transform& t = icon->transform();
    t.SetPosition(start);
    // Size and alpha both begin at zero; the pop brings them up together.
    t.localScale = glm::vec3(0.0f);
    engine::Image* image = icon->GetComponent<engine::Image>();
    if (image) image->color = iconDefaultColor;

    float popScale = cfg.iconStartSizeRate, endScale = cfg.iconEndSizeRate;
    if (effectData.endPosType == CollectEffectEndPosType::Intergal) {
        // Only the pop size is fixed here; the end size still comes from the configuration.
        popScale = 0.8f;
    } else if (effectData.endPosType == CollectEffectEndPosType::Letter) {
        popScale = cfg.letterIconStartSizeRate;
        endScale = cfg.letterIconEndSizeRate;
    }

    engine::Sequence* seq = engine::Sequence::Create();
    seq->Append(engine::Tweens::Scale(t, popScale, PopSeconds)->SetEase(engine::Ease::Linear));
    if (image)
        seq->Join(engine::UITweens::ColorTo(*image, iconStartAlphaColor, PopSeconds)
                      ->SetEase(engine::Ease::Linear));
    seq->AppendInterval(cfg.durationStartFly);
    glm::vec3 end = effectData.endPos;
    // A zero end means that no target was found. For the bag the window then shows its own bag
    // object and sends the icon there.
    if (effectData.endPosType == CollectEffectEndPosType::Bag && end == glm::vec3(0.0f) && bagObj) {
        const glm::vec2 kept = globalProxy ? globalProxy->bagMainVec : glm::vec2(0.0f);
        if (kept != glm::vec2(0.0f)) {
            // Moves the bag in x and y only and keeps its depth.
            bagObj->transform().SetPosition(glm::vec3(kept, bagObj->transform().position().z));
        }
        end = bagObj->transform().position();
        engine::Handle<engine::Animator> animator(bagAnimator);
        // Appended after the wait and before the move, so the bag animation starts as the icon
        // sets off.
        seq->AppendCallback([animator] {
            if (engine::Animator* a = animator.Get()) a->SetTrigger("ShowBag");
        });
    }
    engine::Handle<engine::Trackable> self(this);
    engine::Tween* move = engine::Tweens::Move(t, end, cfg.durationFlyToEndPos);
    // The caller's curve shapes the path only; size and colour change linearly.
    move->SetEase(effectData.moveEaseCurve);
    seq->Append(move);
    // Insert takes a time from the start of the sequence. With a wait of 0.5 s this is 0.5 + 0.3 =
    // 0.8 s, the moment the move begins.
    const float fadeAt = cfg.durationStartFly + PopSeconds;
    seq->Insert(
        fadeAt,
        engine::Tweens::Scale(t, endScale, cfg.durationFlyToEndPos)->SetEase(engine::Ease::Linear));
    if (image)
        seq->Insert(fadeAt,
                    engine::UITweens::ColorTo(*image, iconEndAlphaColor, cfg.durationFlyToEndPos)
                        ->SetEase(engine::Ease::Linear));
    // The arrival scale and fade end with the move, so the sequence's end is the arrival.
    seq->OnComplete([self, this, iconHandle, effectData] {
        if (self.Get()) Arrive(iconHandle, effectData);
    });
    // Kept so that OnDelete can kill flights still under way.
    flights.emplace_back(seq);

    // Must follow OnComplete, which has copied the count as it was; the timer copies the lowered
    // one. Starting from 3, the icons arrive with 3, 2 and 1, and the timers carry 2, 1 and 0.
    effectData.effectNum -= 1;
    TimerManager* timers = TimerManager::Instance();
    // Without a timer manager the chain ends with this icon.
    if (!timers) return;
    effectSeq.push_back(timers->AddOneShotTask(cfg.interval, [self, this, iconHandle, effectData] {
        // A timer that outlives its window is dropped.
        if (!self.Get() || !IsOpen) return;
        engine::SceneObject* current = iconHandle.Get();
        if (!current) return;
        if (auto* img = current->GetComponent<engine::Image>()) img->SetNativeSize();
        ShowCommonEffect(effectData);
    }));
}

// Ends one flight. The finish callback runs before the window asks to be closed, and gets the icon
// id wrapped in std::any.
void CollectEffectWindow::Arrive(engine::Handle<engine::SceneObject> iconHandle,
                                 const CollectEffectData& effectData) {
    if (engine::SceneObject* icon = iconHandle.Get()) SceneObjectPool::Recycle(icon);
    std::erase(collectEffectObjList, iconHandle);
    // The data here is this icon's copy, lowered after it started: 0 means it was the last.
    if (effectData.effectNum - 1 == 0 && effectData.onFinishCallBack)
        effectData.onFinishCallBack(std::any(effectData.IconId));
    // Fly added one entry for this icon, so the queue length is the number of flights not yet
    // landed. Flights in a window last equally long and start in order, so the front entry is the
    // oldest.
    if (!effectSeq.empty()) effectSeq.pop_front();
    OnEffectRemove();
}

void CollectEffectWindow::OnEffectRemove() {
    // The cast matters: the mediators ask for a body of type UIWindow*, not of the derived class.
    if (effectSeq.empty()) SendNotification("CLOSEWINDOW", static_cast<UIWindow*>(this));
}

// Stops timers and tweens before any icon goes back to the pool; otherwise a running tween would
// go on moving an icon that another window may have spawned.
void CollectEffectWindow::OnDelete() {
    if (TimerTask* t = startTask.Get()) t->Stop();
    startTask.Reset();
    for (TimerHandle& h : effectSeq)
        if (TimerTask* t = h.Get()) t->Stop();
    effectSeq.clear();
    for (engine::TweenHandle& h : flights)
        if (engine::Tween* t = h.Get()) t->Kill(false);
    flights.clear();
    EnableUpdate(false);
    // The pool can also hold icons of other windows, so only those below this window's transform
    // are taken back.
    if (iconTemplate)
        for (engine::SceneObject* icon : SceneObjectPool::GetSpawned(iconTemplate))
            if (icon->transform().IsChildOf(transform())) SceneObjectPool::Recycle(icon);
    // Catches icons that were moved out from under the window. IsSpawned keeps those recycled just
    // above from being recycled twice.
    for (auto& h : collectEffectObjList)
        if (engine::SceneObject* icon = h.Get(); icon && SceneObjectPool::IsSpawned(icon))
            SceneObjectPool::Recycle(icon);
    collectEffectObjList.clear();
    // OnCreate looks these up again, so nothing from this opening is carried into the next.
    bagObj = nullptr;
    bagAnimator = nullptr;
    collectEffectTrans = nullptr;
    collectEffectImg = nullptr;
    iconTemplate = nullptr;
    UIWindow::OnDelete();
}

}  // namespace game
