#include "engine/android/AndroidMessages.h"
#include "engine/anim/AnimationTicker.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FramePass.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneWorld.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayback.h"

namespace engine {

void InstallServices() {
    // Each call is idempotent; the passes they hook into fix the order, not these lines.
    AudioMixer::Get();
    InputSystem::Install();
    AndroidMessages::Get();
    SceneWorld::Get();
    PhysicsWorld::Get();
    TweenManager::Install();
    AnimationTicker::Install();
    AsyncOperations::Install();
    WebRequest::InstallPump();
    VideoPlayback::Install();
    Canvas::InstallHook();
}

}  // namespace engine
