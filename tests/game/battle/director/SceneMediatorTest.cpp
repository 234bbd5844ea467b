/*
 * Sends notifications through the Facade and checks what a SceneMediator makes of them. SetUp
 * registers a recording director under the class name the mediator uses to create its own, so
 * registering the mediator builds a level around the recorder. Each director operation then leaves
 * a line of text in the shared Calls() list, which the tests clear before sending and compare
 * afterwards. The remaining tests cover the list of interests, the handling of wrong bodies, and
 * the building and removal of the level. TearDown puts the ordinary director class back.
 */
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/app/entry/RegistMediatorCommand.h"
#include "framework/app/entry/RemoveMediatorCommand.h"
#include "game/battle/director/DirectorRegistration.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/director/SceneMediator.h"
#include "game/battle/script/CreateNpcParams.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BuffDataVO.h"
#include "game/battle/state/PlotDialogType.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace game;

namespace {

// The list is kept outside the director because the tests don't create that object themselves and
// still read the "detach" line after its entity is gone. It lives as long as the process, so SetUp
// has to clear it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records which director operation each notification reaches, with its arguments.
class RecordingDirector : public SceneComponent {
public:
    void OnAttach(Entity* e, const std::any& userdata) override {
        // Calls the base component directly and skips SceneComponent::OnAttach, so attaching the
        // recorder does none of the real director's own attach work. That is why the tests fill
        // Points and TrapPoints by hand.
        BaseComponent::OnAttach(e, userdata);
        Calls().push_back("attach");
    }
    void OnDetach(Entity* e) override {
        Calls().push_back("detach");
        BaseComponent::OnDetach(e);
    }
    void Note(const std::string& s) { Calls().push_back(s); }
    void OnPlayerDie(BattlePropertyVO* vo) override {
        // A null pointer is written as "-", so a notification whose body didn't yield a property
        // object shows up as a failed comparison instead of a crash.
        Note(fmt::format("OnPlayerDie {}", vo ? vo->uid : "-"));
    }
    void OnMonsterDie(BattlePropertyVO* vo) override {
        Note(fmt::format("OnMonsterDie {}", vo ? vo->uid : "-"));
    }
    void OnGeneCrystalDie(BattlePropertyVO* vo) override {
        Note(fmt::format("OnGeneCrystalDie {}", vo ? vo->uid : "-"));
    }
    void CreateDropItem(const std::any&, const std::string& from) override {
        Note("CreateDropItem " + from);
    }
    void ApplyBuffEffect(BuffDataVO* b) override {
        // Records whether a buff arrived and not which one; "none" stands for a null pointer.
        Note(fmt::format("ApplyBuffEffect {}", b ? "buff" : "none"));
    }
    void RemoveDropItem(const std::any&) override { Note("RemoveDropItem"); }
    void RemoveFontDropItem(const std::string& uid) override { Note("RemoveFontDropItem " + uid); }
    void ReleaseSpecialSkill(const std::string& uid) override {
        Note("ReleaseSpecialSkill " + uid);
    }
    void OnBattleEnd(bool lose, bool realDie, bool early) override {
        Note(fmt::format("OnBattleEnd {} {} {}", lose, realDie, early));
    }
    void OnPointOccupy(const std::string& uid) override { Note("OnPointOccupy " + uid); }
    void DetectionZombieCreaze(int id) override {
        Note(fmt::format("DetectionZombieCreaze {}", id));
    }
    void ZombieCrazyStart() override { Note("ZombieCrazyStart"); }
    void ZombieCrazyEnd() override { Note("ZombieCrazyEnd"); }
    void OnDelayLevelReward(bool lose) override {
        Note(fmt::format("OnDelayLevelReward {}", lose));
    }
    void DestroyPlayer(float delay) override { Note(fmt::format("DestroyPlayer {}", delay)); }
    void PlayerRevive() override { Note("PlayerRevive"); }
    void CreateNpcWithGroup(const std::string& g, float r) override {
        Note(fmt::format("CreateNpcWithGroup {} {}", g, r));
    }
    void CreateNpcWithWildPoint(const std::string& p, int id, float r) override {
        Note(fmt::format("CreateNpcWithWildPoint {} {} {}", p, id, r));
    }
    Entity* CreateNpcWithPoint(engine::Transform* p, int id, float r, const std::any&) override {
        Note(fmt::format("CreateNpcWithPoint {} {} {}", p ? p->name() : "-", id, r));
        // No entity is made, so whoever calls this during the tests has to cope with a null
        // result.
        return nullptr;
    }
    void CreateOccupyWithPoint(const std::string& p, int id) override {
        Note(fmt::format("CreateOccupyWithPoint {} {}", p, id));
    }
    void CreateCrystalWithPoint(const std::string& p, int id) override {
        Note(fmt::format("CreateCrystalWithPoint {} {}", p, id));
    }
    void CreateNpcWithTrapPoint(engine::Transform* p) override {
        Note("CreateNpcWithTrapPoint " + p->name());
    }
    void OnTrapDestroy(const std::string& t) override { Note("OnTrapDestroy " + t); }
    void CreateHostageEntity(const std::string& p, int id, int index) override {
        Note(fmt::format("CreateHostageEntity {} {} {}", p, id, index));
    }
    void CreateItemWithPoint(engine::Transform* p, int id, const std::any&) override {
        Note(fmt::format("CreateItemWithPoint {} {}", p->name(), id));
    }
    void RecuseTaskTimerStart() override { Note("RecuseTaskTimerStart"); }
    void OnNpcTakeDamage(BattlePropertyVO* vo) override {
        Note(fmt::format("OnNpcTakeDamage {}", vo ? vo->uid : "-"));
    }
    void OnRescueTaskComplete(int id) override { Note(fmt::format("OnRescueTaskComplete {}", id)); }
};

class SceneMediatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Facade::Instance().Reset();
        engine::Log::ClearCaptured();
        Calls().clear();
        RegisterDirectorClasses();
        // Must come after RegisterDirectorClasses, so that the recorder is the class left under
        // this name, and before the mediator is registered, because the director is created from
        // the registry by then.
        engine::ClassRegistry::Register<IComponent, RecordingDirector>(
            SceneMediator::DirectorClass);
        auto& f = engine::Facade::Instance();
        f.RegisterCommand<RegistMediatorCommand>("RegistMediatorCommand");
        f.RegisterCommand<RemoveMediatorCommand>("RemoveMediatorCommand");
        // Added before the mediator is registered, since registering it already sends a command
        // that the last test expects to find here. The notification's type holds the name of the
        // mediator concerned.
        listener = f.AddListener([this](const engine::Notification& n) {
            if (n.Name() == "RegistMediatorCommand" || n.Name() == "RemoveMediatorCommand")
                commands.push_back(n.Name() + " " + n.Type());
        });
        level = engine::SceneObject::Create("Level01");
        auto m = std::make_unique<SceneMediator>(std::any(level));
        // Taken before the move, because m is empty once the Facade owns the mediator. The pointer
        // is valid until the mediator is removed.
        mediator = m.get();
        f.RegisterMediator(std::move(m));
        // The cast isn't checked at run time. It holds because the recorder was registered under
        // DirectorClass above; with another class there, using director would be undefined
        // behaviour.
        director = static_cast<RecordingDirector*>(mediator->scene);
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        engine::Facade::Instance().RemoveListener(listener);
        engine::Facade::Instance().Reset();
        // Replaces the recorder under the shared name, so that a later test in the same process
        // which creates a director by that name gets a SceneComponent.
        engine::ClassRegistry::Register<IComponent, SceneComponent>(SceneMediator::DirectorClass);
        engine::Runtime::Get().Reset();
    }
    // Returns an empty string when nothing was recorded, because back() on an empty vector is
    // undefined.
    std::string Last() const { return Calls().empty() ? "" : Calls().back(); }

    engine::SceneObject* level = nullptr;
    SceneMediator* mediator = nullptr;
    RecordingDirector* director = nullptr;
    std::vector<std::string> commands;
    int listener = 0;
};

}  // namespace

