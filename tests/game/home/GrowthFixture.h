#pragma once

#include "engine/mvc/Facade.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/daily/DailyRegistration.h"
#include "game/home/HomeRegistration.h"
#include "game/home/OpenLevelUpCommand.h"
#include "game/home/OpenTalentCommand.h"
#include "game/shop/ShopProxy.h"
#include "game/shop/ShopRegistration.h"
#include "tests/game/battle_ui/ScreenFixture.h"

#include <memory>

namespace growthtest {

// The growth screens of the home over the packaged app: real templates and tables, a new
// player's profile, the shop model and the home's commands.
class GrowthFixture : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        game::RegisterShopClasses();
        game::RegisterDailyClasses();
        game::RegisterHomeClasses();
        engine::Facade& facade = engine::Facade::Instance();
        facade.RegisterProxy(std::make_unique<game::ShopProxy>());
        facade.RegisterCommand<game::OpenTalentCommand>(game::OpenTalentCommand::NAME);
        facade.RegisterCommand<game::OpenLevelUpCommand>(game::OpenLevelUpCommand::NAME);
    }
    void Unlock(game::FuncUnlock key) { global().SetFuncUnlockState(key, true); }
    // The profile at that stage of chapter 1 (stage ids are 10 + position).
    void AtStage(int position, int chapter = 1) {
        vo().chapter = chapter;
        vo().stage = chapter * 10 + position;
        vo().nextChapter = vo().nextStage = 0;
    }
};

}  // namespace growthtest
