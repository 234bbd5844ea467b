#pragma once

#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/combat/HandPointWrapper.h"
#include "game/daily/DailyRegistration.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/FuncUnlock.h"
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
        game::HandPointWrapper::RegisterComponentTypes();  // the hero's weapon mount
        game::RegisterShopClasses();
        game::RegisterDailyClasses();
        game::RegisterHomeClasses();
        engine::Facade& facade = engine::Facade::Instance();
        facade.RegisterProxy(std::make_unique<game::ShopProxy>());
        facade.RegisterCommand<game::OpenTalentCommand>(game::OpenTalentCommand::NAME);
        facade.RegisterCommand<game::OpenLevelUpCommand>(game::OpenLevelUpCommand::NAME);
    }
    void Unlock(game::FuncUnlock key) { global().SetFuncUnlockState(key, true); }
    // The profile at the stage of that position in the chapter.
    void AtStage(int position, int chapter = 1) {
        auto* chapters =
            engine::Facade::Instance().RetrieveProxy<game::ChapterProxy>(game::ChapterProxy::NAME);
        const std::vector<game::ChapterData>* stages = chapters->GetChapterData(chapter);
        ASSERT_TRUE(stages && position >= 1 && position <= static_cast<int>(stages->size()));
        vo().chapter = chapter;
        vo().stage = (*stages)[position - 1].Check_level;
        vo().nextChapter = vo().nextStage = 0;
    }
};

}  // namespace growthtest
