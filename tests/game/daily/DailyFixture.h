#pragma once

#include "engine/mvc/Command.h"
#include "game/data/profile/ChestData.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "tests/game/shop/ShopFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace game {
class BagWindow;
class ChallengeWindow;
class StaminaWindow;
}  // namespace game

namespace dailytest {

// The daily screens over the packaged app, on the shop's fixture. "OpenPackCommand" is a
// stand-in that records each chest and closes the bag unless told the pack held a weapon.
class DailyFixture : public shoptest::ShopFixture {
protected:
    static constexpr int64_t kMinute = kSecond * 60;

    void SetUp() override;
    void TearDown() override;

    game::BagWindow* OpenBag();
    game::StaminaWindow* OpenStamina();
    game::ChallengeWindow* OpenChallenge();
    void CloseTop();

    // The profile's bag, replaced.
    void Chests(const std::vector<game::ChestData>& chests);
    void Items(const std::vector<game::ItemData>& items);
    game::ChestData* Chest(int id) const;

    // The done callback of the video now showing, as the platform holds it.
    std::function<void(const std::string&)> ShownVideo() const;

public:
    // What the stand-in command saw, and whether it keeps the bag open.
    static std::vector<game::OpenPackCommandParam>& Packs();
    static bool& PackHoldsWeapon();
};

// Stands in for the pack opening: the bag tests look at what the bag sends, not at the pack.
class RecordPackCommand : public engine::Command {
public:
    void Execute(const engine::Notification& notification) override;
};

}  // namespace dailytest
