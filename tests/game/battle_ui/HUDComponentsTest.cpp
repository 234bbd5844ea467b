// The HUD's boss bar, buff list and score bar, fed through the mediator as the battle feeds
// them.

#include "engine/assets/SpriteAtlas.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/state/BuffDataVO.h"
#include "game/battle/state/TreasureChestData.h"
#include "game/battle_ui/BossHpBarComponent.h"
#include "game/battle_ui/BuffListComponent.h"
#include "game/battle_ui/IntegralUIComponent.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/ui/CollectEffectData.h"
#include "tests/game/battle_ui/HUDFixture.h"

#include <limits>

using namespace game;
using hudtest::HUDFixture;

namespace {

// Tests change a boss record and send it through the mediator, then read the bar's images and
// label. Bar() goes through the HUD, so it can be used only once Open has succeeded.
class BossHpBarComponentTest : public HUDFixture {
protected:
    void SetUp() override {
        HUDFixture::SetUp();
        // The bar looks its colours up by name, so each name it may ask for needs a sprite in the
        // test atlas.
        for (const char* name : BossHpBarComponent::bossHpIcon) atlas.AddSprite(name, {900, 60});
    }
    BossHpBarComponent* Bar() { return hud->bossHpBarComponent; }
    // The atlas as its load would hand it over.
    void AtlasArrives() { Bar()->OnAtlasLoaded(&atlas); }
    // An empty string means that no sprite is set, which is the state before the atlas arrives.
    std::string Top() { return Bar()->fillBar->sprite() ? Bar()->fillBar->sprite()->name : ""; }
    std::string Beneath() {
        return Bar()->fillBarBg->sprite() ? Bar()->fillBarBg->sprite()->name : "";
    }
    bool BeneathShown() { return Shown(Bar()->fillBarBg->sceneObject()); }
    std::string Label() { return Bar()->hpLabel->text; }
    float Fill() { return Bar()->fillBar->fillAmount(); }
    // hp is the health left, not the damage. It is written before the send because the
    // notification carries only a pointer to the record.
    void Hit(BattlePropertyVO* boss, int64_t hp) {
        boss->hp = hp;
        Send("CHANGE_HP", boss);
    }
    engine::SpriteAtlas atlas;
};

}  // namespace

TEST_F(BossHpBarComponentTest, BarsLabelsSpritesAndTheDrain) {
    // Boss 10301 has five bars, so 1000 health makes 200 a bar.
    BattlePropertyVO* boss = Record("boss", 1000, 1000, NpcType::Boss, 10301);
    ASSERT_TRUE(Open());
    AtlasArrives();
    EXPECT_FALSE(Shown(hud->bossHpBar));
    Hit(boss, 1000);
    ASSERT_TRUE(Shown(hud->bossHpBar));
    // Exactly 1000 counts as five bars with the top one full, not as five used up and a sixth
    // begun; an edge value belongs to the bar it fills.
    EXPECT_EQ(Label(), "X 5");
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Top(), "boss_fill_hpBar_4");
    EXPECT_EQ(Beneath(), "boss_fill_hpBar_3");
    EXPECT_TRUE(BeneathShown());

    // Within a bar the fill drains in 0.1 s of real time, even with the game frozen.
    engine::Time::SetTimeScale(0);
    Hit(boss, 950);
    // The hit leaves 150 of the top bar's 200, which is 0.75, but the fill has not moved yet
    // because no frame has run.
    EXPECT_EQ(Fill(), 1.0f);
    // Three frames make 0.06 s, inside the 0.1 s drain; the five that follow bring it to 0.16 s,
    // past its end.
    Frames(3, 0.02f);
    EXPECT_GT(Fill(), 0.75f);
    EXPECT_LT(Fill(), 1.0f);
    Frames(5, 0.02f);
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
    engine::Time::SetTimeScale(1);

    // A new bar is set at once.
    Hit(boss, 800);
    // 800 is exactly four full bars, so the label drops by one and the fill returns to 1 with no
    // drain across the edge.
    EXPECT_EQ(Label(), "X 4");
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Top(), "boss_fill_hpBar_3");
    EXPECT_EQ(Beneath(), "boss_fill_hpBar_2");

    // A heal within the bar jumps.
    Hit(boss, 700);
    // Lets the drain to 100 of 200, or 0.5, finish first, so that the heal starts from a settled
    // bar.
    Frames(10, 0.02f);
    Hit(boss, 750);
    // 150 of 200, read without a frame in between: only losses are animated.
    EXPECT_FLOAT_EQ(Fill(), 0.75f);

    // The last bar: no label, nothing beneath.
    Hit(boss, 150);
    // 150 is below one bar's 200, so this is the last one and its fill is 150 / 200.
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(BeneathShown());
    EXPECT_EQ(Top(), "boss_fill_hpBar_6");
    EXPECT_FLOAT_EQ(Fill(), 0.75f);

    // Health 0 leaves the bar; the death hides it and forgets the state.
    Hit(boss, 0);
    EXPECT_TRUE(Shown(hud->bossHpBar));
    // The fill keeps its value from the previous hit; emptying and hiding the bar is left to
    // MONSTER_DIE.
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
    Send("MONSTER_DIE", boss);
    EXPECT_FALSE(Shown(hud->bossHpBar));
    // Back to the default state, so the next boss is not compared with the health of this one.
    EXPECT_EQ(Bar()->lastData, BossHealthData{});
}

