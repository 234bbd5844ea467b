/*
 * Builds a small running game around the HUD window for tests to drive. SetUp loads the HUD
 * template from the content folder, feeds tables and configs to the profile proxies, then adds a
 * battle proxy, a fake task proxy and the player's entity and record. Tests open the window, send
 * notifications through the facade and advance frames, while a listener keeps each notification by
 * name and in order. The order inside SetUp matters: the texts and the save folder come before the
 * proxies, and the battle proxy needs the character proxy for the player's id. TearDown undoes the
 * parts that are shared beyond one test.
 */
#include "tests/game/battle_ui/HUDFixture.h"

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/app/entity/EntityManager.h"
#include "game/battle/state/OnLevelCreateData.h"
#include "game/battle_ui/BattleUIRegistration.h"
#include "game/data/profile/PlayerDataConfig.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/data/ProfileFixture.h"

#include <fmt/format.h>

#include <unistd.h>
#include <fstream>
#include <sstream>

namespace hudtest {

namespace {

// Gives the raw text of a table from the content folder. It records no failure by itself: a file
// that cannot be opened gives an empty text.
std::string ContentTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / "Assets/Main/Tables" /
                     (name + ".json"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Two hostages of different kinds, a boss of five bars, one of none and a plain zombie.
const char* kNpcs = R"({
  "10201": {"npcID": 10201, "npcType": 4, "hostageType": 1},
  "10202": {"npcID": 10202, "npcType": 4, "hostageType": 2},
  "10203": {"npcID": 10203, "npcType": 4, "hostageType": 3},
  "10301": {"npcID": 10301, "npcType": 3, "hpBarCount": 5},
  "10302": {"npcID": 10302, "npcType": 3, "hpBarCount": 0},
  "10303": {"npcID": 10303, "npcType": 3, "hpBarCount": 7},
  "10304": {"npcID": 10304, "npcType": 3, "hpBarCount": 6},
  "10101": {"npcID": 10101, "npcType": 1}
})";

}  // namespace

void HUDFixture::SetUp() {
    WindowFixture::SetUp();
    game::RegisterBattleUIClasses();
    // Named as a bundle names it, so presses find it by "CommonHUD/...".
    LoadNamed(game::UIConfig::HUD.templatePath);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep the save folders of tests running in parallel
    // apart.
    folder = std::filesystem::temp_directory_path() /
             fmt::format("hud-{}-{}-{}", ::getpid(), info->test_suite_name(), info->name());
    // Process ids are reused, so a folder left by an earlier run may have the same name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game::PersistentDataProxy::SetPersistentDataPath(folder.string());
    game::ConstantConfig::SetAssetText(profiletest::ConstantDataText());
    game::PlayerDataConfig::SetAssetText(profiletest::PlayerDataText());
    std::vector<game::TableText> tableTexts = profiletest::Tables();
    tableTexts.push_back({"Language_C", ContentTable("Language_C")});
    tableTexts.push_back({"NpcConfig_C", kNpcs});
    tableTexts.push_back({"Icon_C", ContentTable("Icon_C")});
    tableTexts.push_back({"BuffConfig_C", "{}"});
    for (const game::TableText& extra : extraTables) {
        // A derived fixture's table replaces the default of the same name instead of standing
        // beside it: an extra "NpcConfig_C" drops kNpcs altogether.
        std::erase_if(tableTexts, [&](const game::TableText& t) { return t.name == extra.name; });
        tableTexts.push_back(extra);
    }

    engine::Facade& facade = engine::Facade::Instance();
    // The listener captures this fixture, so its id is kept and TearDown removes it before the
    // fixture goes away.
    bodyListener = facade.AddListener([this](const engine::Notification& n) {
        notes[n.Name()].push_back(n);
        order.push_back(n.Name());
    });
    profiletest::RegisterProfileProxies(tableTexts);
    // Expected texts in the tests are the English ones, such as "Time left 75:50".
    global().SetLocalization(game::GameConsts::LanguageEnglish);
    // Needs the character proxy, which RegisterProfileProxies has just registered.
    facade.RegisterProxy(std::make_unique<game::BattleProxy>(character().PlayerGUID()));
    facade.RegisterProxy(std::make_unique<FakeTaskProxy>());
    global().SetFuncUnlockState(game::FuncUnlock::ExitBattle, true);

    playerEntity = game::Entity::Create(character().PlayerGUID());
    // A maximum of 3 and a current value of 2, so the player starts one short of full health.
    Record(PlayerUid(), 3, 2);
    // Drops what the set-up itself sent, so tests count only their own notifications.
    notes.clear();
    order.clear();
}

