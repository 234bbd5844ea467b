/*
 * Builds the talent screen in a chain of asynchronous steps: OnCreate loads the stand, the stand's
 * callback loads the hero onto it, and the hero's callback opens the overlay with a handle to that
 * hero. Either load can finish after the screen has closed or opened again, so each callback first
 * checks that it still belongs to the current opening. OnDelete takes the chain down from the
 * overlay back to the stand.
 */
#include "game/home/TalentWindow.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/ui/UIUtils.h"

namespace game {

const UIWindowParams TalentWindow::FloatUI = [] {
    UIWindowParams p;
    p.name = "TalentFloatUI";
    p.templatePath = "Assets/Main/UI/Talent/TalentFloatUI.prefab";
    p.layer = UILayer::Top;
    p.orderInLayer = 0;
    p.windowMode = WindowMode::Single;
    p.windowClass = "Game.TalentFloatUI";
    // The same string as TalentMediator::NAME; change the two together.
    p.mediatorName = {"Game.TalentMediator"};
    return p;
}();

void TalentWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    // Must come before the copy into mine below. If a load started in opening 1 ends during
    // opening 2, mine is 1 and opening is 2, so the late stand is recycled and not shown.
    ++opening;
    SendNotification(ON_TALENT_WINDOW_OPEN);
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    // The handle is tested first, so the members are not read through this once the window object
    // is gone.
    auto alive = [self, this, mine] { return self.Get() && IsOpen && opening == mine; };
    backBtn = FindWidget<engine::Button>("Panel/BackBtn");
    if (backBtn)
        subscriptions.Listen(backBtn->onClick, [alive] {
            if (!alive()) return;
            if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
            UIUtils::OnButtonSound();
        });
    if (AutoReleaseManager* loader = AutoReleaseManager::Instance())
        loader->LoadSceneObjectAsync(ModelRootPath,
                                     [alive, this](engine::SceneObject* root, const std::any&) {
                                         if (!alive()) {
                                             if (root) SceneObjectPool::Recycle(root);
                                             return;
                                         }
                                         OnModelRootLoaded(root);
                                     });
}

void TalentWindow::OnModelRootLoaded(engine::SceneObject* root) {
    if (!root) {
        engine::Log::Error("TalentWindow: {} did not load", ModelRootPath);
        return;
    }
    modelRoot = engine::Handle<engine::SceneObject>(root);
    // The stand keeps its place in the world, where the 3D interface camera looks, as the
    // home's hero does.
    root->transform().SetParent(transform(), true);
    root->transform().localScale = {1, 1, 1};
    // The load may end while another window has the focus, so the stand takes the current focus
    // state; OnFocus switches it from then on.
    root->SetActive(IsFocus());
    auto* character =
        engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    Entity* hero = Entity::Create(character ? character->PlayerGUID() : std::string());
    // Kept before the load starts, so that OnDelete can destroy a hero that is still loading.
    playerEntity = engine::Handle<Entity>(hero);
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    auto alive = [self, this, mine] { return self.Get() && IsOpen && opening == mine; };
    hero->LoadSceneObject(
        HeroPath, &root->transform(),
        [alive, this](Entity* loaded, const std::any&) {
            // Our fix: a screen closed while the hero loaded opens no overlay and keeps no hero.
            if (!alive()) {
                if (loaded && loaded->IsAlive) loaded->Destroy();
                return;
            }
            OnModelLoaded(loaded);
        },
        {},
        [alive, this](Entity* failed, const std::any&) {
            engine::Log::Error("Entity load error");
            if (failed && failed->IsAlive) failed->Destroy();
            // After a reopening playerEntity may already hold the newer hero, so a stale failure
            // leaves it alone.
            if (alive()) playerEntity = {};
        });
}

void TalentWindow::OnModelLoaded(Entity* entity) {
    if (!entity || !entity->sceneObject()) {
        engine::Log::Error("Entity load error");
        return;
    }
    if (UIManager* ui = UIManager::Instance())
        ui->OpenWindow(FloatUI, engine::Handle<Entity>(entity));
}

void TalentWindow::OnFocus(bool tf) {
    UIWindow::OnFocus(tf);
    // The handle gives null until the stand has loaded, and a focus change before that is skipped.
    if (engine::SceneObject* root = modelRoot.Get()) root->SetActive(tf);
}

void TalentWindow::OnDelete() {
    // The overlay goes first because it uses the hero; the hero goes before the stand it was
    // loaded under, so the stand returns to the pool without it.
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(FloatUI);
    // The overlay destroys the hero it was given; one still loading goes here.
    if (Entity* hero = playerEntity.Get(); hero && hero->IsAlive) hero->Destroy();
    playerEntity = {};
    if (engine::SceneObject* root = modelRoot.Get())
        if (SceneObjectPool::IsSpawned(root)) SceneObjectPool::Recycle(root);
    modelRoot = {};
    backBtn = nullptr;
    SendNotification(ON_TALENT_WINDOW_CLOSE);
    UIWindow::OnDelete();
}

}  // namespace game
