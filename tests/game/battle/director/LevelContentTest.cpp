/*
 * Loads the game's real stages, scripts, player prefab, loading window and sounds and checks that
 * what they refer to exists. SetUp resets the global singletons, configures the layers and
 * registers the component, task and proxy classes, which has to precede the building of objects
 * and scripts by type name. Rows() feeds the stage tests: one compares the names a script uses
 * with those its level template offers, the other ticks each script for thirty seconds and reads
 * the captured log.
 */
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BtRegistration.h"
#include "engine/camera/CameraComponentTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonUtil.h"
#include "engine/mvc/Facade.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIComponentTypes.h"
#include "framework/app/ui/AppUIRegistration.h"
#include "game/battle/combat/HandPointWrapper.h"
#include "game/battle/input/InputRegistration.h"
#include "game/battle/loading/AnimatorEventReceiver.h"
#include "game/battle/loading/LoadingRegistration.h"
#include "game/battle/script/ScriptRegistration.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/StateRegistration.h"
#include "game/battle/state/TaskProxy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using engine::Json;

namespace {

// A file that cannot be opened gives an empty string and no error. Parse turns that into a
// discarded value, which the is_object checks in the tests then catch.
std::string Text(const std::string& logicalPath) {
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / logicalPath);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Json Parse(const std::string& logicalPath) {
    return Json::parse(Text(logicalPath), nullptr, false);
}

bool Exists(const std::string& logicalPath) {
    return fs::exists(fs::path(GAME_CONTENT_DIR) / logicalPath);
}

// The names a level template offers its script.
struct TemplateNames {
    // Filled by Names() from the template; the stage test looks up each name a script uses in one
    // of these sets.
    std::set<std::string> points, groups, traps;
    bool camera = false;
};

class LevelContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The runtime, the facade and the log are shared by the whole process, so leftovers of an
        // earlier test are cleared before anything is registered.
        engine::Runtime::Get().Reset();
        engine::Facade::Instance().Reset();
        engine::Log::ClearCaptured();
        std::string error;
        // Layers come from the content's own settings and are set before any object is built,
        // since the tests ask built objects for their layer by name. A failed assertion in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(engine::Layers::Configure(Parse("Resources/LayerSettings.json"), error))
            << error;
        engine::CameraComponentTypes::RegisterAll();
        engine::UIComponentTypes::RegisterAll();
        engine::RegisterAnimComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterNavComponents();
        game::AppUIRegistration::RegisterAll();
        engine::bt::RegisterBehaviorTreeTasks();
        game::RegisterStateClasses();
        game::RegisterInputClasses();
        game::RegisterLoadingClasses();
        game::RegisterScriptClasses();
        // The player's weapon mount and the weapons' muzzles are combat's.
        game::HandPointWrapper::RegisterComponentTypes();
        auto& f = engine::Facade::Instance();
        f.RegisterProxy(std::make_unique<game::SceneProxy>());
        f.RegisterProxy(std::make_unique<game::BattleProxy>("player"));
        f.RegisterProxy(std::make_unique<game::TaskProxy>());
        f.RegisterProxy(std::make_unique<game::OccupyProxy>());
        missions = Parse("Assets/Main/Tables/MissionConfig_C.json");
        ASSERT_TRUE(missions.is_object());
    }
    void TearDown() override {
        // Clears what this test registered and built, so that tests of other fixtures in the same
        // process do not meet it.
        engine::Facade::Instance().Reset();
        engine::Runtime::Get().Reset();
    }

    // A failed build is recorded here but does not stop the test; the caller gets null and has to
    // check it before use.
    engine::SceneObject* Build(const std::string& logicalPath) {
        const Json tree = Parse(logicalPath);
        std::string error;
        engine::SceneObject* o =
            engine::ObjectTreeBuilder::Build(tree, nullptr, logicalPath, error);
        EXPECT_NE(o, nullptr) << error;
        return o;
    }

    // Expects the level object to hold a child of the same name, with the lists "Npc", "Point" and
    // "Trap" beneath it, and a "VirtualCamera" next to that child. Only direct children of a list
    // count as names. A missing list is reported and leaves its set empty, so each script name
    // that relies on it is reported later too.
    TemplateNames Names(engine::SceneObject* level) {
        TemplateNames n;
        engine::Transform* root = level->transform().Find(level->name);
        EXPECT_NE(root, nullptr) << "a child named like the template";
        if (!root) return n;
        for (const char* list : {"Npc", "Point", "Trap"})
            EXPECT_NE(root->Find(list), nullptr) << list;
        if (auto* p = root->Find("Point"))
            for (auto* c : p->Children()) n.points.insert(c->name());
        if (auto* g = root->Find("Npc"))
            for (auto* c : g->Children()) n.groups.insert(c->name());
        if (auto* t = root->Find("Trap"))
            for (auto* c : t->Children()) n.traps.insert(c->name());
        engine::Transform* cam = level->transform().Find("VirtualCamera");
        // An object with the right name is not enough; it must carry the camera component.
        n.camera = cam && cam->sceneObject()->GetComponent<engine::VirtualCamera>();
        return n;
    }

    // Every row: the developer test level (type 0), the main stages (1) and the challenges
    // (2 score, 3 boss, 4 occupy, 5 rescue).
    std::vector<std::pair<std::string, Json>> Rows() const {
        std::vector<std::pair<std::string, Json>> rows;
        for (auto it = missions.begin(); it != missions.end(); ++it) {
            const int type = it.value()["levelType"];
            // A type outside the range is reported but its row is still returned, so the callers
            // see the whole table.
            EXPECT_TRUE(type >= 0 && type <= 5) << "row " << it.key() << " type " << type;
            rows.emplace_back(it.key(), it.value());
        }
        return rows;
    }

    Json missions;
};

