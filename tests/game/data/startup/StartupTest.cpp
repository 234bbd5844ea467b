/*
 * Runs the start-up sequence, from opening the Startup window to the choice of the first scene or
 * the main view, together with the GameEntry behaviour around it. OpenStartup registers the two
 * data proxies and opens the window; TablesArrive then hands the mediator its tables, as a
 * finished load would. That second step registers the remaining proxies and sends the route
 * notification, which the fixture's listener records as text. The userdata passed to the window
 * matters: with the entry the cover is hidden, while with another value nothing is loaded. Saves
 * go to a folder of their own for each test.
 */
#include "engine/assets/TextAsset.h"
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Slider.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "game/battle/combat/CombatRegistration.h"
#include "game/battle/input/InputRegistration.h"
#include "game/battle/loading/LoadingRegistration.h"
#include "game/battle/objectives/ObjectivesRegistration.h"
#include "game/battle/script/ScriptRegistration.h"
#include "game/battle/state/StateRegistration.h"
#include "game/daily/DailyRegistration.h"
#include "game/data/startup/GameEntry.h"
#include "game/data/startup/GameProxies.h"
#include "game/data/startup/StartupMediator.h"
#include "game/data/startup/StartupRegistration.h"
#include "game/data/startup/StartupServices.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/HomeRegistration.h"
#include "game/shop/ShopRegistration.h"
#include "tests/game/data/ProfileFixture.h"
#include "tests/game/data/WindowFixture.h"

#include <filesystem>

using namespace game;

namespace {

class StartupTest : public windowtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        RegisterStateClasses();
        RegisterInputClasses();
        RegisterLoadingClasses();
        RegisterScriptClasses();
        RegisterCombatClasses();
        RegisterObjectivesClasses();
        RegisterShopClasses();
        RegisterDailyClasses();
        // The process id and test name keep runs that go on at the same time out of each other's
        // saves. The folder is emptied first because a process id can come round again.
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("startup-{}-{}", ::getpid(),
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        PersistentDataProxy::SetPersistentDataPath(folder.string());
        ConstantConfig::SetAssetText(profiletest::ConstantDataText());
        playerData = profiletest::PlayerDataText();
        // The assets are owned by the fixture, as TablesArrive passes on raw pointers to them.
        for (const TableText& t : profiletest::Tables()) {
            auto asset = std::make_unique<engine::TextAsset>();
            asset->name = t.name;
            asset->text = t.text;
            tableAssets.push_back(std::move(asset));
        }
        guidanceStarts = 0;
        // Replaces the real guidance start with a counter, so the tests can tell whether it was
        // requested without running it.
        StartupServices::InitializeGuidance() = [this] { ++guidanceStarts; };
        ListenForRoutes();
        // The entry object only carries its settings here; its own start-up stays off.
        entryObject = engine::SceneObject::Create("GameEntry");
        entry = entryObject->AddComponent<GameEntry>();
        entry->SetEnabled(false);
        engine::SceneObject::Create("Cover", &entryObject->transform());
        entry->cover.SetPath("Cover");
    }
    // Again after each facade reset, which drops listeners.
    void ListenForRoutes() {
        // Each route is stored as name, integer body and, if set, type, for example
        // "LoadSceneCommand 90001 test". The body is read as an int, so both notifications have to
        // be sent with one.
        listener2 = engine::Facade::Instance().AddListener([this](const engine::Notification& n) {
            if (n.Name() == "LoadSceneCommand" || n.Name() == "OpenMainViewCommand")
                routes.push_back(n.Name() + " " + std::to_string(*n.BodyAs<int>()) +
                                 (n.Type().empty() ? "" : " " + n.Type()));
        });
    }
    // The listener and the guidance hook both capture this and are dropped first. The config texts
    // and the debug flag are shared by the whole process and would otherwise carry over into later
    // tests. The folder goes last, after the window fixture has shut down.
    void TearDown() override {
        engine::Facade::Instance().RemoveListener(listener2);
        StartupServices::InitializeGuidance() = {};
        ConstantConfig::SetAssetText("");
        PlayerDataConfig::SetAssetText("");
        engine::Application::SetDebugBuild(false);
        WindowFixture::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Start-up as far as the entry brings it: the save store and the settings, then "Startup".
    StartupMediator* OpenStartup(std::any userdata) {
        PlayerDataConfig::SetAssetText(playerData);
        auto& facade = engine::Facade::Instance();
        facade.RegisterProxy(std::make_unique<PersistentDataProxy>("0123456789abcdef", true));
        facade.RegisterProxy(std::make_unique<GlobalDataProxy>());
        ui()->OpenWindow(UIConfig::Startup, std::move(userdata));
        Frame();
        return dynamic_cast<StartupMediator*>(facade.RetrieveMediator(StartupMediator::NAME));
    }
    // Calls the load callback directly, so the work it does is finished on return and no frame has
    // to pass before the results are checked.
    void TablesArrive(StartupMediator* m) {
        std::vector<engine::Asset*> assets;
        for (auto& a : tableAssets) assets.push_back(a.get());
        m->OnConfigsLoaded(&assets, {});
    }
    bool StartupOpen() const { return ui()->GetWindow("Startup") != nullptr; }

    std::filesystem::path folder;
    std::string playerData;
    std::vector<std::unique_ptr<engine::TextAsset>> tableAssets;
    std::vector<std::string> routes;
    int guidanceStarts = 0;
    int listener2 = 0;
    engine::SceneObject* entryObject = nullptr;
    GameEntry* entry = nullptr;
};

}  // namespace

