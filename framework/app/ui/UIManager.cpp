/*
 * Opens, lists, focuses and closes UI windows. OpenWindow takes a window object from the reference
 * pool, lists it and asks the loader for its template; when the copy arrives, the callback passes
 * it to UIWindow::Open, which may call back into PushIntoStack. Closing runs the other way: the
 * window is unlisted, then closed, then the focus stack is walked back to a window that is still
 * open. Window hooks run in the middle of these steps and may open or close other windows, so the
 * lists hold handles and loops avoid iterating a list that a hook can change.
 */
#include "framework/app/ui/UIManager.h"

#include "framework/kit/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneWorld.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/ReferencePool.h"
#include "framework/kit/SceneObjectPool.h"

#include <algorithm>

namespace game {
namespace {

// Shared by the whole process rather than held by a manager, so the static setters work before a
// UIManager exists. An empty sound hook means that PlayOpenSound falls back to the AudioManager.
struct Services {
    UIManager::TemplateLoader loader;
    UIManager::InstanceRecycler recycler;
    UIManager::SoundPlayer sound;
};

// Loads the template through the auto-release manager: a pooled copy under the parent, with
// the template's release tied to the copy.
void LoadThroughAutoRelease(const std::string& path, engine::Transform* parent,
                            std::function<void(engine::SceneObject*)> done) {
    AutoReleaseManager* arm = AutoReleaseManager::Instance();
    if (!arm) {
        // Failure is reported later in the frame, not from inside this call, so OpenWindow has
        // returned its window before Open runs on it.
        engine::Runtime::Get().CallAtEndOfFrame([done] { done(nullptr); });
        return;
    }
    arm->LoadSceneObjectAsync(path, parent,
                              [done](engine::SceneObject* copy, const std::any&) { done(copy); });
}

Services& Hooks() {
    static Services s{LoadThroughAutoRelease,
                      [](engine::SceneObject* copy) { SceneObjectPool::Recycle(copy); },
                      {}};
    return s;
}

}  // namespace

void UIManager::SetTemplateLoader(TemplateLoader loader) {
    Hooks().loader = std::move(loader);
}

// Restores the loader and the recycler as a pair, since copies must go back to the place they came
// from; the sound hook stays as it is.
void UIManager::UseDefaultTemplateSource() {
    Hooks().loader = LoadThroughAutoRelease;
    Hooks().recycler = [](engine::SceneObject* copy) { SceneObjectPool::Recycle(copy); };
}

void UIManager::SetInstanceRecycler(InstanceRecycler recycler) {
    Hooks().recycler = std::move(recycler);
}

void UIManager::SetOpenSoundPlayer(SoundPlayer player) {
    Hooks().sound = std::move(player);
}

void UIManager::RecycleInstance(engine::SceneObject* instance) {
    if (!instance) return;
    // With an empty recycler set, the copy is destroyed instead of being kept for reuse.
    if (Hooks().recycler)
        Hooks().recycler(instance);
    else
        engine::SceneObject::Destroy(instance);
}

void UIManager::PlayOpenSound(const std::string& sound) {
    engine::SafeInvoke("UIManager", "open sound", [&] {
        if (Hooks().sound) {
            Hooks().sound(sound);
        } else if (AudioManager* audio = AudioManager::Instance()) {
            audio->Play(sound, AudioSourceType::SFX);
        }
    });
}

void UIManager::OnInitialized() {
    SingletonBehaviour<UIManager>::OnInitialized();
    auto systems = engine::SceneWorld::Get().FindObjectsOfType<engine::EventSystem>();
    engine::EventSystem* es = systems.empty() ? engine::EventSystem::current() : systems.front();
    if (!es) {
        // Our choice: a scene without a UI event dispatcher gets one, or no touch would land.
        es = sceneObject()->AddComponent<engine::EventSystem>();
    }
    eventSystem = engine::Handle<engine::EventSystem>(es);

    // UIWindow::SetCanvas gives this camera to the canvases it draws in camera space. The mask
    // holds the UI layer alone.
    engine::SceneObject* camObj =
        engine::SceneObject::Create("UI Camera", &sceneObject()->transform());
    engine::Camera* cam = camObj->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::Depth;
    cam->cullingMask = engine::Layers::GetMask({"UI"});
    cam->depth = 1;
    uiCamera = engine::Handle<engine::Camera>(cam);
}

UIWindow* UIManager::CurrentFocusWindow() const {
    return currentFocus.Get();
}

// The returned pointer goes into a vector element, so adding a layer may invalidate it: don't keep
// it across a call that can open a window.
UIManager::WindowList* UIManager::ListOf(UILayer layer, bool create) {
    for (auto& [l, list] : m_ActiveWindows)
        if (l == layer) return &list;
    if (!create) return nullptr;
    m_ActiveWindows.emplace_back(layer, WindowList{});
    return &m_ActiveWindows.back().second;
}

std::vector<UIWindow*> UIManager::WindowsOf(UILayer layer) const {
    std::vector<UIWindow*> windows;
    for (const auto& [l, list] : m_ActiveWindows)
        if (l == layer)
            for (const engine::Handle<UIWindow>& w : list)
                if (UIWindow* live = w.Get()) windows.push_back(live);
    return windows;
}

UIWindow* UIManager::OpenWindow(const UIWindowParams& param, std::any userdata) {
    UIWindow* window = nullptr;
    const bool single = param.windowMode != WindowMode::Multiple;
    if (single) {
        for (auto& [name, w] : m_SingleWindows)
            if (name == param.name) window = w.Get();
    }
    if (!window) {
        std::unique_ptr<UIWindow> made =
            param.windowClass.empty() ? ReferencePool::SpawnInstance<UIWindow>()
                                      : ReferencePool::SpawnInstance<UIWindow>(param.windowClass);
        if (!made) return nullptr;
        // The object may come from the pool with flags from an earlier use. A leftover ForceClosed
        // would make Open discard the window, and a leftover IsOpen would make the check below
        // return before loading.
        made->IsLoading = false;
        made->IsOpen = false;
        made->ForceClosed = false;
        window = static_cast<UIWindow*>(UIComponent::Adopt(std::move(made)));
        if (single) {
            // A window of this name that is gone (destroyed with its scene) gives way.
            std::erase_if(m_SingleWindows, [&](const auto& e) { return e.first == param.name; });
            m_SingleWindows.emplace_back(param.name, window);
        }
    }
    window->config = param;
    // Two calls for one single window in a row give one list entry and one load: the second call
    // finds IsLoading set and returns the same object.
    if (window->IsLoading || window->IsOpen) return window;

    // Set and listed before the loader starts, so a window can be found and closed while its
    // template is still loading; Close sees IsLoading and only marks it.
    window->IsLoading = true;
    ListOf(param.layer, true)->emplace_back(window);

    // The window may be destroyed while the template loads. The handle then yields null and the
    // copy goes back to the recycler instead of reaching a dead object.
    engine::Handle<UIWindow> handle(window);
    auto done = [handle, userdata](engine::SceneObject* instance) mutable {
        UIWindow* w = handle.Get();
        if (!w) {
            RecycleInstance(instance);
            return;
        }
        w->Open(instance, std::move(userdata));
    };
    if (Hooks().loader) {
        Hooks().loader(param.templatePath, &sceneObject()->transform(), std::move(done));
    } else {
        engine::Log::Error("UIManager::OpenWindow: no template loader for {}", param.templatePath);
        // Still in a later pass, like any failed load.
        engine::Runtime::Get().CallAtEndOfFrame([done]() mutable { done(nullptr); });
    }
    return window;
}

UIWindow* UIManager::OpenWindow(const std::string& json, std::any userdata) {
    std::string error;
    std::optional<UIWindowParams> param = UIWindowParams::FromJson(json, error);
    if (!param) {
        engine::Log::Error("{}", error);
        return nullptr;
    }
    return OpenWindow(*param, std::move(userdata));
}

UIWindow* UIManager::GetWindow(const std::string& windowName) const {
    // Windows in Multiple mode can share a name; the first match wins, by layer in order of first
    // use, then by opening order.
    for (const auto& [layer, list] : m_ActiveWindows)
        for (const engine::Handle<UIWindow>& h : list)
            if (UIWindow* w = h.Get(); w && w->config.name == windowName) return w;
    return nullptr;
}

void UIManager::Unlist(UIWindow* window) {
    if (WindowList* list = ListOf(window->config.layer, false))
        std::erase(*list, engine::Handle<UIWindow>(window));
    // The name is freed even while the window is still loading. Opening it again then makes a new
    // window instead of returning the one that Open is about to discard.
    if (window->config.windowMode != WindowMode::Multiple) {
        m_SingleWindows.erase(
            std::remove_if(m_SingleWindows.begin(), m_SingleWindows.end(),
                           [&](const auto& e) { return e.first == window->config.name; }),
            m_SingleWindows.end());
    }
}

// Matches by handle, not by layer or name, so another window registered under the same name keeps
// its place.
void UIManager::ForgetFailedWindow(UIWindow* window) {
    const engine::Handle<UIWindow> handle(window);
    for (auto& [layer, list] : m_ActiveWindows) std::erase(list, handle);
    std::erase_if(m_SingleWindows, [&](const auto& e) { return e.second == handle; });
}

// The order matters: unlisting reads the window's config, which must happen before Close can give
// the object up, and the focus walk needs IsOpen already cleared to step past this window.
void UIManager::CloseWindow(UIWindow* window) {
    if (!window) return;
    Unlist(window);
    window->Close();
    UpdateCurrentFocusWindow();
}

void UIManager::CloseWindow(const UIWindowParams& param) {
    WindowList* list = ListOf(param.layer, false);
    if (!list) return;
    for (const engine::Handle<UIWindow>& h : *list)
        if (UIWindow* w = h.Get(); w && w->config.name == param.name) {
            // Unlisting erases from the very list being iterated, so the loop must end here; its
            // iterators are no longer valid.
            CloseWindow(w);
            return;
        }
}

bool UIManager::CloseWindowFromStack() {
    UIWindow* focus = CurrentFocusWindow();
    if (!focus) return false;
    CloseWindow(focus);
    return true;
}

void UIManager::CloseList(WindowList& list) {
    // Closing may open or close others; work on a copy and empty the list after.
    WindowList copy = list;
    // The reference is not used after this line, because a hook run by Close may add a layer and
    // move the lists in memory.
    list.clear();
    for (const engine::Handle<UIWindow>& h : copy) {
        UIWindow* w = h.Get();
        if (!w) continue;  // gone with its scene, or closed by one closed before it
        if (w->config.windowMode != WindowMode::Multiple)
            std::erase_if(m_SingleWindows, [&](const auto& e) { return e.second == h; });
        w->Close();
    }
}

void UIManager::CloseWindowByLayer(UILayer layer) {
    WindowList* list = ListOf(layer, false);
    if (!list) return;
    CloseList(*list);
    UpdateCurrentFocusWindow();
}

void UIManager::CloseWindowExceptLayer(UILayer layer) {
    // Layers are gathered first and looked up again one by one, since hooks may add to
    // m_ActiveWindows during the closing.
    std::vector<UILayer> layers;
    for (const auto& [l, list] : m_ActiveWindows)
        if (l != layer) layers.push_back(l);
    for (UILayer l : layers)
        if (WindowList* list = ListOf(l, false)) CloseList(*list);
    UpdateCurrentFocusWindow();
}

void UIManager::CloseAllWindows() {
    std::vector<UILayer> layers;
    for (const auto& [l, list] : m_ActiveWindows) layers.push_back(l);
    for (UILayer l : layers)
        if (WindowList* list = ListOf(l, false)) CloseList(*list);
    m_ActiveWindows.clear();
    m_UIStack.clear();
    currentFocus.Reset();
}

void UIManager::PushIntoStack(UIWindow* window) {
    if (!window) return;
    UIWindow* previous = CurrentFocusWindow();
    m_UIStack.emplace_back(window);
    // The old window hears of its loss before currentFocus changes, so IsFocus() still returns
    // true for it inside that hook; the new window gets its call after the switch.
    if (previous) engine::SafeInvoke("UIManager", "OnFocus", [&] { previous->OnFocus(false); });
    currentFocus = engine::Handle<UIWindow>(window);
    engine::SafeInvoke("UIManager", "OnFocus", [&] { window->OnFocus(true); });
}

// Walks down the stack to the nearest open window. With A, B, C stacked and C just closed, C is
// popped and B becomes the focus; if B is closed too, it is popped and A is tried. An empty stack
// clears the focus. When the focused window is still open, as after closing one below it, it gets
// OnFocus(true) again, so that hook must bear repeated calls.
void UIManager::UpdateCurrentFocusWindow() {
    while (true) {
        // Id() tells whether a focus was set, while Get() tells whether that window still lives; a
        // focus that has died must go on to the pop below rather than return here.
        if (!currentFocus.Id()) return;
        // A window closed and returned to the pool has a new handle: it counts as closed.
        UIWindow* focus = currentFocus.Get();
        if (focus && focus->IsOpen) {
            engine::SafeInvoke("UIManager", "OnFocus", [&] { focus->OnFocus(true); });
            return;
        }
        if (!m_UIStack.empty()) m_UIStack.pop_back();
        if (m_UIStack.empty()) {
            currentFocus.Reset();
            return;
        }
        currentFocus = m_UIStack.back();
    }
}

}  // namespace game
