/*
 * Fills the title, name and confirm button as soon as the window opens, then builds the 3D part in
 * two asynchronous steps: first the pooled model root, then the weapon model under one of the
 * root's nodes. Both callbacks carry the number of the opening that asked for them, and a copy
 * that arrives for another opening goes back to its pool. A one-shot timer reveals the animated
 * node after the intro delay. Closing advances the number, stops the timer, removes the model,
 * takes back the height offset and only then recycles the root.
 */
#include "game/home/WeaponFirstAcquisitionWindow.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/WeaponDataVO.h"
#include "game/data/ui/UIUtils.h"
#include "game/platform/EventValues.h"
#include "game/platform/PlatformManager.h"

namespace game {

namespace {

constexpr int kTitleText = 40040;
constexpr int kSureText = 41004;

// Accepts a null root and a path that is not found; both give null, so the callers put the result
// straight into a handle.
engine::SceneObject* Child(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

}  // namespace

void WeaponFirstAcquisitionWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    // Advanced before the first request, so the callbacks made below capture the number of this
    // opening. OnDelete advances it again, which leaves earlier captures without a match.
    ++opening;
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    weaponId = 0;
    weaponOffest = 0;
    // any_cast matches the stored type exactly, so only a plain int is accepted. With anything
    // else weaponId stays 0 and the window still opens.
    if (const int* id = std::any_cast<int>(&data))
        weaponId = *id;
    else
        engine::Log::Error("WeaponId Error");

    WidgetLookup find(transform(), "WeaponFirstAcquisitionWindow", config.name);
    weaponTitleText = find.Get<engine::Text>("Panel/WeaponTitleImg/WeaponTitleText");
    weaponNameText = find.Get<engine::Text>("Panel/WeaponTitleImg/WeaponNameText");
    weaponSureBtn = find.Get<engine::Button>("Panel/WeaponSureBtn");
    if (dataProxy) {
        if (weaponTitleText) weaponTitleText->SetText(dataProxy->GetLocalization(kTitleText));
        const auto* row = dataProxy->GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, weaponId);
        if (weaponNameText) {
            // A weapon without a table row gets the text of id 0 as its name.
            weaponNameText->SetText(dataProxy->GetLocalization(row ? row->StrLanguage : 0));
            glm::vec4 colour{1, 1, 1, 1};
            // The quality is asked for level 1, the level of a weapon just gained, and the colour
            // starts as opaque white.
            dataProxy->GetWeaponQuality(weaponId, 1, colour);
            weaponNameText->color = colour;
        }
        if (weaponSureBtn)
            UIUtils::SetTextTMP(*weaponSureBtn, "WeaponSureText",
                                dataProxy->GetLocalization(kSureText));
    }
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    // The handle is tested first because IsOpen and opening are read through this, which may no
    // longer exist when a callback runs.
    auto alive = [self, this, mine] { return self.Get() && IsOpen && opening == mine; };
    if (weaponSureBtn)
        subscriptions.Listen(weaponSureBtn->onClick, [alive, this] {
            if (!alive()) return;
            OnWeaponFirstAcquisitionSureBtnClick();
            UIUtils::OnButtonSound();
        });
    if (AutoReleaseManager* loader = AutoReleaseManager::Instance())
        loader->LoadSceneObjectAsync(GameConsts::UIPrefab::WeaponFirstModelRoot,
                                     [alive, this](engine::SceneObject* copy, const std::any&) {
                                         if (!copy) return;
                                         if (!alive()) {
                                             // Nothing else refers to a late copy, so it has to be
                                             // handed back here.
                                             SceneObjectPool::Recycle(copy);
                                             return;
                                         }
                                         OnModelRootLoaded(copy);
                                     });
}

// Stores the nodes as handles, starts the intro timer and asks for the weapon model.
// ShowWeaponMoudel comes last because it needs modelRoot, anim and weaponModelPoint to be set.
void WeaponFirstAcquisitionWindow::OnModelRootLoaded(engine::SceneObject* root) {
    modelRoot = engine::Handle<engine::SceneObject>(root);
    modelRootObj = modelRoot;
    root->transform().localScale = {1, 1, 1};
    root->transform().SetParent(transform(), false);
    root->transform().localPosition = {0, 0, 0};
    weaponRootObj = engine::Handle<engine::SceneObject>(Child(root, "AnimRoot"));
    weaponModelPoint =
        engine::Handle<engine::SceneObject>(Child(root, "AnimRoot/Anim/Point/Piovt"));
    effectRoot = engine::Handle<engine::SceneObject>(Child(root, "EffectPoint"));
    engine::SceneObject* animNode = Child(root, "AnimRoot/Anim");
    anim = engine::Handle<engine::Animation>(animNode ? animNode->GetComponent<engine::Animation>()
                                                      : nullptr);
    if (TimerManager* timers = TimerManager::Instance()) {
        // The task captures a handle to the node and not the window. OnDelete still has to stop
        // it, or it could switch the node on in a root that is already back in the pool.
        engine::Handle<engine::SceneObject> shown = weaponRootObj;
        introTask = timers->AddOneShotTask(IntroSeconds, [shown] {
            if (engine::SceneObject* o = shown.Get()) o->SetActive(true);
        });
    }
    ShowWeaponMoudel();
}