TEST_F(StartupTest, BarFillsInOneAndAQuarterSecondsAndTheCoverGoes) {
    StartupMediator* m = OpenStartup(entry);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->slider, nullptr);
    EXPECT_FALSE(entryObject->transform().Find("Cover")->sceneObject()->activeSelf());
    // 60 frames of 1/60 s make one second, at which a bar that needs 1.25 s stands at 1 / 1.25 =
    // 0.8. Another 16 frames bring it to about 1.27 s, just past full, where the value has to be
    // exactly 1 and not above it.
    Frames(60, 1.0f / 60.0f);
    EXPECT_NEAR(m->loadingProgress, 0.8f, 0.02f);
    EXPECT_NEAR(m->slider->value(), m->loadingProgress, 1e-6f);
    Frames(16, 1.0f / 60.0f);
    EXPECT_EQ(m->loadingProgress, 1);
}

// The window closes only when both have happened, whichever comes last.
TEST_F(StartupTest, CloseRuleTable) {
    struct Case {
        const char* name;
        float cloudAt;  // seconds after opening; < 0 never
        float closedBy;
        bool closed;
    };
    const Case cases[] = {{"cloud first waits for the bar", 0.2f, 1.4f, true},
                          {"bar first waits for the cloud", 2.0f, 2.1f, true},
                          {"full bar without the cloud stays", -1, 3.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A userdata other than the entry keeps table loading out of the way, so only the bar and
        // the cloud notification decide when the window closes.
        StartupMediator* m = OpenStartup(std::string("not the entry"));
        ASSERT_NE(m, nullptr);
        bool sent = false;
        bool closedEarly = false;
        for (float t = 0; t < c.closedBy; t += 1.0f / 60.0f) {
            // The sent flag limits the notification to one per case, and a negative cloudAt
            // suppresses it altogether.
            if (!sent && c.cloudAt >= 0 && t >= c.cloudAt) {
                engine::Facade::Instance().SendNotification(StartupMediator::SET_CLOUD_OPEN);
                sent = true;
            }
            Frame();
            // The earliest allowed closing time is the later of the two events. With the cloud at
            // 0.2 s the bar decides, so the limit is 1.24, a little under the 1.25 s fill time to
            // allow for frame rounding; with the cloud at 2.0 s the limit is 2.0.
            if (!StartupOpen() && t < std::max(c.cloudAt, 1.24f)) closedEarly = true;
        }
        EXPECT_FALSE(closedEarly);
        EXPECT_EQ(!StartupOpen(), c.closed);
        // OpenStartup registers both data proxies again for the next row, so the window and the
        // old proxies are removed here.
        ui()->CloseAllWindows();
        engine::Facade::Instance().RemoveProxy(GlobalDataProxy::NAME);
        engine::Facade::Instance().RemoveProxy(PersistentDataProxy::NAME);
    }
}

TEST_F(StartupTest, OtherUserdataLoadsNothing) {
    StartupMediator* m = OpenStartup(std::string("not the entry"));
    ASSERT_NE(m, nullptr);
    // The cover stays visible because only the entry, passed as userdata, leads to hiding it.
    EXPECT_TRUE(entryObject->transform().Find("Cover")->sceneObject()->activeSelf());
    Frames(10);
    EXPECT_FALSE(engine::Facade::Instance().HasProxy("DataTableProxy"));
}

TEST_F(StartupTest, RoutingTable) {
    struct Case {
        const char* name;
        const char* profileEdit;  // applied to the initial profile text
        bool developTesting;
        std::string route;
    };
    const Case cases[] = {
        {"new player enters the first stage", "", false, "LoadSceneCommand 101"},
        {"a pending next stage goes home", R"("nextStage": 102, )", false,
         "OpenMainViewCommand 101"},
        {"a second stage goes home", R"("stage": 102, )", false, "OpenMainViewCommand 102"},
        {"developer test level, no profile test", "", true, "LoadSceneCommand 90001 test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        routes.clear();
        // The rows share one fixture set-up, so each rebuilds what it needs: the reset is followed
        // by a new listener and a new MediatorCacheProxy. The saved profile is deleted as well, so
        // that the row starts from the edited text and not from the state an earlier row saved.
        engine::Facade::Instance().Reset();
        ListenForRoutes();
        engine::Facade::Instance().RegisterProxy(std::make_unique<MediatorCacheProxy>());
        std::filesystem::remove(folder / "player.dat");
        playerData = profiletest::PlayerDataText();
        // Later keys win in our reader, so an edit goes in at the end of "data".
        if (*c.profileEdit) {
            // Finds the second-to-last closing brace, the end of "data", since the last one closes
            // the whole document.
            const size_t end = playerData.rfind('}', playerData.rfind('}') - 1);
            std::string edit = std::string(", ") + c.profileEdit;
            // Cuts the trailing comma and space. The edit "nextStage": 102 followed by a comma
            // thus becomes a leading comma plus the pair, which fits behind the last existing key.
            edit.erase(edit.find_last_of(','));
            playerData.insert(end, edit);
        }
        // The entry is the same object in every row, so the flag is assigned each time, also when
        // it is false.
        entry->developTesting = c.developTesting;
        StartupMediator* m = OpenStartup(entry);
        ASSERT_NE(m, nullptr);
        TablesArrive(m);
        EXPECT_EQ(routes, std::vector<std::string>{c.route});
        ui()->CloseAllWindows();
    }
}

TEST_F(StartupTest, NewPlayerStartsTheLevelClockAndGuidanceOnlyWhenEnabled) {
    StartupMediator* m = OpenStartup(entry);
    // Letting frames pass before the tables arrive moves the clock on, so a levelStartTime that
    // was left at zero can be told from one that was really taken.
    Frames(30);
    TablesArrive(m);
    auto* global = engine::Facade::Instance().RetrieveProxy<GlobalDataProxy>("GlobalDataProxy");
    EXPECT_GT(global->levelStartTime, 0.4f);
    EXPECT_EQ(guidanceStarts, 0);
    for (const std::string& name : GameProxies::Names())
        EXPECT_TRUE(engine::Facade::Instance().HasProxy(name)) << name;
}

TEST_F(StartupTest, UnlockAllFuncsOnlyInADevelopmentBuild) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        engine::Facade::Instance().Reset();
        engine::Facade::Instance().RegisterProxy(std::make_unique<MediatorCacheProxy>());
        // Both save files are deleted between the passes so that neither pass starts from what the
        // other stored, above all the unlocked functions.
        std::filesystem::remove(folder / "player.dat");
        std::filesystem::remove(folder / "global.dat");
        engine::Application::SetDebugBuild(dev);
        // The unlock setting is on in both passes; only the debug-build flag differs, so that flag
        // alone has to decide whether the functions are unlocked.
        entry->unlockAllFuncs = true;
        entry->enableGuidance = true;
        StartupMediator* m = OpenStartup(entry);
        TablesArrive(m);
        auto* global = engine::Facade::Instance().RetrieveProxy<GlobalDataProxy>("GlobalDataProxy");
        EXPECT_EQ(global->IsFuncUnlock(FuncUnlock::Bag), dev);
        EXPECT_EQ(global->IsFuncUnlock(FuncUnlock::ExitBattle), dev);
        ui()->CloseAllWindows();
    }
    // Guidance was enabled in both passes and started once in each, so unlike the unlocking it
    // does not depend on the build.
    EXPECT_EQ(guidanceStarts, 2);
}

