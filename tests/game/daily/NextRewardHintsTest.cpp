// The stand-by page's two hints (next sign-in weapon, next stage with a chest) and their
// pop-ups, on a widget built like the page's.

#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyRegistration.h"
#include "game/daily/NextChestHintComponent.h"
#include "game/daily/NextRewardHintWindows.h"
#include "game/daily/NextSignInRewardComponent.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/ScreenFixture.h"

using namespace game;

namespace {

// Each test puts one hint component on a bare widget built here, so the hint runs without the page
// around it.
class NextRewardHintsTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        RegisterDailyClasses();
        widget = engine::SceneObject::Create("Hint");
        widget->AddComponent<engine::RectTransform>();
        widget->AddComponent<engine::Image>();
        widget->AddComponent<engine::Button>();
        for (const char* name : {"Icon", "Text"}) {
            // The hints and Label() look these children up by name, so the names belong to the
            // contract: Icon carries an Image, Text carries a Text.
            engine::SceneObject* child = engine::SceneObject::Create(name, &widget->transform());
            child->AddComponent<engine::RectTransform>();
            if (std::string(name) == "Icon")
                child->AddComponent<engine::Image>();
            else
                child->AddComponent<engine::Text>();
        }
    }
    void TearDown() override {
        // The holder goes before the base fixture takes the screen down. It is null when a test
        // ends without reaching Make.
        if (holder) holder->Destroy();
        ScreenFixture::TearDown();
    }
    // A plain UIComponent adopts the widget and then takes the hint as its child component. Call
    // it once per test: a second call would overwrite holder, and TearDown would destroy only the
    // later one.
    template <typename T>
    T* Make() {
        holder = UIComponent::Adopt(std::make_unique<UIComponent>());
        holder->OnCreate(widget, {});
        return holder->AddComponent<T>(widget);
    }
    std::string Label() const {
        return widget->transform().Find("Text")->sceneObject()->GetComponent<engine::Text>()->text;
    }
    // Clears the promoted stage too, so that chapter and stage alone give the progress.
    void Stage(int chapter, int stage) {
        vo().chapter = chapter;
        vo().stage = stage;
        vo().nextChapter = 0;
        vo().nextStage = 0;
    }
    void Calendar(int claimed) {
        SignInData& sign = *character().SignInDataVo();
        sign.accumulatedRecivedDays = claimed;
        sign.unRepeatingDays = 7;
    }
    engine::SceneObject* widget = nullptr;
    UIComponent* holder = nullptr;
};

}  // namespace

TEST_F(NextRewardHintsTest, TheSignInHintShowsTheWeaponDayWhileSignInIsUnlocked) {
    // Day 7 of the first week is a weapon.
    Calendar(0);
    // Locked before Make, because the hint settles its visibility while it is being created: the
    // widget must be hidden with no refresh asked for.
    global().SetFuncUnlockState(FuncUnlock::SignUp, false);
    auto* hint = Make<NextSignInRewardComponent>();
    EXPECT_FALSE(widget->activeSelf());
    global().SetFuncUnlockState(FuncUnlock::SignUp, true);
    hint->RefreshPanel();
    EXPECT_TRUE(widget->activeSelf());
    // The 3 is the length of "{0}". If the text lost its placeholder, find would give npos and
    // replace would throw, so the test fails here rather than comparing wrong texts.
    EXPECT_EQ(Label(), Text(95006).replace(Text(95006).find("{0}"), 3, "7"));

    struct Case {
        int claimed;
        const char* tips;
    };
    // Six days before the weapon's day: 6 claims to go; once one was claimed the tips count
    // the claim itself too.
    for (const Case& c : {Case{0, "6"}, Case{6, "1"}}) {
        // With 0 claimed the tips say 7 - 0 - 1 = 6. With 6 claimed they say 7 - 6 = 1, because
        // the claim itself now counts.
        Calendar(c.claimed);
        hint->OnClick();
        // The pop-up need not be open in the frame of the click, so the test gives it up to 60
        // frames.
        FramesUntil([this] { return IsOpen("NextSignInReward"); }, 60);
        auto* w =
            dynamic_cast<MainPanelNextSignInRewardWindow*>(ui()->GetWindow("NextSignInReward"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->title->text, Text(95001));
        EXPECT_EQ(w->tips->text, Text(95005).replace(Text(95005).find("{0}"), 3, c.tips));
        EXPECT_EQ(w->btnLabel->text, Text(94004));
        EXPECT_FALSE(w->rewardName->text.empty());
        // Confirming has to close the window, which also lets the next case start from a closed
        // one.
        ASSERT_TRUE(Press("PopWindowNextSignInReward/PopLayer/Container/BgImg/ConfirmBtn"));
        Frames(3);
        EXPECT_FALSE(IsOpen("NextSignInReward"));
    }
}

TEST_F(NextRewardHintsTest, TheChestHintScansOnAcrossChaptersAndCountsTheStagesLeft) {
    auto* hint = Make<NextChestHintComponent>();
    EXPECT_FALSE(widget->activeSelf());
    // Stages count on across chapters, so the tips are a plain difference: from stage 1 to 3 is 2,
    // and from stage 4 to 8 is 4. Standing on stage 3 itself still finds that chest with 0 left,
    // which takes the other text. Stage 9 lies past the last chest.
    struct Case {
        int chapter, stage;
        bool shown;
        int nextChapter, nextStage;
        const char* tips;  // empty: text 94005
    };
    // Chests on 1-3 (stage 3) and 2-3 (stage 8) only.
    for (const Case& c : {Case{1, 1, true, 1, 3, "2"}, Case{1, 3, true, 1, 3, ""},
                          Case{1, 4, true, 2, 3, "4"}, Case{2, 9, false, 0, 0, ""}}) {
        SCOPED_TRACE(c.stage);
        Stage(c.chapter, c.stage);
        hint->RefreshNextChestIcon();
        EXPECT_EQ(widget->activeSelf(), c.shown);
        // The same hint serves all the cases, so the last one also proves that a chest found
        // earlier is reset to 0/0.
        EXPECT_EQ(hint->nextChestParam.nextChapter, c.nextChapter);
        EXPECT_EQ(hint->nextChestParam.nextStage, c.nextStage);
        // Called directly, so it runs even while the widget is hidden; with no chest ahead it must
        // open nothing.
        hint->OnBtnClick();
        Frames(5);
        EXPECT_EQ(IsOpen("MainPanelTreasureBoxHint"), c.shown);
        if (!c.shown) continue;
        auto* w = dynamic_cast<MainPanelTreasureBoxHintWindow*>(
            ui()->GetWindow("MainPanelTreasureBoxHint"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->tipsLabel->text,
                  *c.tips ? Text(94003).replace(Text(94003).find("{0}"), 3, c.tips) : Text(94005));
        // IsOpen and GetWindow take the window's configured name, while Press takes the object
        // path, whose root is named differently here.
        ASSERT_TRUE(Press("PopWindowTreasureBoxReward/PopLayer/Container/BgImg/ConfirmBtn"));
        Frames(3);
        EXPECT_FALSE(IsOpen("MainPanelTreasureBoxHint"));
    }
}
