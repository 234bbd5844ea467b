/*
 * Runs the HUD's mission panel over the authored mission bodies and checks its text, its single
 * loaded body and its hostage, reward and letter parts. A test files a task record in the task
 * proxy, sends MISSION_STATUSCHANGE with its id and waits some frames while the body named by
 * uiTargetPanel loads. The notifications carry just the id, so the record must hold its new values
 * before the message goes out. Letters take a longer way: a pick-up asks for a flight, and the
 * slot fills when the flight's finish callback runs. The level type in the scene proxy decides
 * whether a rescue shows its rewards.
 */
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle_ui/RescueTaskPanelComponent.h"
#include "game/battle_ui/ResureChallengeRewardDesComponent.h"
#include "game/battle_ui/TaskUIComponent.h"
#include "game/data/profile/ChallengeData.h"
#include "game/data/profile/PlayerDataVO.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenCollectEffectCommand.h"
#include "tests/framework/kit/ResourceFixture.h"
#include "tests/game/battle_ui/HUDFixture.h"

#include <fstream>
#include <sstream>

using game::TaskPropertyVO;
using game::TaskType;

namespace hudtest {

namespace {

// Reads the whole file under the content folder; one that cannot be opened gives an empty string
// and no error here.
std::string ReadContent(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Used both for the packed files and for the records' uiTargetPanel, so a task asks for exactly
// the path that was packed.
std::string Body(const char* name) {
    return std::string("Assets/Main/UI/HUD/Mission/") + name + ".prefab";
}

const char* kBattleAtlas = "Assets/Main/SpriteAtlas/Battle.spriteatlas";

// Rescue rewards A, B, C (gold, diamonds, bag of gold) for the first difficulty.
const char* kDifficulty = R"({
  "5": {"1": {"difficultyLevel": 1, "missionID": 5001,
              "ResuceReward": {"1": 20, "2": 21, "3": 26},
              "ResuceRewardNum": {"1": 50, "2": 2, "3": 1500},
              "VipResuceReward": {}, "VipResuceRewardNum": {}}}
})";

// The HUD's mission panel over the authored bodies, packed so they load as in the game, and
// the game's task rows and texts.
class MissionTest : public HUDFixture {
protected:
    void SetUp() override {
        // The tables are filled in before the base setup, which loads them.
        extraTables = {{"TaskConfig_C", ReadContent("Assets/Main/Tables/TaskConfig_C.json")},
                       {"Item_C", ReadContent("Assets/Main/Tables/Item_C.json")},
                       {"Difficulty_C", kDifficulty}};
        HUDFixture::SetUp();
        std::map<std::string, std::string> files;
        for (const char* name : {"KillNpc", "Occupy", "Integral", "KillCount", "KillTarget",
                                 "CollectLetter", "Rescue", "PickItem"})
            files[Body(name)] = ReadContent(Body(name));
        files[kBattleAtlas] = ReadContent(kBattleAtlas);
        testsupport::ResourceFixture::StartPacked(files, app, config, rm);
        engine::Facade& facade = engine::Facade::Instance();
        facade.RegisterProxy(std::make_unique<game::SceneProxy>());
        // The level's own task proxy: letters are marked in its records.
        facade.RemoveProxy(game::TaskProxy::NAME);
        // The proxy is replaced before its pointer is fetched; a pointer taken earlier would refer
        // to the removed one.
        facade.RegisterProxy(std::make_unique<game::TaskProxy>());
        taskProxy = facade.RetrieveProxy<game::TaskProxy>(game::TaskProxy::NAME);
        // A main level is the default, in which a rescue shows no rewards. It is set before the
        // HUD opens.
        Level(game::LevelType::MainLevel);
        Open();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use panel without checking it.
        ASSERT_TRUE(hud && hud->taskUIComponent);
        panel = hud->taskUIComponent;
    }
    void Level(game::LevelType type) {
        game::MissionConfigData level;
        level.levelType = type;
        engine::Facade::Instance()
            .RetrieveProxy<game::SceneProxy>(game::SceneProxy::NAME)
            ->SetLevelData(level);
    }
    // A received task of that row with its counts.
    TaskPropertyVO* Task(int id, TaskType type, int present, int aim, const char* body) {
        // Status 1 is a running task. The returned pointer is the proxy's own record, so callers
        // can still add hostages, letters or an item id before the task is shown.
        TaskPropertyVO vo;
        vo.taskId = id;
        vo.taskType = type;
        vo.status = 1;
        vo.taskPresentValue = present;
        vo.taskAimValue = aim;
        vo.uiTargetPanel = Body(body);
        return taskProxy->SetProperty(std::move(vo));
    }
    // Shows the task as its count change does and lets its body arrive.
    engine::SceneObject* Show(int id) {
        Send("MISSION_STATUSCHANGE", id);
        // Waits up to 30 frames for a body and gives null if none came. When a body is already
        // there the loop ends at once, and the frame after it still gives a change time to work.
        for (int i = 0; i < 30 && !panel->missionPre.Get(); ++i) Frame();
        Frame();
        return panel->missionPre.Get();
    }
    std::string Description() const {
        engine::SceneObject* body = panel->missionPre.Get();
        engine::Transform* label = body ? body->transform().Find("CountDown") : nullptr;
        return label ? label->sceneObject()->GetComponent<engine::Text>()->text : "<none>";
    }
    int Bodies() const { return Children(panel->taskContainer); }
    // Completes the task as the level does: its status first, then the news.
    void Complete(int id) {
        // With the status already 2 when the news arrives, the panel does not take this task for
        // one that is still running.
        taskProxy->GetProperty(id)->status = 2;
        Send("MISSIONCOMPLATE", id);
    }
    // Names count from 0 and createIndex from 1: for two hostages, hostage-0 has index 1 and
    // hostage-1 has index 2. The returned names go into the task's targetUid in the same order.
    std::vector<std::string> Hostages(int n, int64_t hp = 2) {
        std::vector<std::string> uids;
        for (int i = 0; i < n; ++i) {
            uids.push_back("hostage-" + std::to_string(i));
            Record(uids.back(), 2, hp, game::NpcType::Hostage)->createIndex = i + 1;
        }
        return uids;
    }

