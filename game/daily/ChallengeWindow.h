#pragma once

#include "framework/app/ui/UIWindow.h"

namespace engine {
class Transform;
}

namespace game {

class ChallengeItem;

// The home screen's page of daily challenges: boss, treasure chest, occupy and rescue, each
// with its tries left and a button that enters it.
class ChallengeWindow : public UIWindow {
public:
    engine::Transform* listPanel = nullptr;
    engine::SceneObject* goldPanel = nullptr;
    engine::SceneObject* treasureChestPanel = nullptr;
    engine::SceneObject* materialPanel = nullptr;
    engine::SceneObject* rescuePanel = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void ApplySafeArea(const engine::Rect& area) override;

    void InitPanel();
};

}  // namespace game
