/*
 * Loads the real table bundle through the resource manager and asks the finished proxies for known
 * values. Both loads are asynchronous, so the test steps the runtime frame by frame until their
 * callbacks have answered. The assets are then handed to the DataTableProxy before the bundle is
 * released, and the lookups that follow run on the proxy's own texts.
 */
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "engine/storage/AppPaths.h"
#include "framework/kit/ResourceManager.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/LanguageData.h"
#include "game/data/tables/MissionConfigData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace game;
namespace fs = std::filesystem;
using Tables = GameConsts::DataTable;

namespace {

// The packaged app as the build writes it, opened the way a phone opens it.
class TableBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Facade::Instance().Reset();
        engine::Log::ClearCaptured();
        data = fs::temp_directory_path() / ("table_bundle_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, so the app starts
        // without saved data.
        fs::remove_all(data);
        engine::AppPaths::Configure(GAME_TEST_APP_DIR, data.string());
    }
    // Undoes the set-up from the top down: the proxies, then the runtime, then the files.
    void TearDown() override {
        engine::Facade::Instance().Reset();
        engine::Runtime::Get().Reset();
        fs::remove_all(data);
    }
    template <typename F>
    static bool FramesUntil(F done, int maxFrames = 600) {
        // Steps 1/60 s of game time per round, at most 600 rounds or 10 s. The short real sleep
        // leaves time for work on other threads. The condition is read once more at the end, so
        // success on the last step still counts.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine::Runtime::Get().Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }

    fs::path data;
};

}  // namespace

// As start-up does it: every text asset of the table bundle through the resource manager, the
// proxy made from them, then the bundle's texts released.
TEST_F(TableBundleTest, EveryTableLoadsFromTheTableBundleAndAnswers) {
    ResourceManager* rm = ResourceManager::Instance();
    bool ready = false;
    rm->Initialize(ResourceEnvironment{}, [&](engine::Asset*, const std::any&) { ready = true; });
    ASSERT_TRUE(FramesUntil([&] { return ready; }));

    // The optional tells "not answered yet" from "answered with nothing". A null result becomes an
    // empty list, so a failed load ends the wait at once and shows up in the size check.
    std::optional<std::vector<engine::Asset*>> assets;
    rm->LoadAllAssetsAsync<engine::TextAsset>(
        Tables::Bundle, [&](const std::vector<engine::Asset*>* loaded, const std::any&) {
            assets = loaded ? *loaded : std::vector<engine::Asset*>{};
        });
    ASSERT_TRUE(FramesUntil([&] { return assets.has_value(); }));
    ASSERT_EQ(assets->size(), 39u);

    auto& facade = engine::Facade::Instance();
    facade.RegisterProxy(std::make_unique<PersistentDataProxy>("0123456789abcdef", true));
    facade.RegisterProxy(std::make_unique<GlobalDataProxy>());
    // The proxy takes its texts from the asset pointers here, so it has to be built before the
    // unload below; the pointers are not used after that.
    facade.RegisterProxy(std::make_unique<DataTableProxy>(*assets));
    rm->UnloadAllAssets<engine::TextAsset>(Tables::Bundle);  // the texts live on in the proxy
    auto* tables = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    auto* global = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);

    // As many tables as assets: each text has found its place under a table name.
    EXPECT_EQ(tables->TableNames().size(), 39u);
    const MissionConfigData* first = tables->GetVO<MissionConfigData>(Tables::Level, 1);
    ASSERT_NE(first, nullptr);
    global->SetLocalization(GameConsts::LanguageEnglish);
    // missionName is not a text but an id in the language table, so this lookup joins two tables
    // of the bundle.
    EXPECT_EQ(tables->GetLocalization(first->missionName), "Block Breakout");
    global->SetLocalization(GameConsts::LanguageChineseSimplified);
    EXPECT_EQ(tables->GetLocalization(first->missionName), "街区突围");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, ""), 0);

    // The constant configuration comes from the app's built-in resources.
    ASSERT_NE(global->ConstantCfgData(), nullptr);
    EXPECT_EQ(global->GetChallengeUpdateCount(LevelType::Boss), 2);
    EXPECT_TRUE(ConstantConfig::LoadSaveKey());
}
