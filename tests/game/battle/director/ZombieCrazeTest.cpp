/*
 * Plays zombie crazes in simulated time over small in-memory tables and checks which enemies are
 * asked for, when, and how the craze ends. A ZombieCrazeComponent is added to the level entity
 * with the craze id as userdata; PaperCrazeSystem then updates it each frame together with the
 * PaperDirector on the same entity, which writes down spawn requests instead of creating enemies.
 * Kills and collected letters advance the craze's task in TaskProxy, and its completion makes the
 * craze send its end notification. No SceneMediator is registered here, so tests that need the
 * director's reaction call it themselves.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/app/entity/ComponentSystem.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/director/ZombieCrazeComponent.h"
#include "game/battle/objectives/PointerDataProxy.h"
#include "game/battle/objectives/TaskComponent.h"
#include "game/battle/objectives/TaskMediator.h"
#include "game/battle/objectives/TaskSystem.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/CrystalProxy.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/PlayerDataConfig.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace game;

// Craze 1: row 1 sends two enemies at ZC_1/ZC_2 at 5, 15 and 25 s; row 2 one enemy at ZC_3
// from 8 s, every 4 s, twice. Its task 900 is a kill count of 3. Craze 2 has waves but no task
// row; craze 3 a task row but no waves; craze 4's task 906 is a letter task.
const char* kWaves = R"({
 "1": {
  "2": {"Index": 2, "Point": {"1": "ZC_3"}, "MonsterID": {"1": 12}, "WaveCount": 2,
        "IntervalTime": 4, "MinDistance": 5, "BrushTime": 8},
  "1": {"Index": 1, "Point": {"1": "ZC_1", "2": "ZC_2"}, "MonsterID": {"1": 11, "2": 11},
        "WaveCount": 3, "IntervalTime": 10, "MinDistance": 5, "BrushTime": 5}
 },
 "2": {"1": {"Index": 1, "Point": {"1": "ZC_1"}, "MonsterID": {"1": 11}, "WaveCount": 1,
             "IntervalTime": 1, "MinDistance": 5, "BrushTime": 1}},
 "4": {"1": {"Index": 1, "Point": {"1": "ZC_1"}, "MonsterID": {"1": 11}, "WaveCount": 1,
             "IntervalTime": 1, "MinDistance": 5, "BrushTime": 1}}
})";
const char* kCrazeTasks = R"({
 "1": {"ZCID": 1, "TaskID": 900},
 "3": {"ZCID": 3, "TaskID": 900},
 "4": {"ZCID": 4, "TaskID": 906}
})";
const char* kTasks = R"({
 "900": {"taskID": 900, "taskType": 4, "taskAimValue": 3, "taskTimeLimit": 60},
 "906": {"taskID": 906, "taskType": 6, "pickUpItemList": {"1": 51, "2": 52}}
})";
const char* kNpcs = R"({"11": {"npcID": 11, "npcType": 1}, "12": {"npcID": 12, "npcType": 1}})";
// Stage 2 of chapter 1 must have a craze.
const char* kChapters = R"({"1": {
 "11": {"Check_level": 1, "Level_Num": 1},
 "12": {"Check_level": 2, "Level_Num": 2, "ZombieCrazeMustTrigger": true},
 "13": {"Check_level": 3, "Level_Num": 3},
 "14": {"Check_level": 4, "Level_Num": 4},
 "15": {"Check_level": 5, "Level_Num": 5}
}})";

// A director that only spawns on paper: the points of the template, the player, and every
// enemy asked for, with the point it was asked at.
class PaperDirector : public SceneComponent {
public:
    std::vector<std::string> spawned;  // "point npc"
    // Bypasses SceneComponent::OnAttach and fetches just the proxies itself. They are needed
    // because DetectionZombieCreaze and ZombieCrazyEnd aren't overridden and run the real director
    // code.
    void OnAttach(Entity* e, const std::any& userdata) override {
        BaseComponent::OnAttach(e, userdata);
        FetchProxies();
        engine::Facade& f = engine::Facade::Instance();
        chapterProxy = f.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
        taskProxy = f.RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    }
    void OnDetach(Entity* e) override { BaseComponent::OnDetach(e); }
    Entity* CreateNpcWithPoint(engine::Transform* point, int npcId, float range,
                               const std::any&) override {
        // Written as "ZC_1 11 1": point, npc id, range. The tests compare this text and read the
        // point from its first four characters, so the format has to stay in step with them.
        spawned.push_back(fmt::format("{} {} {}", point->sceneObject()->name, npcId, range));
        return nullptr;
    }
};

// The real system's step over the paper director (systems match exact classes).
class PaperCrazeSystem
    : public ComponentSystem<PaperCrazeSystem, ZombieCrazeComponent, PaperDirector> {
public:
    // Runs for an entity that holds both components, which is why Start puts the craze on the
    // entity that already carries the director.
    void OnUpdate(int, Entity*, ZombieCrazeComponent* craze, PaperDirector* director) override {
        craze->OnUpdata(director);
    }
};

class ZombieCraze : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Log::ClearCaptured();
        // A fixed seed makes the random choice of points the same on each run.
        engine::Random::Seed(7);
        PlayerDataConfig::SetAssetText(R"({"data": {"stage": 1, "chapter": 1}})");
        engine::Facade& f = engine::Facade::Instance();
        listener = f.AddListener([this](const engine::Notification& n) {
            // Passes names that begin with ZOMBIE_CRAZY, so DETECTION_ZOMBIECRAZE isn't recorded.
            // An int body is appended to the name, which is how "ZOMBIE_CRAZY_END 11008" comes
            // about; without one the bare name is kept.
            if (n.Name().rfind("ZOMBIE_CRAZY", 0) != 0) return;
            const int* body = n.BodyAs<int>();
            sent.push_back(n.Name() + (body ? " " + std::to_string(*body) : ""));
        });
        f.RegisterProxy(std::make_unique<DataTableProxy>(
            std::vector<TableText>{{"ZombieCarzy_C", kWaves},
                                   {"ZombieCrazyTask_C", kCrazeTasks},
                                   {"TaskConfig_C", kTasks},
                                   {"NpcConfig_C", kNpcs},
                                   {"Chapter_C", kChapters}}));
        f.RegisterProxy(std::make_unique<ChapterProxy>());
        f.RegisterProxy(std::make_unique<SceneProxy>());
        f.RegisterProxy(std::make_unique<CharacterProxy>());
        f.RegisterProxy(std::make_unique<OccupyProxy>());
        f.RegisterProxy(std::make_unique<CrystalProxy>());
        f.RegisterProxy(std::make_unique<TaskProxy>());
        f.RegisterProxy(std::make_unique<BattleProxy>("player"));
        f.RegisterProxy(std::make_unique<PointerDataProxy>());
        character().InitPlayerData();
        TaskSystem::Initialize();
        PaperCrazeSystem::Initialize();

        MissionConfigData level;
        level.missionID = 2;
        level.levelType = LevelType::MainLevel;
        level.SoundId = 21;
        scene().SetLevelData(level);
        player = Figure("player", {0, 0, 0});
        scene().SetPlayer(player);
        levelEntity = Entity::Create("level");
        tasks = levelEntity->AddComponent<TaskComponent>();
        f.RegisterMediator(std::make_unique<TaskMediator>(static_cast<IComponent*>(tasks)));
        director = levelEntity->AddComponent<PaperDirector>();
        // Each of the three points is 20 units from the player at the origin, well beyond the
        // MinDistance of 5, so all are usable until a test moves something.
        Point("ZC_1", {20, 0, 0});
        Point("ZC_2", {0, 0, 20});
        Point("ZC_3", {-20, 0, 0});
    }
    void TearDown() override {
        // The listener writes to this fixture's list, so it is taken off before the fixture goes
        // away.
        engine::Facade::Instance().RemoveListener(listener);
        PlayerDataConfig::SetAssetText("");
        engine::Facade::Instance().Reset();
        engine::Runtime::Get().Reset();
    }

    Entity* Figure(const std::string& uid, glm::vec3 at) {
        engine::SceneObject* o = engine::SceneObject::Create(uid);
        o->transform().localPosition = at;
        Entity* e = Entity::Create(o);
        e->GUID = uid;
        return e;
    }
    // Calling this again with the same name replaces the entry in the director's map. Tests use
    // that to move a point while a craze is running; the craze finds the new position at its next
    // wave.
    void Point(const std::string& name, glm::vec3 at) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform().localPosition = at;
        director->Points[name] = &o->transform();
    }
    // Null when no craze is attached, so tests that dereference it directly must have started one
    // first.
    ZombieCrazeComponent* Craze() const {
        return levelEntity->GetComponent<ZombieCrazeComponent>();
    }
    // The id travels as std::any, which lets a test pass something that isn't an int.
    ZombieCrazeComponent* Start(std::any id) {
        return levelEntity->AddComponent<ZombieCrazeComponent>(std::move(id));
    }
    // Game seconds in frames of 0.1 s.
    void Run(float seconds) { engine::Runtime::Get().StepSeconds(seconds, 0.1f); }
    // Seconds into the craze at which each wave went out, as "<row>@<second>".
    std::vector<std::string> WavesUntil(float seconds) {
        std::vector<std::string> waves;
        for (float t = 0; t < seconds; t += 0.1f) {
            const size_t before = director->spawned.size();
            Run(0.1f);
            for (size_t i = before; i < director->spawned.size(); ++i) {
                const std::string& s = director->spawned[i];
                // Row 2 is the sole user of ZC_3 in craze 1, so the point's name is enough to tell
                // the rows apart.
                const std::string row = s.rfind("ZC_3", 0) == 0 ? "2" : "1";
                // Rounding to whole seconds absorbs the frame in which a wave goes out: 5.0 and
                // 5.1 both give "1@5". The two enemies of a row 1 wave then give the same label,
                // and the check against the last entry keeps one of them.
                const std::string wave = fmt::format("{}@{:.0f}", row, t + 0.1f);
                if (waves.empty() || waves.back() != wave) waves.push_back(wave);
            }
        }
        return waves;
    }
    // Stores a property object for each dead enemy and announces it as MONSTER_DIE. The uid
    // counter runs on through the whole test, so a second call makes new enemies rather than
    // repeating z0. These enemies have nothing to do with the spawned list.
    void Kill(int n) {
        for (int i = 0; i < n; ++i) {
            BattlePropertyVO* vo = battle().SetProperty([&] {
                auto v = std::make_unique<BattlePropertyVO>();
                v->uid = "z" + std::to_string(kills++);
                v->npcId = 11;
                v->npcType = NpcType::Common;
                return v;
            }());
            engine::Facade::Instance().SendNotification("MONSTER_DIE", vo);
        }
    }

    // This and the three accessors below look the proxy up on each call and dereference the result
    // unchecked, so they work only once SetUp has registered that proxy.
    TaskProxy& taskProxy() const {
        return *engine::Facade::Instance().RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    }
    SceneProxy& scene() const {
        return *engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    }
    BattleProxy& battle() const {
        return *engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    }
    CharacterProxy& character() const {
        return *engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    }

    int listener = 0;
    int kills = 0;
    std::vector<std::string> sent;
    Entity* player = nullptr;
    Entity* levelEntity = nullptr;
    TaskComponent* tasks = nullptr;
    PaperDirector* director = nullptr;
};

}  // namespace

TEST_F(ZombieCraze, RowsSendTheirWavesOnTheirOwnClocksFromTheirBrushTime) {
    Start(1);
    EXPECT_EQ(sent, std::vector<std::string>{"ZOMBIE_CRAZY_START"});
    EXPECT_EQ(taskProxy().GetTaskState(900), 1) << "the craze's task is received at once";
    // Row 1 at 5, 15, 25 s and then no more; row 2 from 8 s every 4 s, twice.
    EXPECT_EQ(WavesUntil(40), (std::vector<std::string>{"1@5", "2@8", "2@12", "1@15", "1@25"}));
    // Row 1 sends 3 waves of 2 ids and row 2 sends 2 waves of 1, which makes 8.
    EXPECT_EQ(director->spawned.size(), 3u * 2u + 2u) << "one enemy per id of a wave";
    for (const std::string& s : director->spawned)
        EXPECT_TRUE(s.ends_with(" 1")) << "range 1: " << s;
    EXPECT_EQ(sent.size(), 1u) << "no end while the task runs";
}

TEST_F(ZombieCraze, EachEnemyOfAWaveDrawsItsOwnPointAmongThoseFarEnough) {
    // ZC_2 is within reach of the player: every enemy of row 1 goes to ZC_1.
    player->SetPosition({0, 0, 18});
    // ZC_2 is 2 units from the player at z 18, under the minimum of 5, while ZC_1 is about 27
    // away. 5.5 s covers the first wave of row 1 and ends before row 2 begins at 8 s.
    Start(1);
    Run(5.5f);
    EXPECT_EQ(director->spawned, (std::vector<std::string>{"ZC_1 11 1", "ZC_1 11 1"}));

    // Both far: over many waves both points are drawn.
    player->SetPosition({0, 0, 0});
    std::set<std::string> points;
    // Calls the spawn step directly, without the clock: 20 rounds of two ids make 40 draws. The
    // two entries left from the first part are both ZC_1, so ZC_2 can only come from these draws.
    for (int i = 0; i < 20; ++i) {
        Craze()->CreateNpcWithPointRange({"ZC_1", "ZC_2"}, {11, 11}, 5);
    }
    for (const std::string& s : director->spawned) points.insert(s.substr(0, 4));
    EXPECT_EQ(points, (std::set<std::string>{"ZC_1", "ZC_2"}));
}

TEST_F(ZombieCraze, AWaveWithEveryPointNearIsDroppedButCounted) {
    // All three points now lie 1 unit from the player, so none reaches the minimum distance of 5.
    Point("ZC_1", {1, 0, 0});
    Point("ZC_2", {0, 0, 1});
    Point("ZC_3", {0, 0, -1});
    Start(1);
    Run(5.5f);
    EXPECT_TRUE(director->spawned.empty());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "点 全部 在视野以内"), 1)
        << "said once, the rest of the wave dropped";
    EXPECT_EQ(Craze()->waveCount.at(1), 1);
    // The player walks away: the next wave of row 1 comes at 15 s as if the first had gone.
    Point("ZC_1", {20, 0, 0});
    // Takes the craze to 15.5 s. Row 2's waves at 8 and 12 s are dropped as well, since ZC_3 is
    // still near. At 15 s ZC_1 is the one usable point, so both enemies of row 1's second wave go
    // there.
    Run(10.0f);
    EXPECT_EQ(Craze()->waveCount.at(1), 2);
    EXPECT_EQ(std::count(director->spawned.begin(), director->spawned.end(), "ZC_1 11 1"), 2);
}

TEST_F(ZombieCraze, CompletingTheTaskBetweenWavesEndsTheCrazeOnceAndStopsTheWaves) {
    Start(1);
    // At 6 s the wave of 5 s is out and the next one is due at 8 s, so the task is completed
    // between two waves.
    Run(6);
    const size_t before = director->spawned.size();
    Kill(3);
    Run(0.2f);
    EXPECT_EQ(sent, (std::vector<std::string>{"ZOMBIE_CRAZY_START", "ZOMBIE_CRAZY_END 11008"}));
    // This director leaves the component on: the end is still announced once, and no wave
    // follows.
    Run(30);
    // Four more waves were due in this stretch, at 8, 12, 15 and 25 s. That none arrives shows the
    // craze stops itself, without waiting for the director to remove the component.
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(director->spawned.size(), before);
}

TEST_F(ZombieCraze, NoWaveComesOnceTheLevelHasEnded) {
    Start(1);
    Run(6);
    const size_t before = director->spawned.size();
    // Switched at 6 s, with the waves of 8, 12, 15 and 25 s still to come inside the 30 s that
    // follow.
    scene().SwitchLevelStatus(2);
    Run(30);
    EXPECT_EQ(director->spawned.size(), before);
}

TEST_F(ZombieCraze, CrazesWithoutWavesOrTaskNeverEnd) {
    struct Case {
        const char* name;
        int id;
        int expectSpawned;
    };
    // Craze 2 sends its single wave at 1 s but has no task whose completion could end it. Craze 3
    // does receive task 900, and the three kills meet its aim, yet without wave rows no end is
    // sent.
    const Case cases[] = {{"waves, no task row", 2, 1}, {"task row, no waves", 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director->spawned.clear();
        sent.clear();
        engine::Log::ClearCaptured();
        ZombieCrazeComponent* craze = Start(c.id);
        Kill(3);
        Run(5);
        EXPECT_EQ(static_cast<int>(director->spawned.size()), c.expectSpawned);
        EXPECT_EQ(sent, std::vector<std::string>{"ZOMBIE_CRAZY_START"}) << "never ends";
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "not find Task"), 0)
            << "the missing row is never asked for";
        // Removes the craze and its task, so that the next case doesn't find a second component on
        // the entity or a task that is already running.
        craze->Destroy();
        taskProxy().ClearData();
    }
}

TEST_F(ZombieCraze, AnIdThatIsNotAnIntStartsNoCraze) {
    // A text "1" isn't converted to the number 1: the start is refused with an error, before the
    // start notification and before the task is received.
    Start(std::string("1"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "狂潮传输错误!!!"));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(taskProxy().GetProperty(900), nullptr);
    Run(10);
    EXPECT_TRUE(director->spawned.empty());
}

TEST_F(ZombieCraze, ALetterTaskOfACrazeGetsItsLettersAndCanComplete) {
    Start(4);
    const TaskPropertyVO* task = taskProxy().GetProperty(906);
    ASSERT_NE(task, nullptr);
    // The progress is optional, so its presence is asserted before it is read. It must hold one
    // entry for each of the row's two items, 51 and 52, or collecting them could not complete the
    // task.
    ASSERT_TRUE(task->letterProgress.has_value());
    EXPECT_EQ(task->letterProgress->size(), 2u);
    taskProxy().OnCrystalTaskCollect(51);
    taskProxy().OnCrystalTaskCollect(52);
    Run(0.2f);
    EXPECT_EQ(taskProxy().GetTaskState(906), 2);
    EXPECT_EQ(sent.back(), "ZOMBIE_CRAZY_END 11008");
}

TEST_F(ZombieCraze, ASecondCrazeStartsItsClocksAfresh) {
    Start(1);
    Run(20);
    // 20 s in, four waves have gone out and the counters are well above zero. The tasks are
    // cleared as well, so that the second craze can receive task 900 anew.
    Craze()->Destroy();
    director->spawned.clear();
    taskProxy().ClearData();
    Start(1);
    EXPECT_FLOAT_EQ(Craze()->timer, 0);
    // at() throws for a missing key, so this also shows that the row has its counter before the
    // first frame.
    EXPECT_EQ(Craze()->waveCount.at(1), 0);
    EXPECT_EQ(WavesUntil(6), std::vector<std::string>{"1@5"});
}

// ---- the director's side

TEST_F(ZombieCraze, TheDirectorStartsACrazeOnlyOnACrazeStageAndThenMovesThePlan) {
    struct Case {
        const char* name;
        int stage;       // the profile's current stage of chapter 1
        int plannedGap;  // the plan: the stage this many after the current one
        int id;
        bool starts;
    };
    // Stage 2 is forced by the chapter table, so the first row shows that id 0 starts nothing even
    // there. In the second, stage 1 with a gap of 2 puts the plan at stage 3, which isn't the
    // current one. In the last, a gap of 0 plans stage 3 itself; the craze starts and the plan
    // moves to 3 + 2 = 5.
    const Case cases[] = {
        {"id 0 on a forced stage", 2, 2, 0, false},
        {"neither forced nor planned", 1, 2, 1, false},
        {"forced", 2, 2, 1, true},
        {"the planned stage", 3, 0, 1, true},
    };
    character().SetNextZombieCrazeLevel();  // the first placement, which lowers the gap
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A craze left by the case before would make the check for a started one pass wrongly.
        if (ZombieCrazeComponent* old = Craze()) old->Destroy();
        taskProxy().ClearData();
        scene().SetZombieCrazeState(0);
        character().player()->stage = c.stage;
        // Place the plan, then walk on with a gap of 2.
        character().SetZombieCrazeState(c.plannedGap, 1);
        character().SetNextZombieCrazeLevel();
        // Set after the plan is placed, so it leaves that plan alone and applies when the director
        // places the next one. This is where the + 2 in the final check comes from.
        character().SetZombieCrazeState(2, 1);
        const int plannedStage = character().NextZombieCrazeStage();
        director->DetectionZombieCreaze(c.id);
        EXPECT_EQ(Craze() != nullptr, c.starts);
        EXPECT_EQ(scene().ZombieCrazeState(), c.starts ? 1 : 0);
        EXPECT_EQ(character().NextZombieCrazeStage(), c.starts ? c.stage + 2 : plannedStage)
            << "the plan moves only when a craze starts";
    }
}

TEST_F(ZombieCraze, TheEndRemovesTheCrazeMarksItSurvivedAndNeverRunsAgain) {
    // Stage 2 has the forced flag, so the craze starts whatever the plan says.
    character().player()->stage = 2;
    director->DetectionZombieCreaze(1);
    ASSERT_NE(Craze(), nullptr);
    // Completes the task long before the first wave at 5 s, which is why the spawned list can be
    // expected to be empty at the end.
    Kill(3);
    Run(0.2f);
    director->ZombieCrazyEnd();  // what the level's mediator does on the end
    EXPECT_EQ(Craze(), nullptr);
    // The state is 1 while a craze started by the director is running and becomes 2 here, once its
    // end has been handled.
    EXPECT_EQ(scene().ZombieCrazeState(), 2);
    Run(30);
    EXPECT_EQ(director->spawned.size(), 0u);
}