// The colours repeat every six bars. 1400 health at 200 a bar is seven bars and gives sprite 6,
// the same one a last single bar shows; 1200 is six bars and gives sprite 5. The sprite beneath is
// the one for a bar fewer.
TEST_F(BossHpBarComponentTest, ColoursCycleByBarsLeft) {
    struct Case {
        int npcId;
        int64_t hp;  // 200 a bar
        const char* top;
        const char* beneath;
    };
    const Case cases[] = {{10303, 1400, "boss_fill_hpBar_6", "boss_fill_hpBar_5"},
                          {10304, 1200, "boss_fill_hpBar_5", "boss_fill_hpBar_4"}};
    ASSERT_TRUE(Open());
    AtlasArrives();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.npcId);
        BattlePropertyVO* boss =
            Record("boss", static_cast<float>(c.hp), c.hp, NpcType::Boss, c.npcId);
        Hit(boss, c.hp);
        EXPECT_EQ(Top(), c.top);
        EXPECT_EQ(Beneath(), c.beneath);
        // Both cases use the record name boss, so the bar has to forget the first before the
        // second is shown.
        Send("MONSTER_DIE", boss);
    }
}

TEST_F(BossHpBarComponentTest, BeforeTheAtlasOnlyFillAndLabelChange) {
    BattlePropertyVO* boss = Record("boss", 1000, 900, NpcType::Boss, 10301);
    ASSERT_TRUE(Open());
    // The name is noted before the first hit, to prove that showing the boss does not clear what
    // the template had set.
    const std::string templateSprite = Bar()->fillBar->spriteName();
    Hit(boss, 900);
    EXPECT_EQ(Label(), "X 5");
    // Four bars take 800 of the 900, leaving 100 of 200 in the top one. The value is there at once
    // because a first showing has nothing to drain from.
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_EQ(Bar()->fillBar->sprite(), nullptr);
    EXPECT_EQ(Bar()->fillBar->spriteName(), templateSprite);
}

TEST_F(BossHpBarComponentTest, ABossWithoutBarsShowsOneFullBar) {
    for (int npcId : {10302, 77777}) {  // hpBarCount 0, and no row at all
        SCOPED_TRACE(npcId);
        BattlePropertyVO* boss = Record("boss", 1000, 640, NpcType::Boss, npcId);
        ASSERT_TRUE(Open());
        Hit(boss, 640);
        EXPECT_TRUE(Shown(hud->bossHpBar));
        // With no bar count there is no share to work out, so 640 of 1000 still shows as full.
        EXPECT_EQ(Fill(), 1.0f);
        EXPECT_EQ(Label(), "");
        EXPECT_FALSE(BeneathShown());
        // Each id gets a newly opened HUD, so nothing carries over from the one before.
        Close();
    }
}

