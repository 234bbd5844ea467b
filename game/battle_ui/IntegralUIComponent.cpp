/*
 * Shows the level score as a slider with reward markers along it. A new score first sends an icon
 * flying from the player, and the slider, number and markers change when it lands; a score of 0 is
 * applied at once. Markers are pooled copies of one template, added or recycled to match the data.
 * Chest rewards fly from their marker to the bag after a short delay.
 */
#include "game/battle_ui/IntegralUIComponent.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/state/TreasureChestData.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenCollectEffectCommand.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"

namespace game {

namespace {

engine::Image* MarkerImage(engine::Transform& marker) {
    return marker.sceneObject()->GetComponent<engine::Image>();
}

engine::SceneObject* Child(engine::Transform& marker, const char* path) {
    engine::Transform* t = marker.Find(path);
    return t ? t->sceneObject() : nullptr;
}

}  // namespace

void IntegralUIComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    engine::Facade& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    uiEffProxy = facade.RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
    const WidgetLookup find(transform(), "IntegralUIComponent", "HUD");
    middleScoreFillImg = find.Get<engine::Slider>("Back");
    middleScoreText = find.Get<engine::Text>("Image/Label");
    icon = find.Get<engine::Image>("Image/Icon");
    rewardGO = find.Object("Reward");
    rewardGup = find.Find("Group");
    markerTemplate = rewardGO ? ChildTemplate::Of(rewardGO) : nullptr;
    // The template itself stays hidden; what the player sees are the copies spawned under
    // rewardGup.
    if (rewardGO) rewardGO->SetActive(false);
    if (markerTemplate) SceneObjectPool::CreatePool(markerTemplate);
    playerEntity = {};
    // The cast yields null if data holds another type, which leaves the handle empty;
    // PlayerScreenPoint then falls back to mid-screen.
    if (const auto* entity = std::any_cast<Entity*>(&data))
        playerEntity = engine::Handle<Entity>(*entity);
    HideScoreComponent();
}

void IntegralUIComponent::HideScoreComponent() {
    if (sceneObject()) sceneObject()->SetActive(false);
}

glm::vec3 IntegralUIComponent::PlayerScreenPoint() const {
    Entity* player = playerEntity.Get();
    engine::Camera* camera = engine::Camera::main();
    // Our choice: without a player (or a camera) the icon starts mid-screen, so the milestone
    // callback at its landing still runs.
    if (!player || !camera)
        return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, 0.0f};
    glm::vec3 p = camera->WorldToScreenPoint(player->Position());
    // Drops the depth, as only the place on the screen matters for the icon's start.
    p.z = 0;
    return p;
}

void IntegralUIComponent::OnScoreChange(const TreasureChestData& data) {
    if (data.presentScore == 0) {
        OnScoreChangeCallBack(data);
        return;
    }
    CollectEffectData effect;
    effect.startPos = PlayerScreenPoint();
    effect.endPosType = CollectEffectEndPosType::Intergal;
    effect.IconId = data.iconId;
    engine::Handle<engine::Trackable> self(this);
    // The data is copied into the callback, because the caller's reference may be gone by the time
    // the icon lands. The handle guards the bar alone, and the proxy is fetched anew so that this
    // part needs no member.
    effect.onFinishCallBack = [self, this, data](const std::any&) {
        if (self.Get()) OnScoreChangeCallBack(data);
        // The milestones fire even when the bar went with its window.
        if (auto* effects = engine::Facade::Instance().RetrieveProxy<UIEffectRequestProxy>(
                UIEffectRequestProxy::NAME))
            effects->InvokeCallBackEffect(CallBackEffectType::IntegralTask, data.presentScore);
    };
    SendNotification(OpenCollectEffectCommand::NAME, effect);
}

