#pragma once

#include "engine/core/ClassRegistry.h"
#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/profile/PlayerDataVO.h"
#include "tests/framework/kit/ResourceFixture.h"

#include <any>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hometest {

// A page the docker opens that its own issue has not built yet.
class PageWindow : public game::UIWindow {};

// The home screen over a packed app made of the authored home templates, with stand-in pages,
// a small campaign (stage 1 costs 5 stamina, stage 2 costs none and unlocks three functions)
// and a home scene with its hero's root and camera.
class HomeFixture : public testsupport::ResourceFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Packs the app, registers the proxies in start-up order and makes the home scene.
    void Start(bool withCamera = true, bool withHero = true);
    // Opens the home screen the way "OpenMainViewCommand" does and lets it settle.
    void OpenHome();
    void Frames(int n, float dt = 1.0f / 60.0f) { engine::Runtime::Get().StepFrames(n, dt); }

    game::UIManager* ui() const { return game::UIManager::Instance(); }
    game::CharacterProxy& character() const;
    game::GlobalDataProxy& global() const;
    game::PlayerDataVO& vo() const { return *character().player(); }
    template <typename T>
    T* Window(const std::string& name) const {
        return dynamic_cast<T*>(ui()->GetWindow(name));
    }
    bool IsOpen(const std::string& name) const {
        game::UIWindow* w = ui()->GetWindow(name);
        return w && w->IsOpen;
    }
    int Sent(const std::string& name) const {
        auto it = sent.find(name);
        return it == sent.end() ? 0 : it->second;
    }
    std::vector<std::string> Tips() const;

    std::string playerDataText;  // the new profile; tests change it before Start
    std::map<std::string, int> sent;
    std::vector<std::pair<std::string, std::any>> notes;  // every notification, in order
    int listener = 0;
};

}  // namespace hometest
