/*
 * Shows a frame count and the screen size, and wires two buttons to asset housekeeping. Start
 * finds the child widgets by name, adds the listeners and begins the first counting period;
 * LateUpdate then counts frames and refreshes the labels. A missing child is skipped, so a
 * template may leave widgets out.
 */
#include "game/data/ui/DebugWindow.h"

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kit/AssetBundleManager.h"
#include "framework/kit/ResourceManager.h"

#include <fmt/format.h>

namespace game {

// Null when the child or its component is missing. Being a template defined here, it can be used
// in this source file only.
template <typename T>
T* DebugWindow::Child(const char* name) const {
    engine::Transform* t = transform() ? transform()->Find(name) : nullptr;
    return t && t->sceneObject() ? t->sceneObject()->GetComponent<T>() : nullptr;
}

void DebugWindow::Start() {
    fpsLabel = Child<engine::Text>("FPS");
    resolutionLabel = Child<engine::Text>("Resolution");
    deleteBtn = Child<engine::Button>("B1");
    printBtn = Child<engine::Button>("B2");
    // The listeners hold a handle, so a click after this component is gone does nothing.
    engine::Handle<DebugWindow> self(this);
    if (deleteBtn)
        deleteBtn->onClick.AddListener([self] {
            if (DebugWindow* w = self.Get()) w->OnDeleteClick();
        });
    if (printBtn)
        printBtn->onClick.AddListener([self] {
            if (DebugWindow* w = self.Get()) w->OnPrintClick();
        });
    timeStamp = engine::Time::time();
    frameCout = 0;
}

void DebugWindow::OnDestroy() {
    engine::Handle<engine::Button> del(deleteBtn), print(printBtn);
    if (engine::Button* b = del.Get()) b->onClick.RemoveAllListeners();
    if (engine::Button* b = print.Get()) b->onClick.RemoveAllListeners();
}

void DebugWindow::LateUpdate() {
    if (!supportFrameTiming) {
        // The period ends with the first frame past one second and isn't scaled back to it. With
        // frames 0.3 s apart, those at 0.3, 0.6 and 0.9 are counted and the one at 1.2 shows
        // "FPS:3".
        if (engine::Time::time() - timeStamp > 1.0f) {
            // The frame that shows the count is not counted itself.
            if (fpsLabel) fpsLabel->SetText(fmt::format("FPS:{}", frameCout));
            timeStamp = engine::Time::time();
            frameCout = 0;
        } else {
            ++frameCout;
        }
    }
    // Set on every frame, also with supportFrameTiming on, so a change of resolution shows at
    // once.
    if (resolutionLabel)
        resolutionLabel->SetText(
            fmt::format("{}x{}", engine::Screen::width(), engine::Screen::height()));
}

void DebugWindow::OnDeleteClick() {
    if (ResourceManager* resources = ResourceManager::Instance())
        resources->UnloadUnusedAssets(MemeryHold::Normal);
}

void DebugWindow::OnPrintClick() {
    // Logs one warning for each loaded bundle, with its name and reference count.
    for (const auto& [name, bundle] : AssetBundleManager::LoadedAssetBundles())
        engine::Log::Warning("@@@@@@@@@@@@{}: {}", name, bundle.m_ReferencedCount);
}

}  // namespace game