// Brings the whole display in line with data: first the number of markers, then the tick of the
// one reached, then slider and number. It also reveals the component, which stays hidden from
// OnCreate until the first score.
void IntegralUIComponent::OnScoreChangeCallBack(const TreasureChestData& data) {
    if (sceneObject() && !sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    // Markers are rebuilt only when their count differs, so ordinary score changes leave
    // positions, labels and icons alone.
    if (rewardGup && markerTemplate && data.count != rewardGup->childCount()) {
        while (rewardGup->childCount() < data.count) {
            engine::SceneObject* marker = SceneObjectPool::Spawn(markerTemplate, rewardGup);
            // A failed spawn adds no child, so without this exit the loop would never end.
            if (!marker) break;
            if (engine::SceneObject* check = Child(marker->transform(), "CheckMark"))
                check->SetActive(false);
        }
        // The lower bound of 0 matters for a negative count: the loop would otherwise go on past
        // an empty group and ask for a child that is not there.
        while (rewardGup->childCount() > std::max(data.count, 0))
            SceneObjectPool::Recycle(rewardGup->GetChild(0)->sceneObject());
        // Follows both loops because spacing and labels are worked out from the final child count.
        SetRewardPos(*rewardGup, static_cast<float>(data.expectScore));
        for (engine::Transform* marker : rewardGup->Children())
            if (engine::Image* image = MarkerImage(*marker)) UIUtils::LoadIcon(*image, MarkerIcon);
        if (icon) UIUtils::LoadIcon(*icon, data.iconId);
    }
    // Our fix: an index past the markers ticks nothing (it read outside the list).
    if (!data.geted && data.index != -1 && rewardGup && data.index >= 1 &&
        data.index <= rewardGup->childCount()) {
        // Indexes count from 1 and children from 0, so index 3 ticks the child at position 2.
        engine::Transform* marker = rewardGup->GetChild(data.index - 1);
        if (engine::SceneObject* check = Child(*marker, "CheckMark")) check->SetActive(true);
        if (engine::Image* image = MarkerImage(*marker))
            UIUtils::LoadIcon(*image, ReachedMarkerIcon);
    }
    if (middleScoreFillImg) {
        // The range is set first so that the value lands on the new scale: 150 of an expected 300
        // fills half.
        middleScoreFillImg->SetMinValue(0);
        middleScoreFillImg->SetMaxValue(static_cast<float>(data.expectScore));
        middleScoreFillImg->SetValue(static_cast<float>(data.presentScore));
    }
    if (middleScoreText) middleScoreText->text = std::to_string(data.presentScore);
}

// Spreads the markers evenly and labels each with its share of the score. With width 600, score
// 300 and three markers, they stand at 200, 400 and 600 and read 100, 200 and 300. An empty group
// returns early, before the division by n.
void IntegralUIComponent::SetRewardPos(engine::Transform& group, float maxScore) {
    auto* rect = group.sceneObject()->GetComponent<engine::RectTransform>();
    const int n = group.childCount();
    if (!rect || n == 0) return;
    const float w = rect->sizeDelta().x;
    // Whole-number division drops the remainder: 100 over three markers gives a step of 33 and
    // labels 33, 66 and 99.
    const int step = static_cast<int>(maxScore) / n;
    for (int i = 0; i < n; ++i) {
        engine::Transform* marker = group.GetChild(i);
        // A single marker goes to the middle, where the general formula would put it at the right
        // end.
        const float x = n == 1 ? w * 0.5f : w / static_cast<float>(n) * static_cast<float>(i + 1);
        auto* markerRect = marker->sceneObject()->GetComponent<engine::RectTransform>();
        if (!markerRect) continue;
        markerRect->SetAnchoredPosition({x, MarkerY});
        UIUtils::SetTextTMP(*markerRect, "Image/Label", std::to_string(step * (i + 1)));
    }
}

// Sends a chest's icon from its marker to the bag after ChestFlightDelay. The index counts from 1,
// and one without a marker does nothing.
void IntegralUIComponent::TreasureChestEffect(int index, int iconId) {
    if (!rewardGup || index < 1 || index > rewardGup->childCount()) return;
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    engine::Handle<engine::Trackable> self(this);
    getItemEffect = timers->AddOneShotTask(ChestFlightDelay, [self, this, index, iconId] {
        UIManager* ui = UIManager::Instance();
        UIWindow* hud = ui ? ui->GetWindow(UIConfig::HUD.name) : nullptr;
        // Everything is tested again here, since during the delay the component may have gone, the
        // HUD closed or the markers become fewer.
        if (!self.Get() || !hud || !hud->IsOpen || !rewardGup) return;
        if (index > rewardGup->childCount()) return;
        CollectEffectData effect;
        const glm::vec3 world = rewardGup->GetChild(index - 1)->position();
        // Markers are part of the interface, so their position is projected with the UI camera,
        // unlike the player's, which uses the main camera.
        effect.startPos =
            glm::vec3(engine::UIGeometry::WorldToScreenPoint(ui->UICamera(), world), 0.0f);
        effect.endPosType = CollectEffectEndPosType::Bag;
        effect.IconId = iconId;
        effect.durationFlyToEndPos = ChestFlightSeconds;
        SendNotification(OpenCollectEffectCommand::NAME, effect);
    });
}

void IntegralUIComponent::OnDelete() {
    // The pooled window is the next level's: a chest still waiting to fly stays here.
    if (TimerTask* t = getItemEffect.Get()) t->Stop();
    getItemEffect.Reset();
    // Recycling takes a marker out of the group, so the loop runs from the last child down to keep
    // the remaining indexes valid. It also has to run before markerTemplate is cleared, as the
    // condition tests it.
    if (rewardGup && markerTemplate)
        for (int i = rewardGup->childCount() - 1; i >= 0; --i)
            SceneObjectPool::Recycle(rewardGup->GetChild(i)->sceneObject());
    markerTemplate = nullptr;
    playerEntity = {};
    UIComponent::OnDelete();
}

}  // namespace game
