/*
 * Runs tweens on scene objects by stepping the shared Runtime a fixed number of frames, then
 * checks positions, callback counts and how many tweens are still active. Setters such as SetEase
 * and OnComplete return the tween, so a test sets it up in one chain before the first frame moves
 * it. Expected values follow from elapsed time over duration, put through the ease. A Sequence
 * places such tweens and callbacks on one timeline.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The Runtime is shared by the whole process, and tests here leave objects alive, a kept sequence
// or a time scale of 0 behind. Resetting on both sides keeps that out of the next test, whose
// ActiveCount checks count every tween.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }
    // At the default 0.1 s a frame, a one-second tween takes ten frames.
    static void Frames(int n, float dt = 0.1f) { Runtime::Get().StepFrames(n, dt); }
};

}  // namespace

TEST(Ease, KnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The middle points can be worked out by hand: OutQuad at 0.5 is 1 - 0.5^2 = 0.75, OutQuart is
    // 1 - 0.5^4 = 0.9375, and InOutQuad at 0.25 is 2 * 0.25^2 = 0.125. For the elastic, back,
    // bounce and exponential curves the rows check end points, where a tween must start or land
    // exactly.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},    {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutBounce, 1.0f, 1.0f},
        {Ease::OutElastic, 0.0f, 0.0f}, {Ease::OutElastic, 1.0f, 1.0f},
        {Ease::InBack, 1.0f, 1.0f},     {Ease::InExpo, 0.0f, 0.0f},
        {Ease::Unset, 0.5f, 0.75f},  // the default ease is OutQuad
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);  // backs up first
}

TEST_F(TweenTest, MovesWithDefaultEaseAndCompletesOnce) {
    SceneObject* o = SceneObject::Create("o");
    int completes = 0;
    Tween* t = Tweens::LocalMoveX(o->transform(), 10, 1.0f)->OnComplete([&] { ++completes; });
    EXPECT_EQ(t->ease(), Ease::OutQuad);
    Frames(5);  // half way
    EXPECT_NEAR(o->transform().localPosition.x, 7.5f, 1e-4f);
    // Runs five frames past the end, so a tween that overshot or completed again would show.
    Frames(10);
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweenRunsAtTimeScaleZero) {
    SceneObject* o = SceneObject::Create("o");
    Tween* scaled = Tweens::LocalMoveX(o->transform(), 10, 1.0f)->SetEase(Ease::Linear);
    Tween* real =
        Tweens::LocalMoveY(o->transform(), 10, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    (void)scaled;
    (void)real;
    // Set after both tweens were created, so it applies to tweens already running. SetUpdate(true)
    // makes the second one ignore it and cover 0.5 s of its 1 s.
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 0);
    EXPECT_NEAR(o->transform().localPosition.y, 5, 1e-4f);
}

TEST_F(TweenTest, KilledTweenNeverCompletes) {
    SceneObject* o = SceneObject::Create("o");
    int completes = 0, kills = 0;
    // The handle can still be asked after the tween is gone, when it turns false; a raw Tween
    // pointer gives no such answer.
    TweenHandle h =
        Tweens::Scale(o->transform(), 2.0f, 1.0f)->OnComplete([&] { ++completes; })->OnKill([&] {
            ++kills;
        });
    Frames(3);
    h->Kill();
    // The scale is taken after the kill and compared later. Twenty more frames would have carried
    // a live tween all the way to 2.
    const float x = o->transform().localScale.x;
    Frames(20);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(o->transform().localScale.x, x);
    EXPECT_FALSE(h);  // gone after the pass

    int done = 0;
    Tween* t = Tweens::Scale(o->transform(), 3.0f, 1.0f)->OnComplete([&] { ++done; });
    // No frame runs between the kill and the checks, so the jump to the end and the callback must
    // both happen inside this call.
    t->Kill(true);  // completing first jumps to the end
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 3);
}

TEST_F(TweenTest, DelayLoopsAndDestroyedTarget) {
    SceneObject* o = SceneObject::Create("o");
    int steps = 0;
    // Timeline: the delay ends at 0.5 s, the forward leg at 1.5 s and the way back at 2.5 s. The
    // checks fall at 0.5, 1.5, 2.0 and 3.0 s, and OnStepComplete runs once for each leg.
    Tweens::LocalMoveX(o->transform(), 1, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetDelay(0.5f)
        ->SetLoops(2, LoopType::Yoyo)
        ->OnStepComplete([&] { ++steps; });
    Frames(5);
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 0);
    Frames(10);  // end of the forward leg
    EXPECT_NEAR(o->transform().localPosition.x, 1, 1e-4f);
    Frames(5);
    EXPECT_NEAR(o->transform().localPosition.x, 0.5f, 1e-4f);
    Frames(10);
    EXPECT_NEAR(o->transform().localPosition.x, 0, 1e-4f);
    EXPECT_EQ(steps, 2);

    int completes = 0;
    Tweens::LocalMoveX(o->transform(), 5, 1.0f)->OnComplete([&] { ++completes; });
    Frames(2);
    SceneObject::Destroy(o);
    Frames(20);  // dies quietly with its object
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceRunsItsPartsAndCallbacksInOrder) {
    SceneObject* o = SceneObject::Create("o");
    std::string log;
    Sequence* s = Sequence::Create();
    // Append starts a part at the current end, Join starts it together with the part appended
    // before, and InsertCallback takes a time from the start of the sequence. So x and y run from
    // 0 to 0.5 s, the pause lasts to 1.0, "b" fires there, and z runs to 1.5. The callback added
    // last fires at 0.25 s, because time decides the order, not the order of the calls.
    s->AppendCallback([&] { log += "a"; })
        ->Append(
            Tweens::LocalMoveX(o->transform(), 1, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] {
                log += "x";
            }))
        ->Join(Tweens::LocalMoveY(o->transform(), 2, 0.5f)->SetEase(Ease::Linear))
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { log += "b"; })
        ->Append(Tweens::LocalMoveZ(o->transform(), 3, 0.5f)->SetEase(Ease::Linear))
        ->InsertCallback(0.25f, [&] { log += "i"; });
    s->OnComplete([&] { log += "C"; });
    EXPECT_FLOAT_EQ(s->Duration(), 1.5f);
    Frames(1);
    EXPECT_EQ(log, "a");
    Frames(2);  // 0.3 s
    EXPECT_EQ(log, "ai");
    // 0.3 s of a 0.5 s linear part is 0.6 of the way: 0.6 of 1 for x and 1.2 of 2 for y.
    EXPECT_NEAR(o->transform().localPosition.x, 0.6f, 1e-4f);
    EXPECT_NEAR(o->transform().localPosition.y, 1.2f, 1e-4f);
    Frames(7);  // 1.0 s
    EXPECT_EQ(log, "aixb");
    EXPECT_NEAR(o->transform().localPosition.z, 0, 1e-4f);
    Frames(6);
    EXPECT_EQ(log, "aixbC");
    EXPECT_FLOAT_EQ(o->transform().localPosition.z, 3);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, FloatTweenStepsAndRotationTakesTheShortWay) {
    std::vector<float> seen;
    Tweens::Float(0, 100, 0.3f, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
    Frames(4);
    // Four frames give three values, at 0.1, 0.2 and 0.3 s: the setter is not called with the
    // start value, nor again after the end.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 33.333f, 1e-2f);
    EXPECT_FLOAT_EQ(seen.back(), 100);

    SceneObject* o = SceneObject::Create("o");
    o->transform().SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(o->transform(), {0, 0, 10}, 1.0f)->SetEase(Ease::Linear);
    Frames(5);
    const float z = o->transform().localEulerAngles().z;
    // From 350 to 10 the short way is 20 degrees through 0, so half way is 0; the long way would
    // be at 180. The remainder lets 359.99 count as close to 0 too.
    EXPECT_NEAR(std::remainder(z, 360.0f), 0.0f, 1e-2f);
}

TEST_F(TweenTest, AKeptSequenceThatHasPlayedOutPlaysWhatIsAppendedLater) {
    std::vector<float> seen;
    Sequence* s = Sequence::Create();
    // Without this the sequence would be removed once complete, and the pointer used for the later
    // appends would no longer be good.
    s->SetAutoKill(false);
    int completes = 0;
    s->OnComplete([&] { ++completes; });
    auto countUp = [&](float from, float to) {
        return Tweens::Float(from, to, 0.5f, [&](float v) { seen.push_back(v); })
            ->SetEase(Ease::Linear);
    };
    Frames(1);  // empty: completes at once
    EXPECT_TRUE(s->IsComplete());
    s->Append(countUp(0, 10));
    Frames(6);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 10);
    EXPECT_EQ(completes, 2);
    // Two appended while finished play one after the other, from where the sequence stopped.
    seen.clear();
    s->Append(countUp(10, 20))->Append(countUp(20, 30));
    Frames(3);
    // Three frames are 0.3 s of the first 0.5 s part, so 10 + 6 = 16. Five more make 0.8 s, which
    // is 0.3 s into the second part: 20 + 6 = 26. Had both parts started together, the second
    // would already have finished.
    EXPECT_NEAR(seen.back(), 16, 1e-3f);
    Frames(5);
    EXPECT_NEAR(seen.back(), 26, 1e-3f);
    Frames(3);
    EXPECT_FLOAT_EQ(seen.back(), 30);
    EXPECT_TRUE(s->IsActive());
}

TEST_F(TweenTest, ShortcutsTakeAStartValueThroughTheBase) {
    SceneObject* o = SceneObject::Create("o");
    o->transform().localPosition.x = 5;
    // SetEase returns the base tween, so SetFrom has to find the value type at run time. Half way
    // from 0 to 10 is 5; starting at the object's own 5 would give 7.5. The rotation likewise
    // gives 20 rather than 65.
    Tweens::LocalMoveX(o->transform(), 10, 1.0f)->SetEase(Ease::Linear)->SetFrom(0.0f);
    o->transform().SetLocalEulerAngles({0, 90, 0});
    Tweens::LocalRotate(o->transform(), {0, 40, 0}, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetFrom(glm::vec3(0, 0, 0));
    Frames(5);
    EXPECT_NEAR(o->transform().localPosition.x, 5, 1e-4f);
    EXPECT_NEAR(o->transform().localEulerAngles().y, 20, 1e-2f);

    // A start of the wrong kind is refused, and the tween starts where its target is.
    o->transform().localPosition.y = 3;
    Tweens::LocalMoveY(o->transform(), 4, 1.0f)->SetFrom(glm::vec2(9, 9));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "takes no start value of 2 numbers"));
    // One frame of the default ease covers 0.19 of the way, so y is near 3.19, between the
    // object's own start and the target.
    Frames(1);
    EXPECT_GT(o->transform().localPosition.y, 3);
    EXPECT_LT(o->transform().localPosition.y, 4);
}
