#pragma once

#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/PlayerDataVO.h"
#include "game/data/profile/WeaponData.h"
#include "tests/framework/kit/ResourceFixture.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace weapontest {

// The weapon screens over a packed app made of the authored weapon templates, models and the
// game's own tables, with a new player's profile that tests change before Start.
class WeaponFixture : public testsupport::ResourceFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // `tables` replaces whole tables of the game's own by name before they are registered.
    void Start(const std::map<std::string, std::string>& tables = {});
    void Frames(int n, float dt = 1.0f / 60.0f) { engine::Runtime::Get().StepFrames(n, dt); }
    // Game seconds in frames of 0.1 s.
    void Run(float seconds) { engine::Runtime::Get().StepSeconds(seconds, 0.1f); }
    template <typename F>
    bool Until(F done, int maxFrames = 600) {
        return FramesUntil(done, maxFrames);
    }

    // Opens "WeaponDetails" and waits for it.
    void OpenList();
    // Opens "Weapon" on the weapon the way a card's Intensify does, and lets the panel settle.
    void OpenUpgrade(int weaponId, int lastId = 0, int nextId = 0);
    // Presses the element at `path` through the event system; false when nothing took it.
    bool Press(const std::string& path);
    // Drags from the element at `path` by `dx` pixels across, fast.
    void Swipe(const std::string& path, float dx);

    game::UIManager* ui() const { return game::UIManager::Instance(); }
    game::CharacterProxy& character() const;
    game::PlayerDataVO& vo() const { return *character().player(); }
    game::WeaponData& Weapon(int id) const { return *character().GetPlayerWeapon(id); }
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
    // Notification names in the order sent.
    std::vector<std::string> Order(const std::vector<std::string>& names) const;
    std::vector<std::string> Tips() const;
    // The spawned, active copies of a template under the scene.
    static int Live(const std::string& assetPath);

    // The profile of the new player; tests change its weapons before Start.
    std::vector<game::WeaponData> weapons{{1001, 1, 1, 1, false}};
    int equipped = 1001;
    int64_t gold = 500, diamonds = 50, materials = 0;
    int stage = 1;

    std::map<std::string, int> sent;
    std::vector<std::pair<std::string, std::any>> notes;
    int listener = 0;
};

}  // namespace weapontest