TEST_F(SceneMediatorTest, EachLevelNotificationReachesItsDirectorOperation) {
    ASSERT_NE(director, nullptr);
    BattlePropertyVO vo;
    vo.uid = "u1";
    // Typed as a pointer variable because std::any remembers the exact type it is given: a bare
    // nullptr would be stored as nullptr_t and would test a wrong type instead of a null buff.
    BuffDataVO* noBuff = nullptr;
    engine::Transform* far = &engine::SceneObject::Create("Far")->transform();
    far->SetPosition({30, 0, 0});
    // Far is 30 units out while Near stays at the origin. Both go straight into the director's
    // map, where the mediator looks points up by name.
    director->Points["Far"] = far;
    director->Points["Near"] = &engine::SceneObject::Create("Near")->transform();
    director->TrapPoints["Trap_20001"] = &engine::SceneObject::Create("Trap_20001")->transform();
    struct Case {
        const char* name;
        std::any body;
        const char* type;
        std::vector<std::string> calls;  // empty: nothing reaches the director
    };
    // Three points for three ids at a minimum distance of 5. Near is too close and Gone isn't in
    // Points, so Far is the one candidate left and 7, 8 and 9 are all placed there.
    const CreateNpcWithPointOutofScreenParam threeIds{{"Near", "Far", "Gone"}, {7, 8, 9}, 5, 0};
    // In the BATTLE_RESULT_REQUEST rows the first argument is true throughout and the second
    // follows the body. The third is true for body false with type "False", but stays false when
    // the body is true. LEVEL_RESULT passes its bool as the first argument with the other two
    // false, and ignores an int. Strings are wrapped in std::string because a plain literal would
    // be stored in the std::any as const char*.
    const Case cases[] = {
        {"PLAYER_DIE", &vo, "", {"OnPlayerDie u1"}},
        {"MONSTER_DIE", &vo, "", {"OnMonsterDie u1"}},
        {"GENECRYSTAL_DIE", &vo, "", {"OnGeneCrystalDie u1"}},
        {"DROP_ITEM", 0, "u9", {"CreateDropItem u9"}},
        {"ADD_BUFF", std::string("not a buff"), "", {"ApplyBuffEffect none"}},
        {"REMOVE_BUFF", noBuff, "", {"ApplyBuffEffect none"}},
        {"DROPITEM_HIT", 0, "u3", {"RemoveDropItem", "RemoveFontDropItem u3"}},
        {"SPECIAL_SKILL", std::string("player"), "", {"ReleaseSpecialSkill player"}},
        {"BATTLE_RESULT_REQUEST", true, "", {"OnBattleEnd true true false"}},
        {"BATTLE_RESULT_REQUEST", false, "False", {"OnBattleEnd true false true"}},
        {"BATTLE_RESULT_REQUEST", true, "False", {"OnBattleEnd true true false"}},
        {"ONPOINTBEOCCUPY", std::string("o1"), "", {"OnPointOccupy o1"}},
        {"ONPOINTBEOCCUPY", 5, "", {}},
        {"DETECTION_ZOMBIECRAZE", 3, "", {"DetectionZombieCreaze 3"}},
        {"ZOMBIE_CRAZY_START", {}, "", {"ZombieCrazyStart"}},
        {"ZOMBIE_CRAZY_END", {}, "", {"ZombieCrazyEnd"}},
        {"PLOT_COMPLETE", PlotDialogType::End, "", {"OnDelayLevelReward false"}},
        {"PLOT_COMPLETE", PlotDialogType::Start, "", {}},
        {"PLOT_COMPLETE", PlotDialogType::InGame, "", {}},
        {"PLOT_COMPLETE", PlotDialogType::Guide, "", {}},
        {"DESTROY_PLAYER", 1.5f, "", {"DestroyPlayer 1.5"}},
        {"REVIVE_PLYAER", {}, "", {"PlayerRevive"}},
        {"CREATE_NPC_WITH_GROUP",
         CreateNpcWithGroupParam{2},
         "Group1",
         {"CreateNpcWithGroup Group1 2"}},
        {"CREATE_NPC_WITH_GROUP", 2.0f, "Group1", {}},
        {"CREATE_NPC_WITH_POINT",
         CreateNpcWithPointParam{7, 1.5f, 0},
         "P1",
         {"CreateNpcWithWildPoint P1 7 1.5"}},
        {"CREATE_NPC_WITH_POINT_OUTOF_SCREEN",
         threeIds,
         "",
         {"CreateNpcWithPoint Far 7 1", "CreateNpcWithPoint Far 8 1",
          "CreateNpcWithPoint Far 9 1"}},
        {"CREATE_OCCUPY_WITH_POINT",
         CreateNpcWithPointParam{1, 0, 0},
         "O1",
         {"CreateOccupyWithPoint O1 1"}},
        {"CREATE_CRYSTAL_WITH_POINT",
         CreateNpcWithPointParam{2, 0, 0},
         "C1",
         {"CreateCrystalWithPoint C1 2"}},
        {"CREATE_TRAP_WITH_TRAPPOINT",
         std::string("Trap_20001"),
         "",
         {"CreateNpcWithTrapPoint Trap_20001"}},
        {"CREATE_TRAP_WITH_TRAPPOINT", std::string("Trap_9"), "", {}},
        {"DESTROY_TARP", std::string("Trap_20001"), "", {"OnTrapDestroy Trap_20001"}},
        {"LEVEL_RESULT", false, "", {"OnBattleEnd false false false"}},
        {"LEVEL_RESULT", 1, "", {}},
        {"CREATE_HOSTAGE_WITH_POINT",
         CreateNpcWithPointParam{10201, 0, 2},
         "H2",
         {"CreateHostageEntity H2 10201 2"}},
        {"CREATE_TARGETITEM_WITHPOINT",
         CreateNpcWithPointOutofScreenParam{{"Far"}, {}, 5, 6001},
         "",
         {"CreateItemWithPoint Far 6001"}},
        {"STRTLEVELTIMER", {}, "", {"RecuseTaskTimerStart"}},
        {"CHANGE_HP", &vo, "", {"OnNpcTakeDamage u1"}},
        {"BATTLEEND", {}, "", {}},
        {"MISSIONCOMPLATE", 104, "", {"OnRescueTaskComplete 104"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls().clear();
        engine::Facade::Instance().SendNotification(c.name, c.body, c.type);
        // Compares the whole list, so an extra call or a changed order fails as well. DROPITEM_HIT
        // depends on this: the item is removed before its font entry.
        EXPECT_EQ(Calls(), c.calls);
    }
    // Can be checked after the loop because the log isn't cleared between cases; the message comes
    // from the Trap_9 row, which reached no director operation.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Cannot find trap point: Trap_9"));
}

TEST_F(SceneMediatorTest, InterestsAreTheThirtyInOrderAndRequiredBodiesAreChecked) {
    // The comparison covers order and exact spelling. Names are matched as plain text, so changing
    // a letter on one side would cut the notification off without a build error.
    const std::vector<std::string> expected = {"PLAYER_DIE",
                                               "MONSTER_DIE",
                                               "GENECRYSTAL_DIE",
                                               "DROP_ITEM",
                                               "ADD_BUFF",
                                               "REMOVE_BUFF",
                                               "DROPITEM_HIT",
                                               "SPECIAL_SKILL",
                                               "BATTLE_RESULT_REQUEST",
                                               "ONPOINTBEOCCUPY",
                                               "DETECTION_ZOMBIECRAZE",
                                               "ZOMBIE_CRAZY_START",
                                               "ZOMBIE_CRAZY_END",
                                               "PLOT_COMPLETE",
                                               "DESTROY_PLAYER",
                                               "REVIVE_PLYAER",
                                               "CREATE_NPC_WITH_GROUP",
                                               "CREATE_NPC_WITH_POINT",
                                               "CREATE_NPC_WITH_POINT_OUTOF_SCREEN",
                                               "CREATE_OCCUPY_WITH_POINT",
                                               "CREATE_CRYSTAL_WITH_POINT",
                                               "CREATE_TRAP_WITH_TRAPPOINT",
                                               "DESTROY_TARP",
                                               "LEVEL_RESULT",
                                               "CREATE_HOSTAGE_WITH_POINT",
                                               "CREATE_TARGETITEM_WITHPOINT",
                                               "STRTLEVELTIMER",
                                               "CHANGE_HP",
                                               "BATTLEEND",
                                               "MISSIONCOMPLATE"};
    EXPECT_EQ(mediator->ListNotificationInterests(), expected);
    // These four need a body of a certain type. A string must stop the call before it reaches the
    // director and leave an error that contains the notification's name. The log is cleared for
    // each name, so a message from the round before can't satisfy the check.
    for (const char* name :
         {"BATTLE_RESULT_REQUEST", "DETECTION_ZOMBIECRAZE", "DESTROY_PLAYER", "MISSIONCOMPLATE"}) {
        SCOPED_TRACE(name);
        engine::Log::ClearCaptured();
        Calls().clear();
        engine::Facade::Instance().SendNotification(name, std::string("wrong"));
        EXPECT_TRUE(Calls().empty());
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, name));
    }
    Calls().clear();
    // Two ids but no usable point: the warning is expected once for the whole request and not once
    // per id. The last round of the loop cleared the log, so the count starts from zero.
    const CreateNpcWithPointOutofScreenParam none{{"Gone"}, {1, 2}, 5, 0};
    engine::Facade::Instance().SendNotification("CREATE_NPC_WITH_POINT_OUTOF_SCREEN", none);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, "点 全部 在视野以内"), 1);
}

