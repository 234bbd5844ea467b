#pragma once

#include "engine/android/AndroidSimConfig.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/PlayerDataVO.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {
class CharacterProxy;
class DataTableProxy;
class GlobalDataProxy;
class SceneProxy;
}  // namespace game

namespace screentest {

// One notification as it was sent.
struct Sent {
    std::string name;
    std::any body;
    std::string type;
};

// The screens over the packaged app, as start-up leaves them: the resource manager on the real
// bundles, every table, a new player's profile in a fresh persistent folder, the level state,
// and the simulated Android side with two rewarded units loaded. Presses go through the event
// system; time moves only by the runtime.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the platform with `config` in place of the defaults (before Start's own wait).
    void StartPlatform(const engine::AndroidSimConfig& config = {});

    void Frame(float dt = 1.0f / 60.0f) { engine::Runtime::Get().Step(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) { engine::Runtime::Get().StepFrames(n, dt); }
    // Real and scaled seconds in frames of 0.05 s.
    void Wait(float seconds) { engine::Runtime::Get().StepSeconds(seconds, 0.05f); }
    template <typename F>
    bool FramesUntil(F done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        return done();
    }

    game::UIManager* ui() const { return game::UIManager::Instance(); }
    template <typename W>
    W* Open(const game::UIWindowParams& entry, std::any userdata = {}) {
        game::UIWindow* w = ui()->OpenWindow(entry, std::move(userdata));
        FramesUntil([w] { return w && w->IsOpen; });
        return dynamic_cast<W*>(w);
    }
    bool IsOpen(const std::string& name) const {
        game::UIWindow* w = game::UIManager::Instance()->GetWindow(name);
        return w && w->IsOpen;
    }
    // Presses by path through the event system; true when the element's handler took it.
    bool Press(const std::string& path);

    // Windows of other rooms whose templates are not authored yet open as an empty canvas.
    void StubTemplate(const std::string& path);
    // The stage id the open loading window was given; none when it is not open.
    std::optional<int> LoadingStage() const;

    int Count(const std::string& name) const;
    std::vector<const Sent*> All(const std::string& name) const;
    std::vector<std::string> Tips() const;
    // Analytics events of that name given to the SDK, as "name text".
    std::vector<std::string> Events(const std::string& name) const;
    // Sound effects played, by clip name.
    int Played(const std::string& clip) const;
    std::string Text(int id) const;

    game::CharacterProxy& character() const;
    game::PlayerDataVO& vo() const;
    game::DataTableProxy& tables() const;
    game::GlobalDataProxy& global() const;
    game::SceneProxy& scene() const;
    // The profile as the save file holds it now.
    game::PlayerDataVO Saved() const;

    std::filesystem::path data;
    std::vector<Sent> sent;
    std::set<std::string> stubs;
    int listener = 0;
};

}  // namespace screentest