TEST(BossHpBarComponent, HealthOfSaturatesTheMaximum) {
    BattlePropertyVO vo;
    vo.hpMax = AttributeParam(1000);
    vo.hpMax.valuePlus = 200;
    vo.hpMax.valueMul = 0.5f;
    vo.hp = 900;
    BossHealthData d = BossHpBarComponent::HealthOf(vo, 4);
    // The added value goes in before the multiplier: (1000 + 200) * 1.5 = 1800, and a quarter of
    // that is 450 a bar.
    EXPECT_EQ(d.maxHp, 1800);
    EXPECT_EQ(d.everyBarCount, 450);
    EXPECT_EQ(d.personalHp, 900);
    vo.hpMax = AttributeParam(1e12f);
    d = BossHpBarComponent::HealthOf(vo, 4);
    EXPECT_EQ(d.maxHp, std::numeric_limits<int32_t>::max());
    // Only maxHp is held to the int32 limit; the bar size is divided from the full value. The
    // expectation goes through the same float because 1e12f is really 999999995904.
    EXPECT_EQ(d.everyBarCount, static_cast<int64_t>(1e12f) / 4);
    // A count of zero gives a bar size of zero and must not reach the division.
    EXPECT_EQ(BossHpBarComponent::HealthOf(vo, 0).everyBarCount, 0);
}

namespace {

class BuffListComponentTest : public HUDFixture {
protected:
    // A buff of the record, started `ago` seconds before now.
    BuffDataVO* Buff(BattlePropertyVO* vo, int group, int type, float time, float ago) {
        auto buff = std::make_unique<BuffDataVO>(100 + group, time);
        buff->buffConfig.Type = type;
        buff->buffConfig.Group = group;
        buff->vo = vo;
        buff->startTime = engine::Time::time() - ago;
        // The record's buffList takes ownership in the next line, so the raw pointer is taken
        // first. It stays valid until that group's entry is replaced or erased.
        BuffDataVO* raw = buff.get();
        vo->buffList[group] = std::move(buff);
        return raw;
    }
    BuffListComponent* List() { return hud->buffComponent; }
    // Cells are matched by the buff's address, and null means that this buff has no cell.
    engine::Image* Bar(BuffDataVO* buff) {
        for (auto& [known, entry] : List()->buffIcons)
            if (known == buff) return entry.bar.Get();
        return nullptr;
    }
};

}  // namespace

TEST_F(BuffListComponentTest, CellsShowTheTimeLeftInTheirTypesColour) {
    engine::Runtime::Get().StepSeconds(10.0f);
    BuffDataVO* speed = Buff(Player(), 1, 3, 10, 4);
    ASSERT_TRUE(Open());  // the record's running buffs show at once
    ASSERT_EQ(List()->buffIcons.size(), 1u);
    // Four of ten seconds are gone, so 0.6 is left; the tolerance covers the frames spent on
    // opening.
    EXPECT_NEAR(Bar(speed)->fillAmount(), 0.6f, 0.005f);
    EXPECT_EQ(Bar(speed)->color, engine::Colors::From255(55, 189, 238));

    struct Case {
        const char* name;
        int type;
        float time, ago, fill;
    };
    // A duration of -1 or 0 has no end and shows a full bar. The buff of 2 s that began 5 s ago
    // would come to -1.5 and is held at 0.
    const Case cases[] = {
        {"permanent", 4, -1, 30, 1}, {"no duration", 6, 0, 0, 1}, {"ran out", 12, 2, 5, 0}};
    int group = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every buff takes a group of its own, since a second one in the same group would free the
        // first while its cell is showing.
        BuffDataVO* buff = Buff(Player(), group++, c.type, c.time, c.ago);
        Send("ADD_BUFF", buff);
        ASSERT_NE(Bar(buff), nullptr);
        EXPECT_FLOAT_EQ(Bar(buff)->fillAmount(), c.fill);
        EXPECT_EQ(Bar(buff)->color, *BuffListComponent::BarColor(c.type));
    }

    // The bars drain on game time.
    engine::Runtime::Get().StepSeconds(2.0f);
    // Six of the ten seconds have passed by now.
    EXPECT_NEAR(Bar(speed)->fillAmount(), 0.4f, 0.01f);
}

