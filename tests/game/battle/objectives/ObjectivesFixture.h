/*
 * Sets up and drives a small level for the objective tests. SetUp resets the runtime, attaches the
 * recording listener and registers the proxies; EnterLevel then writes the level data and adds the
 * component and mediator that work on it. Tests act through Receive, Send and Die, let time pass
 * with Frame, and read the result from the proxies or from sent and bodies. EnterLevel needs SetUp
 * first, and Die needs a record such as the one Npc returns.
 */
#pragma once

// The level's objectives without a scene: the tables of tasks and enemies, the level state,
// the real task, occupy, crystal and pointer proxies, and the task component with its
// mediator on a level entity. Records every notification in order.

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/objectives/PointerDataProxy.h"
#include "game/battle/objectives/TaskComponent.h"
#include "game/battle/objectives/TaskMediator.h"
#include "game/battle/objectives/TaskSystem.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/CrystalProxy.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/tables/DataTableProxy.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace objectivestest {

using namespace game;

// Enemies: 1001 common, 1005 common, 10201 hostage, 9001 road block.
inline const char* kObjectiveNpcs = R"({
 "1001": {"npcID": 1001, "npcType": 1, "targetType": 0, "interaction": 0},
 "1005": {"npcID": 1005, "npcType": 1, "targetType": 0, "interaction": 0},
 "10201": {"npcID": 10201, "npcType": 4, "targetType": 0, "interaction": 0},
 "9001": {"npcID": 9001, "npcType": 100, "targetType": 0, "interaction": 0}
})";

// One task of every type; 7 carries a time limit, as does 4.
inline const char* kObjectiveTasks = R"({
 "1": {"taskID": 1, "taskType": 1, "targetGroupName": "A", "targetAlis_Id": "zombie_1001",
       "TaskEncourageDialogue": 0},
 "2": {"taskID": 2, "taskType": 2, "taskAimValue": 2},
 "3": {"taskID": 3, "taskType": 3, "taskAimValue": 300, "pickUpItemId": 7},
 "4": {"taskID": 4, "taskType": 4, "taskAimValue": 2, "taskTimeLimit": 60},
 "5": {"taskID": 5, "taskType": 5, "taskAimValue": 1, "aimMonsterID": 1005},
 "6": {"taskID": 6, "taskType": 6, "pickUpItemList": {"1": 51, "2": 52, "3": 51},
       "bootDelay": 2.0},
 "7": {"taskID": 7, "taskType": 7, "taskAimValue": 1, "taskTimeLimit": 60},
 "8": {"taskID": 8, "taskType": 8, "taskAimValue": 3, "pickUpItemId": 7},
 "9": {"taskID": 9, "taskType": 3, "taskAimValue": 100, "pickUpItemId": 8, "zombieCarzyID": 4}
})";

