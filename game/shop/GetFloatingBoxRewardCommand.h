#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Command.h"

#include <cstdint>

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

// A tap on the floating box: the balloon bursts, the box goes back to its pool after 0.2 s of
// game time (the next one waits 3 minutes), and the reward window opens with one rolled item.
// The first tap takes the box; later taps on it, or on a box no longer floating, do nothing.
class GetFloatingBoxRewardCommand : public engine::Command {
public:
    static constexpr const char* NAME = "GetFloatingBoxRewardCommand";
    static constexpr int PackId = 9999990;
    static constexpr float BurstSeconds = 0.2f;
    static constexpr const char* BalloonPath = "Prop_Baoxiang_jiangluosan_fbx/obj_balloon_D";

    void Execute(const engine::Notification& notification) override;

    // The amount times the stage's multiplier in single precision, rounded up unless whole.
    static int64_t MultipliedAmount(int64_t amount, float mul);
    // Rolls the pack, opens the window; a pack that yields nothing is logged and opens none.
    static void OpenWindow();

private:
    static void OnEffectLoaded(engine::SceneObject* effect,
                               engine::Handle<engine::SceneObject> body);
};

}  // namespace game