TEST_F(BuffListComponentTest, OneCellPerPlayerBuffAndARefreshKeepsIt) {
    BattlePropertyVO* zombie = Record("z", 5, 5, NpcType::Common, 10101);
    ASSERT_TRUE(Open());
    BuffDataVO* buff = Buff(Player(), 1, 8, 10, 0);
    Send("ADD_BUFF", buff);
    // Sending the same buff twice must find the existing cell and not add another.
    Send("ADD_BUFF", buff);
    ASSERT_EQ(List()->buffIcons.size(), 1u);
    // The cell's address is kept to show that the refresh reuses it and does not build a new one
    // that looks the same.
    engine::SceneObject* cell = List()->buffIcons[0].second.cell.Get();
    // Refreshed: same record, new start; its bar restarts in the same cell.
    engine::Runtime::Get().StepSeconds(5.0f);
    buff->startTime = engine::Time::time();
    Send("ADD_BUFF", buff);
    Frame();
    EXPECT_EQ(List()->buffIcons[0].second.cell.Get(), cell);
    EXPECT_NEAR(Bar(buff)->fillAmount(), 1.0f, 0.01f);
    // The template's colour stays for a type without its own.
    EXPECT_FALSE(BuffListComponent::BarColor(8).has_value());

    BuffDataVO* other = Buff(zombie, 1, 3, 10, 0);
    // This buff has the same group number as the player's but another owner, so neither adding nor
    // removing it may touch the player's cell.
    Send("ADD_BUFF", other);
    Send("REMOVE_BUFF", other);
    EXPECT_EQ(List()->buffIcons.size(), 1u);
    Send("REMOVE_BUFF", buff);
    EXPECT_TRUE(List()->buffIcons.empty());
    // The cell has to leave the layout too, not just the component's list.
    EXPECT_EQ(hud->buffGup->transform().childCount(), 0);
    // Removing a buff that has no cell must do nothing.
    Send("REMOVE_BUFF", buff);
}

TEST_F(BuffListComponentTest, ABuffFreedUnannouncedLosesItsCell) {
    ASSERT_TRUE(Open());
    Send("ADD_BUFF", Buff(Player(), 1, 3, 10, 0));
    Send("ADD_BUFF", Buff(Player(), 2, 4, 10, 0));
    ASSERT_EQ(List()->buffIcons.size(), 2u);
    // Erasing the entry destroys the buff and no REMOVE_BUFF is sent, so the component has to
    // notice by the next frame that its buff is gone, without reading it.
    Player()->buffList.erase(1);  // as a replaced record releases its buffs
    Frame();
    ASSERT_EQ(List()->buffIcons.size(), 1u);
    EXPECT_EQ(hud->buffGup->transform().childCount(), 1);
}

