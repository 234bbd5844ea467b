// The daily tasks page over the packaged app: the order and gates of its rows, claims and the
// activity bar, the reward boxes' deferred and immediate looks, the go buttons, and a close in
// the middle of an animation.

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/daily/CommonEffectTaskParam.h"
#include "game/daily/DailyRegistration.h"
#include "game/daily/DailyTaskMediator.h"
#include "game/daily/DailyTaskWindow.h"
#include "game/daily/TaskItem.h"
#include "game/daily/TaskRewardItem.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/ScreenFixture.h"

using namespace game;
using Status = DailyTaskStatus;

namespace {

// Both prefixes end in a slash, so a test adds only the object's name: PressRow(3) presses
// "Item_3/OkBtn" under the first, and the box for 20 points is "Reward_20" under the second.
constexpr const char* kContent = "DailyTask/Panel/Bg2/TaskList/Viewport/Content/";
constexpr const char* kBack = "DailyTask/Panel/Bg2/Top/Progress/Back/";

// Every test starts from the same profile: all gates passed, all tasks unfinished without
// progress, and a score of 0. A test changes the profile first and then opens the page, and reads
// results from the window, the profile and the recorded notifications.
class DailyTaskTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        RegisterDailyClasses();
        vo().stage = 3;  // every task's gate is passed
        // The braces build a whole new record before it is assigned, so reading t.Id inside them
        // is fine; only the id survives, while status and progress go back to their start.
        for (DailyTaskData& t : vo().dailyTask) t = {t.Id, Status::Unfinished, 0};
        vo().currDailyTaskScore = 0;
    }
    void TearDown() override {
        // The screen's size and safe area are global, so a test that changes them would otherwise
        // pass them on to the next one.
        engine::Screen::Reset();
        ScreenFixture::TearDown();
    }
    // Returns the profile's own record, so writing through it changes what the page reads. An
    // unknown id throws, because a reference has no null to return.
    DailyTaskData& Task(int id) {
        for (DailyTaskData& t : vo().dailyTask)
            if (t.Id == id) return t;
        throw std::runtime_error("no task");
    }
    DailyTaskWindow* OpenPage() {
        PopWindowParam param;
        param.title = Text(70001);
        param.showCloseBtn = true;
        return Open<DailyTaskWindow>(UIConfig::DailyTask, param);
    }
    void ClosePage() {
        ui()->CloseWindow(UIConfig::DailyTask);
        Frames(2);
    }
    // Follows the rows in the order of the window's list, so comparing the result checks the
    // sorting as well as which tasks are present.
    static std::vector<int> RowIds(const DailyTaskWindow& w) {
        std::vector<int> out;
        for (const TaskItem* row : w.taskItems) out.push_back(row->dailyData->Id);
        return out;
    }
    // Looks a box up by its threshold and not by its place. A score that no box has gives nullptr,
    // which the callers dereference, so pass only thresholds that exist, such as 20, 50 or 80.
    TaskRewardItem* Box(DailyTaskWindow& w, int score) {
        for (TaskRewardItem* b : w.rewardComp)
            if (b->taskReward->score == score) return b;
        return nullptr;
    }
    // Needs the check mark, the red dot and a live button together. A false result therefore means
    // that at least one of them is off, not that all three are.
    static bool Claimable(const TaskRewardItem& b) {
        return b.check->activeSelf() && b.redpot->activeSelf() && b.btn->IsInteractable();
    }
    // The result is useful only for buttons that stay live. A claim disables its button during the
    // click and so gives false even though it was carried out; the claim tests ignore the result
    // and look at the profile.
    bool PressRow(int id) {
        return Press(std::string(kContent) + "Item_" + std::to_string(id) + "/OkBtn");
    }
    // The icons of the last claim land.
    void Land() {
        // Plays the arrival by hand: the last recorded effect carries the callback to run when its
        // icons land, and it is called here with that effect's own icon id. Until a test does
        // this, the points stay on their way and the bar does not move.
        const auto flights = All("OpenCollectEffectCommand");
        ASSERT_FALSE(flights.empty());
        const auto& effect = std::any_cast<const CollectEffectData&>(flights.back()->body);
        effect.onFinishCallBack(effect.IconId);
    }
    // Gives nullptr both when no point update was sent and when the last one carries a body of
    // another type, since the pointer form of any_cast does not throw.
    const CommonEffectTaskParam* LastPoint() const {
        const auto points = All(DailyTaskMediator::UPDATEDAILYTASKPOINT);
        return points.empty() ? nullptr
                              : std::any_cast<CommonEffectTaskParam>(&points.back()->body);
    }
    UIEffectRequestProxy& effects() const {
        return *engine::Facade::Instance().RetrieveProxy<UIEffectRequestProxy>(
            UIEffectRequestProxy::NAME);
    }
};

}  // namespace

