/*
 * Loads the shipped tables, scenes and scripts and cross-checks them without running the game. For
 * each stage, Load walks the scene for point and member names and the script for its typed nodes.
 * The test first gathers what those nodes place, then compares each task of the stage with the
 * totals. Tables are read once and shared through a cache.
 */
#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

// The objectives of every stage can be reached: the items, groups and points their tasks and
// scripts name exist, and each task's aim is within what its stage offers.

namespace {

namespace fs = std::filesystem;
using engine::Json;

// Parsing runs with exceptions off, so a file that is absent or malformed yields a discarded
// value. Walk returns at once on such a value because it is not an object.
Json Parse(const std::string& logicalPath) {
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / logicalPath);
    std::stringstream s;
    s << in.rdbuf();
    return Json::parse(s.str(), nullptr, false);
}

const Json& Table(const std::string& name) {
    // References handed out stay valid while further tables load, since inserting into a std::map
    // does not move its elements. PackItems relies on this: it holds one table while fetching
    // another.
    static std::map<std::string, Json> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(name, Parse("Assets/Main/Tables/" + name + ".json")).first;
    return it->second;
}

// Every node of a tree asset or a template, depth first.
void Walk(const Json& node, const std::function<void(const Json&, const std::string&)>& visit,
          const std::string& path = {}) {
    if (!node.is_object()) return;
    // The path grows by one "/name" per level, and a node without a name adds a bare "/".
    const std::string here = path + "/" + node.value("name", std::string());
    visit(node, here);
    if (node.contains("children"))
        for (const Json& child : node["children"]) Walk(child, visit, here);
    // A "root" is followed as well as "children", so an asset that wraps its tree in an outer
    // object is still walked.
    if (node.contains("root")) Walk(node["root"], visit, here);
}

// The items a drop pack can yield, through its sub-packs and pools.
void PackItems(int packId, std::set<int>& items, int depth = 0) {
    const Json& packs = Table("DropsPack_Hybrid_C");
    const std::string key = std::to_string(packId);
    // Depths 0 to 4 are read, so packs that refer to each other in a circle still end. An unknown
    // pack adds nothing.
    if (depth > 4 || !packs.contains(key)) return;
    const Json& pack = packs[key];
    for (const auto& [k, id] : pack["Content"]["1"].items()) {
        // In a pack of type 1 the ids name further packs. In others they name pool rows, and the
        // item is the row's "Type", not the id itself.
        if (pack["Type"] == 1) {
            PackItems(id.get<int>(), items, depth + 1);
        } else if (const Json& pool = Table("DropsPool_C");
                   pool.contains(std::to_string(id.get<int>()))) {
            items.insert(pool[std::to_string(id.get<int>())]["Type"].get<int>());
        }
    }
}

struct Stage {
    std::set<std::string> points;   // "Point/<name>"
    std::set<std::string> members;  // "<group>/<member>"
    std::vector<Json> requests;     // the script's nodes with a type
};

Stage Load(const Json& mission) {
    Stage stage;
    Walk(Parse(mission["sceneDataName"].get<std::string>()),
         [&stage](const Json&, const std::string& path) {
             // The prefix is cut off: "/S/Npc/g1/m2" is stored as "g1/m2", the form a kill task is
             // compared with. The group node is stored too, as plain "g1".
             const auto npc = path.find("/Npc/");
             if (npc != std::string::npos) stage.members.insert(path.substr(npc + 5));
             const auto point = path.find("/Point/");
             if (point != std::string::npos) stage.points.insert(path.substr(point + 7));
         });
    // Nodes are copied into the stage because the parsed tree is a temporary that is gone once
    // this walk ends.
    Walk(Parse(mission["bTree"].get<std::string>()),
         [&stage](const Json& node, const std::string&) {
             if (node.contains("type")) stage.requests.push_back(node);
         });
    return stage;
}

std::vector<std::string> Split(const std::string& names) {
    std::vector<std::string> out;
    std::stringstream in(names);
    // An empty string gives no names, so an absent field leads to no checks. Spaces are kept, and
    // "a,,b" gives an empty middle name.
    for (std::string name; std::getline(in, name, ',');) out.push_back(name);
    return out;
}

