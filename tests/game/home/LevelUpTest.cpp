// The level-up pop-up over the packaged app: the levels and the merged reward, the sound, and
// the way on to the talents once they are unlocked.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/LevelUpParam.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/LevelUpWindow.h"
#include "tests/game/home/GrowthFixture.h"

using namespace game;

namespace {

// Full path from the window's root, as Press wants it, unlike the paths given to Label, which
// start at the container.
constexpr const char* Ok = "PopWindowLevelUp/PopLayer/Container/List/OkBtn";

class LevelUpTest : public growthtest::GrowthFixture {
protected:
    // Opens the pop-up by its command, with the parameter as the notification's body, and steps
    // frames until it has loaded. The result is null if the window is not there, so callers assert
    // it first.
    LevelUpWindow* OpenLevelUp(LevelUpParam param) {
        engine::Facade::Instance().SendNotification(OpenLevelUpCommand::NAME, param);
        FramesUntil([this] { return IsOpen("LevelUp"); });
        return dynamic_cast<LevelUpWindow*>(ui()->GetWindow("LevelUp"));
    }
    std::string Label(LevelUpWindow& w, const std::string& path) {
        engine::Transform* t = w.container->Find(path);
        auto* text = t ? t->sceneObject()->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    bool RewardShown(LevelUpWindow& w) {
        return w.container->Find("List/Reward")->sceneObject()->activeSelf();
    }
};

}  // namespace

TEST_F(LevelUpTest, ThreeMergedLevelUpsShowTheOldAndNewLevelAndTheSummedReward) {
    vo().level = 7;
    LevelUpParam param;
    // The profile already holds the new level, and the old one is worked out from the number of
    // levels gained: 7 - 3 = 4.
    param.upgradeLevel = 3;
    param.reward = ItemData{GameConsts::ItemID::Remould, 12500};
    LevelUpWindow* w = OpenLevelUp(param);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title->text, Text(41001));
    EXPECT_EQ(Label(*w, "LevelDes/Content/Level1/Label"), "4");
    EXPECT_EQ(Label(*w, "LevelDes/Content/Level2/Label"), "7");
    EXPECT_EQ(Label(*w, "RewardLabel/Reward/Label"), Text(41002));
    EXPECT_EQ(Label(*w, "List/RewordList"), Text(41003));
    EXPECT_TRUE(RewardShown(*w));
    EXPECT_EQ(Label(*w, "List/Reward"), "12.50K");
    Wait(0.5f);  // the clip loads from its bundle
    EXPECT_EQ(Played("level_up"), 1);
}

TEST_F(LevelUpTest, WithoutARewardTheRewardStaysAsTheTemplateHasIt) {
    vo().level = 2;
    LevelUpParam param;
    param.upgradeLevel = 1;
    LevelUpWindow* w = OpenLevelUp(param);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Label(*w, "LevelDes/Content/Level1/Label"), "1");
    // The parameter carries no reward, so the window leaves the object inactive, as it is in the
    // template.
    EXPECT_FALSE(RewardShown(*w));
    Wait(0.5f);
    EXPECT_EQ(Played("level_up"), 1);
}

TEST_F(LevelUpTest, OkLeadsToTheTalentsOnlyOnceTheyAreUnlocked) {
    LevelUpParam param;
    param.upgradeLevel = 1;
    LevelUpWindow* w = OpenLevelUp(param);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Label(*w, "List/OkBtn/Label"), Text(41004));
    EXPECT_EQ(Label(*w, "List/OkBtn/StageLimit"), Text(82006));
    ASSERT_TRUE(Press(Ok));
    // The window closes within the press; no frame is needed.
    EXPECT_FALSE(IsOpen("LevelUp"));
    EXPECT_EQ(Count(OpenTalentCommand::NAME), 0);

    Unlock(FuncUnlock::Talent);
    w = OpenLevelUp(param);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Label(*w, "List/OkBtn/Label"), Text(41008));
    // Once the talents are unlocked, the button's text changes and the note about the limit is
    // emptied rather than left standing.
    EXPECT_EQ(Label(*w, "List/OkBtn/StageLimit"), "");
    ASSERT_TRUE(Press(Ok));
    EXPECT_FALSE(IsOpen("LevelUp"));
    EXPECT_EQ(Count(OpenTalentCommand::NAME), 1);
    // The talents page, unlike the closing, takes frames to load.
    EXPECT_TRUE(FramesUntil([this] { return IsOpen("Talent"); }));
}

TEST_F(LevelUpTest, TheEffectQueueOpensItAfterTheExperienceHasPlayed) {
    auto& effects =
        *engine::Facade::Instance().RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
    const int before = character().Level();
    // The whole cost of the current level is added, which lifts the player by exactly one, as the
    // next line makes sure.
    character().PlayerAddExp(tables().GetTotalExp(before));
    ASSERT_EQ(character().Level(), before + 1);
    effects.ClearEffSeq();
    ASSERT_TRUE(FramesUntil([this] { return IsOpen("LevelUp"); }));
    // The pointer form of any_cast gives null instead of throwing when the body has another type,
    // so the assertion below can report it.
    const auto* param = std::any_cast<LevelUpParam>(&All(OpenLevelUpCommand::NAME).back()->body);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->upgradeLevel, 1);
}