// The rank is claimable, unfinished, done, with the lower id first inside each rank. Here 3 and 6
// are claimable, 2, 4 and 7 unfinished, 1 and 5 done, which gives 3, 6, 2, 4, 7, 1, 5. Without
// tasks 3 to 6 the same rule leaves 2, 7, 1.
TEST_F(DailyTaskTest, RowsListClaimableThenUnfinishedThenDoneByIdAndGatedOnesAreLeftOut) {
    const Status U = Status::Unfinished, N = Status::NotReceived, R = Status::Received;
    const std::vector<Status> statuses = {R, U, N, U, R, N, U};  // tasks 1 to 7
    struct Case {
        const char* name;
        int stage;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"every gate passed", 3, {3, 6, 2, 4, 7, 1, 5}},
        // Tasks 3 to 6 open at the third stage.
        {"at the first stage", 1, {2, 7, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vo().stage = c.stage;
        for (size_t i = 0; i < statuses.size(); ++i) vo().dailyTask[i].taskStatus = statuses[i];
        DailyTaskWindow* w = OpenPage();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(RowIds(*w), c.rows);
        EXPECT_EQ(vo().dailyTask[0].Id, 1) << "the profile's own list keeps its order";
        // The addresses are compared, not the values: a row that held a copy would pass an
        // equality check, but a claim made through it would never reach the profile.
        EXPECT_EQ(w->taskItems[0]->dailyData, &Task(c.rows[0])) << "rows hold the records";
        ClosePage();
    }

    struct Look {
        Status status;
        const char* sprite;
        int label;
        bool clickable;
        bool redpot;
    };
    // The last case left the stage at 1, which would hide the only claimable tasks, 3 and 6, and
    // the search below would find no row for that status.
    vo().stage = 3;
    for (size_t i = 0; i < statuses.size(); ++i) vo().dailyTask[i].taskStatus = statuses[i];
    DailyTaskWindow* w = OpenPage();
    for (const Look& look :
         {Look{U, "btn_blue", 70003, true, false}, Look{N, "btn_m_green", 70002, true, true},
          Look{R, "btn_m_grey", 70004, false, false}}) {
        SCOPED_TRACE(static_cast<int>(look.status));
        // The result is dereferenced without a check against the end, which holds because the
        // seven statuses include each of the three looked for.
        const TaskItem* row = *std::find_if(
            w->taskItems.begin(), w->taskItems.end(),
            [&](const TaskItem* r) { return r->dailyData->taskStatus == look.status; });
        EXPECT_EQ(row->okBtn->sceneObject()->GetComponent<engine::Image>()->spriteName(),
                  look.sprite);
        EXPECT_EQ(row->btnLabel->text, Text(look.label));
        EXPECT_EQ(row->okBtn->IsInteractable(), look.clickable);
        EXPECT_EQ(row->redpot->activeSelf(), look.redpot);
    }
    // Task 2 clears 3 stages and gives 20 points; its text takes the progress and the target.
    Task(2).currentValue = 1;
    // The changed progress is read from a page opened anew. With the order 3, 6, 2 at the top,
    // task 2 is the row at index 2.
    ClosePage();
    w = OpenPage();
    const TaskItem* two = w->taskItems[2];
    // The expected text is built from the same table entry: the 7 characters of "{0}/{1}" give way
    // to "1/3". If the entry lost that placeholder, find would return npos and replace would
    // throw.
    EXPECT_EQ(two->description->text, Text(40652).replace(Text(40652).find("{0}/{1}"), 7, "1/3"));
    EXPECT_EQ(two->amount->text, "20");
}

TEST_F(DailyTaskTest, ATaskWithoutItsRowIsLeftOutNamingItsIdAndTheOthersAreListed) {
    // The extra task is claimable, so it would head the list if it were shown. The seven others
    // are all unfinished and therefore come out in plain id order.
    vo().dailyTask.push_back({99, Status::NotReceived, 0});
    engine::Log::ClearCaptured();
    DailyTaskWindow* w = OpenPage();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(RowIds(*w), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "for task 99"), 1);
}