TEST(ObjectiveContent, EveryStagesObjectivesExistAndCanBeReached) {
    const Json& missions = Table("MissionConfig_C");
    const Json& tasks = Table("TaskConfig_C");
    const Json& items = Table("Item_C");
    const Json& occupyRows = Table("Occupy_C");
    const Json& npcs = Table("NpcConfig_C");
    int stages = 0;
    for (const auto& [id, mission] : missions.items()) {
        if (mission["levelType"] == 0) continue;  // the developer test level has no script
        ++stages;
        SCOPED_TRACE("stage " + id);
        const Stage stage = Load(mission);
        int occupyPoints = 0;
        std::set<int> occupyIds;    // "Occupy_C" rows the script places
        std::set<int> askedOccupy;  // rows its conditions ask about
        int hostages = 0;
        bool clock = false;
        std::map<int, int> placed;  // target item -> placements
        std::set<int> crystals;
        // The whole script is scanned before any task is judged, so a condition may stand ahead of
        // the node that places what it asks about.
        for (const Json& node : stage.requests) {
            const std::string type = node["type"];
            const Json fields = node.value("fields", Json::object());
            if (type == "Game.CreateOccPointWithPoint" || type == "Game.CreateHostageWithPoint" ||
                type == "Game.CreateCrystalPointWithPoint") {
                for (const std::string& p : Split(fields.value("pointName", std::string())))
                    EXPECT_TRUE(stage.points.contains(p)) << type << " names " << p;
            }
            if (type == "Game.CreateOccPointWithPoint") {
                for (const std::string& occ : Split(fields.value("occId", std::string()))) {
                    // Points are counted apart from the set of rows: "3,3" adds two points but
                    // only one row id.
                    ++occupyPoints;
                    occupyIds.insert(std::stoi(occ));
                    EXPECT_TRUE(occupyRows.contains(occ)) << "occupy row " << occ;
                }
            }
            if (type == "Game.PlayerInPointRange" || type == "Game.OccupyProgressReach")
                askedOccupy.insert(fields["pointId"].get<int>());
            if (type == "Game.CreateHostageWithPoint") {
                const auto ids = Split(fields.value("hostageId", std::string()));
                // Hostage ids and point names are parallel lists, so their lengths have to agree.
                EXPECT_EQ(ids.size(), Split(fields.value("pointName", std::string())).size());
                for (const std::string& h : ids) {
                    ++hostages;
                    // ASSERT leaves the whole test here, because the next line indexes a const
                    // table and needs the key to exist.
                    ASSERT_TRUE(npcs.contains(h)) << "hostage " << h;
                    EXPECT_EQ(npcs[h]["npcType"], 4) << "hostage " << h << " is no hostage";
                }
            }
            if (type == "Game.CountTime") clock = true;
            if (type == "Game.CreateCrystalPointWithPoint")
                crystals.insert(std::stoi(fields.value("crystalId", std::string("0"))));
            if (type == "Game.CreateTargetItemWithRnagePoint") {
                // Each node counts as one placement, however many point names it lists.
                ++placed[fields["itemId"].get<int>()];
                for (const std::string& p : Split(fields.value("pointName", std::string())))
                    EXPECT_TRUE(stage.points.contains(p)) << type << " names " << p;
            }
        }
        for (const auto& [k, taskId] : mission["levelTask"].items()) {
            const std::string key = std::to_string(taskId.get<int>());
            ASSERT_TRUE(tasks.contains(key)) << "task " << key;
            const Json& task = tasks[key];
            SCOPED_TRACE("task " + key);
            const int aim = task["taskAimValue"];
            switch (task["taskType"].get<int>()) {
                case 1:  // kill one: the named member exists
                    // The joined key has to match the path Load stored, so group "g1" with member
                    // "m2" is looked up as "g1/m2".
                    EXPECT_TRUE(stage.members.contains(task["targetGroupName"].get<std::string>() +
                                                       "/" +
                                                       task["targetAlis_Id"].get<std::string>()));
                    break;
                case 2:
                    // With an aim of 2 the script has to place at least two points; an aim of 0
                    // would pass this line and is refused by the next.
                    EXPECT_GE(occupyPoints, aim);
                    EXPECT_GT(aim, 0);
                    for (int asked : askedOccupy)
                        EXPECT_TRUE(occupyIds.contains(asked)) << "asks about occupy " << asked;
                    break;
                case 3: {
                    const std::string item = std::to_string(task["pickUpItemId"].get<int>());
                    ASSERT_TRUE(items.contains(item));
                    EXPECT_EQ(items[item]["ItemType"], "Integral");
                    std::set<int> drops;
                    // The set says only that the item can drop, through any sub-pack, not how
                    // often or how many.
                    PackItems(task["taskDrop"], drops);
                    EXPECT_TRUE(drops.contains(task["pickUpItemId"].get<int>()));
                    break;
                }
                case 6: {
                    std::set<int> drops;
                    const Json& rows = Table("GeneCrystal_C");
                    // Drops of all the stage's crystals go into one set, so the letters of a word
                    // may come from different crystals.
                    for (int c : crystals) PackItems(rows[std::to_string(c)]["drop"], drops);
                    for (const auto& [n, letter] : task["pickUpItemList"].items()) {
                        EXPECT_EQ(items[std::to_string(letter.get<int>())]["ItemType"], "Letter");
                        EXPECT_TRUE(drops.contains(letter.get<int>())) << "letter " << letter;
                    }
                    break;
                }
                case 7:
                    EXPECT_GT(task["taskTimeLimit"].get<int>(), 0)
                        << "the rescue ends by the clock";
                    EXPECT_GE(hostages, aim) << "hostages placed";
                    // A rescue challenge is held until its clock runs out, which only the
                    // script's timer task advances.
                    if (mission["levelType"] == 5) {
                        EXPECT_TRUE(clock) << "a timer task";
                    }
                    break;
                case 8: {
                    const int item = task["pickUpItemId"];
                    EXPECT_EQ(items[std::to_string(item)]["ItemType"], "WEAPON")
                        << "only weapon pick-ups are reported as target items";
                    // An item the script never places reads as 0 here, because the map creates the
                    // missing entry, and so fails any positive aim.
                    EXPECT_GE(placed[item], aim);
                    break;
                }
                // Other task types get no check beyond the existence of their row.
                default:
                    break;
            }
        }
    }
    // The exact count keeps the test from passing on an emptied table, where the loop would check
    // nothing. It has to change whenever a stage is added or removed.
    EXPECT_EQ(stages, 22) << "ten main stages and twelve challenges";
}

}  // namespace
