#pragma once

#include "engine/core/Clock.h"
#include "game/data/profile/ShopLimitData.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/shop/ShopProxy.h"
#include "game/shop/ShopWindow.h"
#include "tests/game/battle_ui/ScreenFixture.h"

#include <string>
#include <vector>

namespace shoptest {

// The shop screen over the packaged app: the shop's proxy on the real table (tests may swap in
// rows of their own before opening), the simulated store and ads, and the shop window opened
// as the docker opens it.
class ShopFixture : public screentest::ScreenFixture {
protected:
    static constexpr int64_t kSecond = engine::DateTime::TicksPerSecond;
    static constexpr int64_t kHour = kSecond * 3600;

    void SetUp() override;
    // The simulated Android side's answers, before the platform starts.
    virtual void ConfigureSim(engine::AndroidSimConfig& config) { (void)config; }

    game::ShopProxy& shop() const;
    // Replaces the commodities the shop shows.
    void Rows(const std::vector<game::ShopConfigDataVO>& rows);
    // A copy of a row of the real table.
    game::ShopConfigDataVO Row(int id) const;
    // Opens the shop and lets every cell appear.
    game::ShopWindow* OpenShop(game::ShopType jump = game::ShopType::None);
    game::ShopWindow* Shop() const;
    // The path of a cell for presses: "Shop/Panel/Scroll View/Viewport/Content/<section>/<id>".
    static std::string CellPath(const std::string& section, int id);
    game::ShopLimitData* Limit(int commodityId);
    template <typename T>
    T* Cell(int commodityId, const std::vector<T*>& list) const {
        for (T* c : list)
            if (c->commodityId == commodityId) return c;
        return nullptr;
    }
    // Plays the sim's video to its reward.
    void WatchVideo() { Wait(1.5f); }
    static bool Shown(const engine::Component* c);
    static bool Shown(const engine::SceneObject* o);
};

}  // namespace shoptest
