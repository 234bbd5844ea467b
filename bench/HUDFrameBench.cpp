// What the battle HUD adds to a frame: one frame with the HUD open over the authored template,
// a countdown running and a full buff list, against the same frame without the HUD.

#include "engine/anim/AnimRegistration.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtil.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/UIComponentTypes.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "framework/app/ui/AppUIRegistration.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/BuffDataVO.h"
#include "game/battle/state/OnLevelCreateData.h"
#include "game/battle/state/TaskProxy.h"
#include "game/battle_ui/BattleUIRegistration.h"
#include "game/data/startup/StartupRegistration.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/UIConfig.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Times the same runtime step over three variants of one level: no HUD, an open idle HUD, and a
// HUD with a countdown and buffs announced to it. Level registers the classes and proxies, fills
// the player's record, and installs a template loader that spawns the HUD from the content folder,
// which this function reads as text. Opening the window goes through that loader, so the loader
// must be in place first and some frames must pass before the HUD exists. The level's destructor
// undoes the setup for the next variant.
std::string Read(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A level's state as the HUD sees it: the player's record with six buffs, the tables' texts.
class Level {
public:
    Level(bool withHud, bool busy) {
        engine::Runtime::Get().Reset();
        // Log output would otherwise be counted in the frame time.
        engine::Log::SetEnabled(false);
        engine::UIComponentTypes::RegisterAll();
        engine::RegisterAnimComponents();
        game::AppUIRegistration::RegisterAll();
        game::RegisterStartupClasses();
        game::RegisterBattleUIClasses();
        auto& facade = engine::Facade::Instance();
        facade.RegisterProxy(std::make_unique<game::MediatorCacheProxy>());
        facade.RegisterProxy(std::make_unique<game::DataTableProxy>(std::vector<game::TableText>{
            {"Language_C", Read("Assets/Main/Tables/Language_C.json")}}));
        facade.RegisterProxy(std::make_unique<game::TaskProxy>());
        auto owned = std::make_unique<game::BattleProxy>("player");
        // Taken before the move, because registering hands ownership to the facade; the object
        // itself stays where it is.
        game::BattleProxy* battle = owned.get();
        facade.RegisterProxy(std::move(owned));
        auto vo = std::make_unique<game::BattlePropertyVO>();
        // The same id is used for the proxy, this record, the entity and the window's data, and it
        // has to match in each for the HUD to find its player.
        vo->uid = "player";
        vo->hpMax = game::AttributeParam(5);
        vo->hp = 5;
        game::BattlePropertyVO* player = battle->SetProperty(std::move(vo));
        // The record holds the six buffs in all three variants, keyed by group 1 to 6, so the
        // variants differ in what the HUD is told and not in the data.
        for (int group = 1; group <= 6; ++group) {
            auto buff = std::make_unique<game::BuffDataVO>(group, 30.0f);
            buff->vo = player;
            buff->buffConfig.Type = group;
            buff->startTime = engine::Time::time();
            player->buffList[group] = std::move(buff);
        }
        game::Entity::Create("player");
        const std::string path = game::UIConfig::HUD.templatePath;
        auto tree = engine::JsonUtil::Parse(Read(path));
        hud = engine::Template::FromJson("CommonHUD", *tree);
        hud->path = path;
        engine::Template* tpl = hud.get();
        // The loader keeps a raw pointer to the template that hud owns, so it must be cleared
        // before hud is destroyed.
        game::UIManager::SetTemplateLoader([tpl](const std::string&, engine::Transform* parent,
                                                 std::function<void(engine::SceneObject*)> done) {
            // The spawn runs later, at the end of the frame. A handle, unlike a raw pointer, can
            // tell if the parent was destroyed meanwhile, and the HUD is then spawned without one.
            engine::Handle<engine::SceneObject> p(parent ? parent->sceneObject() : nullptr);
            engine::Runtime::Get().CallAtEndOfFrame([tpl, p, done] {
                game::SceneObjectPool::CreatePool(tpl);
                done(game::SceneObjectPool::Spawn(tpl, p ? &p->transform() : nullptr));
            });
        });
        game::UIManager* ui = game::UIManager::Instance();
        if (withHud) {
            ui->OpenWindow(game::UIConfig::HUD,
                           game::OnLevelCreateData{"player", game::LevelType::MainLevel, 0});
            if (busy) facade.SendNotification("TIMECOUNTDOWN", 1.0e6f, "False");
        }
        // Lets the end-of-frame spawn happen before buffs are announced and timing starts.
        engine::Runtime::Get().StepFrames(3);
        if (busy)
            for (const auto& [group, buff] : player->buffList)
                facade.SendNotification("ADD_BUFF", buff.get());
    }
    // The loader is cleared first and the runtime reset last. The hud member is destroyed after
    // this body, so the template outlives the objects spawned from it.
    ~Level() {
        game::UIManager::SetTemplateLoader({});
        engine::Facade::Instance().Reset();
        engine::Runtime::Get().Reset();
    }

private:
    std::unique_ptr<engine::Template> hud;
};

// The baseline: subtract it from the other two to get what the HUD adds.
void BM_FrameWithoutHUD(benchmark::State& state) {
    Level level(false, false);
    for (auto _ : state) engine::Runtime::Get().Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithoutHUD);

void BM_FrameWithIdleHUD(benchmark::State& state) {
    Level level(true, false);
    for (auto _ : state) engine::Runtime::Get().Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithIdleHUD);

// Its difference from the idle HUD is the cost of the running countdown and the buff list.
void BM_FrameWithHUDCountdownAndSixBuffs(benchmark::State& state) {
    Level level(true, true);
    for (auto _ : state) engine::Runtime::Get().Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithHUDCountdownAndSixBuffs);

}  // namespace
