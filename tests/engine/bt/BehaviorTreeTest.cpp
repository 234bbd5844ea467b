/*
 * Builds behavior trees from JSON text, ticks them and checks both the answers and the hooks their
 * tasks ran. Most trees use Scripted, a task whose run length and answer are set by JSON fields
 * and which writes each hook call to the shared Events list. Tests tick a tree by hand or through
 * a BehaviorTreeRunner stepped by the runtime, then filter that list by hook name. The fixture
 * must register the task types before any tree is loaded, and it empties the list so that no test
 * sees another's calls.
 */
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/bt/BtRegistration.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::bt;

namespace {

// One list for all Scripted tasks, in call order, with entries such as "a.start" or "a.ok". It is
// static because the trees create their tasks themselves and cannot be handed a list.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Runs `ticks` ticks Running, then answers `answer` (1 Failure, 2 Success); records its hooks.
class Scripted : public Action {
public:
    int ticks = 0;
    int answer = 2;
    // Counts updates. It may hold a literal of its own or be bound to a tree variable, in which
    // case tasks bound to the same variable add to one number.
    SharedInt seen;
    bool failLoad = false;

    // The names given here are the keys allowed under "fields" in the JSON; any other key makes
    // the load fail.
    void DeclareFields(TaskFields& f) override {
        f.Add("ticks", ticks);
        f.Add("answer", answer);
        f.Add("seen", seen);
        f.Add("failLoad", failLoad);
    }
    void OnAwake() override {
        Events().push_back(Name() + ".awake");
        // Reports the fault without stopping the load: the tree is still built, and this task then
        // answers Failure when ticked.
        if (failLoad) FailLoad("failLoad", "asked to");
    }
    void OnStart() override {
        // The countdown runs on a copy, so ticks keeps its configured value and a second run lasts
        // as long as the first.
        left = ticks;
        Events().push_back(Name() + ".start");
    }
    TaskStatus OnUpdate() override {
        seen.SetValue(seen.Value() + 1);
        // The test reads left before lowering it, so a run takes ticks + 1 updates. With ticks = 1
        // the first update sees 1 and returns Running, and the second sees 0 and answers.
        if (left-- > 0) return TaskStatus::Running;
        Events().push_back(Name() + (answer == 1 ? ".fail" : ".ok"));
        // The cast relies on TaskStatus numbering Failure as 1 and Success as 2; answer is not
        // checked against other values.
        return static_cast<TaskStatus>(answer);
    }
    void OnEnd() override { Events().push_back(Name() + ".end"); }

private:
    int left = 0;
};

// Without an error argument a failed load fails the test here. A caller that passes one expects to
// examine the failure itself, and gets a null tree along with the text.
std::unique_ptr<BehaviorTree> Load(const std::string& text, std::string* error = nullptr) {
    std::string e;
    auto tree = BehaviorTree::FromText(text, "Test.asset", e);
    if (error) *error = e;
    EXPECT_TRUE(tree || error) << e;
    return tree;
}

class BehaviorTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Log::ClearCaptured();
        Events().clear();
        RegisterBehaviorTreeTasks();
        ClassRegistry::Register<Task, Scripted>("Test.Scripted");
    }
    void TearDown() override { Runtime::Get().Reset(); }
};

// Picks the entries that end in the given hook name, in call order. An entry must be longer than
// the suffix, which also keeps the unsigned subtraction from wrapping round.
std::vector<std::string> Only(const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : Events())
        if (e.size() > suffix.size() &&
            e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    return out;
}

}  // namespace

