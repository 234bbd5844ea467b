/*
 * Takes a window from loaded template to open and back to closed, driven by IsLoading, IsOpen and
 * ForceClosed. Open receives the copy from UIManager, sets up its canvas and placement, then runs
 * the focus and create hooks and announces the window to its mediators. Close undoes this, or only
 * leaves a mark when the template is still loading. Hooks and mediators may close the window in
 * the middle of either method, so a handle to the window is checked before going on.
 */
#include "framework/app/ui/UIWindow.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entry/RegistMediatorCommand.h"
#include "framework/app/entry/RemoveMediatorCommand.h"
#include "framework/app/ui/UIManager.h"

#include <exception>

namespace game {
namespace {

// Runs a window hook; an exception is logged as an error with its message.
template <typename F>
bool Guarded(F&& fn) {
    // The result tells Open whether the hook finished: ApplySafeArea is skipped when OnCreate
    // threw.
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
    } catch (...) {
        engine::Log::Error("unknown exception in a window hook");
    }
    return false;
}

}  // namespace

bool UIWindow::IsFocus() const {
    UIManager* m = UIManager::HasInstance() ? UIManager::Instance() : nullptr;
    return m && m->CurrentFocusWindow() == this;
}

void UIWindow::Open(engine::SceneObject* instance, std::any data) {
    UIManager* manager = UIManager::HasInstance() ? UIManager::Instance() : nullptr;
    // Tested before the null check, so a window closed while loading reports no error and gets no
    // OnOpenFailed, even if its load failed as well.
    if (ForceClosed) {
        // Closed while loading: the copy goes back and the window object is freed, never reused.
        if (instance) UIManager::RecycleInstance(instance);
        ForceClosed = false;
        IsLoading = false;
        Discard();
        return;
    }
    if (!instance) {
        // The template did not load: the window never opens.
        engine::Log::Error("UIWindow::Open: the template of {} did not load ({})", config.name,
                           config.templatePath);
        IsLoading = false;
        // Forgotten before the hook runs, so OnOpenFailed can open the same name again and get a
        // new window. Returning to the pool comes last, as the object may be reused after that.
        if (manager) manager->ForgetFailedWindow(this);
        engine::SafeInvoke(config.name, "OnOpenFailed", [&] { OnOpenFailed(data); });
        ReturnToPool();
        return;
    }
    IsLoading = false;
    // Set before any hook, so that a Close called from OnFocus or OnCreate does the full closing
    // instead of returning early.
    IsOpen = true;
    SetCanvas(instance);

    engine::Facade& facade = engine::Facade::Instance();
    // The pointer form of any_cast gives null for empty data or another type, so plain userdata
    // skips this block and reaches OnCreate unchanged.
    if (const WorldParam* wp = std::any_cast<WorldParam>(&data)) {
        // A copy is needed because assigning to data below destroys the object that wp points to.
        WorldParam placed = *wp;
        if (engine::Transform* root = placed.rootTransform()) {
            instance->transform().SetParent(root, false);
            instance->transform().localPosition = glm::vec3(0.0f);
            instance->transform().localRotation = glm::quat(1, 0, 0, 0);
            instance->transform().localScale = glm::vec3(1.0f);
        } else {
            instance->transform().SetPositionAndRotation(placed.position, placed.rotation);
        }
        worldParam = placed;
        data = placed.userdata;
        if (!config.mediatorName.empty() && !facade.HasMediator(config.mediatorName.front()))
            facade.SendNotification(RegistMediatorCommand::Name, UIWindowMap{},
                                    config.mediatorName.front());
    }

    engine::Handle<engine::Trackable> self(this);
    // PushIntoStack calls OnFocus(true) itself; calling it here as well would notify the window
    // twice.
    if (config.windowMode == WindowMode::SingleInStack && manager)
        manager->PushIntoStack(this);
    else
        Guarded([&] { OnFocus(true); });
    if (!self) return;

    const bool created = Guarded([&] { OnCreate(instance, std::move(data)); });
    if (created && self) Guarded([&] { ApplySafeArea(engine::Screen::safeArea()); });
    if (!self) return;

    if (engine::SceneObject* o = sceneObject())
        o->transform().SetAsLastSibling();
    else
        instance->transform().SetAsLastSibling();

    if (!config.mediatorName.empty()) {
        if (config.windowMode == WindowMode::Multiple) {
            if (!worldParam.notification.empty())
                facade.SendNotification(worldParam.notification, static_cast<UIWindow*>(this));
        } else {
            // Registered one at a time with the window as the body, in config order.
            for (const std::string& m : config.mediatorName) {
                facade.SendNotification(RegistMediatorCommand::Name, static_cast<UIWindow*>(this),
                                        m);
                // A mediator that closed the window: the rest would outlive it, registered.
                if (!self) return;
            }
        }
    }
    if (!config.openSound.empty()) UIManager::PlayOpenSound(config.openSound);
    engine::Trace::Event("window", "open {}", config.name);
}

