/*
 * Drives a level's tasks from receipt to completion and checks records, notifications and pointer
 * settings. A task's status goes from 0 (not received) to 1 (received) to 2 (complete); Receive
 * makes the first move, while kills, pick-ups, occupations or BATTLEEND sent through the facade
 * push it further. Some progress only turns into completion when Frame runs, so where a Frame
 * stands in a test is part of what it checks. The task ids are rows of kObjectiveTasks in the
 * fixture, where tasks 1 to 8 have the type of the same number.
 */
#include "ObjectivesFixture.h"

#include <cstdint>

namespace objectivestest {

namespace {

using Tasks = ObjectivesFixture;

TEST_F(Tasks, RecordsFollowTheStageListWithTheirRowValues) {
    // These ids are out of numeric order, so the indexes below show that the list order is kept.
    EnterLevel({5, 1, 6});
    const auto all = tasks().GetAllTask();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->taskId, 5);
    EXPECT_EQ(all[0]->targetNpcID, 1005);
    EXPECT_EQ(all[1]->group, "A");
    EXPECT_EQ(all[1]->alias_Id, "zombie_1001");
    ASSERT_TRUE(all[2]->letterProgress.has_value());
    // Row 6 lists 51, 52 and 51 again; the repeated id keeps its own entry, which gives 3.
    EXPECT_EQ(all[2]->letterProgress->size(), 3u);
    EXPECT_FALSE(all[0]->letterProgress.has_value());
    for (const TaskPropertyVO* t : all) EXPECT_EQ(t->status, 0);
}

TEST_F(Tasks, ReceiptOnlyFromStatusZeroAndTheCountdownStartsExceptForRescue) {
    struct Case {
        const char* name;
        int task;
        LevelTimerCountDown countdown;
    };
    const Case cases[] = {
        {"a kill-count task with 60 s starts the countdown", 4, LevelTimerCountDown::Timing},
        {"a rescue task with 60 s waits for the script", 7, LevelTimerCountDown::UnStart},
        {"a task without a limit starts nothing", 2, LevelTimerCountDown::UnStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh runtime and level. Neither call clears sent, so the repeat check
        // below compares with the size taken just before.
        TearDown();
        SetUp();
        EnterLevel({c.task});
        Receive(c.task);
        EXPECT_EQ(tasks().GetTaskState(c.task), 1);
        EXPECT_EQ(scene().TimerCountDownsStatus(), c.countdown);
        EXPECT_EQ(component->reciveTask, std::vector<int>{c.task});
        const size_t before = sent.size();
        Receive(c.task);  // already received: nothing at all
        EXPECT_EQ(sent.size(), before);
    }
}

TEST_F(Tasks, CompletionSendsCompleteThenCrazeThenStatusChange) {
    EnterLevel({9, 2});
    Receive(9);
    Receive(2);
    const size_t from = sent.size();
    tasks().SwitchStatus(2, 2);
    EXPECT_EQ(SentAmong({"MISSIONCOMPLATE", "DETECTION_ZOMBIECRAZE", "MISSIONSTATUSCHANGE"}, from),
              (std::vector<std::string>{"MISSIONCOMPLATE", "DETECTION_ZOMBIECRAZE",
                                        "MISSIONSTATUSCHANGE"}));
    // Task 2 names no craze: the craze notification still goes, with 0.
    const auto it = std::find(sent.begin() + static_cast<long>(from), sent.end(),
                              std::string("DETECTION_ZOMBIECRAZE"));
    ASSERT_NE(it, sent.end());
    // bodies runs parallel to sent, so the position found in one is the index in the other.
    EXPECT_EQ(std::any_cast<int>(bodies[static_cast<size_t>(it - sent.begin())]), 0);
    // Task 9 is still at status 1 here; the answer turns true once both records are at 2.
    EXPECT_FALSE(tasks().AllTaskIsComplate());
    tasks().SwitchStatus(9, 2);
    EXPECT_TRUE(tasks().AllTaskIsComplate());
}

TEST_F(Tasks, KillsCountByTheirRules) {
    EnterLevel({1, 4, 5});
    for (int id : {1, 4, 5}) Receive(id);
    // Npc() marks its records as NpcType::Common, so the block has to be recognised by its id
    // 9001.
    Die(Npc("block", 9001));  // a road block counts for nothing
    EXPECT_EQ(tasks().GetProperty(4)->taskPresentValue, 0);
    Die(Npc("other", 1001, "A", "runner"));  // right group, other member
    EXPECT_EQ(tasks().GetTaskState(1), 1);
    // Task 1 wants zombie_1001 in group A, which alias zombie with npcId 1001 meets and runner
    // does not. It completes on the notification itself, before a Frame.
    Die(Npc("target", 1001, "A", "zombie"));
    EXPECT_EQ(tasks().GetTaskState(1), 2);
    // The runner and the zombie both count here, 1 + 1 = 2; the road block added nothing.
    EXPECT_EQ(tasks().GetProperty(4)->taskPresentValue, 2);
    EXPECT_EQ(tasks().GetProperty(5)->taskPresentValue, 0);
    Frame();
    EXPECT_EQ(tasks().GetTaskState(4), 2);
    EXPECT_EQ(tasks().GetTaskState(5), 1);
    Die(Npc("wanted", 1005));
    EXPECT_EQ(tasks().GetProperty(5)->taskPresentValue, 1);
    Frame();
    EXPECT_EQ(tasks().GetTaskState(5), 2);
    // One each for tasks 1, 4 and 5: the last kill comes after task 4 is complete and does not
    // complete it again.
    EXPECT_EQ(Count("MISSIONCOMPLATE"), 3);
}

TEST_F(Tasks, AHostageDeathCountsForKillCount) {
    EnterLevel({4});
    Receive(4);
    Die(Npc("h", 10201));
    EXPECT_EQ(tasks().GetProperty(4)->taskPresentValue, 1);
    // With the underscore this is another name than MISSIONSTATUSCHANGE. The count covers the
    // whole test, receipt included.
    EXPECT_EQ(Count("MISSION_STATUSCHANGE"), 1);
}

TEST_F(Tasks, PickUpsClampScoreButNotTargetItems) {
    EnterLevel({3, 8});
    Receive(3);
    Receive(8);
    tasks().GetProperty(3)->taskPresentValue = 280;
    // 280 + 50 = 330 is cut to the aim of 300. std::any keeps the exact type, so the amount is
    // made int64_t here; a bare 50 would travel as int.
    Send("COLLECTITEM", int64_t{50}, "7");
    EXPECT_EQ(tasks().GetProperty(3)->taskPresentValue, 300);
    EXPECT_EQ(tasks().GetProperty(8)->taskPresentValue, 0);
    Send("PICKUPTARGETITEM", int64_t{5}, "7");
    EXPECT_EQ(tasks().GetProperty(3)->taskPresentValue, 305);  // counted into both, unclamped
    EXPECT_EQ(tasks().GetProperty(8)->taskPresentValue, 5);
    EXPECT_GE(Count("MIDDLEADDSCORE"), 1);
    Frame();
    EXPECT_EQ(tasks().GetTaskState(3), 2);
    EXPECT_EQ(tasks().GetTaskState(8), 2);
}

TEST_F(Tasks, BattleEndCompletesTheRescueTaskEvenUnreceived) {
    EnterLevel({7});
    Send("BATTLEEND");
    EXPECT_EQ(tasks().GetTaskState(7), 2);
    // The second end finds the task at 2 already and must not announce completion again.
    Send("BATTLEEND");
    EXPECT_EQ(Count("MISSIONCOMPLATE"), 1);
}

TEST_F(Tasks, OccupationsCountAndQuietNotificationsChangeNothing) {
    EnterLevel({2});
    Receive(2);
    // Had either of these counted, p1 would bring the total to the aim of 2 and the first Frame
    // would complete the task.
    Send("MONSTERDIE_ADDSCORE");
    Send("STRTLEVELTIMER");
    Send("ONPOINTBEOCCUPY", std::string("p1"));
    Frame();
    EXPECT_EQ(tasks().GetTaskState(2), 1);
    Send("ONPOINTBEOCCUPY", std::string("p2"));
    Frame();
    EXPECT_EQ(tasks().GetTaskState(2), 2);
}

TEST_F(Tasks, AnUnknownTypeLogsEveryFrameAndTheLevelGoesOn) {
    EnterLevel({2});
    TaskPropertyVO odd;
    odd.taskId = 77;
    odd.taskType = static_cast<TaskType>(9);
    odd.status = 1;
    tasks().SetProperty(odd);
    // The record starts at status 1, where receipt through the proxy does nothing, so the id is
    // handed to the component directly.
    component->ReciveTask(77);
    Receive(2);
    Frame();
    Frame();
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "出现未知的任务类型 请检测 任务ID : 77"),
              2);
    Send("ONPOINTBEOCCUPY", std::string("p1"));
    Send("ONPOINTBEOCCUPY", std::string("p2"));
    Frame();
    EXPECT_EQ(tasks().GetTaskState(2), 2);
}

