#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "framework/app/ui/UIComponent.h"
#include "framework/kit/TimerTask.h"

#include <string>

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

enum class PointerWarningState { None = 0, Warning = 1, Risk = 2 };

// The hostage's part of its arrow: its health as a fill and a flash, at most every 2 s of
// game time, when it is hit.
class ResucePointerComponent : public UIComponent {
public:
    static constexpr float FlickerSeconds = 2;

    std::string hostageVo;  // the hostage's battle record, by uid
    engine::Image* fillImage = nullptr;
    engine::Image* fillBg = nullptr;
    PointerWarningState warningState = PointerWarningState::None;
    TimerHandle flicker;
    engine::TweenHandle NormallyOn;
    engine::ParticleSystem* hitPart = nullptr;
    engine::Color green{45 / 255.0f, 226 / 255.0f, 243 / 255.0f, 1.0f};

    PointerWarningState WarningState() const { return warningState; }
    void SetWarningState(PointerWarningState state);

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace game
