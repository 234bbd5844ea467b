/*
 * Loads one behaviour tree task at a time from JSON, ticks it with chosen time steps and checks
 * both the status it answers and the notifications it sends. The fixture registers the task
 * classes and the proxies before each test, then listens on the facade and copies what it hears
 * into a list that the tests search by name. Scene and battle state live in the real proxies,
 * while tasks and occupy points come from stubs whose fields a test sets directly. One tick that
 * ends in Success or Failure is one run, so several tests tick a finished tree again to see what
 * survives between runs.
 */
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BtRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/script/CreateNpcParams.h"
#include "game/battle/script/SceneAction.h"
#include "game/battle/script/ScriptRegistration.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/HostageComponent.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/StateRegistration.h"
#include "game/battle/state/TaskProxy.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using engine::bt::BehaviorTree;
using engine::bt::TaskStatus;
using namespace game;

namespace {

// A task proxy over a plain vector. The tests fill the vector and change its entries between
// ticks, so a task under test sees a new status at its next lookup.
class StubTasks : public TaskProxy {
public:
    std::vector<TaskPropertyVO> tasks;
    std::vector<int> received;
    bool rescueComplete = false;

    // The result points into the vector, so a later push_back may leave it dangling. With
    // duplicate ids the first entry wins, and an id not in the list gives null.
    TaskPropertyVO* GetTaskProperty(int id) override {
        for (auto& t : tasks)
            if (t.taskId == id) return &t;
        return nullptr;
    }
    TaskPropertyVO* GetTaskWithType(int type) override {
        for (auto& t : tasks)
            if (static_cast<int>(t.taskType) == type) return &t;
        return nullptr;
    }
    // Notes the id and leaves the status of the entry alone. A test that needs the task to count
    // as received has to set status itself.
    void ReciveTask(int id) override { received.push_back(id); }
    bool RescueTaskIsComplete(int) override { return rescueComplete; }
};

// Knows point 1 only. Any other id answers false, 0 and -1 whatever the fields hold, which is how
// the tests get an unknown point.
class StubOccupy : public OccupyProxy {
public:
    int status = 0;
    // Progress as a fraction, so 0.5 is compared with a configured progress of 50. The initial -1
    // is also the answer for an unknown point.
    float ratio = -1;
    bool PlayerInReadius(int id) override { return id == 1 && status == 1; }
    int GetOccStatus(int id) override { return id == 1 ? status : 0; }
    float DetectionProgress(int id) override { return id == 1 ? ratio : -1.0f; }
};

// A copy of one notification, kept after the sender is done with it. The body must be read with
// std::any_cast to exactly the type that was sent, otherwise the cast throws and the test fails.
struct Sent {
    std::string name;
    std::any body;
    std::string type;
};

class LevelScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Facade::Instance().Reset();
        engine::Log::ClearCaptured();
        // Trees name their task classes by text such as Game.CreateNpc, so these registrations
        // have to come before the first call of One.
        engine::bt::RegisterBehaviorTreeTasks();
        RegisterStateClasses();
        RegisterScriptClasses();
        auto& f = engine::Facade::Instance();
        f.RegisterProxy(std::make_unique<SceneProxy>());
        f.RegisterProxy(std::make_unique<BattleProxy>("player"));
        auto t = std::make_unique<StubTasks>();
        // Taken before the move, which leaves t empty. The facade owns the stub from then on, and
        // this pointer is good until TearDown resets the facade.
        tasks = t.get();
        f.RegisterProxy(std::move(t));
        auto o = std::make_unique<StubOccupy>();
        occupy = o.get();
        f.RegisterProxy(std::move(o));
        // Added after the proxies, so nothing sent while they register ends up in sent.
        listener = f.AddListener([this](const engine::Notification& n) {
            sent.push_back({n.Name(), n.Body(), n.Type()});
        });
    }
    void TearDown() override {
        // The listener captures this, so it has to go before the fixture object is destroyed.
        engine::Facade::Instance().RemoveListener(listener);
        engine::Facade::Instance().Reset();
        engine::Runtime::Get().Reset();
    }

    // A tree of one task of that class with those fields (JSON text).
    std::unique_ptr<BehaviorTree> One(const std::string& type, const std::string& fields = "{}") {
        std::string error;
        // In the format string doubled braces come out as single ones, and fields goes in
        // unquoted, so it must be a complete JSON object. The name Test.asset is what a load error
        // is later searched by.
        auto tree = BehaviorTree::FromText(
            fmt::format(R"({{"root":{{"type":"Game.{}","name":"t","fields":{}}}}})", type, fields),
            "Test.asset", error);
        // An EXPECT and not an ASSERT, because the fatal gtest macros work only in functions that
        // return void.
        EXPECT_TRUE(tree) << error;
        // Awake runs before the tree is handed out, so whatever loading and waking log can be
        // checked before the first tick.
        if (tree) tree->Awake();
        return tree;
    }
    int Count(const std::string& name) const {
        int n = 0;
        // The comparison binds tighter than +=, so each match adds 1 and every other entry adds 0.
        for (const auto& s : sent) n += s.name == name;
        return n;
    }
    // The pointers lead into sent, which may reallocate when another notification arrives. Read
    // them before the next tick, or call this again after it.
    std::vector<const Sent*> Of(const std::string& name) const {
        std::vector<const Sent*> out;
        for (const auto& s : sent)
            if (s.name == name) out.push_back(&s);
        return out;
    }
    SceneProxy& scene() {
        return *engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    }
    BattleProxy& battle() {
        return *engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    }
    // The entity and its battle properties are tied together by the uid alone. The entity is not
    // put into the scene: a test that needs it there as a monster, hostage or group member adds it
    // itself. The dead flag is not set either, even for an hp of 0.
    Entity* Spawn(const std::string& uid, NpcType type, int64_t hp, float hpMax = 100) {
        Entity* e = Entity::Create(uid);
        auto vo = std::make_unique<BattlePropertyVO>();
        vo->uid = uid;
        vo->npcType = type;
        vo->hp = hp;
        vo->hpMax = AttributeParam(hpMax);
        battle().SetProperty(std::move(vo));
        return e;
    }

    // Not owned: both stubs belong to the facade.
    StubTasks* tasks = nullptr;
    StubOccupy* occupy = nullptr;
    std::vector<Sent> sent;
    int listener = 0;
};

}  // namespace

