#pragma once

#include "engine/tween/Tween.h"
#include "framework/app/ui/UIWindow.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Template;
class Text;
}  // namespace engine

namespace game {

class DataTableProxy;
class OccupyDataVO;
class OccupyProxy;

// The progress panel floating above one occupy point: its caption as jumping letters, the
// percentage and the point's activity mark; shown only while the player stands inside.
class OccupyPointWindow : public UIWindow {
public:
    static constexpr float JumpInterval = 2;  // seconds of game time between letter jumps

    engine::Image* fillBar = nullptr;
    engine::Text* progressLabel = nullptr;
    engine::Transform* textGroup = nullptr;
    engine::RectTransform* textGupRect = nullptr;
    std::vector<engine::TweenHandle> uiEffect;  // the letters' running jumps
    engine::Template* textLabel = nullptr;
    DataTableProxy* tableProxy = nullptr;
    OccupyProxy* occupyProxy = nullptr;
    engine::SceneObject* wrench = nullptr;
    engine::SceneObject* hand = nullptr;
    engine::SceneObject* magnifying_Glass = nullptr;
    engine::SceneObject* box = nullptr;
    engine::SceneObject* shovel = nullptr;
    std::string UID;
    float timer = 0;  // seconds since the last jump

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnUpdate(float deltaTime) override;
    void SetFillBarValue(float value, float maxValue);
    void CreateDynamicFont(int languageId);
    void SetBoxPos();
    void UITween();
    void KillAllTween();

    // The point's state, looked up each frame: the occupy proxy may not know it yet.
    OccupyDataVO* occupyData() const;
    // One entry per UTF-16 unit of the text; a unit that stands alone is U+FFFD.
    static std::vector<std::string> Letters(const std::string& utf8);

private:
    std::vector<engine::SceneObject*> Spawned() const;
    float letterWidth = 0;  // the template letter's width
};

}  // namespace game