    game::TaskUIComponent* panel = nullptr;
    game::TaskProxy* taskProxy = nullptr;
    // Owned by the fixture, so the packed resources stay available for the whole test; panel and
    // taskProxy are plain pointers to objects owned elsewhere.
    std::unique_ptr<testsupport::TestApp> app;
    game::AssetBundleConfig config;
    game::ResourceManager* rm = nullptr;
};

}  // namespace

TEST_F(MissionTest, TheDescriptionCarriesTheCountsOfItsType) {
    struct Case {
        const char* name;
        int id;
        TaskType type;
        int present, aim;
        const char* body;
        const char* shown;
    };
    // Percentages are cut, not rounded: 3 of 8 is 37.5 and shows 37. An aim of zero shows 0% and
    // must not divide by it.
    const Case cases[] = {
        {"kills as a percentage", 101, TaskType::KillCountNpc, 3, 8, "KillCount",
         "Kill zombies (37%)"},
        {"all kills", 101, TaskType::KillCountNpc, 8, 8, "KillCount", "Kill zombies (100%)"},
        {"an aim of zero", 101, TaskType::KillCountNpc, 3, 0, "KillCount", "Kill zombies (0%)"},
        {"a boss is zero of one", 102, TaskType::KillNpc, 0, 1, "KillNpc",
         "Kill the Butcher (0/1)"},
        {"an occupation", 103, TaskType::Occupy, 2, 5, "Occupy", "Take the point (2/5)"},
        {"a rescue names its aim", 104, TaskType::Rescue, 0, 2, "Rescue", "Rescue 2 hostages"},
        {"a score", 107, TaskType::integral, 40, 100, "Integral", "Score 100 points (40/100)"},
        {"brutes", 108, TaskType::KillTargetCountNpc, 1, 3, "KillTarget", "Kill 3 brutes (1/3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Task(c.id, c.type, c.present, c.aim, c.body);
        // A fatal check, since a body that never came would make the text comparison meaningless.
        ASSERT_NE(Show(c.id), nullptr);
        EXPECT_EQ(Description(), c.shown);
        EXPECT_EQ(Bodies(), 1);
        Complete(c.id);  // a fresh panel for every case
    }
    TaskPropertyVO* pick = Task(106, TaskType::PickTargetItem, 1, 3, "PickItem");
    // The item id is set on the filed record before the task is shown; the text takes the item's
    // name from the item table, here Gold for 20.
    pick->pickUpItemId = 20;
    Show(106);
    EXPECT_EQ(Description(), "Find Gold (1/3)");
    // The profile fixture leaves one challenge type without daily tries on purpose.
    for (const auto& e : engine::Log::Captured())
        if (e.level == engine::LogLevel::Error &&
            e.text.find("no daily try count configured") == std::string::npos)
            ADD_FAILURE() << e.text;
}

TEST_F(MissionTest, ASameTypeRefreshKeepsItsBodyAndAlternatingTasksNeverPileUp) {
    Task(101, TaskType::KillCountNpc, 1, 8, "KillCount");
    Task(103, TaskType::Occupy, 0, 5, "Occupy");
    engine::SceneObject* first = Show(101);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(panel->sceneObject()));
    // The record changes first and the message follows: 4 of 8 gives the 50% expected below.
    taskProxy->GetProperty(101)->taskPresentValue = 4;
    Send("MISSION_STATUSCHANGE", 101);
    // The same address shows that the body was kept. No frame has run since the message, so the
    // text must change within the notification itself.
    EXPECT_EQ(panel->missionPre.Get(), first) << "refreshed at once, not loaded again";
    EXPECT_EQ(Description(), "Kill zombies (50%)");
    // Several rounds, because a body left behind at each switch would add up and show in the
    // count.
    for (int round = 0; round < 3; ++round) {
        Show(103);
        EXPECT_EQ(Description(), "Take the point (0/5)");
        Show(101);
        EXPECT_EQ(Description(), "Kill zombies (50%)");
        EXPECT_EQ(Bodies(), 1) << "round " << round;
    }
    // Two changes before the first body arrives: only the last type's body stays.
    Send("MISSION_STATUSCHANGE", 103);
    Send("MISSION_STATUSCHANGE", 101);
    Show(101);
    // Extra frames give the overtaken load of the other body time to finish, so it would be
    // counted if it were attached.
    Frames(5);
    EXPECT_EQ(Bodies(), 1);
    EXPECT_EQ(Description(), "Kill zombies (50%)");

    // Completing 101 hands the panel to 103, which is still running; completing that one right
    // after must leave no body behind, even though its load has just begun.
    Complete(101);
    Complete(103);
    EXPECT_FALSE(Shown(panel->sceneObject()));
    EXPECT_EQ(Bodies(), 0);
}

