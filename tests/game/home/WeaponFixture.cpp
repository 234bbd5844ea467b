/*
 * Builds a running app for the weapon tests, drives its screens and records every notification it
 * sends. SetUp registers the classes, then Start packs the content files, writes the profile
 * fields into the player data and registers the proxies, so a test sets those fields between the
 * two calls. After Start, the opening, pressing and swiping helpers act on the UI and step frames,
 * so that their effects have happened by the time they return. One Facade listener fills the
 * shared records, which Order and Tips read back.
 */
#include "tests/game/home/WeaponFixture.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/assets/LayerSettings.h"
#include "engine/camera/CameraComponentTypes.h"
#include "engine/json/JsonUtil.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/UIComponentTypes.h"
#include "engine/video/VideoRegistration.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "framework/app/ui/AppUIRegistration.h"
#include "framework/kit/AssetCache.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/combat/CombatRegistration.h"
#include "game/battle/combat/HandPointWrapper.h"
#include "game/battle/input/InputRegistration.h"
#include "game/battle/loading/LoadingRegistration.h"
#include "game/battle/objectives/ObjectivesRegistration.h"
#include "game/battle/script/ScriptRegistration.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/StateRegistration.h"
#include "game/daily/DailyRegistration.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/profile/PlayerDataConfig.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/startup/StartupRegistration.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/HomeRegistration.h"
#include "game/home/WeaponPanelParam.h"
#include "game/shop/ShopProxy.h"
#include "game/shop/ShopRegistration.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace weapontest {

namespace {

namespace fs = std::filesystem;

// Takes a path relative to the content directory and returns the file byte for byte; binary mode
// keeps line endings as they are. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadContent(const fs::path& path) {
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Clears the records but not the profile fields such as gold or weapons. A test that calls
// TearDown and SetUp in a loop therefore keeps the last case's values and has to set each field
// that its cases vary.
void WeaponFixture::SetUp() {
    ResourceFixture::SetUp();
    engine::UIComponentTypes::RegisterAll();
    engine::RegisterAnimComponents();
    engine::CameraComponentTypes::RegisterAll();
    engine::RegisterVideoComponents();
    game::AppUIRegistration::RegisterAll();
    game::RegisterStartupClasses();
    game::RegisterStateClasses();
    game::RegisterInputClasses();
    game::RegisterLoadingClasses();
    game::RegisterScriptClasses();
    game::RegisterCombatClasses();
    game::RegisterObjectivesClasses();
    game::HandPointWrapper::RegisterComponentTypes();
    game::RegisterShopClasses();
    game::RegisterDailyClasses();
    game::RegisterHomeClasses();
    sent.clear();
    notes.clear();
}

void WeaponFixture::TearDown() {
    // The listener captures this fixture and writes to its members, so it comes off first; nothing
    // sent while the Facade resets reaches the records.
    engine::Facade::Instance().RemoveListener(listener);
    engine::Facade::Instance().Reset();
    ResourceFixture::TearDown();
}

void WeaponFixture::Start(const std::map<std::string, std::string>& tableChanges) {
    Files files;
    for (const char* path :
         {"Assets/Main/UI/Weapon/WeaponDetailsWindow.prefab",
          "Assets/Main/UI/Weapon/WeaponWindow.prefab", "Assets/Main/UI/Weapon/ModelRoot.prefab",
          "Assets/Main/UI/PopWindow/PopWindowMaterial.prefab",
          "Assets/Main/UI/WeaponFirstAcquisition/WeaponFirstAcquisition.prefab",
          "Assets/Main/UI/WeaponFirstAcquisition/WeaponFirstModelRoot.prefab",
          "Assets/Main/SpriteAtlas/Common.spriteatlas", "Assets/Main/UI/OpenPack/OpenPack.prefab",
          "Assets/Main/UI/OpenPack/ModelRoot.prefab", "Assets/Main/SpriteAtlas/Icons.spriteatlas",
          "bundles.json", "Resources/LayerSettings.json"})
        files[path] = ReadContent(path);
    // The directory is listed so that a new weapon prefab is packed without a change here.
    // ReadContent prepends the content directory itself, hence the relative path.
    for (const auto& entry :
         fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / "Assets/Main/Prefabs/Weapon"))
        if (entry.path().extension() == ".prefab")
            files["Assets/Main/Prefabs/Weapon/" + entry.path().filename().string()] =
                ReadContent(fs::relative(entry.path(), GAME_CONTENT_DIR));
    for (const auto& entry :
         fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / "StreamingAssets/Video"))
        files["StreamingAssets/Video/" + entry.path().filename().string()] =
            ReadContent(fs::relative(entry.path(), GAME_CONTENT_DIR));
    ResourceFixture::Start(files);
    // The app's layers, as the launcher reads them before the first scene.
    std::string layerError;
    // ASSERT_TRUE returns from Start alone; the test that called it still goes on to its next
    // line.
    ASSERT_TRUE(engine::LayerSettings::Load(layerError)) << layerError;

    auto& facade = engine::Facade::Instance();
    // Added before the first proxy, so notifications sent while the proxies register are recorded
    // too. The bodies are kept as std::any in sending order, so a test can look at them long after
    // the notification has passed.
    listener = facade.AddListener([this](const engine::Notification& n) {
        ++sent[n.Name()];
        notes.emplace_back(n.Name(), n.Body());
    });
    facade.RegisterProxy(std::make_unique<game::MediatorCacheProxy>());
    game::ConstantConfig::SetAssetText(ReadContent("Resources/ConstantData.json"));
    // Starts from the game's own player data and overwrites just the entries below, so the rest of
    // the profile keeps its authored values.
    auto profile = engine::JsonUtil::Parse(ReadContent("Resources/PlayerData.json"));
    ASSERT_TRUE(profile);
    engine::Json& data = (*profile)["data"];
    data["weaponId"] = equipped;
    data["gold"] = gold;
    data["diamond"] = diamonds;
    data["stage"] = stage;
    data["weapons"] = engine::Json::array();
    for (const game::WeaponData& w : weapons)
        data["weapons"].push_back({{"id", w.id},
                                   {"level", w.level},
                                   {"count", w.count},
                                   {"grade", w.grade},
                                   {"isNew", w.isNew}});
    data["items"] = engine::Json::array();
    // With zero materials the profile has no row for item 5001 at all, rather than a row with
    // amount 0.
    if (materials > 0) data["items"].push_back({{"id", 5001}, {"amount", materials}});
    game::PlayerDataConfig::SetAssetText(profile->dump());
    // The path and its directory are set up before the proxy that keeps the saved data is created.
    // Each app has its own data directory, taken from app.
    game::PersistentDataProxy::SetPersistentDataPath(app->data());
    fs::create_directories(app->data());
    facade.RegisterProxy(std::make_unique<game::PersistentDataProxy>("0123456789abcdef", true));
    facade.RegisterProxy(std::make_unique<game::GlobalDataProxy>());
    std::vector<game::TableText> tables;
    for (const auto& entry :
         fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / "Assets/Main/Tables")) {
        // The file name without its extension is the table's name, and the key that tableChanges
        // is searched by. A key that matches no file changes nothing.
        const std::string name = entry.path().stem().string();
        // Takes just the .json files whose names end in _C. The length test has to come before the
        // compare: size() is unsigned, so for a one-letter name size() - 2 would wrap round to a
        // huge position and compare would throw.
        if (entry.path().extension() != ".json" || name.size() < 2 ||
            name.compare(name.size() - 2, 2, "_C") != 0)
            continue;
        auto changed = tableChanges.find(name);
        tables.push_back({name, changed != tableChanges.end()
                                    ? changed->second
                                    : ReadContent(fs::relative(entry.path(), GAME_CONTENT_DIR))});
    }
    facade.RegisterProxy(std::make_unique<game::DataTableProxy>(tables));
    facade.RegisterProxy(std::make_unique<game::SceneProxy>());
    facade.RegisterProxy(std::make_unique<game::UIEffectRequestProxy>());
    facade.RegisterProxy(std::make_unique<game::ChapterProxy>());
    facade.RegisterProxy(std::make_unique<game::CharacterProxy>());
    facade.RegisterProxy(std::make_unique<game::ShopProxy>());
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