TEST_F(Tasks, LeavingTheLevelDropsTheRecords) {
    EnterLevel({2, 3});
    Receive(2);
    // The mediator was built on a pointer to the component, so it goes before the entity that
    // carries it.
    engine::Facade::Instance().RemoveMediator(TaskMediator::NAME);
    levelEntity->Destroy();
    Frame();
    EXPECT_TRUE(tasks().GetAllTask().empty());
    // With no records left nothing is incomplete, so the answer is true.
    EXPECT_TRUE(tasks().AllTaskIsComplate());
    // A missing record reads as 0, the same as a task not yet received; the log line tells them
    // apart.
    EXPECT_EQ(tasks().GetTaskState(2), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "not find Task : taskID : 2"));
}

TEST_F(Tasks, ScoreMilestonesMarkTheOneReached) {
    EnterLevel({3});
    TaskPropertyVO* task = tasks().GetProperty(3);
    // Maps a score to whether it has been reported. The call returns the 1-based place of the
    // highest milestone passed, or -1, and reached tells whether that one was reported earlier:
    // 150 gives 1 and false, then 1 and true. The cases share this record, so their order matters.
    task->integralProgress = std::map<int, bool>{{100, false}, {200, false}, {300, false}};
    struct Case {
        const char* name;
        int present;
        int index;
        bool reached;
    };
    const Case cases[] = {
        {"below the first", 50, -1, false},
        {"first time past 100", 150, 1, false},
        {"asked again", 150, 1, true},
        {"past the last", 320, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task->taskPresentValue = c.present;
        // Starts as true so that a false result proves the call wrote it.
        bool reached = true;
        EXPECT_EQ(tasks().GetPresentScoreStatus(3, reached), c.index);
        EXPECT_EQ(reached, c.reached);
    }
    task->integralProgress.reset();
    bool reached = true;
    EXPECT_EQ(tasks().GetPresentScoreStatus(3, reached), -1);
    EXPECT_FALSE(reached);
}

TEST_F(Tasks, LettersAreCollectedOneEntryAtATime) {
    EnterLevel({1, 6});  // the kill task has no letter list and is skipped
    Receive(6);
    EXPECT_EQ(tasks().GetLetterTaskProxy(51), tasks().GetProperty(6));
    // Gives the first entry of that letter still open. Over 51, 52, 51 it moves from 0 to 2 and
    // then to -1.
    EXPECT_EQ(tasks().GetLetterTaskIndex(51), 0);
    tasks().OnCrystalTaskCollect(51);
    EXPECT_EQ(tasks().GetLetterTaskIndex(51), 2);
    tasks().OnCrystalTaskCollect(52);
    Frame();
    // One 51 and the 52 are in, but entry 2 is still open.
    EXPECT_EQ(tasks().GetTaskState(6), 1);
    tasks().OnCrystalTaskCollect(51);
    EXPECT_EQ(tasks().GetLetterTaskIndex(51), -1);
    tasks().OnCrystalTaskCollect(51);  // a third copy changes nothing
    EXPECT_EQ(tasks().GetLetterTaskProxy(99), nullptr);
    Frame();
    EXPECT_EQ(tasks().GetTaskState(6), 2);
}

TEST_F(Tasks, EachReceivedTaskWritesItsPointerSettings) {
    struct Case {
        int task;
        PointerCreaterType type;
        int limit;
        bool inScreen;
        int createrType;
        int targetId;
        float wait;
    };
    const Case cases[] = {
        {1, PointerCreaterType::DefinedGoal, 1, true, 1, 0, 0},
        {2, PointerCreaterType::Occupy, 1, false, 2, 0, 0},
        {3, PointerCreaterType::Common, 1, false, 10, 0, 0},
        {4, PointerCreaterType::Common, 1, false, 10, 0, 0},
        {5, PointerCreaterType::Common, 1, false, 3, 1005, 0},
        {6, PointerCreaterType::Collect, 1, false, 4, 0, 2.0f},
        {7, PointerCreaterType::Resuce, 3, false, 5, 0, 0},
        {8, PointerCreaterType::DefinedGoal, 1, false, 6, 0, 0},
    };
    EnterLevel({1, 2, 3, 4, 5, 6, 7, 8});
    // The tasks are received in one level without a reset, so values left over from the task
    // before show up: 1005 from task 5 must be 0 again for task 6, and the 2 s wait must be gone
    // for task 7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        Receive(c.task);
        const CreatePointerProperty p = pointers().PointerData();
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.screenCanHasCount, c.limit);
        EXPECT_EQ(p.isInScreen, c.inScreen);
        EXPECT_EQ(p.createrType, c.createrType);
        EXPECT_EQ(p.targetId, c.targetId);
        EXPECT_EQ(p.weakHintSwitch, c.task == 6);
        EXPECT_FLOAT_EQ(p.waitTime, c.wait);
        EXPECT_EQ(p.groupName, c.task == 1 ? "A" : "");
    }
    // A status change of a task not received writes nothing.
    tasks().SwitchStatus(1, 2);
    // 6 was written by task 8, the last one received; task 1 would have written 1.
    EXPECT_EQ(pointers().CreaterType(), 6);
}

}  // namespace

}  // namespace objectivestest
