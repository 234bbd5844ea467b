/*
 * Feeds InitWebData two file addresses and checks which answer ends up in
 * REWARD_VIDEO_POS_ID_SECOND. Each test starts the manager with a channel key, asks, and then lets
 * time pass with Wait, because the answer arrives after the call has returned. The Endpoints
 * object has to outlive that Wait, since its destructor deletes the files being read.
 */
#include "PlatformFixture.h"

#include "engine/core/Log.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace game;
using namespace platform_test;
using engine::Log;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// File addresses stand in for the two endpoints, so no network is needed.
struct Endpoints {
    // The process id keeps two test processes running side by side from sharing a folder that the
    // first to finish would delete.
    fs::path folder = fs::temp_directory_path() / ("remote_config_" + std::to_string(::getpid()));
    Endpoints() { fs::create_directories(folder); }
    ~Endpoints() { fs::remove_all(folder); }
    std::string Serve(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return "file://" + (folder / name).string();
    }
    // No test serves a file of this name, so reading the address fails.
    std::string Missing() const { return "file://" + (folder / "missing").string(); }
};

PlatformManager* StartWithKey() {
    ChannelData channel = Channel(SdkJson("u0"));
    channel.configKey = "qorv.kelvo";
    PlatformManager* pm = PlatformManager::instance();
    pm->StartUp("", &channel);
    return pm;
}

}  // namespace

TEST(RemoteAdConfiguration, TheFirstEndpointAnswersWithTheChannelsKeyInTheForm) {
    Endpoints endpoints;
    PlatformManager* pm = StartWithKey();
    EXPECT_EQ(pm->REWARD_VIDEO_POS_ID_SECOND, "u0");
    pm->InitWebData("release", endpoints.Serve("a", "ra$rb"), endpoints.Missing());
    EXPECT_EQ(pm->wwwSDKForm, (std::map<std::string, std::string>{
                                  {"appname", "qorv"}, {"env", "release"}, {"key", "qorv.kelvo"}}));
    Wait(0.5f);
    EXPECT_EQ(pm->REWARD_VIDEO_POS_ID_SECOND, "ra$rb");
    EXPECT_EQ(pm->REWARD_VIDEO_POS_ID, "u0");  // kept apart; nothing reads the answer
}

TEST(RemoteAdConfiguration, AFailingFirstEndpointFallsBackToTheSecond) {
    Endpoints endpoints;
    PlatformManager* pm = StartWithKey();
    pm->InitWebData("release", endpoints.Missing(), endpoints.Serve("b", "rb"));
    Wait(0.5f);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "切换b配置"));
    EXPECT_EQ(pm->REWARD_VIDEO_POS_ID_SECOND, "rb");
    // With both endpoints failing, the answer of the round before stays: "rb", neither emptied nor
    // set back to "u0".
    pm->InitWebData("release", endpoints.Missing(), endpoints.Missing());
    Wait(0.5f);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "采用默认广告配置"));
    EXPECT_EQ(pm->REWARD_VIDEO_POS_ID_SECOND, "rb");
}