TEST_F(LevelScriptTest, NpcWavesAtPointsRunOnTheirOwnClocksAcrossRuns) {
    // The comma lists pair up by position: point A gets npc 7 in 2 waves 5 s apart with range 1.5,
    // point B gets npc 8 in 1 wave with range 0.5.
    auto tree = One("CreateNpcWithPoint",
                    R"({"pointName":"A,B","npcId":"7,8","waveCount":"2,1","intervalTime":"5,1",
                        "range":"1.5,0.5"})");
    EXPECT_EQ(tree->Tick(1.0f), TaskStatus::Success) << "every update answers Success";
    ASSERT_EQ(Count("CREATE_NPC_WITH_POINT"), 2) << "the first wave of each point is due at once";
    const auto first = Of("CREATE_NPC_WITH_POINT");
    EXPECT_EQ(first[0]->type, "A");
    // Refers to the stored body without copying it, so it is used up before the ticks below can
    // grow sent.
    const auto& p = std::any_cast<const CreateNpcWithPointParam&>(first[1]->body);
    EXPECT_EQ(first[1]->type, "B");
    EXPECT_EQ(p.npcId, 8);
    EXPECT_FLOAT_EQ(p.range, 0.5f);
    EXPECT_EQ(p.index, 0);
    for (int i = 0; i < 5; ++i) tree->Tick(1.0f);  // new runs; 5 s pass on A's clock
    EXPECT_EQ(Count("CREATE_NPC_WITH_POINT"), 2);
    tree->Tick(1.0f);
    EXPECT_EQ(Count("CREATE_NPC_WITH_POINT"), 3) << "A's second wave once 5 s have passed";
    // Twenty more seconds would cover several of A's 5 s intervals and B's 1 s ones, so an
    // unchanged count shows that waveCount is the limit.
    for (int i = 0; i < 20; ++i) tree->Tick(1.0f);
    EXPECT_EQ(Count("CREATE_NPC_WITH_POINT"), 3) << "then no more";
}