TEST_F(BehaviorTreeTest, CompositesAnswerAsTheirChildrenSay) {
    struct Case {
        const char* name;
        const char* root;
        std::vector<TaskStatus> answers;  // per tick
    };
    // Each row lists the answer of every tick in turn. In the first, a succeeds at once and the
    // sequence moves on to b within the same tick; b is Running, so the tree is too, and b's
    // second update completes both. In the parallel failure row the five-tick child is still
    // running when its sibling fails on tick two, and the tree does not wait for it.
    const Case cases[] = {
        {"sequence runs on through instant successes",
         R"({"type":"Sequence","children":[{"type":"Test.Scripted","name":"a"},
             {"type":"Test.Scripted","name":"b","fields":{"ticks":1}}]})",
         {TaskStatus::Running, TaskStatus::Success}},
        {"sequence fails with its first failing child",
         R"({"type":"Sequence","children":[{"type":"Test.Scripted","name":"a","fields":{"answer":1}},
             {"type":"Test.Scripted","name":"b"}]})",
         {TaskStatus::Failure}},
        {"selector takes the first success",
         R"({"type":"Selector","children":[{"type":"Test.Scripted","name":"a","fields":{"answer":1}},
             {"type":"Test.Scripted","name":"b"}]})",
         {TaskStatus::Success}},
        {"selector fails when all fail",
         R"({"type":"Selector","children":[{"type":"Test.Scripted","fields":{"answer":1}}]})",
         {TaskStatus::Failure}},
        {"parallel waits for its slowest child",
         R"({"type":"Parallel","children":[{"type":"Test.Scripted","fields":{"ticks":2}},
             {"type":"Test.Scripted"}]})",
         {TaskStatus::Running, TaskStatus::Running, TaskStatus::Success}},
        {"parallel fails on the first failure",
         R"({"type":"Parallel","children":[{"type":"Test.Scripted","fields":{"ticks":5}},
             {"type":"Test.Scripted","fields":{"ticks":1,"answer":1}}]})",
         {TaskStatus::Running, TaskStatus::Failure}},
        {"repeater with a count runs its child that often, one run a tick",
         R"({"type":"Repeater","fields":{"count":3},"children":[{"type":"Test.Scripted"}]})",
         {TaskStatus::Running, TaskStatus::Running, TaskStatus::Success}},
        {"repeater ends on failure when asked",
         R"({"type":"Repeater","fields":{"endOnFailure":true},
             "children":[{"type":"Test.Scripted","fields":{"answer":1}}]})",
         {TaskStatus::Failure}},
        {"inverter turns a success into a failure and waits while its child runs",
         R"({"type":"Inverter","children":[{"type":"Test.Scripted","fields":{"ticks":1}}]})",
         {TaskStatus::Running, TaskStatus::Failure}},
        {"inverter turns a failure into a success",
         R"({"type":"Inverter","children":[{"type":"Test.Scripted","fields":{"answer":1}}]})",
         {TaskStatus::Success}},
        {"wait holds for its time",
         R"({"type":"Wait","fields":{"waitTime":0.25}})",
         {TaskStatus::Running, TaskStatus::Running, TaskStatus::Success}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = Load(std::string(R"({"root":)") + c.root + "}");
        ASSERT_TRUE(tree);
        // With 0.1 s a tick, the 0.25 s wait has counted 0.1 and 0.2 after two ticks and passes
        // its time on the third.
        for (TaskStatus expected : c.answers) EXPECT_EQ(tree->Tick(0.1f), expected);
    }
}

TEST_F(BehaviorTreeTest, LoadHookRunsOncePerTreeAndStartOncePerRun) {
    auto tree = Load(R"({"root":{"type":"Test.Scripted","name":"a","fields":{"ticks":1}}})");
    ASSERT_TRUE(tree);
    // Ticking a finished tree starts a new run, so ticks one and two form the first run and three
    // and four the second.
    for (int i = 0; i < 4; ++i) tree->Tick(0.1f);  // two runs of two ticks
    EXPECT_EQ(Only(".awake").size(), 1u);
    EXPECT_EQ(Only(".start").size(), 2u);
    EXPECT_EQ(Only(".end").size(), 2u);
}

TEST_F(BehaviorTreeTest, AFailedLoadHookIsLoggedAndTheTaskAnswersFailure) {
    auto tree =
        Load(R"({"root":{"type":"Test.Scripted","name":"waves","fields":{"failLoad":true}}})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Failure);
    // The task never starts after its load hook failed, so OnUpdate cannot work on data that did
    // not load.
    EXPECT_TRUE(Only(".start").empty());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "BehaviorTree Test.asset: task waves"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "field failLoad"));
}