void HUDFixture::TearDown() {
    engine::Facade::Instance().RemoveListener(bodyListener);
    engine::Screen::Reset();
    WindowFixture::TearDown();
    game::ConstantConfig::SetAssetText("");
    game::PlayerDataConfig::SetAssetText("");
    // The error code overload does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void HUDFixture::LoadNamed(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    auto tree = engine::JsonUtil::Parse(s.str());
    ASSERT_TRUE(tree) << path;
    // Stored under the full path but named by the file's stem: a path ending in CommonHUD.prefab
    // gives the name CommonHUD.
    templates[path] =
        engine::Template::FromJson(std::filesystem::path(path).stem().string(), *tree);
    templates[path]->path = path;
}

game::HUDWindow* HUDFixture::Open(game::LevelType type) {
    game::OnLevelCreateData data{PlayerUid(), type, 1.5f};
    // The cast gives null if no HUDWindow came back, which is why tests assert on the result of
    // Open before using hud.
    hud = dynamic_cast<game::HUDWindow*>(ui()->OpenWindow(game::UIConfig::HUD, data));
    Frame();
    return hud;
}

// The hud pointer is kept after the close, and tests read the window's fields through it
// afterwards.
void HUDFixture::Close() {
    ui()->CloseWindow(game::UIConfig::HUD);
    Frame();
}

void HUDFixture::Send(const std::string& name, std::any body, const std::string& type) {
    engine::Facade::Instance().SendNotification(name, std::move(body), type);
}

game::BattlePropertyVO* HUDFixture::Record(const std::string& uid, float hpMax, int64_t hp,
                                           game::NpcType type, int npcId) {
    auto vo = std::make_unique<game::BattlePropertyVO>();
    vo->uid = uid;
    vo->hpMax = game::AttributeParam(hpMax);
    vo->hp = hp;
    vo->npcType = type;
    vo->npcId = npcId;
    // The proxy takes ownership. The returned pointer is only borrowed, for changing the record or
    // sending it as a body.
    return battle().SetProperty(std::move(vo));
}

game::BattlePropertyVO* HUDFixture::Player() const {
    return battle().GetProperty(PlayerUid());
}

const std::string& HUDFixture::PlayerUid() const {
    return battle().PlayerUid();
}

// This and the accessors below dereference what the facade returns, so they can be used only once
// SetUp has registered the proxies.
game::CharacterProxy& HUDFixture::character() const {
    return *engine::Facade::Instance().RetrieveProxy<game::CharacterProxy>(
        game::CharacterProxy::NAME);
}

game::GlobalDataProxy& HUDFixture::global() const {
    return *engine::Facade::Instance().RetrieveProxy<game::GlobalDataProxy>(
        game::GlobalDataProxy::NAME);
}

game::DataTableProxy& HUDFixture::tables() const {
    return *engine::Facade::Instance().RetrieveProxy<game::DataTableProxy>(
        game::DataTableProxy::NAME);
}

game::BattleProxy& HUDFixture::battle() const {
    return *engine::Facade::Instance().RetrieveProxy<game::BattleProxy>(game::BattleProxy::NAME);
}

FakeTaskProxy& HUDFixture::tasks() const {
    // The fake is looked up under its base class's name, the one under which code asking for a
    // TaskProxy finds it too.
    return *engine::Facade::Instance().RetrieveProxy<FakeTaskProxy>(game::TaskProxy::NAME);
}

}  // namespace hudtest