TEST_F(LevelScriptTest, GroupWavesRunUntilTheLastIsOut) {
    struct Case {
        const char* name;
        int waves;
        std::vector<TaskStatus> answers;
        int sent;
    };
    // With 1 s ticks, two waves 2 s apart take five updates: four answer Running and the fifth
    // Success. The number of answers is also the number of ticks the case runs.
    const Case cases[] = {
        {"no waves: Success at once, nothing sent", 0, {TaskStatus::Success}, 0},
        {"two waves 2 s apart",
         2,
         {TaskStatus::Running, TaskStatus::Running, TaskStatus::Running, TaskStatus::Running,
          TaskStatus::Success},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so requests left from the case before would spoil the
        // count.
        sent.clear();
        auto tree = One("CreateNpcWithGroup",
                        fmt::format(R"({{"groupName":"Group1","waveCount":{},"intervalTime":2,
                                         "range":1.5}})",
                                    c.waves));
        for (TaskStatus s : c.answers) EXPECT_EQ(tree->Tick(1.0f), s);
        ASSERT_EQ(Count("CREATE_NPC_WITH_GROUP"), c.sent);
        if (c.sent) {
            EXPECT_EQ(sent.front().type, "Group1");
            EXPECT_FLOAT_EQ(std::any_cast<CreateNpcWithGroupParam>(sent.front().body).range, 1.5f);
        }
    }
}

TEST_F(LevelScriptTest, OneShotRequestsSendOnceWithTheirIndexes) {
    // The rescue task has to be listed before the hostage tree is built, since the lookup is
    // already done by the time One returns. Its id 104 comes back as the body of
    // MISSION_STATUSCHANGE.
    tasks->tasks.push_back({});
    tasks->tasks.back().taskId = 104;
    tasks->tasks.back().taskType = TaskType::Rescue;
    auto hostages = One("CreateHostageWithPoint",
                        R"({"pointName":"H1,H2,H3","hostageId":"10201,10202,10203"})");
    auto occupies = One("CreateOccPointWithPoint", R"({"pointName":"O1,O2","occId":"1,2"})");
    auto crystals = One("CreateCrystalPointWithPoint", R"({"pointName":"C1","crystalId":"2"})");
    auto trap = One("CreateNpcWithTrap", R"({"trapName":"Trap_20001"})");
    // Three runs of each tree, yet the counts below match the lists: 3 hostages, 2 occupy points
    // and 1 crystal.
    for (int run = 0; run < 3; ++run) {
        hostages->Tick(0.1f);
        occupies->Tick(0.1f);
        crystals->Tick(0.1f);
    }
    // Hostage requests number their points from 1, while every occupy request carries index 0.
    std::vector<int> indexes;
    for (const Sent* s : Of("CREATE_HOSTAGE_WITH_POINT"))
        indexes.push_back(std::any_cast<CreateNpcWithPointParam>(s->body).index);
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));
    for (const Sent* s : Of("CREATE_OCCUPY_WITH_POINT"))
        EXPECT_EQ(std::any_cast<CreateNpcWithPointParam>(s->body).index, 0);
    EXPECT_EQ(Count("CREATE_OCCUPY_WITH_POINT"), 2);
    ASSERT_EQ(Count("CREATE_CRYSTAL_WITH_POINT"), 1);
    EXPECT_EQ(Of("CREATE_CRYSTAL_WITH_POINT")[0]->type, "C1");
    ASSERT_EQ(Count("MISSION_STATUSCHANGE"), 1);
    EXPECT_EQ(std::any_cast<int>(Of("MISSION_STATUSCHANGE")[0]->body), 104);

    EXPECT_EQ(trap->Tick(0.1f), TaskStatus::Success);
    EXPECT_EQ(trap->Tick(0.1f), TaskStatus::Failure) << "a second run of the same task fails";
    ASSERT_EQ(Count("CREATE_TRAP_WITH_TRAPPOINT"), 1);
    EXPECT_EQ(std::any_cast<std::string>(Of("CREATE_TRAP_WITH_TRAPPOINT")[0]->body), "Trap_20001");
}