TEST_F(BehaviorTreeTest, BadAssetsAreRefusedWithThePlaceAndTheFault) {
    struct Case {
        const char* name;
        const char* text;
        const char* fragment;
    };
    // Types are checked strictly: "3" and 1.5 are both refused for an integer, and an int variable
    // is refused where a number field is bound. Nodes are placed by child index, so root/0 is the
    // root's first child.
    const Case cases[] = {
        {"not JSON", "{", "not JSON"},
        {"no root", "{}", "no root"},
        {"unknown task", R"({"root":{"type":"Game.Nothing"}})", "root: unknown task Game.Nothing"},
        {"unknown field", R"({"root":{"type":"Wait","fields":{"wait":1}}})",
         "field wait: unknown field"},
        {"text for an integer", R"({"root":{"type":"Repeater","fields":{"count":"3"}}})",
         "field count: must be an integer"},
        {"real for an integer", R"({"root":{"type":"Repeater","fields":{"count":1.5}}})",
         "must be an integer"},
        {"unknown variable", R"({"root":{"type":"Wait","fields":{"waitTime":{"variable":"t"}}}})",
         "unknown variable t"},
        {"variable of another type",
         R"({"variables":{"t":{"type":"int","value":1}},
             "root":{"type":"Wait","fields":{"waitTime":{"variable":"t"}}}})",
         "variable t is not a number"},
        {"children on a leaf",
         R"({"root":{"type":"Sequence","children":[{"type":"Wait","children":[{"type":"Wait"}]}]}})",
         "root/0 (Wait): takes at most 0 children"},
        {"unknown node key", R"({"root":{"type":"Wait","field":{}}})", "unknown key field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // Passing the error keeps Load from reporting the expected failure as a test failure.
        auto tree = Load(c.text, &error);
        EXPECT_FALSE(tree);
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

TEST_F(BehaviorTreeTest, FieldsBoundToAVariableShareIt) {
    auto tree = Load(R"({"variables":{"count":{"type":"int","value":5}},
        "root":{"type":"Sequence","children":[
          {"type":"Test.Scripted","fields":{"seen":{"variable":"count"}}},
          {"type":"Test.Scripted","fields":{"seen":{"variable":"count"}}},
          {"type":"Test.Scripted","fields":{"seen":7}}]}})");
    ASSERT_TRUE(tree);
    tree->Tick(0.1f);
    // All three children finish in one tick. The two bound ones raise count from 5 to 7, while the
    // third counts in its own literal, which also begins at 7 but has no link to the variable.
    EXPECT_EQ(std::get<int>(*tree->GetVariable("count")), 7);
    EXPECT_TRUE(tree->SetVariable("count", 1));
    EXPECT_FALSE(tree->SetVariable("count", 1.5f)) << "a variable keeps its type";
    tree->Tick(0.1f);
    // The refused 1.5 left the variable at 1, so two more increments give 3.
    EXPECT_EQ(std::get<int>(*tree->GetVariable("count")), 3);
}

TEST_F(BehaviorTreeTest, RunnerStartsOnEnableRestartsWhenAskedAndDisableEndsARun) {
    SceneObject* o = SceneObject::Create("Level");
    auto* runner = o->AddComponent<BehaviorTreeRunner>();
    // Cleared before the first frame is stepped, so the runner does not start the tree by itself.
    runner->startWhenEnabled = false;
    runner->SetBehavior(
        Load(R"({"root":{"type":"Test.Scripted","name":"a","fields":{"ticks":1}}})"));
    Runtime::Get().StepFrames(3, 0.1f);
    EXPECT_TRUE(Only(".start").empty()) << "not started on enable when told not to";

    runner->EnableBehavior();
    // A task with ticks = 1 needs two frames for a run, so this is exactly one complete run.
    Runtime::Get().StepFrames(2, 0.1f);
    EXPECT_EQ(Only(".ok").size(), 1u);
    Runtime::Get().StepFrames(2, 0.1f);
    EXPECT_EQ(Only(".ok").size(), 1u) << "a complete run stays complete";
    EXPECT_FALSE(runner->IsExecuting());

    runner->restartWhenComplete = true;
    // Setting the flag is followed by an explicit enable to get the finished tree going again.
    // Four frames then hold two runs, which brings the total to three.
    runner->EnableBehavior();
    Runtime::Get().StepFrames(4, 0.1f);
    EXPECT_EQ(Only(".ok").size(), 3u);
    Runtime::Get().Step(0.1f);  // a third run is half way
    runner->DisableBehavior();
    EXPECT_EQ(Events().back(), "a.end") << "disabling ends the run going on";
    Runtime::Get().StepFrames(3, 0.1f);
    // The run that was cut off got its OnEnd but never its answer, so the count of completed runs
    // does not move.
    EXPECT_EQ(Only(".ok").size(), 3u);
    // Restarting, enabling and disabling reuse the same tree, so its load hook is not run again.
    EXPECT_EQ(Only(".awake").size(), 1u);
}
