/*
 * Builds a home scene that tests can drive frame by frame. SetUp registers the classes, Start
 * supplies assets, tables and proxies and creates the scene objects, and OpenHome then opens the
 * windows and waits for the stand-by page. A listener added during Start counts notifications by
 * name in one container and keeps them in order with their bodies in another, from which Tips
 * picks its texts. The steps have to run in that order, since each relies on what the one before
 * has set up.
 */
#include "tests/game/home/HomeFixture.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIComponentTypes.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "framework/app/ui/AppUIRegistration.h"
#include "framework/kit/SceneManager.h"
#include "game/battle/combat/HandPointWrapper.h"
#include "game/battle/input/InputRegistration.h"
#include "game/battle/loading/LoadingRegistration.h"
#include "game/battle/script/ScriptRegistration.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/StateRegistration.h"
#include "game/daily/DailyRegistration.h"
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
#include "game/shop/ShopProxy.h"
#include "game/shop/ShopRegistration.h"
#include "tests/game/data/ProfileFixture.h"

#include <fstream>
#include <sstream>

namespace hometest {

namespace {

// Returns the raw text of a packaged file. A file that cannot be opened gives an empty string and
// no failure here, so the trouble shows only when the template is used.
std::string ReadContent(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An empty page that fills its parent: the anchors run from 0 to 1 and sizeDelta adds nothing.
const char* kPage = R"({"name": "Page", "layer": "UI", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "Canvas"}, {"type": "GraphicRaycaster"}]})";

// Stage 1 costs 5 stamina; stage 2 is free and unlocks the shop, the weapons and the talents.
const char* kChapters = R"({
  "1": {"1": {"Check_level": 1, "Level_Num": 1, "Strength": 5},
        "2": {"Check_level": 2, "Level_Num": 2, "Strength": 0, "FuncUnlock": {"1": 3, "2": 1, "3": 2}},
        "3": {"Check_level": 3, "Level_Num": 3, "Strength": 5}}
})";

// Both languages hold the same text, so expected strings do not depend on which one is selected.
// The placeholders are kept where numbers go in: 10002 with 1 and 2 gives "1-2".
const char* kTexts = R"({
  "10001": {"CN": "Combat", "EN": "Combat"},
  "10002": {"CN": "{0}-{1}", "EN": "{0}-{1}"},
  "10004": {"CN": "short", "EN": "short"},
  "10806": {"CN": "Lv.{0}", "EN": "Lv.{0}"},
  "82001": {"CN": "shop locked", "EN": "shop locked"}
})";

}  // namespace

void HomeFixture::SetUp() {
    ResourceFixture::SetUp();
    engine::UIComponentTypes::RegisterAll();
    engine::RegisterAnimComponents();
    game::AppUIRegistration::RegisterAll();
    game::RegisterStartupClasses();
    game::RegisterStateClasses();
    game::RegisterInputClasses();
    game::RegisterLoadingClasses();
    game::RegisterScriptClasses();
    game::HandPointWrapper::RegisterComponentTypes();  // the hero's weapon mount
    game::RegisterShopClasses();
    game::RegisterDailyClasses();
    game::RegisterHomeClasses();
    // These five names create a PageWindow, so a test can follow the home's buttons and tabs
    // without the full content of the screens behind them.
    for (const char* page : {"Game.ShopWindow", "Game.WeaponDetailsWindow", "Game.ChallengeWindow",
                             "Game.DailyTaskWindow", "Game.StaminaWindow"})
        engine::ClassRegistry::Register<game::UIWindow, PageWindow>(page);
    // Filled in here and handed over only in Start, which leaves room to change the text between
    // the two calls.
    playerDataText = profiletest::PlayerDataText();
    sent.clear();
    notes.clear();
}

void HomeFixture::TearDown() {
    // The listener captures this fixture, while the facade outlives it. It has to be removed
    // before the fixture is destroyed, or a later notification would write through a dangling
    // pointer.
    engine::Facade::Instance().RemoveListener(listener);
    engine::Facade::Instance().Reset();
    ResourceFixture::TearDown();
}