TEST_F(MissionTest, OfTwoTasksSideBySideTheOneCompletedGivesThePanelToTheOther) {
    Task(101, TaskType::KillCountNpc, 1, 8, "KillCount");
    Task(103, TaskType::Occupy, 0, 5, "Occupy");
    // Shown in this order so that 101 has the panel while 103 runs unseen.
    Show(103);
    Show(101);
    Complete(103);  // not the one shown: the panel stays as it is
    EXPECT_TRUE(Shown(panel->sceneObject()));
    EXPECT_EQ(Description(), "Kill zombies (12%)");

    Task(103, TaskType::Occupy, 0, 5, "Occupy");  // running again
    Complete(101);  // the one shown: the other running task takes the panel
    // Waits without calling Show, which would send a status change and hide whether the panel
    // picked the other task by itself.
    for (int i = 0; i < 30 && !panel->missionPre.Get(); ++i) Frame();
    EXPECT_TRUE(Shown(panel->sceneObject()));
    EXPECT_EQ(Description(), "Take the point (0/5)");
    EXPECT_EQ(Bodies(), 1);
    Complete(103);
    EXPECT_FALSE(Shown(panel->sceneObject())) << "nothing left to show";
}

TEST_F(MissionTest, AMissingBodyLeavesTheNameAndNamesThePath) {
    TaskPropertyVO* task = Task(103, TaskType::Occupy, 0, 5, "Occupy");
    // The path is swapped after filing, so the type and name stay valid and the load alone fails.
    task->uiTargetPanel = "Assets/Main/UI/HUD/Mission/Nowhere.prefab";
    Send("MISSION_STATUSCHANGE", 103);
    // As many frames as Show would wait, so a body that could load would have arrived.
    Frames(30);
    EXPECT_EQ(panel->missionPre.Get(), nullptr);
    EXPECT_EQ(Bodies(), 0);
    EXPECT_EQ(panel->taskName->text, "Take the point");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Nowhere.prefab"));
    // An id with no record must end in an error line and not in reading a null task.
    Send("MISSION_STATUSCHANGE", 999);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "没有任务Id 为999 的任务!!!"));
}

