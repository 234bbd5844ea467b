/*
 * Checks how the game's proxies are registered at start-up, by what reaches the "proxy" trace
 * channel and what the facade holds afterwards. The fixture registers the game classes, sets the
 * constant and player texts and registers two data proxies directly. Each test then calls
 * GameProxies::RegisterAll or RegisterByClass and compares the collected trace lines with what it
 * expects.
 */
#include "engine/core/Trace.h"
#include "game/battle/combat/CombatRegistration.h"
#include "game/battle/input/InputRegistration.h"
#include "game/battle/loading/LoadingRegistration.h"
#include "game/battle/objectives/ObjectivesRegistration.h"
#include "game/battle/script/ScriptRegistration.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/StateRegistration.h"
#include "game/daily/DailyRegistration.h"
#include "game/data/startup/GameProxies.h"
#include "game/shop/ShopRegistration.h"
#include "tests/game/data/ProfileFixture.h"

using namespace game;

namespace {

class GameProxiesTest : public profiletest::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        RegisterStateClasses();
        RegisterInputClasses();
        RegisterLoadingClasses();
        RegisterScriptClasses();
        RegisterCombatClasses();
        RegisterObjectivesClasses();
        RegisterShopClasses();
        RegisterDailyClasses();
        ConstantConfig::SetAssetText(profiletest::ConstantDataText());
        PlayerDataConfig::SetAssetText(playerDataText);
        engine::Trace::EnableAll(false);
        engine::Trace::Enable("proxy");
        // The sink keeps the detail and drops the channel name, so the other channels have to be
        // off or their lines would mix with the proxy names. The two proxies registered directly
        // below add no line: the unknown-class test expects the list to be still empty.
        engine::Trace::SetSink(
            [this](const std::string&, const std::string& d) { traced.push_back(d); });
        auto& facade = engine::Facade::Instance();
        facade.RegisterProxy(std::make_unique<PersistentDataProxy>("0123456789abcdef", true));
        facade.RegisterProxy(std::make_unique<GlobalDataProxy>());
    }
    void TearDown() override {
        // The sink captures this, so it has to be detached before the fixture object is destroyed.
        engine::Trace::SetSink({});
        engine::Trace::EnableAll(false);
        ProfileFixture::TearDown();
    }
    std::vector<std::string> traced;
};

}  // namespace

TEST_F(GameProxiesTest, RegistersTheThirteenInOrderUnderTheirNames) {
    GameProxies::RegisterAll(profiletest::Tables());
    // Comparing whole vectors checks order as well as content, so a proxy that is missing,
    // repeated or moved fails here.
    EXPECT_EQ(traced, GameProxies::Names());
    for (const std::string& name : GameProxies::Names())
        EXPECT_TRUE(engine::Facade::Instance().HasProxy(name)) << name;
    auto* battle = engine::Facade::Instance().RetrieveProxy<BattleProxy>("BattleProxy");
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->PlayerUid(), character().PlayerGUID());
    EXPECT_FALSE(battle->PlayerUid().empty());
}

TEST_F(GameProxiesTest, EmptyTablesStillRegisterEveryProxy) {
    GameProxies::RegisterAll({});
    EXPECT_EQ(traced.size(), 13u);
    EXPECT_FALSE(tables().HasTable("Item_C"));
}

TEST_F(GameProxiesTest, UnknownClassIsLoggedAndSkipped) {
    EXPECT_FALSE(GameProxies::RegisterByClass("Game.NoSuchProxy"));
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "Cannot find class type: Game.NoSuchProxy"));
    EXPECT_TRUE(traced.empty());
}
