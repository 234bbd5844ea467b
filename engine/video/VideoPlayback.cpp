#include "engine/video/VideoPlayback.h"

#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct State {
    std::vector<Handle<VideoPlayer>> players;
    bool hooked = false;
};

State& S() {
    static State* state = new State();  // players may leave during static destruction
    return *state;
}

}  // namespace

void VideoPlayback::Install() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    // A source is prepared like an asset load, so it finishes in that pass; the position moves
    // in the same walk.
    Runtime::Get().AddHook(FramePass::AsyncOperations, "VideoPlayback",
                           [] { Tick(Time::unscaledDeltaTime()); });
    Runtime::Get().AddResetListener([] { S().players.clear(); });
}

void VideoPlayback::Track(VideoPlayer* player) {
    Install();
    std::vector<Handle<VideoPlayer>>& list = S().players;
    const Handle<VideoPlayer> h(player);
    if (std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.Get() == player; }) ==
        list.end())
        list.push_back(h);
}

void VideoPlayback::Tick(double realSeconds) {
    std::vector<Handle<VideoPlayer>>& list = S().players;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Handle<VideoPlayer>& h) {
                                  const VideoPlayer* p = h.Get();
                                  return !p || !p->isPlaying();
                              }),
               list.end());
    // Advancing may stop others through callbacks in the future; walk a copy.
    const std::vector<Handle<VideoPlayer>> copy = list;
    for (const Handle<VideoPlayer>& h : copy)
        if (VideoPlayer* p = h.Get(); p && p->isActiveAndEnabled())
            SafeInvoke(p->sceneObject()->name, "video tick", [&] { p->Advance(realSeconds); });
}

}  // namespace engine