TEST_F(MissionTest, HostageRowsShareTheRowAndGreyTheirDead) {
    struct Case {
        int hostages;
        float width;
    };
    // The widths fit a row of 180 with 18 between hostages: (180 - 18) / 2 = 81, (180 - 36) / 3 =
    // 48, and (180 - 54) / 4 = 31.5, which becomes 32. The order goes up and down in count, so
    // rows left from a larger case would be noticed.
    for (const Case c : {Case{3, 48}, Case{2, 81}, Case{4, 32}, Case{1, 180}}) {
        SCOPED_TRACE(c.hostages);
        Send("MISSIONCOMPLATE", 104);
        TaskPropertyVO* task = Task(104, TaskType::Rescue, 0, c.hostages, "Rescue");
        // The names must be in the record before Show, since the rows are built from them.
        task->targetUid = Hostages(c.hostages);
        ASSERT_NE(Show(104), nullptr);
        ASSERT_EQ(panel->items.size(), static_cast<size_t>(c.hostages));
        EXPECT_EQ(Children(panel->hLayoutBody), c.hostages);
        for (auto* row : panel->items) EXPECT_EQ(row->rectTransform()->sizeDelta().x, c.width);
        EXPECT_FALSE(Shown(panel->rewardGup->sceneObject())) << "no strip in a main level";
    }
    // The loop ended with a single hostage, so this row has the full 180 width, and its bar is 40
    // narrower.
    auto* slide = panel->items[0]->slideBar->sceneObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(slide->anchoredPosition(), glm::vec2(-20, 0));
    EXPECT_EQ(slide->sizeDelta(), glm::vec2(140, 20));

    // A rebuild for another count lists each hostage once.
    TaskPropertyVO* task = taskProxy->GetProperty(104);
    // Growing from one hostage to two while the task stays shown: if the old row were kept, three
    // would be counted.
    task->targetUid = Hostages(2);
    Send("MISSION_STATUSCHANGE", 104);
    EXPECT_EQ(panel->items.size(), 2u);
    EXPECT_EQ(Children(panel->hLayoutBody), 2);

    // Cleared so the later count holds nothing but the reports of this one death.
    notes.clear();
    battle().GetProperty("hostage-1")->hp = 0;
    // The hostage stays dead for three frames, so a report sent each frame would be counted three
    // times.
    Frames(3);
    // Rows follow the order of targetUid, so index 1 is hostage-1.
    game::RescueTaskPanelComponent* dead = panel->items[1];
    EXPECT_EQ(dead->StatusType(), 2);
    EXPECT_TRUE(Shown(dead->status->sceneObject()));
    EXPECT_EQ(dead->status->text, "Fallen");
    EXPECT_FLOAT_EQ(dead->status->color.r, 159 / 255.0f);
    EXPECT_FALSE(Shown(dead->slideBar->sceneObject()));
    EXPECT_EQ(Notes("ONRESUREDIE").size(), 1u) << "once, on the first dead frame";
    // The living neighbour keeps status 1, so one death does not grey the whole row.
    EXPECT_EQ(panel->items[0]->StatusType(), 1);
}

TEST_F(MissionTest, InARescueChallengeEachDeathGreysTheLastRewardLeft) {
    // Switched before the task is shown, because the rewards are set up together with the rescue
    // body.
    Level(game::LevelType::Rescue);
    game::ChallengeData rescue;
    rescue.LevelType = game::LevelType::Rescue;
    // Matches the difficulty row defined above, which supplies the three rewards and their
    // amounts.
    rescue.difficultyLevel = 1;
    character().player()->challenge.push_back(rescue);
    TaskPropertyVO* task = Task(104, TaskType::Rescue, 0, 3, "Rescue");
    task->targetUid = Hostages(3);
    ASSERT_NE(Show(104), nullptr);
    ASSERT_TRUE(Shown(panel->rewardGup->sceneObject()));
    // Checked before the cells are reached through it.
    ASSERT_NE(panel->desComponent, nullptr);
    const auto& strip = panel->desComponent->cells;
    ASSERT_EQ(strip.size(), 3u);
    // Writes one character for each reward, x when its mask is shown, so a single comparison
    // covers both the number and the position of the greyed ones.
    auto masked = [&] {
        std::string m;
        for (const auto& h : strip)
            m += Shown(h.Get()->transform().Find("Mask")->sceneObject()) ? 'x' : '-';
        return m;
    };
    // The third reward's amount is 1500, so the strip shortens it the same way as the gold label.
    EXPECT_EQ(strip[2]
                  .Get()
                  ->transform()
                  .Find("Count")
                  ->sceneObject()
                  ->GetComponent<engine::Text>()
                  ->text,
              "1.50K");
    EXPECT_EQ(masked(), "---");
    // Masks are added from the right. The fourth death finds all three greyed and must change
    // nothing, without stepping past the first cell.
    for (const char* want : {"--x", "-xx", "xxx", "xxx"}) {
        Send("ONRESUREDIE");
        EXPECT_EQ(masked(), want);
    }
}