// Every point, group or trap name the tree's tasks use.
void UsedNames(const Json& node, std::vector<std::pair<std::string, std::string>>& out) {
    // Walks the tree from the given node down and adds one pair of field name and value for each
    // entry, duplicates included. Nodes without fields are passed over, but their children are
    // still visited.
    if (const auto f = node.find("fields"); f != node.end()) {
        for (const char* key : {"pointName", "groupName", "trapName"}) {
            auto v = f->find(key);
            if (v == f->end() || !v->is_string()) continue;
            // A field may hold several names parted by commas: "A,B" gives A and B, and an empty
            // string gives nothing. Blanks are not trimmed, so "A, B" would look for " B".
            std::stringstream list(v->get<std::string>());
            std::string entry;
            while (std::getline(list, entry, ',')) out.emplace_back(key, entry);
        }
    }
    for (const Json& c : node.value("children", Json::array())) UsedNames(c, out);
}

}  // namespace

TEST_F(LevelContentTest, EveryStageAndTheTestLevelHasItsSceneTemplateAndScript) {
    const auto rows = Rows();
    std::map<int, int> perType;
    // Counts the rows by type. Comparing the whole map catches a missing or an extra stage as well
    // as one filed under another type, so adding a stage means changing the numbers here.
    for (const auto& [id, row] : rows) ++perType[row["levelType"].get<int>()];
    EXPECT_EQ(perType, (std::map<int, int>{{0, 1}, {1, 10}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}))
        << "the test level, ten main stages, three challenges of each kind";
    for (const auto& [id, row] : rows) {
        SCOPED_TRACE("stage " + id);
        const std::string scene = row["sceneName"];
        ASSERT_EQ(fs::path(scene).extension(), ".scene");
        // Each stage has two scenes. The second path is made from the first by dropping the
        // extension and adding a suffix, so "X.scene" leads to "X_Login.scene".
        for (const std::string& path :
             {scene, fs::path(scene).replace_extension("").string() + "_Login.scene"}) {
            // The developer test level is not asked for a login scene.
            if (row["levelType"] == 0 && path.find("_Login") != std::string::npos) continue;
            SCOPED_TRACE(path);
            const Json s = Parse(path);
            ASSERT_TRUE(s.is_object() && s.contains("roots"));
            std::set<std::string> layers;
            for (const Json& root : s["roots"]) {
                std::string error;
                engine::SceneObject* o =
                    engine::ObjectTreeBuilder::Build(root, nullptr, path, error);
                ASSERT_NE(o, nullptr) << error;
                // Only the layers of the root objects are gathered, so the ground has to be a root
                // of the scene and not a child of one.
                layers.insert(engine::Layers::LayerToName(o->layer()));
            }
            EXPECT_TRUE(layers.count("Ground")) << "a walkable ground";
        }

        engine::SceneObject* level = Build(row["sceneDataName"]);
        ASSERT_NE(level, nullptr);
        const TemplateNames names = Names(level);
        EXPECT_TRUE(names.points.count("PlayerSpawn"));
        EXPECT_TRUE(names.camera);

        const std::string treePath = row["bTree"];
        if (row["levelType"] == 0) {
            // An empty script cell may be written as nothing or as two quote characters; both mean
            // that the level has no script.
            EXPECT_TRUE(treePath.empty() || treePath == "''");
            continue;
        }
        const Json tree = Parse(treePath);
        ASSERT_TRUE(tree.is_object()) << treePath;
        std::vector<std::pair<std::string, std::string>> used;
        UsedNames(tree["root"], used);
        for (const auto& [key, name] : used) {
            // UsedNames yields just three field names, so whatever is neither a point nor a group
            // is a trap.
            const auto& list = key == "pointName"   ? names.points
                               : key == "groupName" ? names.groups
                                                    : names.traps;
            EXPECT_TRUE(list.count(name)) << key << " " << name << " in " << treePath;
        }
        // Every task the stage receives is received by its script.
        const std::string text = tree.dump();
        // The script is searched as text, which finds the field at any depth. It works because
        // dump() without an indent puts no blank after the colon: task 6 is looked up as
        // "reciveTaskId":6, with the field name spelled as in the content.
        for (auto t = row["levelTask"].begin(); t != row["levelTask"].end(); ++t)
            EXPECT_NE(text.find("\"reciveTaskId\":" + std::to_string(t.value().get<int>())),
                      std::string::npos)
                << "task " << t.value();
    }
}

