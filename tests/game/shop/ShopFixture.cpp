/*
 * Sets up the shop on top of the screen fixture and gives tests short ways to its window, rows and
 * limits. SetUp registers classes and proxy before the platform starts, and ConfigureSim runs just
 * before that start.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/core/Clock.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/UIConfig.h"
#include "game/shop/ShopRegistration.h"

namespace shoptest {

void ShopFixture::SetUp() {
    ScreenFixture::SetUp();
    game::RegisterShopClasses();
    engine::Facade::Instance().RegisterProxy(std::make_unique<game::ShopProxy>());
    engine::AndroidSimConfig config;
    ConfigureSim(config);
    StartPlatform(config);
}

game::ShopProxy& ShopFixture::shop() const {
    return *engine::Facade::Instance().RetrieveProxy<game::ShopProxy>(game::ShopProxy::NAME);
}

void ShopFixture::Rows(const std::vector<game::ShopConfigDataVO>& rows) {
    // Emptied first, or the real rows would stay beside the given ones. Of two rows with one ID, a
    // single entry remains to be set.
    shop().m_Properties = {};
    for (const auto& row : rows) shop().SetProperty(row.ID, row);
}

game::ShopConfigDataVO ShopFixture::Row(int id) const {
    // A missing row fails the test but still returns a default one.
    const auto* row = tables().GetVO<game::ShopConfigDataVO>(game::GameConsts::DataTable::Shop, id);
    EXPECT_NE(row, nullptr) << id;
    return row ? *row : game::ShopConfigDataVO{};
}

game::ShopWindow* ShopFixture::OpenShop(game::ShopType jump) {
    auto* w = Open<game::ShopWindow>(game::UIConfig::Shop, jump);
    EXPECT_NE(w, nullptr);
    // Cells are still to come while this queue holds entries.
    if (w) FramesUntil([w] { return w->shopObjInfoQueue.empty(); });
    Frames(2);
    if (jump != game::ShopType::None) Wait(1);  // the list has scrolled there
    return w;
}

game::ShopWindow* ShopFixture::Shop() const {
    return dynamic_cast<game::ShopWindow*>(ui()->GetWindow("Shop"));
}

std::string ShopFixture::CellPath(const std::string& section, int id) {
    return "Shop/Panel/Scroll View/Viewport/Content/" + section + "/" + std::to_string(id);
}

// Points into the profile's list, so fetch it again after the list changes; null without an entry.
game::ShopLimitData* ShopFixture::Limit(int commodityId) {
    for (auto& d : vo().shopLimitData)
        if (d.commodityId == commodityId) return &d;
    return nullptr;
}

bool ShopFixture::Shown(const engine::Component* c) {
    return c && c->sceneObject() && c->sceneObject()->activeSelf();
}

// Reads the object's own flag; a hidden parent goes unnoticed.
bool ShopFixture::Shown(const engine::SceneObject* o) {
    return o && o->activeSelf();
}

}  // namespace shoptest
