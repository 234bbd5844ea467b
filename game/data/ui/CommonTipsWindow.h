#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "framework/app/ui/UIWindow.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One rising tip: a dark band with a text that rises for 3 s and fades, on real time, so tips
// also run while the game is paused. The window closes itself when the rise ends.
class CommonTipsWindow : public UIWindow {
public:
    static constexpr float RiseSeconds = 3;
    static constexpr float DefaultDistance = 200;
    static constexpr glm::vec2 DefaultStartPos{0, -300};

    engine::Text* tips = nullptr;   // "Tips": only sizes the band
    engine::Text* label = nullptr;  // "Tips/Tips": what the player reads
    engine::Image* bg = nullptr;    // "Tips/Bg"
    engine::TweenHandle tween, fadeTween, bgTween;
    std::string UID;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void CommonTips(const std::string& content, float distance, glm::vec2 pos, engine::Color color);
    void OnTipShowComplate();

    // A new uid per opening: pooled windows reuse their scene objects.
    static std::string NextUID();

private:
    void KillTweens();
};

}  // namespace game
