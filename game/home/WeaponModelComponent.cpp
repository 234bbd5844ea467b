/*
 * Shows a weapon model under a pooled root and, for a limited time, a projection model in its
 * place. OnCreate requests the root, and its arrival shows the weapon whose id travelled along as
 * userdata. Two counters separate current loads from outdated ones: showing a weapon advances
 * both, showing a projection only its own, so a new weapon cancels a pending projection but not
 * the other way round. The arrival of a weapon model is announced by a notification. OnDelete
 * advances both counters and clears the models before it recycles the root.
 */
#include "game/home/WeaponModelComponent.h"

#include "engine/anim/Animation.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/WeaponDataVO.h"

namespace game {

namespace {

engine::SceneObject* Child(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

void ToLayer(engine::SceneObject* o, const char* layer) {
    if (o) o->SetLayerRecursively(engine::Layers::NameToLayer(layer));
}

// Also resets a handle whose task no longer exists, so it may be called whether or not a task is
// running.
void StopTask(TimerHandle& task) {
    if (TimerTask* t = task.Get()) t->Stop();
    task.Reset();
}

}  // namespace

void WeaponModelComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // The counters go on from their earlier values instead of restarting, so a number captured by
    // an old callback does not come up again.
    ++modelRequest;
    ++projectionRequest;
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!loader) return;
    engine::Handle<engine::Trackable> self(this);
    // The weapon id in data is passed through as userdata, because the weapon cannot be shown
    // before the root is there.
    loader->LoadSceneObjectAsync(
        moudelRoot,
        [self, this](engine::SceneObject* copy, const std::any& userdata) {
            if (!self.Get()) {
                if (copy) SceneObjectPool::Recycle(copy);
                return;
            }
            OnModelRootLoaded(copy, userdata);
        },
        data);
}

void WeaponModelComponent::OnModelRootLoaded(engine::SceneObject* root, const std::any& userdata) {
    if (!root) {
        engine::Log::Error("WeaponModelComponent: {} did not load", moudelRoot);
        return;
    }
    modelRoot = engine::Handle<engine::SceneObject>(root);
    root->transform().localScale = {1, 1, 1};
    if (engine::Transform* node = transform()) root->transform().SetParent(node, true);
    engine::SceneObject* camera = Child(root, "Camera");
    modelCamera = engine::Handle<engine::VirtualCamera>(
        camera ? camera->GetComponent<engine::VirtualCamera>() : nullptr);
    weaponModelPoint = engine::Handle<engine::SceneObject>(Child(root, "Anim/Point/Piovt"));
    engine::SceneObject* animNode = Child(root, "Anim");
    anim = engine::Handle<engine::Animation>(animNode ? animNode->GetComponent<engine::Animation>()
                                                      : nullptr);
    // ShowWeaponMoudel stops at its modelRoot test until the root has arrived, so the first weapon
    // is shown from here.
    if (const int* id = std::any_cast<int>(&userdata)) ShowWeaponMoudel(*id);
    // The window may have lost focus during the load, and the root then starts hidden. With a
    // holder that is not a window the active state is left alone.
    if (auto* window = dynamic_cast<UIWindow*>(holder)) root->SetActive(window->IsFocus());
}

// The animation is stopped first so that it does not drive the node while the angles are set. With
// play false the node stays at the given angles.
void WeaponModelComponent::RestartAnim(const glm::vec3& eulerDegrees, bool play) {
    engine::Animation* a = anim.Get();
    if (!a) return;
    a->Stop();
    a->transform()->SetLocalEulerAngles(eulerDegrees);
    if (play) a->Play();
}

void WeaponModelComponent::ShowWeaponMoudel(int weaponId) {
    ClearWeaponModel();
    // The callback compares this number with the latest one. If two weapons are requested as 5 and
    // 6, the arrival of the first finds 5 against 6 and is recycled, whichever of them loads
    // faster.
    const int request = ++modelRequest;
    // A projection that is still loading belongs to the previous weapon, so it becomes stale as
    // well.
    ++projectionRequest;
    if (!modelRoot.Get()) return;
    RestartAnim({0, 0, 0}, true);
    const auto* row = dataProxy
                          ? dataProxy->GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, weaponId)
                          : nullptr;
    if (!row) {
        engine::Log::Warning("WeaponModelComponent::ShowWeaponMoudel: no SkillConfig_C row {}",
                             weaponId);
        return;
    }
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    engine::SceneObject* point = weaponModelPoint.Get();
    if (!loader || !point) return;
    engine::Handle<engine::Trackable> self(this);
    loader->LoadSceneObjectAsync(
        row->StrWeaponModelBody, &point->transform(),
        [self, this, request](engine::SceneObject* copy, const std::any& userdata) {
            if (!copy) return;
            // The handle is tested before modelRequest, which is read through this.
            if (!self.Get() || request != modelRequest) {
                SceneObjectPool::Recycle(copy);
                return;
            }
            OnWeaponModelLoaded(copy, userdata);
        });
}

