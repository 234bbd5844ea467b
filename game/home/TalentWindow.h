#pragma once

#include "engine/core/Handle.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/app/ui/UIWindowParams.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class Entity;

// The talent screen's frame: the back button and the hero's 3D stand, which loads the
// profile's hero and then opens the talent overlay over it.
class TalentWindow : public UIWindow {
public:
    static constexpr const char* ON_TALENT_WINDOW_OPEN = "ON_TALENT_WINDOW_OPEN";
    static constexpr const char* ON_TALENT_WINDOW_CLOSE = "ON_TALENT_WINDOW_CLOSE";
    static constexpr const char* ModelRootPath = "Assets/Main/UI/Talent/ModelRoot.prefab";
    static constexpr const char* HeroPath =
        "Assets/Main/Prefabs/MainPlayer/MainPlayerGenericShow.prefab";
    // The overlay: top layer, single, off the window stack.
    static const UIWindowParams FloatUI;

    engine::Handle<engine::SceneObject> modelRoot;
    engine::Button* backBtn = nullptr;
    engine::Handle<Entity> playerEntity;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnFocus(bool tf) override;

private:
    void OnModelRootLoaded(engine::SceneObject* root);
    void OnModelLoaded(Entity* entity);
    int opening = 0;  // tells a late load of an earlier opening from this one
};

}  // namespace game