// Without tables nothing can be played: the start-up stops, naming the bundle.
TEST_F(StartupTest, AMissingTableBundleStopsTheStartUpNamingIt) {
    StartupMediator* m = OpenStartup(entry);
    // A null list stands for a bundle that failed to load, while the empty list further down is a
    // bundle that loaded without content. The two are reported with different messages.
    m->OnConfigsLoaded(nullptr, {});
    EXPECT_EQ(engine::Facade::Instance().RetrieveProxy<DataTableProxy>("DataTableProxy"), nullptr);
    EXPECT_EQ(entry->startupError(), "the tables bundle assets_main_tables failed to load");
    EXPECT_TRUE(routes.empty()) << "neither the first stage nor home";
    const std::vector<engine::Asset*> none;
    m->OnConfigsLoaded(&none, {});
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "the tables bundle assets_main_tables holds no table"));
}

TEST_F(StartupTest, PauseSavesTheProfileAtOnceOnceItExists) {
    entry->OnApplicationPause(true);  // nothing registered yet: nothing to save
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Write: player"), 0);
    StartupMediator* m = OpenStartup(entry);
    TablesArrive(m);
    // Start-up may write the profile itself, so the later checks count from here. No frame runs
    // between the pause and the check, which shows that the write happens inside the call.
    const int before = engine::Log::Count(engine::LogLevel::Info, "Write: player");
    entry->OnApplicationPause(false);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Write: player"), before);
    entry->OnApplicationPause(true);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "Write: player"), before + 1);
}

