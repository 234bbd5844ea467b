/*
 * Steps SmoothDamp frame by frame and compares the result with the exact solution of a critically
 * damped spring. The velocity is passed by reference and carried from one call to the next, so
 * each moving value needs a velocity variable of its own.
 */
#include "engine/tween/SmoothDamp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The critically damped spring from x0 with velocity v0, t seconds later.
double ClosedForm(double x0, double v0, double target, double smoothTime, double t) {
    // A smooth time of 0.2 gives omega 10; from rest, (1 + 2) * exp(-2), about 0.41 of the
    // distance, is left after 0.2 s.
    const double omega = 2.0 / smoothTime;
    const double offset = x0 - target;
    return target + (offset + (v0 + omega * offset) * t) * std::exp(-omega * t);
}

}  // namespace

TEST(SmoothDamp, FollowsTheClosedFormWhateverTheFrameSteps) {
    struct Case {
        const char* name;
        float from, to, velocity, smoothTime;
        float step;  // seconds per frame
        int frames;
    };
    const Case cases[] = {
        {"a hole shrinking at 60 frames a second", 900, 120, 0, 0.2f, 1.0f / 60, 30},
        {"uneven long frames", 900, 120, 0, 0.2f, 0.07f, 6},
        {"growing, with a start velocity", -5, 5, 30, 0.5f, 0.01f, 100},
        {"already there stays there", 3, 3, 0, 0.2f, 1.0f / 60, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float x = c.from, v = c.velocity;
        for (int i = 0; i < c.frames; ++i) x = SmoothDamp(x, c.to, v, c.smoothTime, c.step);
        const double t = static_cast<double>(c.step) * c.frames;
        const double expected = ClosedForm(c.from, c.velocity, c.to, c.smoothTime, t);
        // The tolerance grows with the distance, 0.78 for 900 to 120, and the floor of 1 keeps it
        // above zero when start and target are equal.
        EXPECT_NEAR(x, expected, 1e-3 * std::max(1.0f, std::fabs(c.from - c.to)));
    }
}

TEST(SmoothDamp, NeverOvershootsFromRestAndKeepsStillOnAZeroStep) {
    float x = 0, v = 0;
    // Ten seconds is 50 smooth times, long enough to settle within the tolerances below.
    for (int i = 0; i < 600; ++i) {
        x = SmoothDamp(x, 10, v, 0.2f, 1.0f / 60);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-4f);
    EXPECT_NEAR(v, 0.0f, 1e-3f);
    // Both checks are exact: a zero step must change neither the value nor the velocity.
    float still = 4, sv = 2;
    EXPECT_EQ(SmoothDamp(still, 10, sv, 0.2f, 0), 4.0f) << "a frame with no time";
    EXPECT_EQ(sv, 2.0f);
}

TEST(SmoothDamp, VectorComponentsMoveIndependently) {
    glm::vec3 p{100, 0, -50}, v{0, 0, 0};
    float x = 100, vx = 0;
    for (int i = 0; i < 12; ++i) {
        p = SmoothDamp(p, glm::vec3(20, 0, 50), v, 0.2f, 1.0f / 60);
        x = SmoothDamp(x, 20, vx, 0.2f, 1.0f / 60);
    }
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, 0.0f) << "a component at its target does not move";
    EXPECT_NEAR(p.z, ClosedForm(-50, 0, 50, 0.2, 12.0 / 60), 1e-3);
    glm::vec2 q{0, 10}, qv{0, 0};
    // A single 0.1 s step from rest leaves 2 * exp(-1), about 0.736 of the distance: q.x is near
    // 2.64 and q.y near 7.36.
    q = SmoothDamp(q, glm::vec2(10, 0), qv, 0.2f, 0.1f);
    EXPECT_NEAR(q.x, ClosedForm(0, 0, 10, 0.2, 0.1), 1e-4);
    EXPECT_NEAR(q.y, ClosedForm(10, 0, 0, 0.2, 0.1), 1e-4);
}
