/*
 * Sets up a running game for one test: resets the process-wide singletons, points the paths at a
 * new folder, registers the component classes, starts the resource manager on the packaged bundles
 * and puts the data proxies into the facade. Loads are asynchronous, so the set-up steps frames
 * itself until their callbacks arrive. Notifications are recorded into `sent`, which All, Count
 * and Tips search afterwards. The proxy accessors look in the facade on each call, so they need a
 * finished SetUp and stop working once TearDown resets it.
 */
#include "tests/game/battle_ui/ScreenFixture.h"

#include "engine/android/AndroidSide.h"
#include "engine/android/PublisherSdk.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/assets/LayerSettings.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/camera/CameraComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/AppPaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentTypes.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "framework/app/settings/AesEncrypt.h"
#include "framework/app/settings/AssetBundleConfig.h"
#include "framework/app/settings/ResourceEnvironmentData.h"
#include "framework/app/ui/AppUIRegistration.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/KitRegistration.h"
#include "framework/kit/ResourceManager.h"
#include "game/battle/input/InputRegistration.h"
#include "game/battle/loading/LoadingRegistration.h"
#include "game/battle/script/ScriptRegistration.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/StateRegistration.h"
#include "game/battle_ui/BattleUIRegistration.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/startup/StartupRegistration.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/platform/ChannelData.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/PlatformRegistration.h"
#include "tests/game/platform/PlatformFixture.h"

#include <fstream>
#include <sstream>