void WeaponFixture::OpenList() {
    ui()->OpenWindow(game::UIConfig::WeaponDetails);
    FramesUntil([this] { return IsOpen("WeaponDetails"); });
}

void WeaponFixture::OpenUpgrade(int weaponId, int lastId, int nextId) {
    // The param's order is previous id, weapon, next id, which differs from the order of this
    // method's arguments. An id of 0 means that there is no neighbour on that side.
    game::WeaponPanelParam param{lastId, character().GetPlayerWeapon(weaponId), nextId};
    ui()->OpenWindow(game::UIConfig::Weapon, param);
    FramesUntil([this] { return IsOpen("Weapon"); });
    Run(1);  // the panel tilts in and the model loads
}

bool WeaponFixture::Press(const std::string& path) {
    const bool delivered = engine::PointerDriver::Press(path).delivered;
    // The frames run whether or not the press was delivered, and give the handlers and what they
    // start time to take effect before the caller checks. Longer work, such as a window loading,
    // needs a further wait.
    Frames(2);
    return delivered;
}

void WeaponFixture::Swipe(const std::string& path, float dx) {
    engine::PointerDriver::Drag(path, {dx, 0}, 3);
    Frames(2);
}

game::CharacterProxy& WeaponFixture::character() const {
    return *engine::Facade::Instance().RetrieveProxy<game::CharacterProxy>("CharacterProxy");
}

// The names only filter; the result follows the sending order and repeats a name for each time it
// was sent. Comparing it with a list thus checks both order and count.
std::vector<std::string> WeaponFixture::Order(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const auto& [name, body] : notes)
        if (std::find(names.begin(), names.end(), name) != names.end()) out.push_back(name);
    return out;
}

std::vector<std::string> WeaponFixture::Tips() const {
    std::vector<std::string> out;
    for (const auto& [name, body] : notes)
        if (name == "OpenTipsCommand")
            if (const auto* p = std::any_cast<game::OpenTipsParam>(&body))
                out.push_back(p->content);
    return out;
}

// Only the file stem counts, and it is matched as a prefix of the object's name: "WeaponItem"
// finds WeaponItem_1001 and WeaponItem_1003. Choose a stem that no other template's name begins
// with.
int WeaponFixture::Live(const std::string& assetPath) {
    const std::string stem = fs::path(assetPath).stem().string();
    int n = 0;
    // A std::function, because the lambda has to call itself. An inactive object ends the walk for
    // its whole subtree, and a counted object is still searched for further copies below it.
    std::function<void(engine::SceneObject&)> walk = [&](engine::SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        if (game::SceneObjectPool::IsSpawned(&o) && o.name.rfind(stem, 0) == 0) ++n;
        for (engine::Transform* child : o.transform().Children()) walk(*child->sceneObject());
    };
    for (engine::Scene* scene : engine::SceneWorld::Get().Scenes())
        for (engine::SceneObject* root : scene->roots) walk(*root);
    return n;
}

}  // namespace weapontest