TEST_F(SceneMediatorTest, RegistrationBuildsTheLevelAndRemovalTearsItDownInOrder) {
    EXPECT_EQ(Calls().front(), "attach");
    // Fetched before the removal, because the mediator that leads to the entity is gone
    // afterwards. The test reads IsAlive through this pointer later on.
    Entity* e = mediator->sceneEntity.Get();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sceneObject(), level);
    // SetUp registers the SceneMediator directly with the Facade, so the single command seen here
    // is the one sent for the TaskMediator while the level was being built.
    EXPECT_EQ(commands, std::vector<std::string>{"RegistMediatorCommand TaskMediator"});
    commands.clear();
    engine::Facade::Instance().RemoveMediator(SceneMediator::NAME);
    EXPECT_EQ(commands, std::vector<std::string>{"RemoveMediatorCommand TaskMediator"});
    // Being last also shows that no director operation is recorded after the detach.
    EXPECT_EQ(Last(), "detach") << "the scene entity goes at once";
    EXPECT_FALSE(e->IsAlive);
    Calls().clear();
    // A bool is a valid body for LEVEL_RESULT, so the silence comes from the removed mediator and
    // not from a rejected body.
    engine::Facade::Instance().SendNotification("LEVEL_RESULT", true);
    EXPECT_TRUE(Calls().empty()) << "no level, nothing received";
}