void WeaponModelComponent::OnWeaponModelLoaded(engine::SceneObject* model, const std::any&) {
    if (!model) return;
    weaponModel = engine::Handle<engine::SceneObject>(model);
    ToLayer(model, "UICamera3D");
    weaponEntity = engine::Handle<Entity>(Entity::Create(model));
    model->SetActive(true);
    // Sent last, when the model is stored, on its layer and active, so a listener finds the
    // preview ready.
    SendNotification(WEAPON_LOADED);
}

// A model with a live entity is removed through that entity. One without is recycled directly, and
// only while the pool still counts it as spawned, so it is not returned twice. The layer is
// restored first in both cases, and a projection on display goes too.
void WeaponModelComponent::ClearWeaponModel() {
    if (Entity* entity = weaponEntity.Get(); entity && entity->IsAlive) {
        ToLayer(weaponModel.Get(), "Default");
        entity->Destroy();
    } else if (engine::SceneObject* model = weaponModel.Get()) {
        ToLayer(model, "Default");
        if (SceneObjectPool::IsSpawned(model)) SceneObjectPool::Recycle(model);
    }
    weaponEntity.Reset();
    weaponModel.Reset();
    RemoveWeaponObj();
}

void WeaponModelComponent::RemoveWeaponObj() {
    if (engine::SceneObject* old = weaponProjectionModel.Get()) {
        ToLayer(old, "Default");
        if (SceneObjectPool::IsSpawned(old)) SceneObjectPool::Recycle(old);
    }
    weaponProjectionModel.Reset();
}

void WeaponModelComponent::ShowWeaponProjectionMoudel(int weaponId) {
    // The weapon model is only hidden, not released, so that it can be switched on again when the
    // projection ends.
    if (engine::SceneObject* model = weaponModel.Get()) model->SetActive(false);
    SendNotification("STARTUPWEAPON_UPSTAR");
    // modelRequest is left alone: a weapon model that is still loading remains wanted.
    const int request = ++projectionRequest;
    const auto* row = dataProxy
                          ? dataProxy->GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, weaponId)
                          : nullptr;
    if (!row) {
        engine::Log::Warning(
            "WeaponModelComponent::ShowWeaponProjectionMoudel: no SkillConfig_C row {}", weaponId);
        return;
    }
    // Turns the node to a fixed angle and leaves its animation stopped, so the projection does not
    // rotate. The timer task in OnWeaponProjectionModel plays it again.
    RestartAnim({0, -173, 0}, false);
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    engine::SceneObject* point = weaponModelPoint.Get();
    if (!loader || !point) return;
    engine::Handle<engine::Trackable> self(this);
    loader->LoadSceneObjectAsync(
        row->StrWeaponProjectionModel, &point->transform(),
        [self, this, request](engine::SceneObject* copy, const std::any& userdata) {
            if (!copy) return;
            if (!self.Get() || request != projectionRequest) {
                SceneObjectPool::Recycle(copy);
                return;
            }
            OnWeaponProjectionModel(copy, userdata);
        });
}

void WeaponModelComponent::OnWeaponProjectionModel(engine::SceneObject* model, const std::any&) {
    if (!model) return;
    RemoveWeaponObj();
    ToLayer(model, "UICamera3D");
    weaponProjectionModel = engine::Handle<engine::SceneObject>(model);
    // A second projection within the display time must end the first one's timer. With arrivals at
    // 0 s and 2 s, the older task would otherwise remove the new model at 3 s instead of 5 s.
    StopTask(removeProjectTask);
    if (auto* clip = model->GetComponentInChildren<engine::Animation>(true)) clip->Play();
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    engine::Handle<engine::Trackable> self(this);
    removeProjectTask = timers->AddOneShotTask(ProjectionSeconds, [self, this] {
        if (!self.Get()) return;
        removeProjectTask.Reset();
        SendNotification("ENDWITHWEAPON_UPSTART");
        // The handle is empty if the weapon has been cleared in the meantime; the remaining steps
        // still run.
        if (engine::SceneObject* weapon = weaponModel.Get()) weapon->SetActive(true);
        RemoveWeaponObj();
        if (engine::Animation* a = anim.Get()) a->Play();
    });
}

// Switches the root, and with it whatever model hangs below. Before the root has arrived this does
// nothing.
void WeaponModelComponent::ShowModel(bool tf) {
    if (engine::SceneObject* root = modelRoot.Get()) root->SetActive(tf);
}

void WeaponModelComponent::OnDelete() {
    ++modelRequest;
    ++projectionRequest;
    StopTask(removeProjectTask);
    // The models leave the root first, so the pooled root comes back empty.
    ClearWeaponModel();
    if (engine::SceneObject* root = modelRoot.Get()) {
        modelCamera.Reset();
        // The pooled root would keep its rotation and playback, so both are reset before it is
        // recycled. This needs anim, which is why that handle is reset only afterwards.
        RestartAnim({0, 0, 0}, false);
        SceneObjectPool::Recycle(root);
    }
    modelRoot.Reset();
    weaponModelPoint.Reset();
    anim.Reset();
    modelCamera.Reset();
    dataProxy = nullptr;
    UIComponent::OnDelete();
}

}  // namespace game
