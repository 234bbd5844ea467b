#pragma once

#include "engine/core/Handle.h"
#include "framework/app/ui/UIComponent.h"
#include "framework/kit/TimerTask.h"

namespace engine {
class Animation;
class VirtualCamera;
}  // namespace engine

namespace game {

class DataTableProxy;
class Entity;

// The 3D preview of the upgrade screen: a model root drawn by the 3D interface camera, one
// weapon model at a time under its turning point, and after a star-up the weapon's star-up
// model for 3 s of game time in its place.
class WeaponModelComponent : public UIComponent {
public:
    static constexpr const char* WEAPON_LOADED = "WEAPONLOADED";
    static constexpr const char* moudelRoot = "Assets/Main/UI/Weapon/ModelRoot.prefab";
    static constexpr float ProjectionSeconds = 3;  // game time

    DataTableProxy* dataProxy = nullptr;
    engine::Handle<engine::SceneObject> modelRoot;
    engine::Handle<engine::SceneObject> weaponModelPoint;  // "Anim/Point/Piovt"
    engine::Handle<engine::SceneObject> weaponModel;
    engine::Handle<Entity> weaponEntity;
    engine::Handle<engine::SceneObject> weaponProjectionModel;
    engine::Handle<engine::Animation> anim;  // on "Anim"
    engine::Handle<engine::VirtualCamera> modelCamera;
    TimerHandle removeProjectTask;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void ShowWeaponMoudel(int weaponId);
    void ShowWeaponProjectionMoudel(int weaponId);
    void ClearWeaponModel();
    void RemoveWeaponObj();
    void ShowModel(bool tf);

    void OnModelRootLoaded(engine::SceneObject* root, const std::any& userdata);
    void OnWeaponModelLoaded(engine::SceneObject* model, const std::any& userData);
    void OnWeaponProjectionModel(engine::SceneObject* model, const std::any& userData);

private:
    void RestartAnim(const glm::vec3& eulerDegrees, bool play);
    // Each request makes the arrivals of the older ones stale: they go back to their pools.
    int modelRequest = 0;
    int projectionRequest = 0;
};

}  // namespace game
