/*
 * Drives battle levels end to end with the game's own content: the base fixture packs that
 * content, registers component types, commands and proxies, and each level test then sends
 * notifications and steps frames until a condition holds. What happened is read back from live
 * proxies and from two logs the fixture fills, `sent` for facade notifications and `trace` for
 * trace lines, both searched by line prefix. LoadSceneCommand with a stage id enters a level and
 * with 0 leaves for home, so a test that visits several stages leaves one and lets a few frames
 * pass before the next. Derived fixtures add an Enter step that must run first, because it fills
 * the pointers their tests use. The AnimatorEventReceiver test stands apart and sets up the
 * runtime and facade itself.
 */
#include "engine/anim/AnimRegistration.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/bt/BtRegistration.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraComponentTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/InputRegistration.h"
#include "engine/mvc/Facade.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIComponentTypes.h"
#include "framework/app/entity/EntityManager.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "framework/app/entry/RegistMediatorCommand.h"
#include "framework/app/entry/RemoveMediatorCommand.h"
#include "framework/app/ui/AppUIRegistration.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/AudioPlayer.h"
#include "framework/kit/KitRegistration.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/combat/CombatRegistration.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/EffectComponent.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/HaloComponent.h"
#include "game/battle/combat/HaloSystem.h"
#include "game/battle/combat/HandPoint.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/PursuitComponent.h"
#include "game/battle/combat/PursuitSystem.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/director/DirectorRegistration.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/director/SceneMediator.h"
#include "game/battle/director/TestSceneComponent.h"
#include "game/battle/director/TestingMediator.h"
#include "game/battle/director/ZombieCrazeComponent.h"
#include "game/battle/director/ZombieCrazeSystem.h"
#include "game/battle/input/InputComponent.h"
#include "game/battle/input/InputRegistration.h"
#include "game/battle/loading/AnimatorEventReceiver.h"
#include "game/battle/loading/LoadSceneCommand.h"
#include "game/battle/loading/LoadingRegistration.h"
#include "game/battle/loading/PreloadSceneCommand.h"
#include "game/battle/objectives/ObjectivesRegistration.h"
#include "game/battle/objectives/PointerDataProxy.h"
#include "game/battle/script/ScriptRegistration.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/HostageComponent.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/StateRegistration.h"
#include "game/battle/state/TaskProxy.h"
#include "game/daily/DailyRegistration.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/profile/PlayerDataConfig.h"
#include "game/data/profile/PlayerDataVO.h"
#include "game/data/profile/WeaponData.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/startup/GameProxies.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropItem.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/UIConfig.h"
#include "tests/framework/kit/ResourceFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;
using namespace game;

namespace {

// Reads from the content directory on disk, with a path relative to its root. It does not go
// through the packed app, so it can be called before Start and shows the text as it is before
// PatchTables edits its copies.
std::string ContentText(const fs::path& path) {
    return testsupport::TestApp::Read((fs::path(GAME_CONTENT_DIR) / path).string());
}

// The game's own content, packed, with the battle rooms' services and the profile of a new
// player: the level flow runs as in the game, frame by frame.
class LevelFlowTest : public testsupport::ResourceFixture {
protected:
    // The order matters. Layers and component types come before Start, the data path is read from
    // `app` after it, and the table proxies come last, once PatchTables has had its turn. The
    // notification listener and the trace sink are attached at the end, so `sent` and `trace` hold
    // nothing from the setup itself.
    void SetUp() override {
        ResourceFixture::SetUp();
        // Maps a path relative to the content root to the file's text. The two skipped names are
        // compared with that relative path, so a CMakeLists.txt in a subdirectory would still be
        // packed.
        Files files;
        for (const auto& e : fs::recursive_directory_iterator(GAME_CONTENT_DIR)) {
            if (!e.is_regular_file()) continue;
            const std::string rel = fs::relative(e.path(), GAME_CONTENT_DIR).string();
            if (rel == "Resources/ResourceEnvironmentData.json" || rel == "CMakeLists.txt")
                continue;
            files[rel] = testsupport::TestApp::Read(e.path().string());
        }
        std::string error;
        // A failure here is fatal, so googletest leaves SetUp and skips the test body but still
        // runs TearDown. That is why TearDown may meet `listener` at its initial 0.
        ASSERT_TRUE(engine::Layers::Configure(
            engine::Json::parse(ContentText("Resources/LayerSettings.json")), error));
        engine::RegisterAudioTypes();
        engine::CameraComponentTypes::RegisterAll();
        engine::UIComponentTypes::RegisterAll();
        engine::RegisterAnimComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterNavComponents();
        engine::RegisterInputComponents();
        engine::bt::RegisterBehaviorTreeTasks();
        RegisterKitComponents();
        AppUIRegistration::RegisterAll();
        RegisterStateClasses();
        RegisterInputClasses();
        RegisterLoadingClasses();
        RegisterScriptClasses();
        RegisterCombatClasses();
        RegisterObjectivesClasses();
        RegisterDirectorClasses();
        RegisterDailyClasses();
        Start(files);

        auto& f = engine::Facade::Instance();
        f.RegisterCommand<RegistMediatorCommand>("RegistMediatorCommand");
        f.RegisterCommand<RemoveMediatorCommand>("RemoveMediatorCommand");
        f.RegisterCommand<LoadSceneCommand>("LoadSceneCommand");
        f.RegisterCommand<PreloadSceneCommand>("PreloadSceneCommand");
        f.RegisterProxy(std::make_unique<MediatorCacheProxy>());
        // The data path and the two config texts are static, so they are set before the proxies
        // below are created. The config texts outlive the test object too, which is why TearDown
        // overwrites them.
        PersistentDataProxy::SetPersistentDataPath(app->data());
        ConstantConfig::SetAssetText(ContentText("Resources/ConstantData.json"));
        PlayerDataConfig::SetAssetText(ContentText("Resources/PlayerData.json"));
        f.RegisterProxy(std::make_unique<PersistentDataProxy>("0123456789abcdef", true));
        f.RegisterProxy(std::make_unique<GlobalDataProxy>());
        // A table is named by its file stem, so MissionConfig_C.json becomes "MissionConfig_C".
        // That is the form PatchTables has to compare against.
        std::vector<TableText> tables;
        for (const auto& e :
             fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / "Assets/Main/Tables"))
            tables.push_back(
                {e.path().stem().string(), testsupport::TestApp::Read(e.path().string())});
        // Has to come before RegisterAll, which is handed the texts: a patch applied later would
        // not reach the list it receives.
        PatchTables(tables);
        GameProxies::RegisterAll(tables);
        // Writes one line per notification: the name, then the body if it is an int, then the type
        // if there is one, separated by single spaces. Sending LoadSceneCommand with 0 and "any
        // type" gives "LoadSceneCommand 0 any type". Bodies of other kinds leave no mark, so
        // LEVEL_RESULT reads the same for true and false, and a word after a name such as
        // "TIMECOUNTDOWN True" is the notification's type.
        listener = f.AddListener([this](const engine::Notification& n) {
            std::string line = n.Name();
            if (const int* i = n.BodyAs<int>()) line += " " + std::to_string(*i);
            if (!n.Type().empty()) line += " " + n.Type();
            sent.push_back(line);
        });
        // A trace line is stored as its channel, a space and its detail, for example "level start
        // 1-1". A test that needs another channel enables it itself, as the boss challenge does
        // with "event".
        engine::Trace::Enable("scene");
        engine::Trace::Enable("level");
        engine::Trace::SetSink(
            [this](const std::string& c, const std::string& d) { trace.push_back(c + " " + d); });
        // Drops what the setup logged, so searches of the captured log see only what the test
        // caused.
        engine::Log::ClearCaptured();
    }
    // The sink and the listener both hold a pointer to this fixture, so they are detached before
    // the facade is reset and the object goes away. The base TearDown runs last, after everything
    // that was built on top of it has been undone.
    void TearDown() override {
        engine::Trace::SetSink({});
        engine::Trace::EnableAll(false);
        engine::Facade::Instance().RemoveListener(listener);
        ConstantConfig::SetAssetText("");
        PlayerDataConfig::SetAssetText("");
        engine::Facade::Instance().Reset();
        ResourceFixture::TearDown();
    }

    // Hook for a derived fixture to edit table texts before the proxies receive them. It is called
    // from SetUp, when the object is fully constructed, so the override takes effect.
    virtual void PatchTables(std::vector<TableText>& tables) { (void)tables; }

