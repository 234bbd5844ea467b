/*
 * Fills the facade with the game's proxies, some constructed directly and the rest made through
 * the class registry by name. Both kinds end in Register, which hands ownership to the facade and
 * traces the name. The table proxy goes in first, and the battle proxy is built from a value read
 * off the character proxy, so the order of the calls matters.
 */
#include "game/data/startup/GameProxies.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/ChapterProxy.h"

namespace game {

const std::vector<std::string>& GameProxies::Names() {
    // Maintained by hand: Register doesn't consult this list, so a change in RegisterGameProxies
    // has to be repeated here. The entries are not class names; the class "Game.SceneProxy" is
    // listed as "SceneProxy".
    static const std::vector<std::string> names = {
        "DataTableProxy",       "SceneProxy",        "Game.UIEffectRequestProxy",
        "ChapterProxy",         "CharacterProxy",    "Game.ShopProxy",
        "Game.OccupyProxy",     "Game.CrystalProxy", "GuideProxy",
        "Game.PlotProxy",       "TaskProxy",         "BattleProxy",
        "Game.PointerDataProxy"};
    return names;
}

void GameProxies::Register(std::unique_ptr<engine::Proxy> proxy) {
    // Copied before the move, because the pointer is empty afterwards and the trace still needs
    // the name.
    const std::string name = proxy->ProxyName();
    engine::Facade::Instance().RegisterProxy(std::move(proxy));
    engine::Trace::Event("proxy", "{}", name);
}

bool GameProxies::RegisterByClass(const std::string& fullClassName, const std::any& arg) {
    std::unique_ptr<engine::Proxy> proxy =
        engine::ClassRegistry::Create<engine::Proxy>(fullClassName, arg);
    if (!proxy) {
        engine::Log::Error("Cannot find class type: {}", fullClassName);
        return false;
    }
    Register(std::move(proxy));
    return true;
}

void GameProxies::RegisterAll(std::vector<TableText> tables) {
    // While registering, a proxy fetches only those registered before it.
    Register(std::make_unique<DataTableProxy>(std::move(tables)));
    RegisterGameProxies();
}

void GameProxies::RegisterGameProxies() {
    RegisterByClass("Game.SceneProxy");
    Register(std::make_unique<UIEffectRequestProxy>());
    Register(std::make_unique<ChapterProxy>());
    Register(std::make_unique<CharacterProxy>());
    RegisterByClass("Game.ShopProxy");
    RegisterByClass("Game.OccupyProxy");
    RegisterByClass("Game.CrystalProxy");
    RegisterByClass("Game.GuideProxy");
    RegisterByClass("Game.PlotProxy");
    RegisterByClass("Game.TaskProxy");
    // Can only be fetched after the CharacterProxy registration above. If it is missing,
    // BattleProxy still gets a string argument, just an empty one.
    auto* character =
        engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    RegisterByClass("Game.BattleProxy", character ? character->PlayerGUID() : std::string());
    RegisterByClass("Game.PointerDataProxy");
}

}  // namespace game