TEST_F(LevelContentTest, EveryStageScriptLoadsAndRunsThirtySeconds) {
    std::set<std::string> typesUsed;
    for (const auto& [id, row] : Rows()) {
        if (row["levelType"] == 0) continue;
        SCOPED_TRACE("stage " + id);
        // Cleared for each stage, so the errors read below belong to this stage's script alone.
        engine::Log::ClearCaptured();
        std::string error;
        auto tree = engine::bt::BehaviorTree::FromText(Text(row["bTree"]), row["bTree"], error);
        ASSERT_TRUE(tree) << error;
        // Taken from the loaded tree and not from what ran, so a task counts as used even if the
        // thirty seconds never reach it.
        for (auto* t : tree->Tasks()) typesUsed.insert(t->TypeName());
        // 900 ticks of 1/30 s make the thirty seconds.
        for (int frame = 0; frame < 30 * 30; ++frame) tree->Tick(1.0f / 30.0f);
        for (const auto& e : engine::Log::Captured()) {
            // Entries of other levels are ignored. An error is accepted only if it contains the
            // text searched for below; any other error fails the stage.
            if (e.level != engine::LogLevel::Error) continue;
            // Hostage stages need their rescue task, which the level-task issue supplies.
            EXPECT_NE(e.text.find("配置错误"), std::string::npos) << e.text;
        }
    }
    // Every task and condition of the level script is played by some stage.
    for (const char* type : {"Game.CreateNpc",
                             "Game.CreateNpcWithPoint",
                             "Game.CreateNpcWithGroup",
                             "Game.CreateWithPointRandom",
                             "Game.CreateNpcWithTrap",
                             "Game.DestroyOrSetActiveTrap",
                             "Game.CreateOccPointWithPoint",
                             "Game.CreateCrystalPointWithPoint",
                             "Game.CreateHostageWithPoint",
                             "Game.CreateTargetItemWithRnagePoint",
                             "Game.UnlockPostTask",
                             "Game.LevelLose",
                             "Game.CountTime",
                             "Game.CustomWait",
                             "Game.CharacterHealthDetection",
                             "Game.MissionStateIsReciveOrComplete",
                             "Game.NpcAmountLimit",
                             "Game.NpcCountLessThan",
                             "Game.ZombieCarazePause",
                             "Game.PlayerInPointRange",
                             "Game.OccupyProgressReach",
                             "Game.ResuceTaskSucceed",
                             "Game.PlayerFirstInHostageInteractiveRadius"})
        EXPECT_TRUE(typesUsed.count(type)) << type;
}

TEST_F(LevelContentTest, PlayerLoadingWindowAndSoundsAreThere) {
    engine::SceneObject* player = Build("Assets/Main/Prefabs/MainPlayer/MainPlayerGeneric.prefab");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->transform().Find("LookAtPoint"), nullptr);
    // On the model, so turning to aim leaves the stick's frame alone.
    auto* animator = player->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Parameters are looked up by the hash of their name, so a renamed one in the prefab shows up
    // here as missing.
    for (const char* p : {"death", "attack", "velocityX", "velocityY"})
        EXPECT_TRUE(animator->HasParameter(engine::Animator::StringToHash(p))) << p;

    engine::SceneObject* loading = Build("Assets/Main/UI/Loading/Loading.prefab");
    ASSERT_NE(loading, nullptr);
    // Both this animator and the event receiver below are asked of the window's root with
    // GetComponent, so they have to sit on that same object and not on a child.
    auto* clouds = loading->GetComponent<engine::Animator>();
    ASSERT_NE(clouds, nullptr);
    EXPECT_TRUE(clouds->HasParameter(engine::Animator::StringToHash("close")));
    // Gathered over all states of the controller and compared as a whole set: a missing function
    // name fails, and so does an additional one.
    std::set<std::string> events;
    for (const auto& s : clouds->runtimeAnimatorController()->states)
        for (const auto& e : s.events) events.insert(e.functionName);
    EXPECT_EQ(events, (std::set<std::string>{"OnCloudClose", "OnCloudOpen"}));
    EXPECT_NE(loading->GetComponent<game::AnimatorEventReceiver>(), nullptr);

    const Json sounds = Parse("Assets/Main/Tables/Sound_C.json");
    for (int id : {21, 22, 23, 70008, 5001, 5002}) {
        SCOPED_TRACE(id);
        // Has to be fatal: the next line indexes a const Json, which may not be asked for an
        // absent key.
        ASSERT_TRUE(sounds.contains(std::to_string(id)));
        EXPECT_TRUE(Exists(sounds[std::to_string(id)]["StrSoundRoute"]));
    }
}