namespace {

class IntegralUIComponentTest : public HUDFixture {
protected:
    IntegralUIComponent* Score() { return hud->integralUIComponent; }
    // The defaults describe a goal of 90 split over three markers, with index -1 where no
    // milestone is reported.
    TreasureChestData Data(int present, int expect = 90, int count = 3, int index = -1,
                           bool geted = false) {
        TreasureChestData d;
        d.expectScore = expect;
        d.presentScore = present;
        d.count = count;
        d.index = index;
        d.geted = geted;
        d.iconId = 1003;
        return d;
    }
    engine::Transform* Marker(int i) { return Score()->rewardGup->GetChild(i); }
    glm::vec2 MarkerPos(int i) {
        return Marker(i)->sceneObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    std::string MarkerLabel(int i) {
        return Marker(i)->Find("Image/Label")->sceneObject()->GetComponent<engine::Text>()->text;
    }
    bool Ticked(int i) { return Shown(Marker(i)->Find("CheckMark")->sceneObject()); }
    // The flight's landing, as the collect-effect window would call it.
    void Land(size_t flight) {
        // flight counts from 0 over all the collect commands sent so far, in the order of sending.
        // A chest flight has no landing callback and would fail the assertion below.
        const auto* effect = Notes("OpenCollectEffectCommand")[flight].BodyAs<CollectEffectData>();
        ASSERT_NE(effect, nullptr);
        ASSERT_TRUE(effect->onFinishCallBack);
        effect->onFinishCallBack(std::any(effect->IconId));
    }
};

}  // namespace

// Labels are multiples of a whole-number step, divided first and multiplied after: 100 over three
// markers gives 33, 66 and 99, so the last label can stay below the goal.
TEST_F(IntegralUIComponentTest, MarkersDivideTheBarIntoEqualSteps) {
    struct Case {
        int count, expect;
        std::vector<float> xs;
        std::vector<std::string> labels;
    };
    const Case cases[] = {{3, 90, {200, 400, 600}, {"30", "60", "90"}},
                          {1, 90, {300}, {"90"}},
                          {3, 100, {200, 400, 600}, {"33", "66", "99"}}};
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Send("MIDDLEADDSCORE", Data(0, c.expect, c.count));
        ASSERT_EQ(Score()->rewardGup->childCount(), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_FLOAT_EQ(MarkerPos(i).x, c.xs[i]);
            EXPECT_FLOAT_EQ(MarkerPos(i).y, 50);
            EXPECT_EQ(MarkerLabel(i), c.labels[i]);
        }
        // The layout is made only when the count changes.
        Send("MIDDLEADDSCORE", Data(0, 1000, c.count));
        // The goal went up to 1000 with the same number of markers, so the old labels must still
        // stand.
        EXPECT_EQ(MarkerLabel(c.count - 1), c.labels.back());
        // Dropping the count to 0 makes the next case a change again, which is what gets its
        // markers built.
        Send("MIDDLEADDSCORE", Data(0, c.expect, 0));
    }
}

TEST_F(IntegralUIComponentTest, ScoreFliesInThenRedrawsAndFiresTheMilestones) {
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Shown(hud->boxProgress));
    Send("MIDDLEADDSCORE", Data(0));
    EXPECT_TRUE(Shown(hud->boxProgress));
    // A score of 0 shows the bar at once but has no points to fly in.
    EXPECT_TRUE(Notes("OpenCollectEffectCommand").empty());
    EXPECT_EQ(Score()->middleScoreText->text, "0");

    int fired = 0;
    auto* effects =
        engine::Facade::Instance().RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
    CallBackEffect milestone;
    milestone.type = CallBackEffectType::IntegralTask;
    // 30 lies between the scores 0 and 35 sent here, so the callback is due once, when the second
    // score lands.
    milestone.triggerIntegral = 30;
    milestone.callBack = [&fired](const std::any&) { ++fired; };
    effects->RegisterCallBackEffect(milestone);

    Send("MIDDLEADDSCORE", Data(35, 90, 3, 1));
    ASSERT_EQ(Notes("OpenCollectEffectCommand").size(), 1u);
    const auto* flight = Notes("OpenCollectEffectCommand")[0].BodyAs<CollectEffectData>();
    EXPECT_EQ(flight->endPosType, CollectEffectEndPosType::Intergal);
    EXPECT_EQ(flight->endPos, glm::vec3(0.0f));
    EXPECT_EQ(flight->IconId, 1003);
    EXPECT_EQ(Score()->middleScoreText->text, "0");  // not before the icon lands
    EXPECT_FALSE(Ticked(0));
    // Landing drives the whole redraw: label, slider, tick and milestone callbacks all wait for
    // it.
    Land(0);
    EXPECT_EQ(Score()->middleScoreText->text, "35");
    EXPECT_EQ(Score()->middleScoreFillImg->maxValue(), 90);
    EXPECT_EQ(Score()->middleScoreFillImg->value(), 35);
    // The index in the data counts from 1, so index 1 ticks the first marker, which is child 0.
    EXPECT_TRUE(Ticked(0));
    EXPECT_FALSE(Ticked(1));
    EXPECT_EQ(fired, 1);

    // A milestone reported again changes only the slider and the label; an index past the
    // markers ticks nothing.
    Send("MIDDLEADDSCORE", Data(40, 90, 3, 2, true));
    Land(1);
    // Index 2 would tick this marker, but geted is true, so the landing leaves the ticks alone.
    EXPECT_FALSE(Ticked(1));
    EXPECT_EQ(Score()->middleScoreText->text, "40");
    Send("MIDDLEADDSCORE", Data(50, 90, 3, 9));
    Land(2);
    EXPECT_EQ(Score()->middleScoreText->text, "50");
}