void WeaponFirstAcquisitionWindow::ShowWeaponMoudel() {
    ClearWeaponModel();
    if (!modelRoot.Get()) return;
    if (engine::Animation* a = anim.Get()) {
        // The angles are reset while the animation is stopped, so the turn starts from zero
        // whatever rotation an earlier use left on the node.
        a->Stop();
        a->transform()->SetLocalEulerAngles({0, 0, 0});
        a->Play();
    }
    const auto* row = dataProxy
                          ? dataProxy->GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, weaponId)
                          : nullptr;
    if (!row) {
        engine::Log::Warning("WeaponFirstAcquisitionWindow: no SkillConfig_C row {}", weaponId);
        return;
    }
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    engine::SceneObject* point = weaponModelPoint.Get();
    if (!loader || !point) return;
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    // The row's Offset goes along as userdata and reaches OnWeaponModelLoaded together with the
    // model.
    loader->LoadSceneObjectAsync(
        row->StrWeaponModelBody, &point->transform(),
        [self, this, mine](engine::SceneObject* copy, const std::any& userdata) {
            if (!copy) return;
            if (!self.Get() || !IsOpen || opening != mine) {
                SceneObjectPool::Recycle(copy);
                return;
            }
            OnWeaponModelLoaded(copy, userdata);
        },
        row->Offset);
}

void WeaponFirstAcquisitionWindow::OnWeaponModelLoaded(engine::SceneObject* model,
                                                       const std::any& userData) {
    if (!model) return;
    weaponModel = engine::Handle<engine::SceneObject>(model);
    weaponEntity = engine::Handle<Entity>(Entity::Create(model));
    model->SetLayerRecursively(engine::Layers::NameToLayer("UICamera3D"));
    // Without a float in the userdata weaponOffest stays as it is, 0 after OnCreate, and the node
    // is not moved.
    if (const float* offset = std::any_cast<float>(&userData)) {
        weaponOffest = *offset;
        if (engine::Animation* a = anim.Get()) {
            engine::Transform* node = a->transform();
            // The amount is kept in weaponOffest so that OnDelete can subtract the same value: an
            // offset of 0.5 lifts y from 1.0 to 1.5 and later brings it back to 1.0.
            node->SetPosition(node->position() + glm::vec3(0, weaponOffest, 0));
        }
    }
}

// The layer is put back before Destroy, while the model can still be reached through its handle.
// With nothing loaded this only resets two empty handles, so ShowWeaponMoudel can call it on the
// first run too.
void WeaponFirstAcquisitionWindow::ClearWeaponModel() {
    if (Entity* entity = weaponEntity.Get(); entity && entity->IsAlive) {
        if (engine::SceneObject* model = weaponModel.Get())
            model->SetLayerRecursively(engine::Layers::NameToLayer("Default"));
        entity->Destroy();
    }
    weaponEntity.Reset();
    weaponModel.Reset();
}

void WeaponFirstAcquisitionWindow::OnWeaponFirstAcquisitionSureBtnClick() {
    // Read before the window closes, since OnDelete sets charProxy to null. Without a proxy the
    // stage is 0, which differs from TutorialStage, so no event is sent.
    const int stage = charProxy ? charProxy->Stage() : 0;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(this);
    if (stage == TutorialStage)
        PlatformManager::instance()->trackRichEvent(
            "af_tutorial", EventValues{{"af_tutorial_newweapon", std::to_string(stage)}});
}

void WeaponFirstAcquisitionWindow::OnDelete() {
    // Makes loads that are still under way stale, so their copies are recycled on arrival instead
    // of being attached to a closed window.
    ++opening;
    if (TimerTask* t = introTask.Get()) t->Stop();
    introTask.Reset();
    // The root is pooled for the next opening: every change made to it is undone here.
    ClearWeaponModel();
    if (engine::SceneObject* root = modelRootObj.Get()) {
        // Hidden again because the next opening relies on the node being inactive until its own
        // intro timer fires.
        if (engine::SceneObject* animRoot = weaponRootObj.Get()) animRoot->SetActive(false);
        if (engine::Animation* a = anim.Get()) {
            engine::Transform* node = a->transform();
            // Has to run before weaponOffest is zeroed and before the root leaves for the pool;
            // otherwise the lift would add up from one opening to the next.
            node->SetPosition(node->position() - glm::vec3(0, weaponOffest, 0));
        }
        SceneObjectPool::Recycle(root);
    }
    weaponOffest = 0;
    modelRoot.Reset();
    modelRootObj.Reset();
    weaponRootObj.Reset();
    weaponModelPoint.Reset();
    effectRoot.Reset();
    anim.Reset();
    weaponTitleText = nullptr;
    weaponNameText = nullptr;
    weaponSureBtn = nullptr;
    dataProxy = nullptr;
    charProxy = nullptr;
    weaponId = 0;
    UIWindow::OnDelete();
}

}  // namespace game
