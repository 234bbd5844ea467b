#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskProxy.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace battletest {

// NPC rows of the fixture.
enum Npc {
    kGrunt = 1001,     // common
    kExploder = 1002,  // common, exploding skill
    kBoss = 3001,      // boss, 4 bars
    kOneBarBoss = 3002,
    kBarlessBoss = 3003,  // hpBarCount 0
};

// A task proxy whose answers the test sets.
class FakeTaskProxy : public game::TaskProxy {
public:
    std::vector<game::TaskPropertyVO> tasks;  // every task is received
    int milestones = -1;

    game::TaskPropertyVO* GetTaskWithType(int type) override {
        for (auto& t : tasks)
            if (static_cast<int>(t.taskType) == type) return &t;
        return nullptr;
    }
    std::vector<game::TaskPropertyVO*> GetReciveTasks() override {
        std::vector<game::TaskPropertyVO*> received;
        for (auto& t : tasks) received.push_back(&t);
        return received;
    }
    int GetPresentScoreStatus(int) override { return milestones; }
};

// The level state on a small content set: NPC, buff, item, drop and stage rows, the gold
// challenge settings (p = 0.1, hint 10 s, tip 5 s), a profile at stage 101, and a fake clock
// moved only by Run. Counts every notification.
class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the proxies; tests may change the texts first.
    void Start();
    // Game seconds pass in frames of `frame` seconds.
    void Run(float seconds, float frame = 0.25f) {
        engine::Runtime::Get().StepSeconds(seconds, frame);
    }
    void SetLevelType(game::LevelType type);

    int Sent(const std::string& name) const {
        auto it = sent.find(name);
        return it == sent.end() ? 0 : it->second;
    }
    const std::vector<std::any>& Bodies(const std::string& name) { return bodies[name]; }
    void ClearSent() {
        sent.clear();
        bodies.clear();
    }

    // A live entity with a battle record of that uid.
    game::Entity* Spawn(const std::string& uid, game::NpcType type, int64_t hp, int npcId = 0);
    game::BattlePropertyVO& Vo(const std::string& uid) { return *battle().GetProperty(uid); }

    game::BattleProxy& battle() const;
    game::SceneProxy& scene() const;
    FakeTaskProxy& tasks() const;

    static constexpr const char* kPlayer = "player";

    std::filesystem::path folder;
    std::string constantDataText;
    std::map<std::string, std::string> tableTexts;
    std::map<std::string, int> sent;
    std::map<std::string, std::vector<std::any>> bodies;
    int listener = 0;
};

}  // namespace battletest