// A claim works in two steps. The profile changes at once, from 10 to 30 points, while the label,
// the bar and the box at 20 keep their old look. Landing the icons starts the count, and the box
// lights only when the count has ended.
TEST_F(DailyTaskTest, AClaimFliesItsPointsAndTheBoxItReachesLightsOnlyWhenTheNumberArrives) {
    vo().currDailyTaskScore = 10;
    Task(1).taskStatus = Status::NotReceived;  // the login task: 20 points
    DailyTaskWindow* w = OpenPage();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->scoreLabel->text, "10");
    // A full bar stands for 100 points, so 10 points fill 0.1 of it and the 30 reached later fill
    // 0.3.
    EXPECT_FLOAT_EQ(w->fillImg->fillAmount(), 0.1f);
    TaskRewardItem* box20 = Box(*w, 20);
    EXPECT_FALSE(Claimable(*box20));

    sent.clear();
    PressRow(1);  // the button turns grey in its own click, so the press is not reported taken
    EXPECT_EQ(Task(1).taskStatus, Status::Received);
    EXPECT_EQ(character().CurrDailyTaskScore(), 30);
    // A claim refreshes the red dot twice, while a go button, as its own test shows, does so once.
    EXPECT_EQ(Count("REFRESH_DAILYTASK_REDPOT"), 2);
    EXPECT_EQ(Events("af_dailycomplete"),
              (std::vector<std::string>{"af_dailycomplete af_dailyinfo:1|af_count:0|"}));
    const auto& flight =
        std::any_cast<const CollectEffectData&>(All("OpenCollectEffectCommand").back()->body);
    EXPECT_EQ(flight.endPosType, CollectEffectEndPosType::DailyTaskProgress);
    EXPECT_EQ(flight.IconId, 3060);
    EXPECT_TRUE(flight.isRandomTrans);
    EXPECT_FALSE(w->taskItems[0]->okBtn->IsInteractable());
    EXPECT_EQ(w->taskItems[0]->btnLabel->text, Text(70004));
    // The score changed, the box waits for the number.
    EXPECT_TRUE(box20->taskReward->canReceived);
    EXPECT_FALSE(Claimable(*box20));
    EXPECT_EQ(w->scoreLabel->text, "10");

    Land();
    ASSERT_NE(LastPoint(), nullptr);
    // The animation is described by its start and its gain, 10 and 20, which end at the new score
    // of 30.
    EXPECT_FLOAT_EQ(LastPoint()->oriValue, 10);
    EXPECT_FLOAT_EQ(LastPoint()->increaseValue, 20);
    Wait(0.25f);
    EXPECT_FALSE(Claimable(*box20)) << "mid-animation";
    // Strict bounds on both sides show that the number is really counting: 10 would mean it had
    // not begun, 30 that it had jumped. The two waits add up to 0.6 seconds, by which time the
    // count is over.
    const int shown = std::stoi(w->scoreLabel->text);
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 30);
    Wait(0.35f);
    EXPECT_EQ(w->scoreLabel->text, "30");
    EXPECT_FLOAT_EQ(w->fillImg->fillAmount(), 0.3f);
    EXPECT_TRUE(Claimable(*box20));
    EXPECT_FALSE(Claimable(*Box(*w, 50)));
    // The callback registered for the running effect must be gone once the count has ended.
    EXPECT_EQ(effects().CallBackEffectCount(), 0u);
}

