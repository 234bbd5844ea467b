/*
 * Cross-checks the task, wave, craze, mission and chapter tables against each other and returns
 * the faults as lines of text. CrazeFaults works on a struct of parsed tables plus a function that
 * lists a template's points, so the same checks run on the game's content and on a small set
 * written in the test. The first test expects no faults; the second feeds in broken rows and
 * expects the exact lines.
 */
#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The zombie crazes the content can start are whole: a task naming a craze names one with
// waves and a task; the craze's own task starts no craze; a forced stage has a task that names
// one, and its template holds the points that craze's waves name.

namespace {

namespace fs = std::filesystem;
using engine::Json;

// Parsing runs with exceptions off, so a missing or broken file gives a discarded value instead of
// a throw.
Json Parse(const std::string& logicalPath) {
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / logicalPath);
    std::stringstream s;
    s << in.rdbuf();
    return Json::parse(s.str(), nullptr, false);
}

struct CrazeTables {
    Json tasks;       // "TaskConfig_C"
    Json waves;       // "ZombieCarzy_C": craze id -> Index -> row
    Json crazeTasks;  // "ZombieCrazyTask_C"
    Json missions;    // "MissionConfig_C"
    Json chapters;    // "Chapter_C"
    // Takes a mission's sceneDataName. The content test passes PointsOf here, the other test a
    // fixed set, so that one needs no template file.
    std::function<std::set<std::string>(const std::string&)> templatePoints;
};

// Collects the names of the direct children of nodes called "Point", at whatever depth such a node
// sits; deeper descendants are left out. A template that fails to parse is no object and gives an
// empty set, so each point a wave names is then reported as missing.
std::set<std::string> PointsOf(const std::string& templatePath) {
    std::set<std::string> names;
    std::function<void(const Json&, bool)> walk = [&](const Json& node, bool underPoint) {
        if (!node.is_object()) return;
        const std::string name = node.value("name", std::string());
        if (underPoint) names.insert(name);
        if (node.contains("children"))
            for (const Json& child : node["children"]) walk(child, name == "Point");
    };
    walk(Parse(templatePath), false);
    return names;
}

// One line per fault, each naming the row.
std::vector<std::string> CrazeFaults(const CrazeTables& t) {
    std::vector<std::string> faults;
    auto crazeOf = [&](int taskId) {
        const std::string key = std::to_string(taskId);
        // Gives 0 both for a task without a craze and for a task that does not exist, so a caller
        // that must tell them apart checks the table first. The contains test is needed because
        // operator[] on a const Json may not be asked for an absent key.
        return t.tasks.contains(key) ? t.tasks[key].value("zombieCarzyID", 0) : 0;
    };
    for (const auto& [id, task] : t.tasks.items()) {
        const int craze = task.value("zombieCarzyID", 0);
        if (craze == 0) continue;
        const std::string key = std::to_string(craze);
        if (!t.waves.contains(key) || t.waves[key].empty())
            faults.push_back("task " + id + " names craze " + key + ", which has no wave rows");
        if (!t.crazeTasks.contains(key))
            faults.push_back("task " + id + " names craze " + key + ", which has no task row");
    }
    for (const auto& [id, row] : t.crazeTasks.items()) {
        const int taskId = row.value("TaskID", 0);
        if (!t.tasks.contains(std::to_string(taskId)))
            faults.push_back("craze " + id + " names the missing task " + std::to_string(taskId));
        else if (crazeOf(taskId) != 0)
            faults.push_back("craze " + id + "'s own task " + std::to_string(taskId) +
                             " names a craze: its end would start another");
    }
    // Stage rows by their stage id (Check_level) in each chapter.
    for (const auto& [chapter, stages] : t.chapters.items())
        for (const auto& [key, stage] : stages.items()) {
            if (!stage.value("ZombieCrazeMustTrigger", false) || chapter != "1") continue;
            const std::string missionKey = std::to_string(stage.value("Check_level", 0));
            if (!t.missions.contains(missionKey)) continue;
            const Json& mission = t.missions[missionKey];
            // A set, so a craze named by several tasks of the stage is checked once and its faults
            // are not repeated.
            std::set<int> crazes;
            for (const auto& [k, taskId] : mission["levelTask"].items())
                if (int c = crazeOf(taskId.get<int>())) crazes.insert(c);
            if (crazes.empty()) {
                faults.push_back("stage " + missionKey + " must have a craze, no task names one");
                continue;
            }
            const std::set<std::string> points =
                t.templatePoints(mission["sceneDataName"].get<std::string>());
            for (int c : crazes) {
                const std::string ck = std::to_string(c);
                // The first loop has already reported a craze without waves, since these ids come
                // from the same task table.
                if (!t.waves.contains(ck)) continue;
                for (const auto& [index, wave] : t.waves[ck].items())
                    for (const auto& [n, point] : wave["Point"].items())
                        if (!points.contains(point.get<std::string>()))
                            faults.push_back("stage " + missionKey + ": craze " + ck + " wave " +
                                             index + " names the missing point " +
                                             point.get<std::string>());
            }
        }
    return faults;
}

}  // namespace

TEST(CrazeContent, TheGamesCrazesAreWhole) {
    CrazeTables t{Parse("Assets/Main/Tables/TaskConfig_C.json"),
                  Parse("Assets/Main/Tables/ZombieCarzy_C.json"),
                  Parse("Assets/Main/Tables/ZombieCrazyTask_C.json"),
                  Parse("Assets/Main/Tables/MissionConfig_C.json"),
                  Parse("Assets/Main/Tables/Chapter_C.json"),
                  PointsOf};
    EXPECT_EQ(CrazeFaults(t), std::vector<std::string>{});
}

// Traced: task 5 names craze 7, absent from both craze tables, hence two lines. Stage 2 reaches
// craze 8 through task 6, whose wave wants ZC_1 and ZC_9 while the template offers ZC_1 alone.
// Stage 3 has only task 10, whose craze is 0.
TEST(CrazeContent, EachFaultIsNamedWithItsRow) {
    CrazeTables t{Json::parse(R"({"5": {"zombieCarzyID": 7}, "6": {"zombieCarzyID": 8},
                       "9": {"zombieCarzyID": 8}, "10": {"zombieCarzyID": 0}})"),
                  Json::parse(R"({"8": {"1": {"Index": 1, "Point": {"1": "ZC_1", "2": "ZC_9"}}}})"),
                  Json::parse(R"({"8": {"ZCID": 8, "TaskID": 9}, "3": {"ZCID": 3, "TaskID": 44}})"),
                  Json::parse(R"({"2": {"levelTask": {"1": 6}, "sceneDataName": "L"},
                       "3": {"levelTask": {"1": 10}, "sceneDataName": "L"}})"),
                  Json::parse(R"({"1": {"12": {"Check_level": 2, "ZombieCrazeMustTrigger": true},
                             "13": {"Check_level": 3, "ZombieCrazeMustTrigger": true}}})"),
                  [](const std::string&) { return std::set<std::string>{"ZC_1"}; }};
    const std::vector<std::string> faults = CrazeFaults(t);
    // The vectors are compared whole, so order counts: tasks, then craze tasks, then stages, and
    // within a table the order in which its rows are written, craze 8 before craze 3.
    const std::vector<std::string> expected = {
        "task 5 names craze 7, which has no wave rows",
        "task 5 names craze 7, which has no task row",
        "craze 8's own task 9 names a craze: its end would start another",
        "craze 3 names the missing task 44",
        "stage 2: craze 8 wave 1 names the missing point ZC_9",
        "stage 3 must have a craze, no task names one",
    };
    EXPECT_EQ(faults, expected);
}
