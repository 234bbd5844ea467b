#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/ui/UIComponent.h"
#include "framework/kit/TimerTask.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Image;
class Slider;
class Template;
class Text;
}  // namespace engine

namespace game {

class DataTableProxy;
class UIEffectRequestProxy;
struct TreasureChestData;

// The score bar of levels with a score task: the score, one chest marker per reward along the
// bar, the score icon flying in before the bar moves and the chest icons flying to the bag.
class IntegralUIComponent : public UIComponent {
public:
    static constexpr int MarkerIcon = 4001;          // "Icon_C": a chest still to reach
    static constexpr int ReachedMarkerIcon = 4002;   // "Icon_C": a chest reached
    static constexpr float ChestFlightDelay = 0.5f;  // seconds of game time
    static constexpr float ChestFlightSeconds = 0.5f;
    static constexpr float MarkerY = 50;

    engine::Slider* middleScoreFillImg = nullptr;  // "Back"
    engine::Text* middleScoreText = nullptr;       // "Image/Label"
    engine::Image* icon = nullptr;                 // "Image/Icon"
    engine::SceneObject* rewardGO = nullptr;       // "Reward", the marker template
    engine::Transform* rewardGup = nullptr;        // "Group"
    engine::Handle<Entity> playerEntity;
    DataTableProxy* dataProxy = nullptr;
    UIEffectRequestProxy* uiEffProxy = nullptr;
    TimerHandle getItemEffect;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void HideScoreComponent();
    void OnScoreChange(const TreasureChestData& data);
    void OnScoreChangeCallBack(const TreasureChestData& data);
    void SetRewardPos(engine::Transform& group, float maxScore);
    void TreasureChestEffect(int index, int iconId);
    void EffectRestart() {}

private:
    // Where the player stands on the screen; its centre without a player.
    glm::vec3 PlayerScreenPoint() const;

    engine::Template* markerTemplate = nullptr;
};

}  // namespace game