void UIWindow::Close() {
    // There is no copy to give back yet. Open sees the mark when the load ends, recycles the copy
    // and discards the window.
    if (IsLoading) {
        ForceClosed = true;
        return;
    }
    if (!IsOpen) return;
    engine::Handle<engine::Trackable> self(this);
    // In Multiple mode the mediator stays registered, as other windows may share it.
    if (config.windowMode != WindowMode::Multiple) {
        for (const std::string& m : config.mediatorName)
            engine::Facade::Instance().SendNotification(RemoveMediatorCommand::Name,
                                                        static_cast<UIWindow*>(this), m);
    }
    if (!self) return;
    // Cleared before the remaining hooks, so a Close called from OnFocus or OnDelete returns at
    // once.
    IsOpen = false;
    Guarded([&] { OnFocus(false); });
    ResetCanvas();
    // Copied so that the trace below reads nothing from the window after OnDelete, its last hook.
    const std::string name = config.name;
    if (engine::SceneObject* o = sceneObject()) UIManager::RecycleInstance(o);
    Guarded([&] { OnDelete(); });
    engine::Trace::Event("window", "close {}", name);
}

void UIWindow::SetCanvas(engine::SceneObject* object) {
    engine::Canvas* c = object ? object->GetComponent<engine::Canvas>() : nullptr;
    canvas = engine::Handle<engine::Canvas>(c);
    if (!c) return;
    UIManager* manager = UIManager::HasInstance() ? UIManager::Instance() : nullptr;
    engine::Camera* uiCamera = manager ? manager->UICamera() : nullptr;
    const bool top = config.layer == UILayer::Top;
    const char* layerName = UILayerName(config.layer);
    // Outside world space, the layer decides the mode, not the template: Top ends as an overlay
    // without a camera, and other layers end in camera space on the UI camera. A Top window whose
    // template uses ScreenSpaceCamera is therefore switched to ScreenSpaceOverlay.
    switch (c->renderMode) {
        case engine::RenderMode::WorldSpace:
            c->SetWorldCamera(engine::Camera::main());
            c->sortingLayerName = layerName;
            c->sortingOrder = config.orderInLayer;
            break;
        case engine::RenderMode::ScreenSpaceCamera:
            if (top) {
                c->renderMode = engine::RenderMode::ScreenSpaceOverlay;
                c->sortingOrder = config.orderInLayer;
            } else {
                c->SetWorldCamera(uiCamera);
                c->sortingLayerName = layerName;
                c->sortingOrder = config.orderInLayer;
            }
            break;
        case engine::RenderMode::ScreenSpaceOverlay:
            if (top) {
                c->sortingOrder = config.orderInLayer;
            } else {
                c->renderMode = engine::RenderMode::ScreenSpaceCamera;
                c->SetWorldCamera(uiCamera);
                c->sortingLayerName = layerName;
                c->sortingOrder = config.orderInLayer;
            }
            break;
    }
    c->UpdateRoot();
}

void UIWindow::ResetCanvas() {
    engine::Canvas* c = canvas.Get();
    if (!c) return;
    // The render mode is left as SetCanvas made it. That does no harm on reuse, since both
    // screen-space modes lead to the same result there: a copy left as an overlay by Top returns
    // to camera space when opened on another layer.
    c->SetWorldCamera(nullptr);
    c->sortingLayerName = "Default";
    c->sortingOrder = 0;
    canvas.Reset();
}

}  // namespace game