TEST_F(LevelScriptTest, AHostageStageWithoutItsRescueTaskIsAConfigurationError) {
    auto hostages = One("CreateHostageWithPoint", R"({"pointName":"H1","hostageId":"10201"})");
    // Read before any tick, so the missing rescue task has to be reported while the tree loads or
    // wakes.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "配置错误!"));
    hostages->Tick(0.1f);
    EXPECT_EQ(Count("CREATE_HOSTAGE_WITH_POINT"), 1) << "the hostages still come";
    EXPECT_EQ(Count("MISSION_STATUSCHANGE"), 0);
}

TEST_F(LevelScriptTest, TrapRemovalNeedsAnIdOfAtLeastOne) {
    struct Case {
        const char* trapName;
        int sent;
    };
    // The id is the number after the underscore. Trap_20001 gives 20001 and is sent; 0, no number
    // and a text that is no number all send nothing, though the task still answers Success.
    const Case cases[] = {{"Trap_20001", 1}, {"Trap_0", 0}, {"Trap", 0}, {"Trap_x", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trapName);
        sent.clear();
        auto tree =
            One("DestroyOrSetActiveTrap", fmt::format(R"({{"trapName":"{}"}})", c.trapName));
        EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Success);
        // The second run must not send again: the count for Trap_20001 stays at 1.
        EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Success);
        EXPECT_EQ(Count("DESTROY_TARP"), c.sent);
    }
}