TEST_F(DailyTaskTest, ABoxReachedBeforeOpeningIsClaimableAtOncePaysOnceAndIsMarkedTaken) {
    vo().currDailyTaskScore = 60;
    DailyTaskWindow* w = OpenPage();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Claimable(*Box(*w, 20)));
    EXPECT_TRUE(Claimable(*Box(*w, 50)));
    EXPECT_FALSE(Claimable(*Box(*w, 80)));
    // Spread along the bar, the last one 5 short of its end.
    const float width = w->backImg->sizeDelta().x;
    // The step is a quarter of the width less 5: the first box stands one step in and the fourth
    // stands four steps in. With a width of 405 that is 100 and 400. Thresholds play no part in
    // the first box's place, which is a quarter and not a fifth.
    EXPECT_FLOAT_EQ(w->rewardList[3]->anchoredPosition().x, width - 5);
    EXPECT_FLOAT_EQ(w->rewardList[0]->anchoredPosition().x, (width - 5) / 4);
    EXPECT_FLOAT_EQ(w->rewardList[0]->anchoredPosition().y, -3);

    const int64_t gold = vo().gold;
    Press(std::string(kBack) + "Reward_20");
    EXPECT_EQ(vo().gold, gold + 500);
    TaskRewardItem* box = Box(*w, 20);
    EXPECT_TRUE(box->taskReward->isReceived);
    EXPECT_FALSE(box->taskReward->canReceived);
    EXPECT_TRUE(box->mask->activeSelf());
    EXPECT_FALSE(box->btn->IsInteractable());
    EXPECT_EQ(std::any_cast<const CollectEffectData&>(All("OpenCollectEffectCommand").back()->body)
                  .endPosType,
              CollectEffectEndPosType::Gold);
    // The second press is refused by the dead button, and the gold is compared again to show that
    // the reward of 500 was paid once.
    EXPECT_FALSE(Press(std::string(kBack) + "Reward_20"));
    EXPECT_EQ(vo().gold, gold + 500);
    // Saving and reading the record back proves that the taken mark is stored. If it lived only in
    // memory, the box could be claimed again after a restart.
    character().SavePlayerData(true);
    EXPECT_TRUE(Saved().dailyTaskReward[0].isReceived);

    // A key flies to the bag.
    const int64_t keys = character().GetItemCount(6002);
    Press(std::string(kBack) + "Reward_50");
    EXPECT_EQ(character().GetItemCount(6002), keys + 1);
    EXPECT_EQ(std::any_cast<const CollectEffectData&>(All("OpenCollectEffectCommand").back()->body)
                  .endPosType,
              CollectEffectEndPosType::Bag);
}

// Claiming 20 and then 15 points makes the score 35, so the second animation starts from 35 - 15 =
// 20, whatever number the first was showing when it was cut off.
TEST_F(DailyTaskTest, ASecondClaimDuringTheAnimationKillsItAndStartsFromItsOwnStart) {
    Task(1).taskStatus = Status::NotReceived;  // 20 points
    Task(7).taskStatus = Status::NotReceived;  // 15 points
    DailyTaskWindow* w = OpenPage();
    ASSERT_NE(w, nullptr);
    PressRow(1);
    Land();  // 0 -> 20
    Wait(0.2f);
    PressRow(7);
    Land();  // from 35 - 15
    EXPECT_FLOAT_EQ(LastPoint()->oriValue, 20);
    Frame();
    EXPECT_GE(std::stoi(w->scoreLabel->text), 20) << "the first number no longer runs";
    // Past the end the first animation would have had: killed, it never completed.
    Wait(0.35f);
    // The box at 20 stays dark although the count already starts at its threshold, because
    // lighting waits for an animation to complete. The first was killed and the second is still
    // running; it ends within the next 0.25 seconds.
    EXPECT_FALSE(Claimable(*Box(*w, 20)));
    Wait(0.25f);
    EXPECT_EQ(w->scoreLabel->text, "35");
    EXPECT_TRUE(Claimable(*Box(*w, 20)));
    EXPECT_FALSE(Claimable(*Box(*w, 50)));
}

