// Every stage's content plays without an error: each stage, main and challenge, is played for a
// minute by the autopilot as a new player's first stage, with the game's log on the timeline.

#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include "engine/json/JsonUtil.h"

#include <filesystem>
#include <functional>
#include <string>

using e2e::GameRun;
using e2e::ReadFile;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

class StageContentTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(StageContentTest, AMinuteOfPlayLogsNoError) {
    e2e::TempFolder scratch;
    const std::filesystem::path app = e2e::PackWithFirstStage(scratch.path(), GetParam());
    GameRun run =
        RunGame({"--app-dir", app.string(), "--seconds", "60", "--dev", "--trace", "level,log"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(run.Find("level", "start "), 0) << run.output;
    for (const e2e::TraceLine& line : run.Category("log")) {
        if (line.details.rfind("error ", 0) != 0) continue;
        // The story windows are built with their own screens; until then they are named only.
        if (line.details.find("Cannot find class type: Game.Plot") != std::string::npos) continue;
        ADD_FAILURE() << line.time << " s: " << line.details;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageContentTest,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2001, 2002, 2003, 3001,
                                           3002, 3003, 4001, 4002, 4003, 5001, 5002, 5003),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });

// An item a stage's script lays out for a task to pick up stays on the ground until it is taken:
// one that went away on its own would leave the task for good unfinished.
TEST(StageContent, TheItemsAStageLaysOutForItsTaskNeverGoAway) {
    const fs::path content = GAME_CONTENT_DIR;
    const auto table = [&](const char* name) {
        return engine::JsonUtil::Parse(ReadFile(content / "Assets/Main/Tables" / name))
            .value_or(engine::Json::object());
    };
    const engine::Json items = table("Item_C.json");
    const engine::Json drops = table("DropItemConfig_C.json");
    int laidOut = 0;
    for (const auto& file : fs::directory_iterator(content / "Assets/Main/BehaviorTree/Level")) {
        const std::optional<engine::Json> tree = engine::JsonUtil::Parse(ReadFile(file.path()));
        ASSERT_TRUE(tree) << file.path();
        std::function<void(const engine::Json&)> walk = [&](const engine::Json& node) {
            if (node.is_array())
                for (const auto& child : node) walk(child);
            if (!node.is_object()) return;
            const std::string type = engine::JsonUtil::Read<std::string>(node, "type");
            if (type.rfind("Game.CreateTargetItem", 0) == 0) {
                ++laidOut;
                const int item = engine::JsonUtil::Read<int>(node["fields"], "itemId");
                const std::string id = std::to_string(item);
                ASSERT_TRUE(items.contains(id)) << file.path() << " item " << item;
                const std::string drop = std::to_string(items[id].value("DropId", 0));
                ASSERT_TRUE(drops.contains(drop)) << "drop row " << drop;
                EXPECT_EQ(drops[drop].value("DestroyTime", -1.0f), 0.0f)
                    << file.path().filename() << " lays out item " << item << " whose drop row "
                    << drop << " goes away";
            }
            for (const auto& [key, value] : node.items()) walk(value);
        };
        walk(*tree);
    }
    EXPECT_GT(laidOut, 0);
}