    // The body's exact type counts, because std::any gives a value back only as the type it was
    // stored with. Stage ids must therefore be passed as int, and PLAYER_DIE is sent with the
    // BattlePropertyVO pointer itself.
    void Send(const std::string& name, std::any body = {}, const std::string& type = {}) {
        engine::Facade::Instance().SendNotification(name, std::move(body), type);
    }
    // This and the next two accessors dereference the proxy without a check, so they are valid
    // only between the proxy registration in SetUp and the facade reset in TearDown.
    SceneProxy& scene() const {
        return *engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    }
    CharacterProxy& character() const {
        return *engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    }
    BattleProxy& battle() const {
        return *engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    }
    // Gives null both when no mediator of that name is registered and when the registered one is
    // of another class.
    template <typename M>
    M* Mediator(const char* name) const {
        return dynamic_cast<M*>(engine::Facade::Instance().RetrieveMediator(name));
    }
    // Null while the scene mediator is absent and also while it has no scene yet. The tests use
    // that null as the sign that a level has been left, and fetch the director again after each
    // load.
    SceneComponent* Director() const {
        auto* m = Mediator<SceneMediator>(SceneMediator::NAME);
        return m ? m->scene : nullptr;
    }
    // Position of the first line that starts with `prefix`, or -1 when none does, so presence is
    // tested as >= 0 and absence as -1. Comparing two positions in the same log shows which event
    // came first.
    int Index(const std::vector<std::string>& lines, const std::string& prefix) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    // Counts lines of `sent` that start with `prefix`, so "COLLECTITEM 4" also matches
    // "COLLECTITEM 4001". The total runs from the start of the test unless `sent` is cleared, so a
    // test clears it or subtracts an earlier count to look at one action.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& s : sent) n += s.rfind(prefix, 0) == 0;
        return n;
    }
    // The level status is 1 while a level is being played. The tests see 0 in the test level,
    // which has no flow, and 2 once a result has ended the level.
    bool Running() const { return scene().LevelStatus() == 1; }

    std::vector<std::string> sent;
    std::vector<std::string> trace;
    int listener = 0;
};

}  // namespace

TEST_F(LevelFlowTest, EnteringTheFirstStageBuildsTheLevelAndItsPlayer) {
    Send("LoadSceneCommand", 1);
    EXPECT_EQ(scene().levelData().missionID, 1) << "the row is stored before anything loads";
    ASSERT_TRUE(FramesUntil([&] { return Running(); }));
    SceneComponent* director = Director();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->NpcPoints.at("Group1").size(), 15u);
    EXPECT_EQ(director->TrapPoints.size(), 2u);
    ASSERT_NE(director->playerSpawnPoint, nullptr);

    Entity* player = scene().Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GUID, character().PlayerGUID());
    EXPECT_EQ(player->Position(), director->playerSpawnPoint->position());
    std::vector<std::string> order;
    // Records the runtime types in the order the components sit on the entity. The comparison
    // below is exact, so adding, removing or reordering a player component means changing the
    // expected list as well.
    for (const auto& c : player->Components()) order.push_back(typeid(*c).name());
    const std::vector<std::string> expected = {
        typeid(InputComponent).name(),      typeid(MovementComponent).name(),
        typeid(SpeedComponent).name(),      typeid(FaceComponent).name(),
        typeid(LockTargetComponent).name(), typeid(DamageableComponent).name(),
        typeid(RangeCheckComponent).name()};
    EXPECT_EQ(order, expected);
    auto* range = player->GetComponent<RangeCheckComponent>();
    EXPECT_EQ(range->rangeCheckType, RangeCheckEnum::RANGEENUM_SPHERE);
    EXPECT_FLOAT_EQ(range->checkDistanceMax, 1);
    EXPECT_FLOAT_EQ(range->checkAngle, 0);
    EXPECT_FLOAT_EQ(range->checkInterval, 0.1f);
    EXPECT_EQ(range->supposeLayer, engine::Layers::GetMask({"Enemy"}));

    // A new player owns no talents: the record is the profile's own numbers.
    const BattlePropertyVO* vo = battle().GetProperty(player->GUID);
    ASSERT_NE(vo, nullptr);
    const PlayerDataVO& profile = *character().player();
    EXPECT_FLOAT_EQ(vo->hpMax.Value(), static_cast<float>(profile.health));
    EXPECT_EQ(vo->hp, profile.health);
    EXPECT_FLOAT_EQ(vo->furyTime.Value(), 10);
    EXPECT_FLOAT_EQ(vo->buffDuration.Value(), 5);
    EXPECT_FLOAT_EQ(vo->damage.valueMul, 0);
    EXPECT_FLOAT_EQ(vo->moveSpeed.Value(), profile.speed);
    EXPECT_FLOAT_EQ(vo->firstAtkTime, 0.3f);
    EXPECT_FLOAT_EQ(vo->visibleTimeWhenHurt, 3);
    EXPECT_EQ(vo->checkType, RangeCheckEnum::RANGEENUM_SECTOR);
    EXPECT_EQ(vo->skillVO.Description, "fury skill");

    ASSERT_NE(player->sceneObject(), nullptr);
    EXPECT_EQ(player->sceneObject()->layer(), engine::Layers::NameToLayer("Player"));
    EXPECT_EQ(player->transform()->Find("LookAtPoint")->sceneObject()->layer(),
              engine::Layers::NameToLayer("Player"));

    // In the order the level opens.
    const int open = Index(sent, "SET_CLOUD_OPEN");
    EXPECT_LT(Index(sent, "RegistMediatorCommand Game.SceneMediator"), open);
    EXPECT_GE(open, 0);
    EXPECT_LT(Index(trace, "level player loaded"), Index(trace, "level start 1-1"));
    EXPECT_EQ(Count("CREATE_NPC_WITH_POINT"), 0) << "the script waits for the start delay";
    // Running becomes true before the level script starts, so the first wave needs this second
    // wait. The zero count just above and the count of one just below pin the wave to the script's
    // start and not to the level's.
    ASSERT_TRUE(FramesUntil([&] {
        return Index(trace, "level script Assets/Main/BehaviorTree/Level/Level01.asset started") >=
               0;
    }));
    EXPECT_EQ(Count("CREATE_NPC_WITH_POINT Front1"), 1) << "the first wave";
    ASSERT_NE(director->bTree, nullptr);
    EXPECT_TRUE(director->bTree->IsExecuting());
}

TEST_F(LevelFlowTest, LeavingUnloadsTheLevelAndGoesHome) {
    Send("LoadSceneCommand", 1);
    ASSERT_TRUE(FramesUntil([&] { return Running(); }));
    Entity* level = Mediator<SceneMediator>(SceneMediator::NAME)->sceneEntity.Get();
    sent.clear();
    Send("LoadSceneCommand", 0, "any type");
    ASSERT_TRUE(FramesUntil([&] { return Count("OpenMainViewCommand") > 0; }));
    EXPECT_EQ(Index(sent, "RemoveMediatorCommand Game.SceneMediator"), 1);
    EXPECT_EQ(Mediator<SceneMediator>(SceneMediator::NAME), nullptr);
    EXPECT_FALSE(level->IsAlive);
    EXPECT_EQ(scene().Player(), nullptr);
    EXPECT_GE(Index(trace, "scene unloaded Scene_Level01"), 0);
    // The home command carries the profile's current stage as an int body, so the expected line is
    // the command's name followed by that number.
    int chapter = 0, stage = 0;
    character().GetCurChapterAndStage(chapter, stage);
    EXPECT_GE(Index(sent, "OpenMainViewCommand " + std::to_string(stage)), 0);
}

// The cases run in one session and build on each other. The first enters the test level and stays
// there, the two ignored requests must then register nothing further, and the checks after the
// loop look at the player that the first case created.
TEST_F(LevelFlowTest, CommandCases) {
    struct Case {
        const char* name;
        std::any body;
        const char* type;
        const char* mediator;  // registered afterwards, or null
    };
    const Case cases[] = {
        {"id 5 with type test enters the test level", 5, "test", TestingMediator::NAME},
        {"a body that is no int does nothing", std::string("1"), "", nullptr},
        {"another type does nothing", 1, "other", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `sent` is not cleared between cases, so the check below uses the difference from this
        // count.
        const int before = Count("RegistMediatorCommand");
        Send("LoadSceneCommand", c.body, c.type);
        // A fixed run of 60 frames, about a second, because a request that should do nothing
        // offers no condition to wait for.
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_EQ(Count("RegistMediatorCommand") - before, c.mediator ? 1 : 0);
        if (c.mediator) {
            EXPECT_TRUE(engine::Facade::Instance().HasMediator(c.mediator));
        }
        EXPECT_FALSE(engine::Facade::Instance().HasMediator(SceneMediator::NAME));
    }
    // The test level: the player without damage intake, with no level flow.
    Entity* player = scene().Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetComponent<DamageableComponent>(), nullptr);
    EXPECT_FLOAT_EQ(battle().GetProperty(player->GUID)->firstAtkTime, 0);
    EXPECT_EQ(scene().LevelStatus(), 0);
    EXPECT_GE(Index(sent, "SET_CLOUD_OPEN"), 0);
    Send("LoadSceneCommand", 0);
    ASSERT_TRUE(FramesUntil([&] { return Count("OpenMainViewCommand") > 0; }));
    EXPECT_FALSE(engine::Facade::Instance().HasMediator(TestingMediator::NAME))
        << "the test level leaves the same way";
    EXPECT_GE(Index(trace, "scene unloaded Scene_LevelArt"), 0);
}