TEST_F(StartupTest, BackActionClosesTheFocusedWindowOnlyWhenPerformed) {
    engine::InputAction::CallbackContext ctx;
    ctx.phase = engine::InputActionPhase::Performed;
    entry->OnCloseUIStack(ctx);  // nothing has focus: nothing happens
    // Copies the Startup settings under another name, as a stacked window. Clearing the mediator
    // name leaves the window without StartupMediator, so no start-up logic runs along with it.
    UIWindowParams pop = UIConfig::Startup;
    pop.name = "Pop";
    pop.windowMode = WindowMode::SingleInStack;
    pop.mediatorName.clear();
    ui()->OpenWindow(pop);
    Frame();
    ASSERT_EQ(ui()->StackSize(), 1);
    // The press reaches the handler in several phases. Reacting to Started as well would close a
    // window before the action is complete, and Performed could then close the next one.
    ctx.phase = engine::InputActionPhase::Started;
    entry->OnCloseUIStack(ctx);
    EXPECT_NE(ui()->GetWindow("Pop"), nullptr);
    ctx.phase = engine::InputActionPhase::Performed;
    entry->OnCloseUIStack(ctx);
    EXPECT_EQ(ui()->GetWindow("Pop"), nullptr);
}

// The sizes and the fixed positions pin both lists, so adding or moving an entry means updating
// these numbers. Command names are listed without the "Game." prefix, while system names carry it.
TEST(GameEntryLists, CommandsAndSystemsInTheirOrder) {
    EXPECT_EQ(GameEntry::CommandNames().size(), 14u);
    EXPECT_EQ(GameEntry::CommandNames().front(), "PreloadSceneCommand");
    EXPECT_EQ(GameEntry::CommandNames().back(), "GetFloatingBoxRewardCommand");
    EXPECT_EQ(GameEntry::SystemNames().size(), 18u);
    EXPECT_EQ(GameEntry::SystemNames()[4], "Game.MoveSystem");
    EXPECT_EQ(GameEntry::SystemNames().back(), "Game.HostageSystem");
}