TEST_F(LevelScriptTest, OutOfSightRequestsCarryTheirListsAndEndTheLevel) {
    auto random = One("CreateWithPointRandom", R"({"pointName":"P1,P2","npcId":"1,2,3",
        "waveCount":1,"intervalTime":3,"distance":8.5})");
    auto item = One("CreateTargetItemWithRnagePoint",
                    R"({"pointName":"I1,I2","itemId":6001,"distance":4})");
    auto npc = One("CreateNpc", R"({"pointName":"P9","npcId":"x"})");
    auto lose = One("LevelLose", R"({"failure":false})");
    // One request carries both whole lists, instead of one request for each point, and three runs
    // still send it once.
    for (int i = 0; i < 3; ++i) {
        random->Tick(1.0f);
        item->Tick(1.0f);
    }
    ASSERT_EQ(Count("CREATE_NPC_WITH_POINT_OUTOF_SCREEN"), 1);
    // r and t below both refer into sent, so they are checked before npc->Tick can add to it.
    const auto& r = std::any_cast<const CreateNpcWithPointOutofScreenParam&>(
        Of("CREATE_NPC_WITH_POINT_OUTOF_SCREEN")[0]->body);
    EXPECT_EQ(r.points, (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(r.npcId, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(r.distance, 8.5f);
    ASSERT_EQ(Count("CREATE_TARGETITEM_WITHPOINT"), 1);
    // The item request uses the same body type as the random npc one. It fills itemId and leaves
    // the npc list empty.
    const auto& t = std::any_cast<const CreateNpcWithPointOutofScreenParam&>(
        Of("CREATE_TARGETITEM_WITHPOINT")[0]->body);
    EXPECT_TRUE(t.npcId.empty());
    EXPECT_EQ(t.itemId, 6001);

    npc->Tick(0.1f);
    EXPECT_EQ(std::any_cast<CreateNpcWithPointParam>(Of("CREATE_NPC_WITH_POINT")[0]->body).npcId, 0)
        << "an id that does not parse is 0";
    EXPECT_EQ(lose->Tick(0.1f), TaskStatus::Success);
    ASSERT_EQ(Count("LEVEL_RESULT"), 1);
    EXPECT_FALSE(std::any_cast<bool>(Of("LEVEL_RESULT")[0]->body)) << "false: the level is won";
}

TEST_F(LevelScriptTest, AListEntryThatIsNoNumberFailsTheLoadWithTreeTaskAndField) {
    struct Case {
        const char* fields;
        const char* field;
    };
    // Every entry of a list is checked, even one beyond the number of points. In the last case
    // 0,5x splits into 0 and 5x, and 5x fails the load although A is the only point.
    const Case cases[] = {
        {R"({"pointName":"A","npcId":"7","waveCount":"two","intervalTime":"1","range":"1"})",
         "waveCount"},
        {R"({"pointName":"A","npcId":"7","waveCount":"1","intervalTime":"1,5","range":"1"})",
         "intervalTime"},  // "1,5" is two entries, the second present
        {R"({"pointName":"A","npcId":"7","waveCount":"1","intervalTime":"0,5x","range":"1"})",
         "intervalTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Otherwise the error of an earlier case would still be found and make the valid one look
        // broken.
        engine::Log::ClearCaptured();
        auto tree = One("CreateNpcWithPoint", c.fields);
        const bool broken = engine::Log::Contains(engine::LogLevel::Error, "Test.asset");
        // Picks out the one valid case by its text. It moves on without a tick, so the count of 0
        // checked for the broken cases holds for the whole loop.
        if (std::string(c.fields).find("1,5") != std::string::npos) {
            EXPECT_FALSE(broken) << "a comma separates entries; \".\" is the decimal point";
            continue;
        }
        EXPECT_TRUE(broken);
        EXPECT_TRUE(
            engine::Log::Contains(engine::LogLevel::Error, std::string("field ") + c.field));
        // A tree whose fields failed to load is still handed out. It answers Failure and sends
        // nothing.
        EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Failure);
        EXPECT_EQ(Count("CREATE_NPC_WITH_POINT"), 0);
    }
    EXPECT_EQ(SceneAction::Split("1.5,2"), (std::vector<std::string>{"1.5", "2"}));
}

TEST_F(LevelScriptTest, UnlockPostTaskReceivesKnownTasksOnly) {
    TaskPropertyVO task;
    task.taskId = 101;
    tasks->tasks.push_back(task);
    // Each One here makes a new tree that dies at the end of the statement, so no state passes
    // from one check to the next except through the stub.
    EXPECT_EQ(One("UnlockPostTask", R"({"reciveTaskId":999})")->Tick(0.1f), TaskStatus::Failure);
    EXPECT_EQ(One("UnlockPostTask", R"({"reciveTaskId":101})")->Tick(0.1f), TaskStatus::Success);
    EXPECT_EQ(tasks->received, std::vector<int>{101});
    // The stub's ReciveTask left status at 0, so the test marks the task as received by hand.
    tasks->tasks[0].status = 1;
    One("UnlockPostTask", R"({"reciveTaskId":101})")->Tick(0.1f);
    EXPECT_EQ(tasks->received.size(), 1u) << "a received task is not received again";
}

TEST_F(LevelScriptTest, CustomWaitWaitsOnceAcrossRuns) {
    auto none = One("CustomWait", R"({"waitTime":0})");
    EXPECT_EQ(none->Tick(0.1f), TaskStatus::Success);
    auto wait = One("CustomWait", R"({"waitTime":1})");
    // Two ticks of 0.6 s add up to 1.2 s and still answer Running. One step is left out of the
    // count: 0.6 s have passed at the second tick and 1.2 s at the third, which ends the wait of 1
    // s.
    EXPECT_EQ(wait->Tick(0.6f), TaskStatus::Running);
    EXPECT_EQ(wait->Tick(0.6f), TaskStatus::Running);
    EXPECT_EQ(wait->Tick(0.6f), TaskStatus::Success);
    EXPECT_EQ(wait->Tick(0.6f), TaskStatus::Success) << "the clock is not reset between runs";
    auto drawn = One("CustomWait", R"({"randomWait":true,"randomWaitMin":2,"randomWaitMax":3})");
    // 1.9 s is below the minimum of 2, so the answer is Running whatever wait was drawn.
    EXPECT_EQ(drawn->Tick(1.9f), TaskStatus::Running);
}

TEST_F(LevelScriptTest, CountTimeFailsOnceTheLevelHasEnded) {
    auto count = One("CountTime");
    // Switched after the tree was built, so the task has to notice the ended level when it ticks.
    scene().SwitchLevelStatus(2);
    EXPECT_EQ(count->Tick(0.1f), TaskStatus::Failure);
}

TEST_F(LevelScriptTest, HealthOfThePlayerOrANamedEnemy) {
    Entity* boss = Spawn("boss", NpcType::Boss, 50, 200);
    // The scene finds the boss by group and alias, the battle proxy by its uid. The first case
    // asks for the alias Boss_1, which is not registered, and passes for that reason.
    scene().SetGroupNpc("Boss", "Boss_10101", boss);
    struct Case {
        const char* name;
        const char* fields;
        int64_t hp;
        TaskStatus answer;
    };
    // 30 % of the 200 hpMax is 60 hp, and the limit itself passes: 50 is 25 %, 60 is 30 %, 70 is
    // 35 % and fails. The last case has 0 hp and fails all the same, because without isPercentage
    // only the dead flag counts and Spawn leaves that unset.
    const Case cases[] = {
        {"enemy not registered passes",
         R"({"groupName":"Boss","alias_npcId":"Boss_1","isPercentage":true,"minHealth":30})", 50,
         TaskStatus::Success},
        {"50 of 200 is under 30 %",
         R"({"groupName":"Boss","alias_npcId":"Boss_10101","isPercentage":true,"minHealth":30})",
         50, TaskStatus::Success},
        {"70 of 200 is over 30 %",
         R"({"groupName":"Boss","alias_npcId":"Boss_10101","isPercentage":true,"minHealth":30})",
         70, TaskStatus::Failure},
        {"exactly 30 % passes",
         R"({"groupName":"Boss","alias_npcId":"Boss_10101","isPercentage":true,"minHealth":30})",
         60, TaskStatus::Success},
        {"without percentage: the dead flag", R"({"groupName":"Boss","alias_npcId":"Boss_10101"})",
         0, TaskStatus::Failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle().GetProperty("boss")->hp = c.hp;
        EXPECT_EQ(One("CharacterHealthDetection", c.fields)->Tick(0.1f), c.answer);
    }
    // The uid equals the name SetUp gave the BattleProxy, which makes this entity the player.
    Spawn("player", NpcType::None, 100);
    auto player = One("CharacterHealthDetection", R"({"detectionPlayer":true})");
    EXPECT_EQ(player->Tick(0.1f), TaskStatus::Failure);
    battle().GetProperty("player")->playerIsDie = true;
    EXPECT_EQ(player->Tick(0.1f), TaskStatus::Success) << "the numbers are taken at each start";
}

TEST_F(LevelScriptTest, TaskStateOccupyAndRescueConditions) {
    TaskPropertyVO done;
    done.taskId = 7;
    done.status = 2;
    tasks->tasks.push_back(done);
    // Status 1 is received and 2 is completed. checkType 0 accepts both, checkType 1 only 2, and a
    // mission that is not listed fails.
    EXPECT_EQ(One("MissionStateIsReciveOrComplete", R"({"missionID":7,"checkType":0})")->Tick(0.1f),
              TaskStatus::Success)
        << "received also holds for a completed task";
    EXPECT_EQ(One("MissionStateIsReciveOrComplete", R"({"missionID":7,"checkType":1})")->Tick(0.1f),
              TaskStatus::Success);
    tasks->tasks[0].status = 1;
    EXPECT_EQ(One("MissionStateIsReciveOrComplete", R"({"missionID":7,"checkType":1})")->Tick(0.1f),
              TaskStatus::Failure);
    EXPECT_EQ(One("MissionStateIsReciveOrComplete", R"({"missionID":8})")->Tick(0.1f),
              TaskStatus::Failure);

    // The fraction is compared as a percentage and must be greater than the limit: 0.5 is 50, not
    // above 50, while 0.52 is 52 and passes.
    auto reach = One("OccupyProgressReach", R"({"pointId":1,"progress":50})");
    occupy->ratio = 0.5f;
    EXPECT_EQ(reach->Tick(0.1f), TaskStatus::Failure) << "reaching 50 % exactly is not enough";
    occupy->ratio = 0.52f;
    EXPECT_EQ(reach->Tick(0.1f), TaskStatus::Success);
    // The stub answers -1 for point 2, which stays below even a progress of 0.
    EXPECT_EQ(One("OccupyProgressReach", R"({"pointId":2,"progress":0})")->Tick(0.1f),
              TaskStatus::Failure)
        << "an unknown point";
    // With isComplete the status decides. The ratio stays at 0.52 through both ticks, and only the
    // change from 0 to 2 turns the answer.
    auto occupied = One("OccupyProgressReach", R"({"pointId":1,"isComplete":true})");
    EXPECT_EQ(occupied->Tick(0.1f), TaskStatus::Failure);
    occupy->status = 2;
    EXPECT_EQ(occupied->Tick(0.1f), TaskStatus::Success);
    // Status 1 on point 1 is the one state in which the stub reports the player in range.
    occupy->status = 1;
    EXPECT_EQ(One("PlayerInPointRange", R"({"pointId":1})")->Tick(0.1f), TaskStatus::Success);

    auto rescue = One("ResuceTaskSucceed", R"({"taskId":104})");
    EXPECT_EQ(rescue->Tick(0.1f), TaskStatus::Failure);
    tasks->rescueComplete = true;
    EXPECT_EQ(rescue->Tick(0.1f), TaskStatus::Success);
}

TEST_F(LevelScriptTest, EnemyCountsAndTheCrazePause) {
    auto fewer = One("NpcCountLessThan", R"({"count":2})");
    EXPECT_EQ(fewer->Tick(0.1f), TaskStatus::Success);
    scene().AddWildMonster(Spawn("a", NpcType::Common, 10));
    scene().AddWildMonster(Spawn("b", NpcType::Common, 10));
    // Two monsters are not fewer than 2. The same two pass a countLimit of 3 below and fail one of
    // 2, so reaching the limit is already too many.
    EXPECT_EQ(fewer->Tick(0.1f), TaskStatus::Failure);
    // Without the global settings the tree's own limit stays.
    EXPECT_EQ(One("NpcAmountLimit", R"({"countLimit":3})")->Tick(0.1f), TaskStatus::Success);
    EXPECT_EQ(One("NpcAmountLimit", R"({"countLimit":2})")->Tick(0.1f), TaskStatus::Failure);

    auto pause = One("ZombieCarazePause");
    // State 1 holds the task in Running for as long as it lasts; changing to 2 releases it at the
    // next tick.
    scene().SetZombieCrazeState(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pause->Tick(0.1f), TaskStatus::Running);
    scene().SetZombieCrazeState(2);
    EXPECT_EQ(pause->Tick(0.1f), TaskStatus::Success);
}

TEST_F(LevelScriptTest, TheRescueCountdownStartsOnceWithTwoLivingHostagesOrAContact) {
    auto first = One("PlayerFirstInHostageInteractiveRadius");
    Entity* h1 = Spawn("h1", NpcType::Hostage, 10);
    scene().SetHostageEntity(h1);
    EXPECT_EQ(first->Tick(0.1f), TaskStatus::Failure) << "one hostage, no contact yet";
    // The component is added only now, so the tick before ran with a hostage that had none, and
    // the task has to cope with that.
    h1->AddComponent<HostageComponent>()->interactived = true;
    EXPECT_EQ(first->Tick(0.1f), TaskStatus::Success);

    // A second tree keeps its own record of having sent. It runs three times and adds one
    // notification to the one from first, which makes the 2 counted below.
    auto three = One("PlayerFirstInHostageInteractiveRadius");
    scene().SetHostageEntity(Spawn("h2", NpcType::Hostage, 10));
    scene().SetHostageEntity(Spawn("h3", NpcType::Hostage, 10));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(three->Tick(0.1f), TaskStatus::Success);
    EXPECT_EQ(Count("STRTLEVELTIMER"), 2) << "once per task";
}
