/*
 * Tests the widgets' behaviour over time and their creation from data: typed text with tags,
 * tweens on scaled and real time, listeners that are dropped together, and components built by
 * type name from JSON. The typing test calls static functions and needs no scene; the others use
 * the UITest fixture. In the tween test the steps build on each other, since the elapsed time of
 * both tweens carries on from one block to the next.
 */
#include "UITestScene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Subscriptions.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTyping.h"
#include "engine/ui/UIComponentTypes.h"
#include "engine/ui/UITweens.h"

using namespace engine;

// Progress counts visible characters, and tags cost nothing. The sample has five, so 0.6 shows
// three: the opening tag comes in along with the c. At 0.8 the d is the last one inside, and the
// closing tag follows it at once. The count is rounded, so half of three Chinese characters, 1.5,
// shows two.
TEST(TextTyping, NeverShowsHalfATag) {
    const std::string to = "ab<color=red>cd</color>e";
    struct Case {
        float progress;
        const char* expected;
    };
    const Case cases[] = {{0.0f, ""},
                          {0.2f, "a"},
                          {0.4f, "ab"},
                          {0.6f, "ab<color=red>c"},
                          {0.8f, "ab<color=red>cd</color>"},
                          {1.0f, "ab<color=red>cd</color>e"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(TextTyping::At("", to, c.progress, true), c.expected);
    }
    // Chinese text types whole characters (three bytes each in UTF-8).
    EXPECT_EQ(TextTyping::At("", "你好吗", 0.5f, true), "你好");
    // New text replaces the old from the left: one of two characters is typed, and the old text
    // stays from its second character on.
    EXPECT_EQ(TextTyping::At("xyz", "ab", 0.5f, false), "ayz");
    // Scrambling fills the part not yet typed, so the length is the full 4 at half progress,
    // although two characters are typed.
    EXPECT_EQ(TextTyping::At("", "abcd", 0.5f, false, ScrambleMode::Numerals).size(), 4u);
    EXPECT_EQ(Text::StripTags(to), "abcde");
}

TEST_F(UITest, WidgetTweensAndSubscriptionsUndoCleanly) {
    Canvas* c = MakeCanvas("Plot");
    Image* img = MakeImage("Bar", *c->transform());
    // Values above 1 are clamped, so the tween below starts from 1.
    img->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
    // SetUpdate(true) puts this tween on real time. The typing tween below lacks it and stands
    // still while the time scale is 0.
    UITweens::FillAmount(*img, 0.0f, 0.5f)->SetEase(Ease::Linear)->SetUpdate(true);
    auto* label = MakeNode("Label", *c->transform())->sceneObject()->AddComponent<Text>();
    UITweens::TypeText(*label, "<color=red>hi</color>", 1.0f)->SetEase(Ease::Linear);
    Time::SetTimeScale(0);
    Runtime::Get().StepFrames(15, 0.02f);  // 0.3 s real time; scaled time stands still
    // 0.3 s of 0.5 s is 60 % of the way from 1 to 0, which leaves 0.4.
    EXPECT_NEAR(img->fillAmount(), 0.4f, 1e-3f);
    EXPECT_EQ(label->text, "");
    Time::SetTimeScale(1);
    // 30 * 0.02 = 0.6 s of scaled time brings the typing to 0.6 of two visible characters, 1.2,
    // rounded to one. The fill tween passes its 0.5 s meanwhile and ends.
    Runtime::Get().StepFrames(30, 0.02f);
    EXPECT_EQ(label->text, "<color=red>h");
    EXPECT_EQ(label->VisibleText(), "h");

    auto* btn = img->sceneObject()->AddComponent<Button>();
    Subscriptions subs;
    int clicks = 0;
    for (int open = 0; open < 3; ++open) {  // a pooled window opened three times
        subs.Listen(btn->onClick, [&] { ++clicks; });
        subs.Keep(UITweens::Fade(*img, 0, 1));
        btn->Press();
        // Clear drops the listener and the kept tween before the next round. Were listeners left
        // behind, the presses would count 1 + 2 + 3 = 6 instead of 3.
        subs.Clear();
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(btn->onClick.ListenerCount(), 0);
    Runtime::Get().StepFrames(2);
    EXPECT_EQ(TweenManager::ActiveCount(), 1);  // only the typing tween is left
}

TEST_F(UITest, TemplateFieldsAreReadAndCheckedByName) {
    // Type names have to be registered before AddTo can look them up.
    UIComponentTypes::RegisterAll();
    SceneObject* o = SceneObject::Create("Panel");
    std::string error;
    ASSERT_TRUE(ComponentTypes::AddTo(*o, "RectTransform",
                                      Json::parse(R"({"anchorMin": [0, 1], "anchorMax": [1, 1],
                                      "sizeDelta": [0, 120], "anchoredPosition": [0, -60]})"),
                                      error))
        << error;
    ASSERT_TRUE(ComponentTypes::AddTo(*o, "Canvas",
                                      Json::parse(R"({"renderMode": "ScreenSpaceCamera",
                                      "sortingOrder": 3})"),
                                      error))
        << error;
    // The fill amount from the data is clamped as in the setter: 2 reads back as 1 below.
    ASSERT_TRUE(ComponentTypes::AddTo(
        *o, "Image", Json::parse(R"({"sprite": "btn_ok", "color": [1, 0, 0, 1], "fillAmount": 2})"),
        error))
        << error;
    auto* canvas = o->GetComponent<Canvas>();
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->sortingOrder, 3);
    EXPECT_EQ(o->GetComponent<Image>()->spriteName(), "btn_ok");
    EXPECT_FLOAT_EQ(o->GetComponent<Image>()->fillAmount(), 1);
    // A misspelt field makes the whole call fail, and the message quotes the unknown name so that
    // the template's author can find it.
    EXPECT_FALSE(ComponentTypes::AddTo(*o, "FadeGroup", Json::parse(R"({"alhpa": 0})"), error));
    EXPECT_NE(error.find("alhpa"), std::string::npos);
    // Here the field is known but its value is no render mode; that fails too instead of falling
    // back to a default.
    EXPECT_FALSE(
        ComponentTypes::AddTo(*o, "Canvas", Json::parse(R"({"renderMode": "Sideways"})"), error));
}