TEST_F(DailyTaskTest, ClosingMidAnimationLeavesNoCallbackAndAReopenedPageClaimsAsNew) {
    Task(1).taskStatus = Status::NotReceived;
    Task(2).taskStatus = Status::NotReceived;
    DailyTaskWindow* w = OpenPage();
    ASSERT_NE(w, nullptr);
    // The template is taken while the page is open, since the boxes can't be reached through the
    // window after it closes. Counting its spawned copies later shows whether all boxes went back
    // to the pool.
    engine::Template* boxes = SceneObjectPool::GetTemplate(Box(*w, 20)->sceneObject());
    PressRow(1);
    Land();
    Wait(0.2f);
    ClosePage();
    EXPECT_EQ(Count(DailyTaskWindow::ONDAILYTASKWINDOW_CLOSE), 1);
    EXPECT_EQ(effects().CallBackEffectCount(), 0u);
    EXPECT_EQ(SceneObjectPool::CountSpawned(boxes), 0);
    Wait(1);  // nothing left running touches the pooled boxes

    w = OpenPage();
    ASSERT_NE(w, nullptr);
    // The claim had already put its 20 points in the profile, so cutting the animation short lost
    // nothing. The new page shows the final number and lights the box without an animation.
    EXPECT_EQ(w->scoreLabel->text, "20");
    EXPECT_TRUE(Claimable(*Box(*w, 20))) << "reached before this opening";
    EXPECT_EQ(RowIds(*w), (std::vector<int>{2, 3, 4, 5, 6, 7, 1}));
    PressRow(2);
    Land();
    Wait(0.6f);
    EXPECT_EQ(w->scoreLabel->text, "40");
    EXPECT_FALSE(Claimable(*Box(*w, 50)));
}

TEST_F(DailyTaskTest, GoButtonsLeadWhereTheTaskIsDoneAndTheLoginTaskGoesNowhere) {
    DailyTaskWindow* w = OpenPage();
    ASSERT_NE(w, nullptr);
    struct Case {
        int task;
        const char* sent;
        std::any body;
    };
    const Case cases[] = {
        {2, "OPENSTANDBYWINDOW", true},
        {3, "OPENWEAPONWINDOW", true},
        {4, "QUICKJUMP_RESPONSETODOCKER", ShopType::Stamina},
        {6, "OPENCHALLENGEWINDOW", true},
        {7, "QUICKJUMP_RESPONSETODOCKER", ShopType::VideoPackage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        sent.clear();
        ASSERT_TRUE(PressRow(c.task));
        const auto got = All(c.sent);
        ASSERT_EQ(got.size(), 1u);
        // The type held in the expected body decides which comparison runs. A sent body of another
        // type makes the value cast throw, so the test fails instead of passing unnoticed.
        if (const bool* flag = std::any_cast<bool>(&c.body)) {
            EXPECT_EQ(std::any_cast<bool>(got[0]->body), *flag);
        } else {
            EXPECT_EQ(std::any_cast<ShopType>(got[0]->body), std::any_cast<ShopType>(c.body));
        }
        EXPECT_EQ(Count("REFRESH_DAILYTASK_REDPOT"), 1);
        EXPECT_EQ(Task(c.task).taskStatus, Status::Unfinished);
    }
    // The bag's go button opens the bag over the page; closing it shows the page again.
    ASSERT_TRUE(PressRow(5));
    // The bag takes frames to load, which is why task 5 is kept out of the table above, where the
    // result is checked right after the press.
    FramesUntil([this] { return IsOpen("Bag"); });
    EXPECT_TRUE(IsOpen("Bag"));
    EXPECT_TRUE(IsOpen("DailyTask"));
    ui()->CloseWindow(game::UIConfig::Bag);
    Frames(30);
    // The login task has no place to go: only the dot is refreshed.
    sent.clear();
    ASSERT_TRUE(PressRow(1));
    // A total of one message, together with the count below, proves that no window or jump request
    // went out next to the refresh.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(Count("REFRESH_DAILYTASK_REDPOT"), 1);
}

// The safe area is 45 shorter than the screen, so the panel loses 45 in height and moves down by
// half of it. Half is 22.5, and the fraction is dropped toward zero, giving -22.
TEST_F(DailyTaskTest, ASafeAreaLowersThePanelByWholeHalves) {
    engine::Screen::SetResolution(1920, 1080);
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 1920, 1080 - 45));
    DailyTaskWindow* w = OpenPage();
    ASSERT_NE(w, nullptr);
    auto* panel =
        w->transform()->Find("Panel/Bg2")->sceneObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(panel->sizeDelta(), glm::vec2(0, -45));
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(0, -22));
}
