#pragma once

#include "engine/core/Handle.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"

namespace engine {
class Animation;
class Button;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class Entity;

// Shown when a pack reveals a weapon new to the player: its name in the quality colour of a
// new weapon and its model in a pooled model root after a short intro, and one confirm button.
class WeaponFirstAcquisitionWindow : public UIWindow {
public:
    static constexpr float IntroSeconds = 1.1f;  // game time until "AnimRoot" shows
    static constexpr int TutorialStage = 200007;

    engine::Text* weaponTitleText = nullptr;
    engine::Text* weaponNameText = nullptr;
    engine::Button* weaponSureBtn = nullptr;
    engine::Handle<engine::SceneObject> modelRoot;
    engine::Handle<engine::SceneObject> modelRootObj;
    engine::Handle<engine::SceneObject> weaponModel;
    engine::Handle<engine::SceneObject> weaponModelPoint;
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::SceneObject> effectRoot;
    engine::Handle<engine::SceneObject> weaponRootObj;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    int weaponId = 0;
    float weaponOffest = 0;
    engine::Handle<Entity> weaponEntity;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void ShowWeaponMoudel();
    void OnWeaponModelLoaded(engine::SceneObject* model, const std::any& userData);
    void ClearWeaponModel();
    void OnWeaponFirstAcquisitionSureBtnClick();

private:
    void OnModelRootLoaded(engine::SceneObject* root);
    // Arrivals of an earlier opening of this pooled window are stale.
    int opening = 0;
    TimerHandle introTask;
};

}  // namespace game
