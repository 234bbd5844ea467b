#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/app/ui/UIWindowParams.h"
#include "framework/kit/SingletonBehaviour.h"

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The process-wide window service: creates windows by class name, loads their templates under
// its own object, keeps open windows by layer and single windows by name, runs the focus stack
// and owns the camera that draws the UI.
class UIManager : public SingletonBehaviour<UIManager> {
public:
    // Loads a template copy under `parent` and hands it over in a later frame (null on failure).
    using TemplateLoader =
        std::function<void(const std::string& templatePath, engine::Transform* parent,
                           std::function<void(engine::SceneObject*)> done)>;
    using InstanceRecycler = std::function<void(engine::SceneObject*)>;
    using SoundPlayer = std::function<void(const std::string& sound)>;

    // The window at once, before its template has loaded; null for an unknown class.
    UIWindow* OpenWindow(const UIWindowParams& param, std::any userdata = {});
    UIWindow* OpenWindow(const std::string& json, std::any userdata = {});
    UIWindow* GetWindow(const std::string& windowName) const;
    void CloseWindow(UIWindow* window);
    void CloseWindow(const UIWindowParams& param);
    bool CloseWindowFromStack();
    void CloseWindowByLayer(UILayer layer);
    void CloseWindowExceptLayer(UILayer layer);
    void CloseAllWindows();
    void PushIntoStack(UIWindow* window);
    void UpdateCurrentFocusWindow();

    int StackSize() const { return static_cast<int>(m_UIStack.size()); }
    UIWindow* CurrentFocusWindow() const;
    engine::Camera* UICamera() const { return uiCamera.Get(); }
    engine::EventSystem* EventSystem() const { return eventSystem.Get(); }
    // The windows of a layer, loading or open, in opening order.
    std::vector<UIWindow*> WindowsOf(UILayer layer) const;

    // Where templates come from and where their copies go back to. The defaults use the
    // auto-release manager and the scene-object pool; tests may set their own.
    static void SetTemplateLoader(TemplateLoader loader);
    // Back to the auto-release manager and the scene-object pool.
    static void UseDefaultTemplateSource();
    static void SetInstanceRecycler(InstanceRecycler recycler);
    // Tests may listen in; by default the sound plays on the audio manager's effect channel.
    static void SetOpenSoundPlayer(SoundPlayer player);
    static void RecycleInstance(engine::SceneObject* instance);
    static void PlayOpenSound(const std::string& sound);

    void OnInitialized() override;

private:
    friend class UIWindow;
    // Windows live in the pool and may be destroyed with their scene: every list past a frame
    // holds handles, and a window gone meanwhile simply drops out.
    using WindowList = std::vector<engine::Handle<UIWindow>>;

    WindowList* ListOf(UILayer layer, bool create);
    void Unlist(UIWindow* window);
    // A window whose template failed: unlisted and forgotten by name.
    void ForgetFailedWindow(UIWindow* window);
    void CloseList(WindowList& list);

    // Layers in the order first used.
    std::vector<std::pair<UILayer, WindowList>> m_ActiveWindows;
    std::vector<std::pair<std::string, engine::Handle<UIWindow>>> m_SingleWindows;
    std::vector<engine::Handle<UIWindow>> m_UIStack;
    engine::Handle<UIWindow> currentFocus;
    engine::Handle<engine::Camera> uiCamera;
    engine::Handle<engine::EventSystem> eventSystem;
};

}  // namespace game
