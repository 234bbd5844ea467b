/*
 * Checks the engine's core services one at a time: dates and clocks, random numbers, handles, the
 * frame loop, the class registry and the opening of addresses. Much of what is tested is state
 * shared by the whole process, reached through static calls or Runtime::Get(). A test therefore
 * sets the seed, the reset or the captured log it relies on before it measures anything. Hooks and
 * sinks that capture local variables by reference are taken out again before the test returns.
 */
#include "engine/core/Application.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/Guid.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace engine;

TEST(DateTime, TicksRoundTripAndKnownDates) {
    DateTime epoch{1970, 1, 1, 0, 0, 0};
    // A tick is 100 ns, so a day has 864,000,000,000 of them; 719,162 days from the start of year
    // 1 to 1970 give this number.
    EXPECT_EQ(epoch.ToTicks(), 621355968000000000LL);  // the well-known Unix epoch in ticks
    DateTime dt{2026, 12, 29, 4, 0, 59, 250};
    DateTime back = DateTime::FromTicks(dt.ToTicks());
    EXPECT_EQ(back.year, 2026);
    EXPECT_EQ(back.month, 12);
    EXPECT_EQ(back.day, 29);
    EXPECT_EQ(back.hour, 4);
    EXPECT_EQ(back.second, 59);
    EXPECT_EQ(back.millisecond, 250);
    EXPECT_EQ(DateTime::FromTicks(0).year, 1);
    EXPECT_EQ((DateTime{2026, 12, 29}).DayOfWeek(), 2);  // a Tuesday
    DateTime parsed;
    ASSERT_TRUE(DateTime::Parse("2024-02-29 23:59:01", parsed));
    EXPECT_EQ(parsed.ToString(), "2024-02-29 23:59:01");
    EXPECT_FALSE(DateTime::Parse("yesterday", parsed));
    EXPECT_FALSE(DateTime::Parse("2025-02-30 10:00:00", parsed)) << "no such day";
    // Date-only text is accepted, as the 2000-02-29 case shows, so this is refused for its day and
    // not for its missing time.
    EXPECT_FALSE(DateTime::Parse("2025-02-29", parsed)) << "not a leap year";
    EXPECT_FALSE(DateTime::Parse("2024-04-31", parsed));
    EXPECT_TRUE(DateTime::Parse("2000-02-29", parsed)) << "every 400 years a leap year";
    EXPECT_FALSE(DateTime::Parse("1900-02-29", parsed));
}

TEST(Clock, SimulatedClockMovesOnlyWithFrames) {
    // The start value is set by hand, so the result does not hang on the machine's date. The 60
    // steps should add 10,000,000 ticks; the tolerance of 1,000 ticks is 0.1 ms and absorbs the
    // rounding of 1/60.
    Clock::SetLocalTicks(DateTime{2026, 1, 1}.ToTicks());
    const int64_t start = Clock::LocalTicks();
    for (int i = 0; i < 60; ++i) Runtime::Get().Step(1.0f / 60.0f);
    // One simulated second, exact to well under a millisecond.
    EXPECT_NEAR(static_cast<double>(Clock::LocalTicks() - start), 1e7, 1e3);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random::Seed(42);
    std::vector<uint32_t> a;
    for (int i = 0; i < 8; ++i) a.push_back(Random::NextUInt());
    Random::Seed(42);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a[i], Random::NextUInt());
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper bound, so 3 to 7 yields 3, 4, 5 or 6, while the
        // float may reach 1.0 itself.
        int r = Random::Range(3, 7);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 7);
        float f = Random::value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    std::string g = Guid::NewGuid();
    EXPECT_EQ(g.size(), 32u);
    EXPECT_EQ(g.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(Random, ResetGoesBackToTheFirstSequenceOfAFreshProcess) {
    Random::Reset();
    std::vector<uint32_t> first;
    for (int i = 0; i < 4; ++i) first.push_back(Random::NextUInt());
    // A new seed and one draw move the generator away, so the second Reset has to restore both the
    // seed and the position in the sequence.
    Random::Seed(7);
    Random::NextUInt();
    Random::Reset();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(first[i], Random::NextUInt());
}

struct Thing : Trackable {
    int value = 7;
};

TEST(Handle, TurnsNullAfterDestroyOrRenew) {
    auto thing = std::make_unique<Thing>();
    Handle<Thing> h(thing.get());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->value, 7);
    // This copy predates the renewal. RenewHandle cuts off handles taken earlier although the
    // object itself lives on.
    Handle<Thing> old = h;
    thing->RenewHandle();
    EXPECT_FALSE(old);
    Handle<Thing> fresh(thing.get());
    // The handle made after the renewal loses its target only here, when the object is destroyed.
    thing.reset();
    EXPECT_FALSE(fresh);
    EXPECT_FALSE(Handle<Thing>());
}

