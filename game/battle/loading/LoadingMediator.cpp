/*
 * Runs the loading window's cloud cover around a level change. Registering starts the closing
 * animation; its end event closes the other windows and sends the load command, and SET_CLOUD_OPEN
 * later starts the opening, whose end event closes this window.
 */
#include "game/battle/loading/LoadingMediator.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/ui/UILayer.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"

#include <cassert>

namespace game {

LoadingMediator::LoadingMediator(const std::any& view) : Mediator(NAME, view) {}

void LoadingMediator::OnRegister() {
    // The view must be stored as exactly UIWindow*; another type gives null here rather than an
    // exception.
    const auto* view = std::any_cast<UIWindow*>(&ViewComponent());
    window = view ? *view : nullptr;
    assert(window && "LoadingMediator serves the loading window only");
    if (!window) {
        engine::Log::Error("LoadingMediator::OnRegister: the view is not a window");
        return;
    }
    engine::SceneObject* object = window->sceneObject();
    engine::Animator* animator =
        object ? object->GetComponentInChildren<engine::Animator>() : nullptr;
    // Held through a handle and fetched again at each use, since the animator belongs to the
    // window's object and not to this mediator.
    anime = engine::Handle<engine::Animator>(animator);
    animeCloseHash = engine::Animator::StringToHash("close");
    if (animator) animator->SetBool(animeCloseHash, true);
}

std::vector<std::string> LoadingMediator::ListNotificationInterests() const {
    return {SET_CLOUD_OPEN, ON_CLOUD_CLOSE, ON_CLOUD_OPEN};
}

void LoadingMediator::HandleNotification(const engine::Notification& notification) {
    const std::string& name = notification.Name();
    if (name == SET_CLOUD_OPEN) {
        if (engine::Animator* a = anime.Get()) a->SetBool(animeCloseHash, false);
    } else if (name == ON_CLOUD_CLOSE) {
        if (!window) return;
        // The window's userdata goes on before the other windows close: closing may recycle.
        const std::any stage = window->userdata;
        // Windows on the Top layer are spared, and the rest close before the load command goes
        // out.
        if (UIManager* ui = UIManager::Instance()) ui->CloseWindowExceptLayer(UILayer::Top);
        SendNotification("LoadSceneCommand", stage);
    } else if (name == ON_CLOUD_OPEN) {
        engine::Log::Info("{}", name);
        if (UIManager* ui = UIManager::Instance(); ui && window) ui->CloseWindow(window);
    }
}

// With the window cleared, a late cloud event finds nothing to close and starts no load.
void LoadingMediator::OnRemove() {
    window = nullptr;
    anime = {};
}

}  // namespace game
