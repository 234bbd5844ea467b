/*
 * Adds to the shop fixture what the daily windows need: their registered classes, a recorder for
 * opened packs, and helpers that open and close windows and fill the profile. The recorder and the
 * tests meet in two function-level statics, Packs and PackHoldsWeapon, since the command has no
 * pointer to the fixture. The open and close helpers run two frames, so a test sees the windows
 * after they have updated.
 */
#include "tests/game/daily/DailyFixture.h"

#include "game/daily/BagWindow.h"
#include "game/daily/ChallengeWindow.h"
#include "game/daily/DailyRegistration.h"
#include "game/daily/StaminaWindow.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/platform/AndroidSDKListener.h"

namespace dailytest {

// One list for the whole run, not one per test, so it has to be emptied between tests.
std::vector<game::OpenPackCommandParam>& DailyFixture::Packs() {
    static std::vector<game::OpenPackCommandParam> packs;
    return packs;
}

bool& DailyFixture::PackHoldsWeapon() {
    static bool weapon = false;
    return weapon;
}

// Keeps a copy of the parameter. Unless the pack is said to hold a weapon, it then closes the bag,
// so a test that reads the window after opening a chest must set PackHoldsWeapon first. A body of
// another type is ignored.
void RecordPackCommand::Execute(const engine::Notification& n) {
    const auto* param = n.BodyAs<game::OpenPackCommandParam>();
    if (!param) return;
    DailyFixture::Packs().push_back(*param);
    if (!DailyFixture::PackHoldsWeapon())
        if (game::UIManager* ui = game::UIManager::Instance()) ui->CloseWindow(game::UIConfig::Bag);
}

// The recorder is registered after the daily classes, and the statics are reset because an earlier
// test may have left them set.
void DailyFixture::SetUp() {
    ShopFixture::SetUp();
    game::RegisterDailyClasses();
    engine::Facade::Instance().RegisterCommand<RecordPackCommand>("OpenPackCommand");
    Packs().clear();
    PackHoldsWeapon() = false;
}

void DailyFixture::TearDown() {
    Packs().clear();
    ShopFixture::TearDown();
}

// A failed open is recorded and null is returned, so callers that go on to read the window should
// assert on it.
game::BagWindow* DailyFixture::OpenBag() {
    game::PopWindowParam param;
    param.title = Text(10026);
    param.showCloseBtn = true;
    auto* w = Open<game::BagWindow>(game::UIConfig::Bag, param);
    EXPECT_NE(w, nullptr);
    Frames(2);
    return w;
}

game::StaminaWindow* DailyFixture::OpenStamina() {
    game::PopWindowParam param;
    param.title = Text(10004);
    param.showCloseBtn = true;
    auto* w = Open<game::StaminaWindow>(game::UIConfig::StaminaUnenough, param);
    EXPECT_NE(w, nullptr);
    Frames(2);
    return w;
}

game::ChallengeWindow* DailyFixture::OpenChallenge() {
    auto* w = Open<game::ChallengeWindow>(game::UIConfig::Challenge);
    EXPECT_NE(w, nullptr);
    Frames(2);
    return w;
}

void DailyFixture::CloseTop() {
    ui()->CloseWindowFromStack();
    Frames(2);
}

void DailyFixture::Chests(const std::vector<game::ChestData>& chests) {
    vo().chests = chests;
}

void DailyFixture::Items(const std::vector<game::ItemData>& items) {
    vo().items = items;
}

// Points into the live profile, so a test sees changes as they happen, but Chests replaces the
// list and ends earlier pointers. Null means there is no record for the id.
game::ChestData* DailyFixture::Chest(int id) const {
    for (game::ChestData& c : vo().chests)
        if (c.id == id) return &c;
    return nullptr;
}

// Returns a copy, which a test can call again later whatever the listener then holds. It is empty
// when there is no listener or no callback is set.
std::function<void(const std::string&)> DailyFixture::ShownVideo() const {
    game::AndroidSDKListener* listener = game::AndroidSDKListener::Instance();
    return listener ? listener->rewardDoneCallBack : nullptr;
}

}  // namespace dailytest