TEST_F(LevelFlowTest, AHomeSceneIsUnloadedBeforeTheLevelLoads) {
    Send("PreloadSceneCommand", 1);
    ASSERT_TRUE(FramesUntil([&] { return Index(sent, "SCENE_PRELOAD_OVER") >= 0; }));
    EXPECT_GE(Index(trace, "scene loaded Scene_Level01_Login"), 0);
    Send("LoadSceneCommand", 1);
    ASSERT_TRUE(FramesUntil([&] { return Running(); }));
    const int unloaded = Index(trace, "scene unloaded Scene_Level01_Login");
    ASSERT_GE(unloaded, 0);
    // The trailing space in the prefix matters: without it the line for Scene_Level01_Login, which
    // was loaded first, would match as well and its position would be compared instead.
    EXPECT_LT(unloaded, Index(trace, "scene loaded Scene_Level01 "));
    // The suffix goes in front of the extension, and the function handles a path with directories
    // as well as a bare file name.
    EXPECT_EQ(PreloadSceneCommand::LoginScenePath("Assets/Maps/Level3.scene"),
              "Assets/Maps/Level3_Login.scene");
    EXPECT_EQ(PreloadSceneCommand::LoginScenePath("Level3.scene"), "Level3_Login.scene");
}

// Only the window is opened here; the test never sends the load command itself. The request for
// stage 1 has to come after the clouds have closed, and the window goes once they have opened
// again.
TEST_F(LevelFlowTest, TheLoadingWindowCoversTheWayInAndClosesWhenTheCloudsOpen) {
    ASSERT_NE(UIManager::Instance()->OpenWindow(UIConfig::Loading, 1), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Index(sent, "ON_CLOUD_CLOSE") >= 0; }));
    EXPECT_LT(Index(sent, "ON_CLOUD_CLOSE"), Index(sent, "LoadSceneCommand 1"));
    ASSERT_TRUE(FramesUntil([&] { return Index(sent, "ON_CLOUD_OPEN") >= 0; }));
    EXPECT_LT(Index(sent, "SET_CLOUD_OPEN"), Index(sent, "ON_CLOUD_OPEN"));
    // The window is still allowed to exist at the moment ON_CLOUD_OPEN is heard; it must be gone
    // one frame later.
    Frame();
    EXPECT_EQ(UIManager::Instance()->GetWindow("LoadingView"), nullptr);
    EXPECT_TRUE(Running());
}

TEST_F(LevelFlowTest, AScriptDueAfterTheLevelWasLeftStaysOff) {
    Send("LoadSceneCommand", 1);
    ASSERT_TRUE(FramesUntil([&] { return Running(); }));
    Send("LoadSceneCommand", 0);  // before the 1.5 s start delay
    // Four seconds go well beyond the 1.5 s delay, so a start that had survived the leave would
    // have left its trace line by now.
    Seconds(4.0f);
    EXPECT_EQ(Index(trace, "level script"), -1);
    EXPECT_EQ(Count("CREATE_NPC_WITH_GROUP"), 0);
}

TEST_F(LevelFlowTest, TheStageMusicIsTheStorysWhenTheStageOpensWithAnIllustration) {
    struct Case {
        const char* name;
        int stage;
        const char* music;
    };
    const Case cases[] = {{"stage 1-1 opens with an illustration", 1, "bgm_story"},
                          {"stage 1-2 plays its own music", 2, "bgm_level"}};
    // The music channel comes up as at start-up.
    AudioManager::Instance()->InitArchetype(GameConsts::AudioSource::Archetype);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // The profile's stage is moved along with the stage being loaded, so the two agree for
        // each case.
        character().player()->stage = c.stage;
        Send("LoadSceneCommand", c.stage);
        // The music starts once the level runs, when its clip has loaded.
        auto playing = [&] {
            AudioPlayer* main = AudioManager::Instance()->mainPlayer();
            const engine::AudioClip* clip = main ? main->currentClip.Get() : nullptr;
            return clip && clip->name == c.music;
        };
        ASSERT_TRUE(FramesUntil(playing));
        EXPECT_GE(Index(trace, "level start"), 0);
        Send("LoadSceneCommand", 0);
        // The player and the director must both be gone before the next stage is requested. The
        // five frames that follow give the leave time to settle.
        ASSERT_TRUE(FramesUntil([&] { return scene().Player() == nullptr && !Director(); }));
        for (int i = 0; i < 5; ++i) Frame();
    }
}