void HomeFixture::Start(bool withCamera, bool withHero) {
    Files files;
    for (const char* path :
         {"Assets/Main/UI/MainNew/MainBanner.prefab", "Assets/Main/UI/MainNew/MainDocker.prefab",
          "Assets/Main/UI/MainNew/StandBy.prefab",
          "Assets/Main/Prefabs/MainPlayer/MainPlayerGenericShow.prefab"})
        files[path] = ReadContent(path);
    // Leaves the hero's template out of the file set, for tests of the home without a hero.
    if (!withHero) files.erase("Assets/Main/Prefabs/MainPlayer/MainPlayerGenericShow.prefab");
    // The four tab pages share one minimal template, since these tests need them to open and not
    // to show anything particular.
    for (const char* path :
         {"Assets/Main/UI/Shop/Shop.prefab", "Assets/Main/UI/Weapon/WeaponDetailsWindow.prefab",
          "Assets/Main/UI/Challenge/Challenge.prefab", "Assets/Main/UI/DailyTask/DailyTask.prefab"})
        files[path] = kPage;
    // The file set is passed on here, so entries have to be added or erased before this call.
    ResourceFixture::Start(files);

    auto& facade = engine::Facade::Instance();
    // Added before the proxies are registered, so that notifications sent while they are set up
    // are recorded as well. A name seen for the first time starts at zero, so its first count is
    // 1.
    listener = facade.AddListener([this](const engine::Notification& n) {
        ++sent[n.Name()];
        notes.emplace_back(n.Name(), n.Body());
    });
    facade.RegisterProxy(std::make_unique<game::MediatorCacheProxy>());
    // The constants and the player data text are set before the proxies below are created, so they
    // are in place for any that read them.
    game::ConstantConfig::SetAssetText(profiletest::ConstantDataText());
    game::PlayerDataConfig::SetAssetText(playerDataText);
    game::PersistentDataProxy::SetPersistentDataPath(app->data());
    // Does nothing when the directory already exists, so a second Start over the same data folder
    // does not fail.
    std::filesystem::create_directories(app->data());
    facade.RegisterProxy(std::make_unique<game::PersistentDataProxy>("0123456789abcdef", true));
    facade.RegisterProxy(std::make_unique<game::GlobalDataProxy>());
    std::vector<game::TableText> tables = profiletest::Tables();
    // Replaces the text of the existing chapter table instead of appending one, which would leave
    // two tables of the same name in the list.
    for (auto& t : tables)
        if (t.name == "Chapter_C") t.text = kChapters;
    tables.push_back({"Language_C", kTexts});
    // Empty tables: they exist by name but hold no rows.
    tables.push_back({"Shop_C", "{}"});
    tables.push_back({"Sound_C", "{}"});
    facade.RegisterProxy(std::make_unique<game::DataTableProxy>(tables));
    facade.RegisterProxy(std::make_unique<game::SceneProxy>());
    facade.RegisterProxy(std::make_unique<game::UIEffectRequestProxy>());
    facade.RegisterProxy(std::make_unique<game::ChapterProxy>());
    facade.RegisterProxy(std::make_unique<game::CharacterProxy>());
    facade.RegisterProxy(std::make_unique<game::ShopProxy>());

    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto& world = engine::SceneWorld::Get();
    const int scene = world.CreateScene("Home_Login");
    // The scene is created directly and not through a load, so the flag is set by hand.
    world.GetScene(scene)->isLoaded = true;
    engine::SceneObject* modelRoot = engine::SceneObject::Create("ModelRoot");
    engine::SceneObject* active = engine::SceneObject::Create("Active");
    // Both objects are moved into the home scene by hand, because they are created without naming
    // a scene.
    world.MoveToScene(modelRoot, scene);
    world.MoveToScene(active, scene);
    if (withCamera) {
        // The camera becomes a child of Active, which has already been moved to the home scene.
        engine::SceneObject* cam =
            engine::SceneObject::Create("VirtualCamera", &active->transform());
        cam->AddComponent<engine::VirtualCamera>();
    }
    game::SceneManager::Instance()->SetActiveScene("Home_Login");
}

void HomeFixture::OpenHome() {
    ui()->OpenWindow(game::UIConfig::MainBanner);
    ui()->OpenWindow(game::UIConfig::MainDocker);
    // The stand-by page is not opened here. It has to come up as a result of the two windows
    // above, and the wait ends once its view is open.
    FramesUntil([this] { return IsOpen("StandByView"); });
}

// Valid only after Start has registered the proxy, because the retrieved pointer is dereferenced
// without a check. The same holds for global().
game::CharacterProxy& HomeFixture::character() const {
    return *engine::Facade::Instance().RetrieveProxy<game::CharacterProxy>("CharacterProxy");
}

game::GlobalDataProxy& HomeFixture::global() const {
    return *engine::Facade::Instance().RetrieveProxy<game::GlobalDataProxy>("GlobalDataProxy");
}

std::vector<std::string> HomeFixture::Tips() const {
    std::vector<std::string> out;
    // Keeps the order in which the tips were sent, repeats included.
    for (const auto& [name, body] : notes)
        if (name == "OpenTipsCommand")
            if (const auto* p = std::any_cast<game::OpenTipsParam>(&body))
                out.push_back(p->content);
    return out;
}

}  // namespace hometest