// Suites use this class directly under an alias or derive from it. gtest builds a new object for
// each test, so sent and bodies start empty there, but a test that calls TearDown and SetUp itself
// keeps what was recorded.
class ObjectivesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Log::ClearCaptured();
        engine::Facade& f = engine::Facade::Instance();
        // Attached before the proxies, so what their registration might send is recorded too. The
        // lambda holds this, which ties it to the fixture's lifetime.
        listener = f.AddListener([this](const engine::Notification& n) {
            sent.push_back(n.Name());
            bodies.push_back(n.Body());
        });
        f.RegisterProxy(std::make_unique<DataTableProxy>(std::vector<TableText>{
            {"NpcConfig_C", kObjectiveNpcs}, {"TaskConfig_C", kObjectiveTasks}}));
        f.RegisterProxy(std::make_unique<SceneProxy>());
        f.RegisterProxy(std::make_unique<OccupyProxy>());
        f.RegisterProxy(std::make_unique<CrystalProxy>());
        f.RegisterProxy(std::make_unique<TaskProxy>());
        f.RegisterProxy(std::make_unique<BattleProxy>("player"));
        f.RegisterProxy(std::make_unique<PointerDataProxy>());
        TaskSystem::Initialize();
    }
    void TearDown() override {
        // Detached before the reset, so notifications sent while the runtime is torn down do not
        // reach the fixture, and the captured this is not used after it is gone.
        engine::Facade::Instance().RemoveListener(listener);
        engine::Runtime::Get().Reset();
    }

    // Enters a main level listing those tasks: the task component and its mediator.
    void EnterLevel(const std::vector<int>& taskIds) {
        MissionConfigData level;
        level.missionID = 101;
        level.levelType = LevelType::MainLevel;
        // Keys start at 1 and follow the order of the argument: for {5, 1, 6} key 1 holds 5, key 2
        // holds 1 and key 3 holds 6.
        int key = 1;
        for (int id : taskIds) level.levelTask.Set(key++, id);
        // Set before the component and mediator exist, because tests read the task records
        // straight after EnterLevel, without a Frame.
        scene().SetLevelData(level);
        levelEntity = Entity::Create("level");
        component = levelEntity->AddComponent<TaskComponent>();
        engine::Facade::Instance().RegisterMediator(
            std::make_unique<TaskMediator>(static_cast<IComponent*>(component)));
    }
    // One frame is 1/30 s, so 30 frames make a second of game time.
    void Frame() { engine::Runtime::Get().Step(1.0f / 30.0f); }

    // An entity with a battle record.
    BattlePropertyVO* Npc(const std::string& uid, int npcId, const std::string& group = {},
                          const std::string& alias = {}) {
        // Within this helper, only the shared uid links the entity to the record below.
        Entity::Create(uid);
        auto vo = std::make_unique<BattlePropertyVO>();
        vo->uid = uid;
        vo->npcId = npcId;
        // The same for hostage 10201 and road block 9001, so rules on kind have to start from
        // npcId.
        vo->npcType = NpcType::Common;
        vo->group = group;
        vo->alias = alias;
        // Already at zero, so the record can go straight to Die, which itself sends the
        // notification and leaves hp alone.
        vo->hp = 0;
        return battle().SetProperty(std::move(vo));
    }
    void Die(BattlePropertyVO* vo) { Send("MONSTER_DIE", vo); }
    void Send(const std::string& name, std::any body = {}, const std::string& type = {}) {
        engine::Facade::Instance().SendNotification(name, std::move(body), type);
    }
    void Receive(int taskId) { tasks().ReciveTask(taskId); }

    // Counts from the first SetUp on, so notifications from SetUp and EnterLevel are included.
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(sent.begin(), sent.end(), name));
    }
    // The names sent from index `from` on, among those listed.
    std::vector<std::string> SentAmong(const std::vector<std::string>& names, size_t from = 0) {
        // Keeps order and repeats: with names {A, B} and sent A, C, B, A the result is A, B, A.
        std::vector<std::string> out;
        for (size_t i = from; i < sent.size(); ++i)
            if (std::find(names.begin(), names.end(), sent[i]) != names.end())
                out.push_back(sent[i]);
        return out;
    }

    // This and the accessors after it look the proxy up on each call, so they still work after a
    // manual TearDown and SetUp. They need a registered proxy, since the result is dereferenced at
    // once.
    TaskProxy& tasks() const {
        return *engine::Facade::Instance().RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    }
    SceneProxy& scene() const {
        return *engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    }
    BattleProxy& battle() const {
        return *engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    }
    PointerDataProxy& pointers() const {
        return *engine::Facade::Instance().RetrieveProxy<PointerDataProxy>(PointerDataProxy::NAME);
    }
    OccupyProxy& occupy() const {
        return *engine::Facade::Instance().RetrieveProxy<OccupyProxy>(OccupyProxy::NAME);
    }

    int listener = 0;
    // Filled together by the listener: bodies[i] is the body of the notification named sent[i].
    std::vector<std::string> sent;
    std::vector<std::any> bodies;
    // Null until EnterLevel, which replaces this and component on each call.
    Entity* levelEntity = nullptr;
    TaskComponent* component = nullptr;
};

}  // namespace objectivestest