// Each challenge enters, receives its task and places its objective, and its script runs
// without an error line; the pause menu's exit ends it and it is left for home, so the next
// one starts clean (the three of a kind share a template).
TEST_F(LevelFlowTest, EveryChallengeEntersAndItsScriptRunsWithoutErrors) {
    struct Case {
        int stage;
        const char* objective;  // what the script places first
    };
    const Case cases[] = {
        {2001, "CREATE_NPC_WITH_GROUP Wave1"},        {2002, "CREATE_NPC_WITH_GROUP Wave1"},
        {2003, "CREATE_NPC_WITH_GROUP Wave1"},        {3001, "CREATE_NPC_WITH_GROUP Boss"},
        {3002, "CREATE_NPC_WITH_GROUP Boss"},         {3003, "CREATE_NPC_WITH_GROUP Boss"},
        {4001, "CREATE_OCCUPY_WITH_POINT Occupy1"},   {4002, "CREATE_OCCUPY_WITH_POINT Occupy1"},
        {4003, "CREATE_OCCUPY_WITH_POINT Occupy1"},   {5001, "CREATE_HOSTAGE_WITH_POINT Hostage1"},
        {5002, "CREATE_HOSTAGE_WITH_POINT Hostage1"}, {5003, "CREATE_HOSTAGE_WITH_POINT Hostage1"}};
    // Expected level types, script names and task ids are taken from the mission table itself, so
    // a change of content there moves the expectation with it. Only the first placed objective is
    // written out in the cases above.
    const engine::Json missions =
        engine::Json::parse(ContentText("Assets/Main/Tables/MissionConfig_C.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const engine::Json& row = missions[std::to_string(c.stage)];
        // Both logs and the captured messages are emptied for each challenge, so a count or an
        // error below belongs to the current one.
        sent.clear();
        trace.clear();
        engine::Log::ClearCaptured();
        Send("LoadSceneCommand", c.stage);
        ASSERT_TRUE(FramesUntil([&] { return Running(); }));
        EXPECT_EQ(static_cast<int>(scene().levelData().levelType), row["levelType"].get<int>());
        ASSERT_TRUE(FramesUntil([&] { return Count(c.objective) > 0; }));
        EXPECT_GE(Index(trace, "level script " + row["bTree"].get<std::string>() + " started"), 0);
        // Each task id listed in the stage's row must have reported a status change at least once,
        // which shows that the level received its tasks and did not merely load the row.
        for (const auto& [k, task] : row["levelTask"].items()) {
            EXPECT_GE(Count("MISSIONSTATUSCHANGE " + std::to_string(task.get<int>())), 1)
                << "task " << task;
        }
        Seconds(12.0f);
        EXPECT_EQ(Count("LEVEL_RESULT"), 0) << "nothing ends a challenge this early";
        // Error lines are tolerated only if they contain "Cannot find class type". Any other error
        // fails the case and prints its text, while lower log levels are ignored.
        for (const auto& e : engine::Log::Captured()) {
            if (e.level != engine::LogLevel::Error) continue;
            EXPECT_NE(e.text.find("Cannot find class type"), std::string::npos) << e.text;
        }
        // Ends the level by way of the mediator's request, with false as the body and "exit" as
        // the type. The status must reach 2 before the level is left, so the entity count below is
        // taken while the level is over but still loaded.
        Send(SceneMediator::BATTLE_RESULT_REQUEST, false, "exit");
        ASSERT_TRUE(FramesUntil([&] { return scene().LevelStatus() == 2; }));
        EXPECT_EQ(scene().GetEntityAmount(), 0) << "the level's enemies went with it";
        Send("LoadSceneCommand", 0);
        ASSERT_TRUE(FramesUntil([&] { return scene().Player() == nullptr && !Director(); }));
        for (int i = 0; i < 5; ++i) Frame();
    }
}

// Uses no fixture, so it resets the runtime and the facade itself before it starts. The listener
// here records bool bodies where the level fixture's records ints, because showing and hiding the
// weapon share one notification that differs only in its body.
TEST(AnimatorEventReceiver, AnimationEventsBecomeNotifications) {
    engine::Runtime::Get().Reset();
    engine::Facade::Instance().Reset();
    std::vector<std::string> heard;
    const int id = engine::Facade::Instance().AddListener([&](const engine::Notification& n) {
        std::string line = n.Name();
        if (const bool* b = n.BodyAs<bool>()) line += *b ? " true" : " false";
        heard.push_back(line);
    });
    auto* receiver = engine::SceneObject::Create("Clouds")->AddComponent<AnimatorEventReceiver>();
    const std::pair<const char*, const char*> cases[] = {
        {"OnCloudOpen", "ON_CLOUD_OPEN"},
        {"OnCloudClose", "ON_CLOUD_CLOSE"},
        {"OnShowPlotComplete", "SHOWPLOTDIALOG"},
        {"OnPlotStoryllustrationComplete", "SHOWPLOTSTORYCOMPLETE"},
        {"ShowWeapon", "SHOW_WEAPON true"},
        {"HideWeapon", "SHOW_WEAPON false"},
    };
    for (const auto& [method, notification] : cases) {
        SCOPED_TRACE(method);
        heard.clear();
        engine::AnimationEvent e;
        e.functionName = method;
        EXPECT_TRUE(receiver->ReceiveAnimationEvent(e));
        // Compares the whole list, so an event must produce exactly one notification. ShowWeapon,
        // for instance, must give "SHOW_WEAPON true" and nothing besides.
        EXPECT_EQ(heard, std::vector<std::string>{notification});
    }
    engine::Facade::Instance().RemoveListener(id);
    engine::Runtime::Get().Reset();
}

namespace {

// The health talent (attribute row 304), patched to give 12.7 at level 1.
class TalentedPlayerTest : public LevelFlowTest {
protected:
    // Edits the table as plain text, so the searched fragment must match the content character for
    // character, spacing and "20.0" included. If the row is reformatted or rebalanced the
    // assertion fails here, and googletest then skips the test body instead of running it with an
    // unpatched talent.
    void PatchTables(std::vector<TableText>& tables) override {
        for (TableText& t : tables) {
            if (t.name != "TalentAttribute_C") continue;
            const std::string from =
                R"("Level": 1, "AttributeNameId": 21205, "AttributeType": 4, "AttributeNum": 20.0)";
            const size_t at = t.text.find(from);
            ASSERT_NE(at, std::string::npos);
            t.text.replace(
                at, from.size(),
                R"("Level": 1, "AttributeNameId": 21205, "AttributeType": 4, "AttributeNum": 12.7)");
        }
    }
};

}  // namespace

TEST_F(TalentedPlayerTest, AFractionalHealthTalentAddsItsWholePart) {
    // Set before the level is requested, because the player's battle record is built while the
    // level loads.
    character().player()->talents = {{4, 1}};  // talent 4 reads attribute row 304
    Send("LoadSceneCommand", 1);
    ASSERT_TRUE(FramesUntil([&] { return Running(); }));
    const BattlePropertyVO* vo = battle().GetProperty(scene().Player()->GUID);
    ASSERT_NE(vo, nullptr);
    const int64_t health = character().player()->health;
    // The bonus of 12.7 is cut down, not rounded to 13, and the cut happens before it is added:
    // the bonus itself reads 12 and the starting health is the profile's value plus 12.
    EXPECT_FLOAT_EQ(vo->hpMax.valuePlus, 12);
    EXPECT_EQ(vo->hp, health + 12);
}

// ---- the director's operations on the first stage

namespace {

class LevelDirectorTest : public LevelFlowTest {
protected:
    // Must be the first call of each test, since it fills the three pointers below. They belong to
    // the loaded level and are not refreshed afterwards. `vo` is the battle proxy's own record and
    // not a copy, so writing hp or gold through it changes what the level sees.
    void Enter() {
        Send("LoadSceneCommand", 1);
        ASSERT_TRUE(FramesUntil([&] { return Running(); }));
        director = Director();
        ASSERT_NE(director, nullptr);
        player = scene().Player();
        ASSERT_NE(player, nullptr);
        vo = battle().GetProperty(player->GUID);
        ASSERT_NE(vo, nullptr);
    }
    // Searches the captured messages of every level for a fragment, going back to the last time
    // the capture was cleared.
    static bool Logged(const std::string& fragment) {
        for (const auto& e : engine::Log::Captured())
            if (e.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    // The counterpart of Count for `trace`. Prefixes include the channel, as in "level revive
    // offered".
    int TraceCount(const std::string& prefix) const {
        int n = 0;
        for (const auto& s : trace) n += s.rfind(prefix, 0) == 0;
        return n;
    }
    SceneComponent* director = nullptr;
    Entity* player = nullptr;
    BattlePropertyVO* vo = nullptr;
};

TEST_F(LevelDirectorTest, GroupMembersAreKeyedByAliasAndIdAndTakenKeysFallBackToWild) {
    Enter();
    const int wildBefore = scene().GetWildEntityAmount();
    // Members are stored under the point's alias, an underscore and the NPC id, which gives
    // "ZombieA_10001" here. The 15 points of this group have distinct keys, so the first call
    // leaves the wild count alone and the second one, finding all of them taken, raises it by 15.
    director->CreateNpcWithGroup("Group1", 0);
    Entity* member = nullptr;
    ASSERT_TRUE(scene().GetGroupNpc("Group1", "ZombieA_10001", member));
    ASSERT_NE(member, nullptr);
    const BattlePropertyVO* record = battle().GetProperty(member->GUID);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->npcId, 10001);
    EXPECT_EQ(record->hp, static_cast<int64_t>(record->hpMax.Value())) << "spawned at full health";
    EXPECT_GE(record->hpMax.Value(), 120.0f) << "the row's health, scaled by the stage";
    EXPECT_NE(member->GetComponent<MovementComponent>(), nullptr);
    EXPECT_NE(member->GetComponent<DamageableComponent>(), nullptr);
    EXPECT_EQ(scene().GetWildEntityAmount(), wildBefore) << "members are not wild";
    // The same group again: every key is taken, so each lands in the wild list, still counted.
    director->CreateNpcWithGroup("Group1", 0);
    EXPECT_EQ(scene().GetWildEntityAmount(), wildBefore + 15);
    EXPECT_EQ(TraceCount("level spawn 10001 ZombieA_10001"), 2);
}

TEST_F(LevelDirectorTest, BadPointsAndRowsAreNamedAndSkipped) {
    Enter();
    const int wildBefore = scene().GetWildEntityAmount();
    // Three kinds of bad input are tried: a point name that does not exist, an NPC id without a
    // row, and a malformed point name. Each must leave a message naming the culprit, and the first
    // two must not change the wild count.
    director->CreateNpcWithWildPoint("NoSuchPoint", 10001, 0);
    EXPECT_TRUE(Logged("point not find !!! pointName : NoSuchPoint"));
    EXPECT_EQ(director->CreateNpcWithPoint(director->playerSpawnPoint, 99999, 0, {}), nullptr);
    EXPECT_TRUE(Logged("99999"));
    EXPECT_EQ(scene().GetWildEntityAmount(), wildBefore) << "an NPC without a row is not counted";
    // A group point named without "_" and an id is skipped with its name and template.
    director->NpcPoints["Broken"]["Zombie"] = director->playerSpawnPoint;
    director->CreateNpcWithGroup("Broken", 0);
    EXPECT_TRUE(Logged("point Zombie of group Broken"));
}

TEST_F(LevelDirectorTest, AWildEnemyDyingLeavesTheCountAndIsDestroyedAfterItsDieTime) {
    Enter();
    Entity* npc = director->CreateNpcWithPoint(director->playerSpawnPoint, 10001, 0, {});
    ASSERT_NE(npc, nullptr);
    const int wild = scene().GetWildEntityAmount();
    BattlePropertyVO* record = battle().GetProperty(npc->GUID);
    ASSERT_NE(record, nullptr);
    // The model arrives some frames after the entity is created, and the test needs it to watch
    // what becomes of the body.
    ASSERT_TRUE(FramesUntil([&] { return npc->sceneObject() != nullptr; }));
    // Held through a handle because the object may be destroyed while the test is still watching;
    // Get then returns null instead of a stale pointer.
    const engine::Handle<engine::SceneObject> body(npc->sceneObject());
    // The death is reported straight to the director, with no damage dealt, so the health has to
    // be put at zero first to match.
    record->hp = 0;
    director->OnMonsterDie(record);
    EXPECT_EQ(scene().GetWildEntityAmount(), wild - 1);
    ASSERT_NE(body.Get(), nullptr);
    EXPECT_EQ(body.Get()->layer(), engine::Layers::NameToLayer("Ignore Raycast"));
    EXPECT_TRUE(body.Get()->activeSelf()) << "the body stays for its die time";
    // Either outcome counts as gone: the object destroyed, or merely switched off. The limit of
    // 240 frames is about four seconds.
    EXPECT_TRUE(FramesUntil([&] { return !body.Get() || !body.Get()->activeSelf(); }, 240));
}

TEST_F(LevelDirectorTest,
       AFirstDeathOffersARevivePendingRequestsAreIgnoredAndADeclineEndsTheLevel) {
    Enter();
    // The order follows a real death: health at zero, then PLAYER_DIE, which marks the record dead
    // and counts the death, and then the request for a result. In LEVEL_RESULT the body true means
    // lost and false means won.
    vo->hp = 0;
    Send("PLAYER_DIE", vo);
    EXPECT_TRUE(vo->playerIsDie);
    EXPECT_EQ(scene().PlayerDeaths(), 1);
    Send("LEVEL_RESULT", true);
    Send("LEVEL_RESULT", true);
    EXPECT_EQ(TraceCount("level revive offered"), 1) << "a second request while pending is ignored";
    EXPECT_EQ(scene().LevelStatus(), 1);
    // The revive window is not built here: it counts as declined once its second is up.
    ASSERT_TRUE(FramesUntil([&] { return TraceCount("level end 1-1") > 0; }, 120));
    EXPECT_EQ(TraceCount("level revive declined"), 1);
    EXPECT_EQ(TraceCount("level end 1-1 lose"), 1);
    EXPECT_EQ(TraceCount("level reward"), 1);
    EXPECT_EQ(TraceCount("level result BattleResult"), 1);
    EXPECT_EQ(scene().LevelStatus(), 2);
    Send("LEVEL_RESULT", false);
    EXPECT_EQ(TraceCount("level end"), 1) << "an ended level ignores further requests";
}

TEST_F(LevelDirectorTest, AReviveRestoresHealthAndTargetingAfterItsDelay) {
    Enter();
    vo->hp = 0;
    Send("PLAYER_DIE", vo);
    Send("REVIVE_PLYAER");
    EXPECT_TRUE(vo->playerIsDie) << "the revive lands after 1.2 s";
    // 1.2 s is about 72 frames, so the limit of 120 leaves some room. Until then the record must
    // still say dead, which the check above confirms.
    ASSERT_TRUE(FramesUntil([&] { return !vo->playerIsDie; }, 120));
    EXPECT_EQ(vo->hp, static_cast<int64_t>(vo->hpMax.Value()));
    EXPECT_TRUE(scene().isUseREVIVE);
    EXPECT_NE(player->GetComponent<LockTargetComponent>(), nullptr);
    EXPECT_EQ(TraceCount("level revive done"), 1);
}

TEST_F(LevelDirectorTest, ASecondDeathEndsThePlayerAndNeverOffersARevive) {
    Enter();
    // Puts the counter where a first death would have left it, so the next PLAYER_DIE counts as
    // the second without playing through a revive.
    scene().SetPlayerDeaths(1);
    vo->hp = 0;
    Send("PLAYER_DIE", vo);
    EXPECT_EQ(scene().PlayerDeaths(), 2);
    EXPECT_FALSE(player->IsAlive) << "the player entity ends";
    EXPECT_FALSE(director->OfferRevive(false));
    EXPECT_EQ(TraceCount("level revive offered"), 0);
}

TEST_F(LevelDirectorTest, AWonStageGrantsAndSavesItsRewardOnceAfterItsWait) {
    Enter();
    // Stands for gold collected during the level. The stage may add its own gold to the same
    // entry, so the check below asks for at least 25 and not for exactly that.
    vo->gold = 25;
    Send("LEVEL_RESULT", false);
    EXPECT_EQ(TraceCount("level end 1-1 win"), 1);
    // A win waits before paying, hence the limit of 1200 frames, about twenty seconds. The level
    // end itself is traced at once.
    ASSERT_TRUE(FramesUntil([&] { return TraceCount("level reward") > 0; }, 1200));
    EXPECT_EQ(TraceCount("level reward"), 1);
    EXPECT_EQ(director->finishData.isLose, false);
    ASSERT_FALSE(director->finishData.itemIDs.empty());
    EXPECT_EQ(director->finishData.itemIDs.back().id, 20) << "gold last";
    EXPECT_GE(director->finishData.itemIDs.back().amount, 25);
    // Calls the payout a second time by hand, the way a late caller would, then runs 300 frames so
    // that anything it had scheduled would show in the trace.
    director->OnDelayLevelReward(false);
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(TraceCount("level reward"), 1) << "a late end dialogue pays nothing more";
}

TEST_F(LevelDirectorTest, PickupsApplyTheirItemAndReportIt) {
    Enter();
    auto& tables = *engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // Builds a bare drop and calls OnHit directly, with no flight or collision involved. `sent` is
    // cleared just before the hit, so the counts after each call describe that one pickup. The
    // drop may be destroyed outright or only marked dead, which is why it is checked through a
    // handle.
    auto pick = [&](int itemId, int64_t amount) {
        const auto* row = tables.GetVO<ItemConfigData>(GameConsts::DataTable::Item, itemId);
        EXPECT_NE(row, nullptr) << itemId;
        Entity* drop = Entity::Create();
        auto* pursuit = drop->AddComponent<PursuitComponent>(DropItem{itemId, amount, row});
        const engine::Handle<Entity> kept(drop);
        sent.clear();
        pursuit->OnHit(player);
        EXPECT_FALSE(kept.Get() && kept.Get()->IsAlive) << "a picked drop ends";
    };
    const int64_t gold = vo->gold;
    pick(26, 15);  // gold's other item: still reported as item 20
    EXPECT_EQ(vo->gold, gold + 15);
    EXPECT_EQ(Count("COLLECTITEM 20"), 1);
    EXPECT_EQ(Count("DROPITEM_HIT"), 1);
    vo->hp = 3;
    pick(4001, 1);  // a heal of its second parameter
    EXPECT_EQ(vo->hp, 4);
    EXPECT_EQ(Count("COLLECTITEM 4001"), 1);
    pick(1002, 1);  // a weapon: the switch and a target-item report only
    EXPECT_EQ(Count("SwitchWeaponInLevelCommand"), 1);
    EXPECT_EQ(Count("PICKUPTARGETITEM 1002"), 1);
    EXPECT_EQ(Count("COLLECTITEM"), 0);

    // Rolled from a pool: the kind in `type`, the weapon's or buff's own id in `item`.
    auto pickRolled = [&](int kind, int itemId) {
        const auto* row = tables.GetVO<ItemConfigData>(GameConsts::DataTable::Item, itemId);
        ASSERT_NE(row, nullptr) << itemId;
        Entity* drop = Entity::Create();
        auto* pursuit = drop->AddComponent<PursuitComponent>(DropItem{kind, itemId, row});
        sent.clear();
        pursuit->OnHit(player);
    };
    // Cleared so that the search for the missing-row message below covers only the rolled weapon
    // and not the earlier pickups.
    engine::Log::ClearCaptured();
    pickRolled(3, 1006);
    EXPECT_EQ(Count("SwitchWeaponInLevelCommand 1006"), 1);
    EXPECT_EQ(Count("PICKUPTARGETITEM 1006"), 1);
    EXPECT_FALSE(Logged("文件中不存在ID")) << "the weapon's row is found";
    vo->hp = 3;
    pickRolled(4, 4001);
    EXPECT_EQ(vo->hp, 4);
    EXPECT_EQ(Count("COLLECTITEM 4001"), 1);
    // The prefix also matches the longer "COLLECTITEM 4001". A total of one therefore means that
    // the line checked above is the only report and that none was sent for the bare kind 4.
    EXPECT_EQ(Count("COLLECTITEM 4"), 1) << "reported under its own id, not the kind";
}

TEST_F(LevelDirectorTest, PlacedObjectivesFinishTheirSetUpOnceTheirModelsStand) {
    Enter();
    engine::Transform* at = director->playerSpawnPoint;
    // The calls that place objectives hand nothing back here, so the new entity is found by
    // comparing the living entities before and after. Each use expects exactly one, so a call that
    // started to create helper entities at once would fail there.
    auto fresh = [](const std::vector<Entity*>& before) {
        std::vector<Entity*> out;
        for (Entity* e :
             EntityManager::Instance()->FindAllEntities([](Entity* e) { return e->IsAlive; }))
            if (std::find(before.begin(), before.end(), e) == before.end()) out.push_back(e);
        return out;
    };
    auto all = [] {
        return EntityManager::Instance()->FindAllEntities([](Entity* e) { return e->IsAlive; });
    };

    // An occupy point: a solid flag on a kinematic body, its halo scaled to its radius (4 m).
    std::vector<Entity*> before = all();
    director->CreateOccupyPoint(1, at);
    std::vector<Entity*> made = fresh(before);
    ASSERT_EQ(made.size(), 1u);
    const engine::Handle<Entity> flag(made[0]);
    // Goes from the handle down to the child on every call, because the halo is attached some
    // frames after the flag and is taken away again later.
    auto halo = [&]() -> engine::Transform* {
        Entity* e = flag.Get();
        return e && e->transform() ? e->transform()->Find("Occupy_Halo(Spawn)") : nullptr;
    };
    ASSERT_TRUE(FramesUntil([&] { return halo() != nullptr; }));
    EXPECT_FALSE(flag.Get()->sceneObject()->GetComponent<engine::Collider>()->isTrigger);
    ASSERT_NE(flag.Get()->rigidbody(), nullptr);
    EXPECT_TRUE(flag.Get()->rigidbody()->isKinematic);
    EXPECT_EQ(halo()->localScale, glm::vec3(4.0f));
    // Taken: the halo goes, and the tip comes 0.2 s later.
    sent.clear();
    director->OnPointOccupy(flag.Get()->GUID);
    EXPECT_EQ(halo(), nullptr) << "the halo went back to its pool";
    EXPECT_EQ(Count("OpenTipsCommand"), 0);
    // Just past the 0.2 s delay. The count of zero before it and of one after it show that the tip
    // is delayed and not sent with the capture.
    Seconds(0.25f);
    EXPECT_EQ(Count("OpenTipsCommand"), 1);

    // Hostages: a person glows around itself, a signal box at its effect point.
    struct Case {
        int npcId;
        const char* glowParent;  // child of the hostage holding the glow; null: the hostage
    };
    for (const Case& c : {Case{10201, nullptr}, Case{10203, "EffPoint"}}) {
        SCOPED_TRACE(c.npcId);
        before = all();
        director->CreateHostage(c.npcId, at, 0);
        made = fresh(before);
        ASSERT_EQ(made.size(), 1u);
        const engine::Handle<Entity> hostage(made[0]);
        // Finds the first child whose name starts with "Effect_", either on the hostage itself or
        // under the named child point. It returns null while the model or that child is still
        // missing, which keeps the wait below going.
        auto glow = [&]() -> engine::Transform* {
            Entity* e = hostage.Get();
            engine::Transform* t = e ? e->transform() : nullptr;
            if (t && c.glowParent) t = t->Find(c.glowParent);
            if (!t) return nullptr;
            for (engine::Transform* child : t->Children())
                if (child->name().rfind("Effect_", 0) == 0) return child;
            return nullptr;
        };
        ASSERT_TRUE(FramesUntil([&] { return glow() != nullptr; }));
        if (!c.glowParent)
            EXPECT_EQ(glow()->name(), HostageComponent::SpawnGlow)
                << "the glow the rescue recycles";
        else
            EXPECT_EQ(glow()->localScale, glm::vec3(0.5f));
    }

    // A gene crystal shows its born effect.
    before = all();
    director->CreateCrystalPoint(1, at);
    made = fresh(before);
    ASSERT_EQ(made.size(), 1u);
    const engine::Handle<Entity> crystal(made[0]);
    ASSERT_TRUE(FramesUntil([&] { return crystal.Get() && crystal.Get()->sceneObject(); }));
    EXPECT_NE(crystal.Get()->GetComponent<EffectComponent>(), nullptr);

    // A target item without a model row is still registered and goes with the level's drops.
    before = all();
    director->CreateItemWithPoint(at, 41, {});
    made = fresh(before);
    ASSERT_EQ(made.size(), 1u);
    const engine::Handle<Entity> item(made[0]);
    // Clearing the level's drops is the only thing that ends the item here, so its disappearance
    // proves that it had been registered among them.
    scene().ClearDropItem();
    EXPECT_TRUE(FramesUntil([&] { return !item.Get() || !item.Get()->IsAlive; }));
}

TEST_F(LevelDirectorTest, ALetterDropFacesTheSpawnPointsWayWhateverItsYaw) {
    Enter();
    auto& tables = *engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    const auto* row = tables.GetVO<ItemConfigData>(GameConsts::DataTable::Item, 8001);
    ASSERT_NE(row, nullptr);
    // Uses turns in both directions and the half turn, where a heading may come out as 180 or as
    // -180.
    for (float yaw : {30.0f, 135.0f, -150.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        director->playerSpawnPoint->SetRotation(
            glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        engine::SceneObject* letter = engine::SceneObject::Create("Letter");
        director->OnCreateDropItem(letter, DropItem{8001, 1, row});
        const glm::vec3 f = letter->transform().rotation() * glm::vec3(0, 0, 1);
        // Heading around the vertical axis, measured from +Z towards +X. For a yaw of 135 the
        // forward vector is about (0.71, 0, -0.71), and atan2 gives 135 back.
        const float heading = glm::degrees(std::atan2(f.x, f.z));
        // The remainder folds the difference into the range from -180 to 180. A heading of -180
        // against a yaw of 180 differs by -360, which folds to 0 and passes.
        EXPECT_NEAR(std::remainder(heading - yaw, 360.0f), 0.0f, 0.5f);
    }
}

TEST_F(LevelDirectorTest, SwitchingWeaponsAndBackRestoresTheFirstWeaponsDamage) {
    Enter();
    ASSERT_TRUE(FramesUntil([&] { return player->GetComponent<HandPoint>() != nullptr; }))
        << "the model's wrapper mounts the weapon";
    auto* hand = player->GetComponent<HandPoint>();
    // The hand exists before the weapon hangs in it, so this takes a second wait. Only then do
    // `cacheId` and the damage read below describe the first weapon.
    ASSERT_TRUE(FramesUntil([&] { return hand->weaponEntity.Get() != nullptr; }));
    const int first = hand->cacheId;
    ASSERT_NE(first, 0);
    const AttributeParam start = vo->damage;
    const WeaponData* owned = character().GetPlayerWeapon(first);
    ASSERT_NE(owned, nullptr);
    hand->SwitchWeapon(1002, 1, 1);
    EXPECT_EQ(hand->cacheId, 1002);
    EXPECT_NE(vo->damage, start);
    // Switches back with the level and grade from the profile, so the record should return to the
    // values saved in `start`. The flat part and the multiplier are compared separately, so
    // anything left over from weapon 1002 in either of them would show.
    hand->SwitchWeapon(first, owned->level, owned->grade);
    EXPECT_EQ(hand->cacheId, first);
    EXPECT_FLOAT_EQ(vo->damage.valuePlus, start.valuePlus);
    EXPECT_FLOAT_EQ(vo->damage.valueMul, start.valueMul);
    // The same weapon again changes nothing.
    const engine::Handle<Entity> mounted = hand->weaponEntity;
    // Passes a level and grade of 1 with the id already in hand. The mounted entity must stay the
    // same object, so the id alone decides whether anything is replaced.
    hand->SwitchWeapon(first, 1, 1);
    EXPECT_EQ(hand->weaponEntity.Get(), mounted.Get());
    EXPECT_NE(player->GetComponent<RangeCheckComponent>(), nullptr);
    EXPECT_FLOAT_EQ(player->GetComponent<RangeCheckComponent>()->checkDistanceMax, vo->range);
}

TEST_F(LevelDirectorTest, ALockedDropFliesFasterWithTheSquareOfItsFlightTime) {
    Enter();
    PursuitSystem::Initialize();  // the start-up's systems are not part of this fixture
    auto& tables = *engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    struct Case {
        const char* name;
        int itemId;
    };
    // A letter without an animator has no fall to wait for: it flies at once too.
    for (const Case& c : {Case{"gold", 20}, Case{"a letter without animator", 8001}}) {
        SCOPED_TRACE(c.name);
        const auto* row = tables.GetVO<ItemConfigData>(GameConsts::DataTable::Item, c.itemId);
        ASSERT_NE(row, nullptr);
        Entity* drop = Entity::Create();
        // Starts 30 units away, far more than the drop covers in the tested second, so it cannot
        // arrive and end before the values are read.
        drop->SetPosition(player->Position() + glm::vec3(0, 0, 30));
        auto* pursuit = drop->AddComponent<PursuitComponent>(DropItem{c.itemId, 1, row});
        pursuit->stopDistance = 0.5f;
        pursuit->increaseSpeed = 2;
        auto* speed = drop->AddComponent<SpeedComponent>();
        drop->AddComponent<LockTargetComponent>()->target = engine::Handle<Entity>(player);
        // Sixty frames make about one second, as the check on `delta` confirms. With an increase
        // of 2 the speed is then close to 1 x 1 x 2 = 2.
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_TRUE(pursuit->started);
        EXPECT_NEAR(pursuit->delta, 1.0f, 0.05f);
        EXPECT_NEAR(speed->speed, pursuit->delta * pursuit->delta * 2, 1e-4f);
        const float gap = glm::distance(drop->Position(), player->Position());
        EXPECT_LT(gap, 30.0f) << "it moved towards the player";
        // Integrating 2 t^2 from 0 to 1 gives 2/3, so the gap should be near 29.3. The bound of 25
        // is loose on purpose of the check: it only rules out a flight at a much higher speed.
        EXPECT_GT(gap, 25.0f) << "by about the integral of 2 t^2 over a second";
        // Ends the drop so that the next case flies alone.
        drop->Destroy();
    }
}

TEST_F(LevelDirectorTest, ABrutesAuraEnragesItsOwnSideNearItUntilTheBruteDies) {
    Enter();
    HaloSystem::Initialize();  // the start-up's systems are not part of this fixture
    Entity* brute = director->CreateNpcWithPoint(director->playerSpawnPoint, 10005, 0, {});
    ASSERT_NE(brute, nullptr);
    BattlePropertyVO* record = battle().GetProperty(brute->GUID);
    ASSERT_NE(record, nullptr);
    // A positive halo skill id is the precondition of this test. Without one the wait below would
    // run out with a far less telling message.
    ASSERT_GT(record->haloSkillId, 0);
    // The aura comes with the model and checks within its first second; its owner stands in it.
    auto enraged = [&] { return !record->buffList.empty(); };
    ASSERT_TRUE(FramesUntil(enraged, 180));
    EXPECT_EQ(record->buffList.begin()->second->src, record) << "the brute's own aura";
    EXPECT_EQ(record->buffList.begin()->second->time, -1) << "it lasts while the owner is inside";
    EXPECT_TRUE(vo->buffList.empty()) << "a rage aura leaves the other side alone";
    record->hp = 0;
    // The buff must be gone as soon as this call returns; no frame is stepped before the check.
    director->OnMonsterDie(record);
    EXPECT_FALSE(enraged());
}

}  // namespace

// ---- the zombie craze of stage 1-4 (forced), with the game's own content

namespace {

class CrazeStageTest : public LevelFlowTest {
protected:
    // Must run before a test touches the craze. It supplies the camera and the music channel that
    // the craze's screen effect and music are checked on, and sets the profile to stage 4 before
    // loading that stage.
    void Enter() {
        // The start-up scene's camera, which this fixture does not load.
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        AudioManager::Instance()->InitArchetype(GameConsts::AudioSource::Archetype);
        character().player()->stage = 4;
        Send("LoadSceneCommand", 4);
        ASSERT_TRUE(FramesUntil([&] { return Running(); }));
        director = Director();
        ASSERT_NE(director, nullptr);
        ZombieCrazeSystem::Initialize();  // the start-up's systems are not part of this fixture
    }
    TaskProxy& tasks() const {
        return *engine::Facade::Instance().RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    }
    // Name of the clip on the main music player, or an empty string while there is no player or no
    // clip, so it can be polled from the first frame.
    static std::string Music() {
        AudioPlayer* main = AudioManager::Instance()->mainPlayer();
        const engine::AudioClip* clip = main ? main->currentClip.Get() : nullptr;
        return clip ? clip->name : std::string();
    }
    // The craze effects shown in front of the camera.
    static int ShownCrazeEffects() {
        // Counts only active children whose name has the effect's prefix, so an instance that was
        // switched off is not taken for a visible one. Without a main camera the answer is 0.
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return 0;
        int n = 0;
        for (engine::Transform* child : camera->sceneObject()->transform().Children())
            n += child->sceneObject()->activeSelf() &&
                 child->name().rfind("Effect_ZombieRush_UI", 0) == 0;
        return n;
    }
    SceneComponent* director = nullptr;
};

}  // namespace

TEST_F(CrazeStageTest, TheStagesTaskStartsItsCrazeWhoseTaskEndsItAndTheLevelMusicReturns) {
    Enter();
    ASSERT_NE(tasks().GetProperty(140), nullptr);
    // Status 2 marks a task as complete. Completing task 140 sets off the whole chain checked
    // below within this one call: the detection, the start signal, craze state 1 and the receipt
    // of task 9001.
    tasks().SwitchStatus(140, 2);
    EXPECT_EQ(Count("DETECTION_ZOMBIECRAZE 1"), 1);
    EXPECT_EQ(Count("ZOMBIE_CRAZY_START"), 1);
    EXPECT_EQ(scene().ZombieCrazeState(), 1);
    EXPECT_EQ(tasks().GetTaskState(9001), 1) << "the craze's own task is received";
    EXPECT_EQ(tasks().GetProperty(9001)->limitTime, 0) << "a craze task runs without a clock";
    // The effect and the music arrive some frames after the start, so both are waited for, unlike
    // the state changes above.
    ASSERT_TRUE(FramesUntil([&] { return director->zombieCrazyUIEffect.Get() != nullptr; }));
    const engine::SceneObject* effect = director->zombieCrazyUIEffect.Get();
    EXPECT_EQ(effect->transform().parent(), &engine::Camera::main()->sceneObject()->transform());
    EXPECT_EQ(effect->transform().localPosition, glm::vec3(0, 0, 6));
    ASSERT_TRUE(FramesUntil([&] { return Music() == "bgm_zombie_rush"; }));
    // The first wave comes 2 s in, at the points of the template.
    ASSERT_TRUE(FramesUntil([&] { return Index(trace, "level spawn 10001 ZC_") >= 0; }, 200));

    // Completing the craze's own task is what ends the craze. State 2 then means ended, and the
    // component and the screen effect must be gone one frame later.
    tasks().SwitchStatus(9001, 2);
    Frame();
    EXPECT_EQ(Count("ZOMBIE_CRAZY_END 11008"), 1);
    EXPECT_EQ(scene().ZombieCrazeState(), 2);
    EXPECT_EQ(director->entity->GetComponent<ZombieCrazeComponent>(), nullptr);
    EXPECT_EQ(director->zombieCrazyUIEffect.Get(), nullptr);
    EXPECT_EQ(ShownCrazeEffects(), 0);
    ASSERT_TRUE(FramesUntil([&] { return Music() == "bgm_level"; }));
    // Emptied so that the search after 600 frames, about ten seconds, finds only waves spawned
    // since the end. `sent` is kept, because the end signal must have been sent once over the
    // whole test.
    trace.clear();
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(Count("ZOMBIE_CRAZY_END"), 1) << "ended once";
    EXPECT_EQ(Index(trace, "level spawn 10001 ZC_"), -1) << "no wave after the end";
}

TEST_F(CrazeStageTest, AScreenEffectArrivingAfterTheCrazeEndedGoesBackToItsPool) {
    Enter();
    // The director is called directly here, without the task chain that would normally set the
    // state, so the running state is set by hand first.
    scene().SetZombieCrazeState(1);
    const int pooled = SceneObjectPool::CountAllPooled();
    director->ZombieCrazyStart();
    director->ZombieCrazyEnd();  // before the effect has come in
    // Start and end happened within one frame, so the effect is still on its way. Thirty frames
    // let it arrive, and the larger pool count proves that it really came in; an effect that never
    // arrived would satisfy the other two checks as well.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(SceneObjectPool::CountAllPooled(), pooled) << "it came in and went to the pool";
    EXPECT_EQ(director->zombieCrazyUIEffect.Get(), nullptr);
    EXPECT_EQ(ShownCrazeEffects(), 0);
}

// ---- the rescue's timer and end on stage 1-3 (task 104, 60 s)

TEST_F(CrazeStageTest, TheRescueTimerStartsOnTheScriptsSignalAndTheRescueClearsOnlyWildHunters) {
    // Enter is not used, since it would load stage 4. For that reason the director is fetched into
    // a local and the fixture's own pointer stays null.
    character().player()->stage = 3;
    Send("LoadSceneCommand", 3);
    ASSERT_TRUE(FramesUntil([&] { return Running(); }));
    SceneComponent* d = Director();
    ASSERT_NE(d, nullptr);
    tasks().ReciveTask(104);
    EXPECT_EQ(Count("TIMECOUNTDOWN"), 0) << "a rescue's clock waits for the script";
    Send("STRTLEVELTIMER");
    EXPECT_EQ(Count("TIMECOUNTDOWN True"), 1) << "the rescue's own clock, in a main level";

    Entity* hunter = d->CreateNpcWithPoint(d->GetPointWithName("Point1"), 10006, 0, {});
    Entity* walker = d->CreateNpcWithPoint(d->GetPointWithName("Point2"), 10001, 0, {});
    ASSERT_NE(hunter, nullptr);
    ASSERT_NE(walker, nullptr);
    // The rescue removes the hunter at once, so both enemies are followed through handles, which
    // read null after a removal.
    const engine::Handle<Entity> hunterHandle(hunter), walkerHandle(walker);
    const int wild = scene().GetWildEntityAmount();
    // A completed mission of another id must change nothing. It is sent first, while both enemies
    // are still there to be counted.
    Send("MISSIONCOMPLATE", 101);  // not this stage's rescue: nothing
    EXPECT_EQ(scene().GetWildEntityAmount(), wild);
    tasks().SwitchStatus(104, 2);  // sends "MISSIONCOMPLATE" 104
    EXPECT_EQ(hunterHandle.Get(), nullptr) << "the hostages' hunter is gone at once";
    ASSERT_NE(walkerHandle.Get(), nullptr) << "other enemies stay";
    EXPECT_EQ(scene().GetWildEntityAmount(), wild - 1);
}

// ---- the boss challenge's end (stage 3001, difficulty 1: base gold 300, item gold 200)

namespace {

class BossChallengeTest : public LevelFlowTest {
protected:
    void Enter() {
        // Enabled before the level is entered, because the success report is read from this
        // channel and the fixture turns on only "scene" and "level".
        engine::Trace::Enable("event");
        Send("LoadSceneCommand", 3001);
        ASSERT_TRUE(FramesUntil([&] { return Running(); }));
        // The script places the boss after the level has started. The lookup fills `boss` on the
        // frame it succeeds, and its record is fetched only after that.
        ASSERT_TRUE(
            FramesUntil([&] { return scene().GetGroupNpc("Boss", "Butcher_10101", boss); }));
        bossRecord = battle().GetProperty(boss->GUID);
        ASSERT_NE(bossRecord, nullptr);
        // Starts the player at zero gold, so PaidGold measures what the challenge pays and nothing
        // that was carried in.
        battle().GetProperty(scene().Player()->GUID)->gold = 0;
    }
    TaskProxy& tasks() const {
        return *engine::Facade::Instance().RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    }
    PointerDataProxy& pointers() const {
        return *engine::Facade::Instance().RetrieveProxy<PointerDataProxy>(PointerDataProxy::NAME);
    }
    // Amount of the first entry with item id 20, or 0 if there is none. It needs a loaded level,
    // since it reads the director's finish data.
    int64_t PaidGold() const {
        for (const ItemData& e : Director()->finishData.itemIDs)
            if (e.id == 20) return e.amount;
        return 0;
    }
    int Events(const std::string& prefix) const {
        int n = 0;
        for (const auto& s : trace) n += s.rfind("event " + prefix, 0) == 0;
        return n;
    }
    Entity* boss = nullptr;
    BattlePropertyVO* bossRecord = nullptr;
};

}  // namespace

TEST_F(BossChallengeTest, ALostBossLevelPaysTheShareOfTheBosssHealthTaken) {
    Enter();
    // Leaves the boss 40% of its health, so 60% counts as taken. The payout is then 0.6 x 300 =
    // 180 on top of the 200 item gold, 380 in all.
    bossRecord->hp = static_cast<int64_t>(bossRecord->hpMax.Value() * 0.4f);
    Send("LEVEL_RESULT", true);
    ASSERT_TRUE(FramesUntil([&] { return scene().LevelStatus() == 2; }));
    EXPECT_TRUE(Director()->finishData.isLose);
    EXPECT_EQ(PaidGold(), 200 + 180) << "the item gold and floor(0.6 x 300)";
    EXPECT_EQ(Events("af_challengesuccess"), 0) << "the boss lives: no success";
    // A lost challenge with the boss alive must not unlock the next difficulty, so the profile
    // stays at 1.
    EXPECT_EQ(character().GetChallengeDataWithType(LevelType::Boss)->difficultyLevel, 1);
}

TEST_F(BossChallengeTest, AChallengeWithEveryTaskCompleteRecordsItsSuccessEvenWhenLost) {
    Enter();
    // Read before the level ends, because success raises it. The event must name the difficulty
    // that was played, while the profile afterwards holds one more.
    const int before = character().GetChallengeDataWithType(LevelType::Boss)->difficultyLevel;
    // Fills the pointer settings with values other than the ones expected at the end, so that the
    // reset checked below can be told apart from settings that were never touched.
    CreatePointerProperty pointer;
    pointer.type = PointerCreaterType::DefinedGoal;
    pointer.groupName = "Boss";
    pointers().SetPointerData(pointer);
    pointers().ScreenHasTarget = true;
    // Completes each task the level holds, which is what decides success here: the result that
    // follows is sent as lost.
    for (TaskPropertyVO* t : tasks().GetAllTask()) tasks().SwitchStatus(t->taskId, 2);
    Send("LEVEL_RESULT", true);
    ASSERT_TRUE(FramesUntil([&] { return scene().LevelStatus() == 2; }));
    EXPECT_EQ(Events("af_challengesuccess af_challengetype:Boss|af_challengediff:" +
                     std::to_string(before) + "|"),
              1);
    EXPECT_EQ(character().GetChallengeDataWithType(LevelType::Boss)->difficultyLevel, before + 1);
    EXPECT_EQ(pointers().CreateType(), PointerCreaterType::None) << "the pointer settings reset";
    EXPECT_TRUE(pointers().TargetGroupName().empty());
    EXPECT_FALSE(pointers().ScreenHasTarget);
}

// A death after the revive offer (its countdown's end) pays the rescue's survivors; leaving
// through the pause menu pays none.
TEST_F(LevelFlowTest, ARescueLostByDeathPaysItsSurvivorsAndOneLeftByThePauseMenuDoesNot) {
    struct Case {
        const char* name;
        bool realDeath;  // the body of the request; both come with the type "False"
        bool paid;
    };
    for (const Case& c : {Case{"the revive's countdown ran out", true, true},
                          Case{"the pause menu's exit", false, false}}) {
        SCOPED_TRACE(c.name);
        Send("LoadSceneCommand", 5001);
        ASSERT_TRUE(FramesUntil([&] { return Running(); }));
        // The script brings the hostages in after the start, so the number to be paid for is read
        // only once some are there. The limit is about twenty seconds.
        ASSERT_TRUE(FramesUntil([&] { return battle().GetAliveHostageCount() > 0; }, 1200));
        const int64_t survivors = battle().GetAliveHostageCount();
        BattlePropertyVO* player = battle().GetProperty(scene().Player()->GUID);
        player->gold = 0;
        if (c.realDeath) {
            // Recreates by hand the state a death leaves behind, health below zero and one death
            // counted, since no PLAYER_DIE is sent. The exit case keeps its health, which together
            // with the body separates the two requests.
            player->hp = -3;  // the killing blow may overshoot
            scene().SetPlayerDeaths(1);
        }
        Send(SceneMediator::BATTLE_RESULT_REQUEST, c.realDeath, "False");
        ASSERT_TRUE(FramesUntil([&] { return scene().LevelStatus() == 2; }));
        int64_t gold = 0;
        // Adds up all the gold entries instead of taking the first. With three survivors the paid
        // case would expect 150, and the exit case expects 0.
        for (const ItemData& e : Director()->finishData.itemIDs)
            if (e.id == 20) gold += e.amount;
        EXPECT_EQ(gold, c.paid ? 50 * survivors : 0) << "50 gold per survivor";
        Send("LoadSceneCommand", 0);
        ASSERT_TRUE(FramesUntil([&] { return scene().Player() == nullptr && !Director(); }));
        for (int i = 0; i < 5; ++i) Frame();
    }
}

TEST_F(LevelDirectorTest, AKillingBlowBelowZeroHealthStillOffersTheRevive) {
    Enter();
    // A blow can take more than the health that was left. Health of -12 must count as dead just as
    // 0 does, so one offer is made and the level stays at status 1 without ending.
    vo->hp = -12;
    Send("PLAYER_DIE", vo);
    Send("LEVEL_RESULT", true);
    EXPECT_EQ(TraceCount("level revive offered"), 1);
    EXPECT_EQ(scene().LevelStatus(), 1) << "the level waits for the answer";
    EXPECT_EQ(TraceCount("level end"), 0);
}
