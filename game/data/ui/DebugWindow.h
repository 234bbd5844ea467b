#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Developer overlay: frame rate, screen size, and two buttons to release unused assets and to
// list the loaded bundles with their reference counts. Nothing in the game opens it.
class DebugWindow : public engine::Component {
public:
    engine::Text* fpsLabel = nullptr;
    engine::Text* resolutionLabel = nullptr;
    engine::Button* deleteBtn = nullptr;
    engine::Button* printBtn = nullptr;
    bool supportFrameTiming = false;  // set on the template; leaves the frame-rate label alone
    int frameCout = 0;                // frames counted in the current second
    float timeStamp = 0;              // game time when the current second began

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnDeleteClick();
    void OnPrintClick();

private:
    template <typename T>
    T* Child(const char* name) const;
};

}  // namespace game
