#pragma once

#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/battle_ui/HUDWindow.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/LevelType.h"
#include "tests/game/data/WindowFixture.h"

#include <any>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hudtest {

// Task states by id and the letters marked, as the level-task issue's proxy will keep them.
class FakeTaskProxy : public game::TaskProxy {
public:
    std::map<int, int> states;
    std::map<int, game::TaskPropertyVO> letterTasks;  // by letter item id
    std::vector<int> collected;
    int GetTaskState(int id) override {
        auto it = states.find(id);
        return it == states.end() ? 0 : it->second;
    }
    game::TaskPropertyVO* GetLetterTaskProxy(int itemId) override {
        auto it = letterTasks.find(itemId);
        return it == letterTasks.end() ? nullptr : &it->second;
    }
    void OnCrystalTaskCollect(int itemId) override { collected.push_back(itemId); }
};

// The HUD over its authored template: the profile's small game, a battle proxy with the
// player's record, a task proxy of our own and a player entity. Time moves by frames only.
class HUDFixture : public windowtest::WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A content template named after its file, as its bundle names it.
    void LoadNamed(const std::string& path);
    // Opens "HUD" for a level of that type and lets its template arrive.
    game::HUDWindow* Open(game::LevelType type = game::LevelType::MainLevel);
    void Close();
    void Send(const std::string& name, std::any body = {}, const std::string& type = {});

    // A record of the battle proxy; the player's uid makes the player's.
    game::BattlePropertyVO* Record(const std::string& uid, float hpMax, int64_t hp,
                                   game::NpcType type = game::NpcType::None, int npcId = 0);
    game::BattlePropertyVO* Player() const;
    const std::string& PlayerUid() const;

    int Children(engine::Transform* t) const { return t ? t->childCount() : -1; }
    static bool Shown(const engine::SceneObject* o) { return o && o->activeInHierarchy(); }
    // Bodies sent under a name, in order.
    const std::vector<engine::Notification>& Notes(const std::string& name) { return notes[name]; }
    std::vector<std::string> Order() const { return order; }

    game::CharacterProxy& character() const;
    game::GlobalDataProxy& global() const;
    game::DataTableProxy& tables() const;
    game::BattleProxy& battle() const;
    FakeTaskProxy& tasks() const;

    // Tables a derived fixture adds before SetUp, replacing any of the same name.
    std::vector<game::TableText> extraTables;
    game::HUDWindow* hud = nullptr;
    game::Entity* playerEntity = nullptr;
    std::filesystem::path folder;
    std::map<std::string, std::vector<engine::Notification>> notes;
    std::vector<std::string> order;
    int bodyListener = 0;
};

}  // namespace hudtest
