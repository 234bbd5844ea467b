#include "tests/game/data/ProfileFixture.h"

#include "game/data/tables/DropPack.h"
#include "game/data/tables/ItemConfigData.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace game;
using namespace profiletest;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The profile over the game's own tables and settings, as the packaged app holds them.
class ProfileOnContentTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        const fs::path content(GAME_CONTENT_DIR);
        tableTexts.clear();
        for (const auto& entry : fs::directory_iterator(content / "Assets/Main/Tables"))
            tableTexts.push_back({entry.path().stem().string(), ReadText(entry.path())});
        constantDataText = ReadText(content / "Resources/ConstantData.json");
        playerDataText = ReadText(content / "Resources/PlayerData.json");
    }
};

}  // namespace

TEST_F(ProfileOnContentTest, ANewPlayerPlaysThroughAFirstDay) {
    Start();
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, ""))
        << engine::Log::Captured().back().text;
    EXPECT_EQ(vo().stage, 1);
    EXPECT_GT(character().NextZombieCrazeStage(), 0) << "a zombie craze is scheduled";
    for (const ChallengeData& c : vo().challenge) EXPECT_GT(c.remainingTimes, 0);
    EXPECT_EQ(vo().dailyTask[0].currentValue, 1) << "the sign-in task";

    // A day of play: a stage paid, a weapon upgraded, rewards from a pack, a sign-in claim.
    character().PlayerAddStamina(-5, false);
    character().WeaponUpGrades(vo().weaponId, 1);
    character().OnDailyTaskCurrScoreChange(DailyTaskType::WeaponUpgrade);
    for (const auto& [id, item] : *tables().GetTable<ItemConfigData>("Item_C")) {
        if (item.OpenPack == 0) continue;
        for (const DropItem& drop : DropPack::OpenPack(tables(), item.OpenPack)) {
            ASSERT_NE(drop.vo, nullptr) << drop.ToString();
            if (drop.vo->ItemType == ItemType::WEAPON) character().AddWeapon(int(drop.item), 1);
        }
    }
    character().RefreshSignReawrd();
    int itemId = 0, day = 0;
    character().GetNextRewardData(itemId, day);
    ASSERT_TRUE(tables().GetSignInReward());
    Run(1.1f);
    const PlayerDataVO saved = vo();
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, ""))
        << engine::Log::Captured().back().text;

    SetClock(2026, 12, 2, 9);
    Restart();
    EXPECT_EQ(vo().uid, saved.uid);
    EXPECT_EQ(vo().weapons, saved.weapons);
    EXPECT_EQ(vo().dailyTask[0].currentValue, 1) << "a new day's sign-in";
    EXPECT_EQ(vo().currDailyTaskScore, 0);
    EXPECT_GE(vo().stamina, saved.stamina) << "stamina recovered overnight";
}