TEST_F(StartupTest, OnStartStacksBothUICamerasAndOpensStartupWithTheEntry) {
    // The main camera has to exist before OnStart, which adds the two UI cameras to its stack.
    engine::SceneObject* mainObject = engine::SceneObject::Create("Main Camera");
    mainObject->tag = "MainCamera";
    auto* main = mainObject->AddComponent<engine::Camera>();
    auto& facade = engine::Facade::Instance();
    PlayerDataConfig::SetAssetText(playerData);
    facade.RegisterProxy(std::make_unique<PersistentDataProxy>("0123456789abcdef", true));
    facade.RegisterProxy(std::make_unique<GlobalDataProxy>());
    // Called by hand because the fixture disabled the component. OnStart opens the Startup window
    // itself, so OpenStartup is not used here and only its proxies and player text are repeated.
    entry->OnStart();
    Frame();
    ASSERT_NE(entry->UICamera3D, nullptr);
    EXPECT_EQ(entry->UICamera3D->sceneObject()->name, "UICamera3D");
    EXPECT_EQ(entry->UICamera3D->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(entry->UICamera3D->cullingMask, engine::Layers::GetMask({"UICamera3D"}));
    EXPECT_EQ(entry->UICamera3D->depth, 1);
    // The order in the stack is part of the check: the window camera comes first and the 3D one
    // after it.
    EXPECT_EQ(main->cameraStack(),
              (std::vector<engine::Camera*>{ui()->UICamera(), entry->UICamera3D}));
    EXPECT_EQ(ui()->UICamera()->renderType, engine::CameraRenderType::Overlay);
    auto* m = dynamic_cast<StartupMediator*>(facade.RetrieveMediator(StartupMediator::NAME));
    ASSERT_NE(m, nullptr);
    // A hidden cover shows that the window received the entry as its userdata;
    // OtherUserdataLoadsNothing has the opposite result.
    EXPECT_FALSE(entryObject->transform().Find("Cover")->sceneObject()->activeSelf());
}

// Every command the entry registers has a class once all rooms have registered theirs, so no
// notification of the game falls through to "Cannot find class type".
TEST(GameEntryLists, EveryCommandHasAClass) {
    // Adds the startup and home classes to the eight registrations made in StartupTest::SetUp. The
    // lookup key is the prefix plus the listed name, such as "Game.PreloadSceneCommand".
    RegisterStartupClasses();
    RegisterStateClasses();
    RegisterInputClasses();
    RegisterLoadingClasses();
    RegisterScriptClasses();
    RegisterCombatClasses();
    RegisterObjectivesClasses();
    RegisterHomeClasses();
    RegisterShopClasses();
    RegisterDailyClasses();
    for (const std::string& name : GameEntry::CommandNames())
        EXPECT_TRUE(engine::ClassRegistry::Has("Game." + name)) << name;
}