namespace screentest {

namespace {

// Binary mode keeps the encrypted bytes free of newline translation. A file that cannot be opened
// gives an empty string and no error, so the caller's later checks have to catch it.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

void ScreenFixture::SetUp() {
    // The singletons outlive a test, so whatever an earlier test in this process left behind goes
    // before anything new is built on them.
    engine::Runtime::Get().Reset();
    engine::Facade::Instance().Reset();
    engine::Log::ClearCaptured();
    engine::AudioMixer::Get().ClearEvents();
    engine::PublisherSdk::Get().Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's full name keep parallel runs apart. Removing the folder first
    // covers one left by an earlier process with the same id.
    data = std::filesystem::temp_directory_path() /
           fmt::format("screens-{}-{}-{}", ::getpid(), info->test_suite_name(), info->name());
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::AppPaths::Configure(GAME_TEST_APP_DIR, data.string());
    game::PersistentDataProxy::SetPersistentDataPath(data.string());
    // The packaged app's layers, as the launcher reads them before the first scene.
    std::string layerError;
    // A fatal assertion in SetUp skips the test body, but TearDown still runs, with `listener` at
    // 0 if AddListener was not reached.
    ASSERT_TRUE(engine::LayerSettings::Load(layerError)) << layerError;

    engine::RegisterAudioTypes();
    engine::CameraComponentTypes::RegisterAll();
    engine::UIComponentTypes::RegisterAll();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();  // models that also drop in levels carry bodies
    game::RegisterKitComponents();
    game::AppUIRegistration::RegisterAll();
    game::RegisterStartupClasses();
    game::RegisterPlatformClasses();
    game::RegisterStateClasses();
    game::RegisterInputClasses();
    game::RegisterLoadingClasses();
    game::RegisterScriptClasses();
    game::RegisterBattleUIClasses();

    // The bundle index, as the entry reads it.
    std::string error;
    std::optional<game::ResourceEnvironmentData> settings =
        game::ResourceEnvironmentData::Load(error);
    ASSERT_TRUE(settings) << error;
    // The index is stored encrypted, and its key comes from the settings just loaded. Decrypting
    // and parsing are asserted separately, so a failure shows which of the two steps went wrong.
    auto plain =
        game::AesEncrypt(settings->encryptKey)
            .Decrypt(game::AesEncrypt::ToBytes(ReadBytes(std::string(GAME_TEST_APP_DIR) +
                                                         "/StreamingAssets/AssetBundleInfo.json")));
    ASSERT_TRUE(plain);
    auto index = game::AssetBundleConfig::FromJson(game::AesEncrypt::ToString(*plain));
    ASSERT_TRUE(index);
    // Shared ownership lets the path callback keep the index alive after SetUp returns. Initialize
    // runs before the callback is handed over, so no lookup can meet an index that is not set up.
    auto config = std::make_shared<game::AssetBundleConfig>(std::move(*index));
    config->Initialize();
    game::ResourceManager* rm = game::ResourceManager::Instance();
    rm->AddParseAssetPath(
        [config](const std::string& file, std::string& asset, std::string& bundle) {
            game::AssetBundleInfo found;
            if (config->TryGet(file, found)) {
                asset = found.asset;
                bundle = found.bundle;
            } else {
                // An unknown file is logged and both outputs are emptied, so the caller cannot go
                // on with values left from an earlier lookup.
                engine::Log::Error("Cannot find asset path: {}", file);
                asset.clear();
                bundle.clear();
            }
        });
    bool ready = false;
    rm->Initialize(settings->data, [&ready](engine::Asset*, const std::any&) { ready = true; });
    // FramesUntil gives up after 600 frames of 1/60 s, ten simulated seconds, so a load that never
    // finishes fails here instead of hanging.
    ASSERT_TRUE(FramesUntil([&] { return ready; }));

    // Without a value the callback has not come yet. A null list is stored as an empty vector,
    // which still ends the wait.
    std::optional<std::vector<engine::Asset*>> tableAssets;
    rm->LoadAllAssetsAsync<engine::TextAsset>(
        game::GameConsts::DataTable::Bundle,
        [&](const std::vector<engine::Asset*>* loaded, const std::any&) {
            tableAssets = loaded ? *loaded : std::vector<engine::Asset*>{};
        });
    ASSERT_TRUE(FramesUntil([&] { return tableAssets.has_value(); }));
    if (game::AudioManager* audio = game::AudioManager::Instance())
        audio->InitArchetype(game::GameConsts::AudioSource::Archetype);

    engine::Facade& facade = engine::Facade::Instance();
    // Installed before the first proxy is registered, so anything sent while the proxies start is
    // recorded too. A test that counts from a clean slate has to clear `sent` itself.
    listener = facade.AddListener([this](const engine::Notification& n) {
        sent.push_back({n.Name(), n.Body(), n.Type()});
    });
    facade.RegisterProxy(std::make_unique<game::MediatorCacheProxy>());
    std::optional<std::string> key = game::ConstantConfig::LoadSaveKey();
    ASSERT_TRUE(key);
    facade.RegisterProxy(std::make_unique<game::PersistentDataProxy>(*key, true));
    facade.RegisterProxy(std::make_unique<game::GlobalDataProxy>());
    facade.RegisterProxy(std::make_unique<game::DataTableProxy>(*tableAssets));
    // The proxy was built from raw asset pointers, so the bundle may go only after its constructor
    // has run.
    rm->UnloadAllAssets<engine::TextAsset>(game::GameConsts::DataTable::Bundle);
    facade.RegisterProxy(std::make_unique<game::SceneProxy>());
    facade.RegisterProxy(std::make_unique<game::UIEffectRequestProxy>());
    facade.RegisterProxy(std::make_unique<game::ChapterProxy>());
    facade.RegisterProxy(std::make_unique<game::CharacterProxy>());
    // The player's GUID is read through the CharacterProxy registered on the step before. Swapping
    // the two would dereference a proxy that is not there.
    facade.RegisterProxy(std::make_unique<game::BattleProxy>(character().PlayerGUID()));
    game::GlobalDataProxy& settingsProxy = global();
    settingsProxy.SetLocalization(game::GameConsts::LanguageEnglish);
}

// Call it after SetUp, which registers the platform classes. The simulated side takes its
// configuration before StartUp, so the platform starts against these values.
void ScreenFixture::StartPlatform(const engine::AndroidSimConfig& config) {
    engine::AndroidSide::Get().Configure(config);
    game::ChannelData channel = platform_test::Channel(platform_test::SdkJson("u0$u1"));
    game::PlatformManager::instance()->StartUp("", &channel);
    // One second here is 20 frames of 0.05 s.
    Wait(1);  // the package is up and both units are loaded
}

// The template loader and the listener both capture this fixture, so they are withdrawn before it
// is destroyed. Taking the listener off ahead of the resets also keeps notifications sent during
// them out of `sent`.
void ScreenFixture::TearDown() {
    game::UIManager::UseDefaultTemplateSource();
    engine::Facade::Instance().RemoveListener(listener);
    engine::Facade::Instance().Reset();
    engine::Runtime::Get().Reset();
    engine::Time::SetTimeScale(1);
    // With an error code the removal reports failure without throwing, so a file still in use does
    // not fail a test that passed.
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

// Paths add up over several calls. The loader looks into `stubs` when a template is asked for, so
// a path added later counts as well, and paths not listed still load their real template.
void ScreenFixture::StubTemplate(const std::string& path) {
    stubs.insert(path);
    game::UIManager::SetTemplateLoader([this](const std::string& asked, engine::Transform* parent,
                                              std::function<void(engine::SceneObject*)> done) {
        if (stubs.count(asked)) {
            engine::SceneObject* o = engine::SceneObject::Create("Stub", parent);
            o->AddComponent<engine::RectTransform>();
            o->AddComponent<engine::Canvas>();
            // The stub is delivered at the end of the frame, so the caller never gets its callback
            // from inside its own request, much as with a real load. Both captures are copies
            // because the lambda outlives this call.
            engine::Runtime::Get().CallAtEndOfFrame([done, o] { done(o); });
            return;
        }
        game::AutoReleaseManager::Instance()->LoadSceneObjectAsync(
            asked, parent, [done](engine::SceneObject* copy, const std::any&) { done(copy); });
    });
}

// The pointer form of any_cast gives null on a type mismatch, so an open window whose userdata is
// not an int also yields no stage.
std::optional<int> ScreenFixture::LoadingStage() const {
    game::UIWindow* w = game::UIManager::Instance()->GetWindow("LoadingView");
    const int* stage = w && w->IsOpen ? std::any_cast<int>(&w->userdata) : nullptr;
    return stage ? std::optional<int>(*stage) : std::nullopt;
}

// The result is taken before the frame is stepped. The extra frame lets work the press put off
// until then happen before the caller looks.
bool ScreenFixture::Press(const std::string& path) {
    const bool delivered = engine::PointerDriver::Press(path).delivered;
    Frame();
    return delivered;
}

int ScreenFixture::Count(const std::string& name) const {
    return static_cast<int>(All(name).size());
}

// The pointers lead into `sent`, which may move its elements when it grows. Use them before
// stepping a frame or sending anything more.
std::vector<const Sent*> ScreenFixture::All(const std::string& name) const {
    std::vector<const Sent*> out;
    for (const Sent& s : sent)
        if (s.name == name) out.push_back(&s);
    return out;
}

// Bodies of another type are skipped, so the list can be shorter than Count gives for the same
// command. The order is the order of sending.
std::vector<std::string> ScreenFixture::Tips() const {
    std::vector<std::string> out;
    for (const Sent* s : All("OpenTipsCommand"))
        if (const auto* tip = std::any_cast<game::OpenTipsParam>(&s->body))
            out.push_back(tip->content);
    return out;
}

// An event "level" with the text "3" comes back as "level 3". An empty text still leaves the space
// at the end.
std::vector<std::string> ScreenFixture::Events(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& e : engine::PublisherSdk::Get().Events())
        if (e.first == name) out.push_back(e.first + " " + e.second);
    return out;
}

// Adds both ways of starting a clip: two one-shots and one Play give 3. SetUp clears the mixer's
// events, so earlier tests do not count.
int ScreenFixture::Played(const std::string& clip) const {
    return engine::AudioMixer::Get().CountEvents(engine::AudioEventKind::PlayOneShot, clip) +
           engine::AudioMixer::Get().CountEvents(engine::AudioEventKind::Play, clip);
}

std::string ScreenFixture::Text(int id) const {
    return tables().GetLocalization(id);
}

game::CharacterProxy& ScreenFixture::character() const {
    return *engine::Facade::Instance().RetrieveProxy<game::CharacterProxy>(
        game::CharacterProxy::NAME);
}

// This is the profile the proxy holds, not a copy, so a test can set its fields in place.
game::PlayerDataVO& ScreenFixture::vo() const {
    return *character().player();
}

game::DataTableProxy& ScreenFixture::tables() const {
    return *engine::Facade::Instance().RetrieveProxy<game::DataTableProxy>(
        game::DataTableProxy::NAME);
}

game::GlobalDataProxy& ScreenFixture::global() const {
    return *engine::Facade::Instance().RetrieveProxy<game::GlobalDataProxy>(
        game::GlobalDataProxy::NAME);
}

game::SceneProxy& ScreenFixture::scene() const {
    return *engine::Facade::Instance().RetrieveProxy<game::SceneProxy>(game::SceneProxy::NAME);
}

// Reads through the store instead of the live profile. A missing store or an unsuccessful read
// gives a default profile, so default values alone do not prove that anything was saved.
game::PlayerDataVO ScreenFixture::Saved() const {
    auto* store = engine::Facade::Instance().RetrieveProxy<game::PersistentDataProxy>(
        game::PersistentDataProxy::NAME);
    std::optional<game::PlayerDataVO> saved =
        store ? store->ReadFile<game::PlayerDataVO>(game::CharacterProxy::PersistentKey)
              : std::nullopt;
    return saved.value_or(game::PlayerDataVO{});
}

}  // namespace screentest