TEST(Runtime, FixedStepsFollowScaledTime) {
    Runtime& rt = Runtime::Get();
    rt.Reset();
    int fixed = 0;
    // Inside a fixed step deltaTime reads the fixed 0.02 s and not the 0.1 s of the frame, which
    // is why one frame of 0.1 s runs this hook five times.
    int id = rt.AddHook(FramePass::GameFixedStep, "test", [&] {
        ++fixed;
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    });
    rt.Step(0.1f);
    EXPECT_EQ(fixed, 5);
    // At scale zero the scaled time stands still and no fixed step runs, but the real time still
    // grows: 0.1 + 0.1 = 0.2 s.
    Time::SetTimeScale(0);
    rt.Step(0.1f);
    EXPECT_EQ(fixed, 5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2f, 1e-6);
    Time::SetTimeScale(1);
    // One frame of 0.01 s is too short for a fixed step. The remainder carries over, so the second
    // frame completes 0.02 s and gives the sixth.
    rt.Step(0.01f);
    rt.Step(0.01f);
    EXPECT_EQ(fixed, 6);
    // The hook refers to a local counter, so it has to leave the shared Runtime before this
    // function ends.
    rt.RemoveHook(id);
}

TEST(Runtime, PhasesRunInOrderAndEndOfFrameCallsRunOnce) {
    Runtime& rt = Runtime::Get();
    rt.Reset();
    std::string order;
    std::vector<int> ids;
    // Added out of order: the passes decide, and hooks of one pass keep the order they came in.
    ids.push_back(rt.AddHook(FramePass::GameLateUpdate, "t", [&] { order += "L"; }));
    ids.push_back(rt.AddHook(FramePass::Tweens, "t", [&] { order += "T"; }));
    ids.push_back(rt.AddHook(FramePass::GameUpdate, "t", [&] { order += "U"; }));
    ids.push_back(rt.AddHook(FramePass::GameInput, "t", [&] { order += "I"; }));
    ids.push_back(rt.AddHook(FramePass::GameAsync, "t", [&] { order += "A"; }));
    ids.push_back(rt.AddHook(FramePass::GameUpdate, "t", [&] { order += "u"; }));
    ids.push_back(rt.AddHook(FramePass::SceneUpdate, "t", [&] { order += "S"; }));
    rt.CallAtEndOfFrame([&] { order += "E"; });
    rt.Step(0.0f);
    rt.Step(0.0f);
    // The first frame gives ISUuTALE and the second ISUuTAL, as the end-of-frame call is used up.
    // A step of zero seconds still runs the passes.
    EXPECT_EQ(order, "ISUuTALEISUuTAL");
    for (int id : ids) rt.RemoveHook(id);
}

struct Base {
    virtual ~Base() = default;
    virtual int Value() const = 0;
};
struct Plain : Base {
    int Value() const override { return 1; }
};
struct WithArg : Base {
    // The cast throws std::bad_any_cast if the argument holds anything but an int.
    explicit WithArg(const std::any& a) : v(std::any_cast<int>(a)) {}
    int Value() const override { return v; }
    int v;
};

TEST(ClassRegistry, CreatesByFullNameWithOrWithoutArgument) {
    ClassRegistry::Register<Base, Plain>("Game.Plain");
    ClassRegistry::Register<Base, WithArg>("Game.WithArg");
    EXPECT_EQ(ClassRegistry::Create<Base>("Game.Plain")->Value(), 1);
    EXPECT_EQ(ClassRegistry::Create<Base>("Game.WithArg", 9)->Value(), 9);
    EXPECT_EQ(ClassRegistry::Create<Base>("Game.Nothing"), nullptr);
    // The base type is part of the lookup, so the right name under another base finds nothing.
    EXPECT_EQ(ClassRegistry::Create<Plain>("Game.Plain"), nullptr);  // registered as Base
}

TEST(Application, OpenURLRecordsAndTracesTheAddressOnly) {
    Log::ClearCaptured();
    std::vector<std::string> lines;
    Trace::Enable("url");
    // The sink writes into a local vector; it is replaced by an empty one below, before that
    // vector goes out of scope.
    Trace::SetSink([&](const std::string& category, const std::string& details) {
        lines.push_back(category + " " + details);
    });
    Application::ClearOpenedURLs();
    Application::OpenURL("https://example.org/privacy?lang=en");
    // The refused address leaves no trace line and no record, only a warning, so both lists hold a
    // single entry.
    Application::OpenURL("");
    Trace::SetSink({});
    Trace::Enable("url", false);
    EXPECT_EQ(lines, std::vector<std::string>{"url open https://example.org/privacy?lang=en"});
    EXPECT_EQ(Application::openedURLs(),
              std::vector<std::string>{"https://example.org/privacy?lang=en"})
        << "an empty address is refused";
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no address"));
    Application::ClearOpenedURLs();
}