TEST_F(IntegralUIComponentTest, ChestFliesFromItsMarkerHalfASecondLater) {
    ASSERT_TRUE(Open());
    // The chest starts from a marker, so the markers have to be laid out before the chest messages
    // are sent.
    Send("MIDDLEADDSCORE", Data(0));
    // Markers count from 1 here, so 3 is the last one, and both 4 and 0 fall outside and must send
    // nothing.
    Send("TREASURECHESTEFFECT", 3, "4001");
    Send("TREASURECHESTEFFECT", 4, "4001");  // no fourth marker
    Send("TREASURECHESTEFFECT", 0, "4001");
    engine::Runtime::Get().StepSeconds(0.4f);
    EXPECT_TRUE(Notes("OpenCollectEffectCommand").empty());
    // 0.6 s in all, just past the half-second delay; one command shows that only the valid
    // marker's chest has left.
    engine::Runtime::Get().StepSeconds(0.2f);
    ASSERT_EQ(Notes("OpenCollectEffectCommand").size(), 1u);
    const auto* chest = Notes("OpenCollectEffectCommand")[0].BodyAs<CollectEffectData>();
    EXPECT_EQ(chest->endPosType, CollectEffectEndPosType::Bag);
    EXPECT_EQ(chest->IconId, 4001);
    EXPECT_FLOAT_EQ(chest->durationFlyToEndPos, 0.5f);
    // A zero start would mean that the marker's position was not used.
    EXPECT_NE(chest->startPos, glm::vec3(0.0f));
    EXPECT_FALSE(chest->onFinishCallBack);
}

TEST_F(IntegralUIComponentTest, NoChestFlightAfterTheHUDCloses) {
    ASSERT_TRUE(Open());
    Send("MIDDLEADDSCORE", Data(0));
    Send("TREASURECHESTEFFECT", 1, "not a number");
    Close();
    // Steps well past the half second at which a flight would have left, had the HUD stayed open.
    engine::Runtime::Get().StepSeconds(1.0f);
    EXPECT_TRUE(Notes("OpenCollectEffectCommand").empty());
}

TEST_F(IntegralUIComponentTest, WithoutAPlayerTheScoreFliesFromMidScreen) {
    playerEntity->Destroy(0);
    // The frame lets the destruction take effect before the HUD opens, so that no player is found.
    Frame();
    ASSERT_TRUE(Open());
    Send("MIDDLEADDSCORE", Data(10));
    ASSERT_EQ(Notes("OpenCollectEffectCommand").size(), 1u);
    const auto* flight = Notes("OpenCollectEffectCommand")[0].BodyAs<CollectEffectData>();
    EXPECT_EQ(flight->startPos,
              glm::vec3(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0));
    // The landing must redraw the score without a player as well.
    Land(0);
    EXPECT_EQ(Score()->middleScoreText->text, "10");
}