TEST_F(MissionTest, ALetterCountsOnlyWhenItsFlightLands) {
    TaskPropertyVO* task = Task(105, TaskType::CollectCrystal, 0, 3, "CollectLetter");
    // The same letter stands at both ends, so the test can tell which of the two slots a landing
    // fills.
    task->letterProgress =
        std::vector<game::LetterData>{{7001, false}, {7002, false}, {7001, false}};
    ASSERT_NE(Show(105), nullptr);
    ASSERT_EQ(panel->letterImgList.size(), 3u);
    // Writes one character for each slot, x when its collected image is shown.
    auto shown = [&] {
        std::string m;
        for (const auto& h : panel->letterImgList)
            m += Shown(h.Get()->transform().Find("LetterCollectImg")->sceneObject()) ? 'x' : '-';
        return m;
    };
    EXPECT_EQ(shown(), "---");
    notes.clear();
    Send("CRYSTAL_COLLECTCHANGE", 7001);
    // The first slot is still open, because nothing is marked at pick-up, so this flight gets the
    // same target as the first.
    Send("CRYSTAL_COLLECTCHANGE", 7001);  // before the first flight lands
    Send("CRYSTAL_COLLECTCHANGE", 7003);  // no task waits for it
    const auto& flights = Notes("OpenCollectEffectCommand");
    // Two flights for three pick-ups: the letter that no task needs starts none. The size must
    // hold before the two are indexed.
    ASSERT_EQ(flights.size(), 2u);
    const auto* first = flights[0].BodyAs<game::CollectEffectData>();
    const auto* second = flights[1].BodyAs<game::CollectEffectData>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->endPosType, game::CollectEffectEndPosType::Letter);
    EXPECT_EQ(first->endPos, second->endPos) << "both fly to the first open slot";
    EXPECT_FALSE((*task->letterProgress)[0].isCollect) << "not before it lands";
    // Calling the callback by hand takes the place of the flight's landing and lets the test
    // choose the moment.
    first->onFinishCallBack(std::any{});
    EXPECT_EQ(shown(), "x--");
    // The slot is chosen at landing, not at take-off: the first 7001 is taken by now, so this one
    // marks index 2 although it flew to index 0.
    second->onFinishCallBack(std::any{});
    EXPECT_EQ(shown(), "x-x");
    EXPECT_TRUE((*task->letterProgress)[2].isCollect);
}

TEST_F(MissionTest, ALetterPickedWhileThePanelShowsAnotherTaskFliesToThePanel) {
    // This task gets the panel, while the letter task below is running but has no slots on screen.
    Task(101, TaskType::KillNpc, 0, 1, "KillNpc");
    TaskPropertyVO* letters = Task(105, TaskType::CollectCrystal, 0, 1, "CollectLetter");
    letters->letterProgress = std::vector<game::LetterData>{{7001, false}};
    ASSERT_NE(Show(101), nullptr);
    notes.clear();
    // Cleared so the last check sees errors from this letter alone.
    engine::Log::ClearCaptured();
    Send("CRYSTAL_COLLECTCHANGE", 7001);
    const auto& flights = Notes("OpenCollectEffectCommand");
    ASSERT_EQ(flights.size(), 1u);
    // A copy, because the next step writes the end position into it while the stored notification
    // is read-only here.
    game::CollectEffectData data = *flights[0].BodyAs<game::CollectEffectData>();
    EXPECT_EQ(data.endPos, glm::vec3(0.0f)) << "no slot of that letter is shown";
    // A zero end position is replaced here by the screen point of the mission panel, chosen
    // through the letter end type.
    game::OpenCollectEffectCommand::InitCollectEffectData(data);
    engine::Transform* mission = hud->transform()->Find("Panel/Left/Mission");
    ASSERT_NE(mission, nullptr);
    const glm::vec2 expected = engine::UIGeometry::WorldToScreenPoint(
        game::UIManager::Instance()->UICamera(), mission->position());
    EXPECT_EQ(data.endPos, glm::vec3(expected, 0.0f));
    // Rules out a match in which the expected point is itself zero and nothing was resolved.
    EXPECT_NE(data.endPos, glm::vec3(0.0f));
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "无法找到最后位置类型"));
}

}  // namespace hudtest
