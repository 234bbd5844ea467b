#pragma once

#include "engine/camera/Rect.h"
#include "engine/ui/Canvas.h"
#include "framework/app/ui/UIComponent.h"
#include "framework/app/ui/UIWindowParams.h"
#include "framework/app/ui/WorldParam.h"

#include <any>
#include <map>
#include <string>

namespace game {

class UIWindow;

// The view of the one mediator that serves every world-placed window of an entry.
using UIWindowMap = std::map<std::string, UIWindow*>;

// One window managed by UIManager: made from the plain-object pool by class name, loaded,
// opened, focused, closed and returned to the pool. Mediators receive the window as their view
// (a UIWindow* in the notification body).
class UIWindow : public UIComponent {
public:
    UIWindowParams config;  // copied in at every OpenWindow
    WorldParam worldParam;  // kept across pool cycles until the next world opening
    bool IsLoading = false;
    bool IsOpen = false;
    bool ForceClosed = false;

    engine::Canvas* Canvas() const { return canvas.Get(); }
    bool IsFocus() const;
    void SetIsFocus(bool tf) { OnFocus(tf); }

    // Called when the template copy arrives (null when it failed to load).
    void Open(engine::SceneObject* instance, std::any data);
    // Only the manager calls it, after unlisting the window.
    void Close();
    void SetCanvas(engine::SceneObject* object);
    void ResetCanvas();

    virtual void OnFocus(bool tf) { (void)tf; }
    // The template did not load, so the window never opens; `data` is what it was opened with
    // (a window that promised its caller an answer gives it here).
    virtual void OnOpenFailed(const std::any& data) { (void)data; }
    // The screen's safe area in pixels (x, y, width, height), at every opening.
    virtual void ApplySafeArea(const engine::Rect& area) { (void)area; }

private:
    friend class UIManager;
    engine::Handle<engine::Canvas> canvas;
};

}  // namespace game
