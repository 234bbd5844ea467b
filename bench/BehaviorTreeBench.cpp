// One frame of a stage script: the tree ticks once per frame for the whole level.
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BtRegistration.h"
#include "engine/core/ClassRegistry.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

namespace {

// A leaf that stays running, like a wave task between its waves.
class Busy : public engine::bt::Action {
public:
    engine::bt::TaskStatus OnUpdate() override { return engine::bt::TaskStatus::Running; }
};

// A stage-shaped tree: a watch branch and a sequence of `steps` waits in a parallel.
std::unique_ptr<engine::bt::BehaviorTree> StageTree(int steps) {
    std::string seq;
    for (int i = 0; i < steps; ++i)
        seq += fmt::format(R"({}{{"type":"Wait","fields":{{"waitTime":{}}}}})", i ? "," : "", 1e9);
    const std::string text = fmt::format(
        R"({{"root":{{"type":"Parallel","children":[
            {{"type":"Repeater","fields":{{"repeatForever":true}},"children":[
              {{"type":"Selector","children":[{{"type":"Bench.Busy"}}]}}]}},
            {{"type":"Sequence","children":[{}]}}]}}}})",
        seq);
    std::string error;
    return engine::bt::BehaviorTree::FromText(text, "Bench.asset", error);
}

void BM_StageScriptFrame(benchmark::State& state) {
    engine::bt::RegisterBehaviorTreeTasks();
    engine::ClassRegistry::Register<engine::bt::Task, Busy>("Bench.Busy");
    auto tree = StageTree(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(tree->Tick(1.0f / 60.0f));
}
BENCHMARK(BM_StageScriptFrame)->Arg(8)->Arg(64);

void BM_StageScriptLoad(benchmark::State& state) {
    engine::bt::RegisterBehaviorTreeTasks();
    engine::ClassRegistry::Register<engine::bt::Task, Busy>("Bench.Busy");
    for (auto _ : state) benchmark::DoNotOptimize(StageTree(64));
}
BENCHMARK(BM_StageScriptLoad);

}  // namespace
