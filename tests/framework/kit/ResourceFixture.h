#pragma once

// Starts the resource manager on a small packed app, with the bundle index as path parser,
// the way start-up does.

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/AppPaths.h"
#include "framework/app/settings/AesEncrypt.h"
#include "framework/app/settings/AssetBundleConfig.h"
#include "framework/kit/ResourceManager.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>

namespace testsupport {

class ResourceFixture : public ::testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Log::ClearCaptured();
    }
    void TearDown() override {
        engine::Runtime::Get().Reset();
        app.reset();
    }

    // Packs `files`, reads the index, starts the manager and waits for the manifest.
    void Start(const Files& files) { StartPacked(files, app, config, rm); }

public:
    // The same for fixtures of their own (windows over packed templates): the app and the
    // index live in the caller's fields.
    static void StartPacked(const Files& files, std::unique_ptr<TestApp>& app,
                            game::AssetBundleConfig& config, game::ResourceManager*& rm) {
        app = std::make_unique<TestApp>(files);
        game::AesEncrypt aes{std::string(kTestKey)};
        auto plain = aes.Decrypt(game::AesEncrypt::ToBytes(
            TestApp::Read(app->app() + "/StreamingAssets/AssetBundleInfo.json")));
        ASSERT_TRUE(plain.has_value());
        auto parsed = game::AssetBundleConfig::FromJson(game::AesEncrypt::ToString(*plain));
        ASSERT_TRUE(parsed.has_value());
        config = *parsed;
        config.Initialize();
        rm = game::ResourceManager::Instance();
        rm->AddParseAssetPath(
            [&config](const std::string& file, std::string& asset, std::string& bundle) {
                game::AssetBundleInfo info;
                if (config.TryGet(file, info)) {
                    asset = info.asset;
                    bundle = info.bundle;
                } else {
                    engine::Log::Error("Cannot find asset path: {}", file);
                }
            });
        bool ready = false;
        game::ResourceEnvironment env;
        env.SpriteAtlasRoot = "Assets/Main/SpriteAtlas";
        rm->Initialize(env, [&ready](engine::Asset*, const std::any&) { ready = true; });
        FramesUntil([&] { return ready; });
        ASSERT_TRUE(ready);
        ASSERT_TRUE(rm->IsInited);
    }

protected:
    static void Frame(float dt = 1.0f / 60.0f) { engine::Runtime::Get().Step(dt); }
    template <typename F>
    static bool FramesUntil(F done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        return done();
    }
    // Advances game time in 0.5 s frames.
    static void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds / 0.5f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame(0.5f);
    }

    std::unique_ptr<TestApp> app;
    game::AssetBundleConfig config;
    game::ResourceManager* rm = nullptr;
};

}  // namespace testsupport
