// When the stand-by page puts a floating box beside the hero, on a set clock: the day's first
// box at once, later ones no earlier than 3 minutes after the last tap or after start-up, and
// an untapped box again at the next arrival.
#include "tests/game/home/HomeFixture.h"

#include "engine/core/Clock.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/ui/UIConfig.h"

using namespace game;

namespace {

constexpr int64_t kSecond = engine::DateTime::TicksPerSecond;

int64_t At(int day, int hour, int minute) {
    engine::DateTime dt;
    dt.year = 2026;
    dt.month = 12;
    dt.day = day;
    dt.hour = hour;
    dt.minute = minute;
    return dt.ToTicks();
}

class FloatingBoxTimingTest : public hometest::HomeFixture {
protected:
    SceneProxy& scene() const {
        return *engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    }
    // Back to the stand-by page: the boxes asked for on this arrival.
    int Arrive() {
        const int before = Sent("LoadFloatingBoxCommand");
        const int clouds = Sent("SET_CLOUD_OPEN");
        ui()->CloseWindow(UIConfig::StandBy);
        Frames(2);
        ui()->OpenWindow(UIConfig::StandBy);
        FramesUntil([&] { return Sent("SET_CLOUD_OPEN") > clouds; });
        return Sent("LoadFloatingBoxCommand") - before;
    }
};

TEST_F(FloatingBoxTimingTest, TheBoxComesAtOnceEachDayThenWaitsThreeMinutesAfterATap) {
    engine::Clock::SetLocalTicks(At(29, 10, 0));
    Start();  // start-up: the pause runs from now
    vo().stage = 4;
    vo().todyLoadedFistFloatingBox = false;
    global().SetFuncUnlockState(FuncUnlock::FloatingBox, true);
    OpenHome();
    FramesUntil([this] { return Sent("SET_CLOUD_OPEN") > 0; });
    EXPECT_EQ(Sent("LoadFloatingBoxCommand"), 1) << "the day's first box, pause or not";
    EXPECT_TRUE(vo().todyLoadedFistFloatingBox);

    struct Step {
        const char* name;
        int64_t at;     // the clock at the arrival
        bool tapFirst;  // the box before is tapped rather than left
        int boxes;
    };
    const Step steps[] = {
        {"within the pause of start-up", At(29, 10, 2), false, 0},
        {"past it", At(29, 10, 3) + kSecond, false, 1},
        {"an untapped box comes back", At(29, 10, 4), false, 1},
        {"2 minutes after a tap", At(29, 10, 6), true, 0},
        {"3 minutes after it", At(29, 10, 7) + kSecond, false, 1},
    };
    int64_t tapped = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.tapFirst) {
            engine::Clock::SetLocalTicks(s.at - 2 * 60 * kSecond);
            scene().RecyleFloatingBox(true);
            tapped = engine::Clock::LocalTicks();
        }
        engine::Clock::SetLocalTicks(s.at);
        EXPECT_EQ(Arrive(), s.boxes);
    }
    EXPECT_EQ(scene().NextFloatingBoxTick(), tapped + 180 * kSecond);

    // The next day, once the refresh has run past 04:00: at once again.
    engine::Clock::SetLocalTicks(At(30, 4, 1));
    scene().RecyleFloatingBox(true);
    character().UpdatePlayerDataVOWithTime();
    EXPECT_FALSE(vo().todyLoadedFistFloatingBox);
    EXPECT_EQ(Arrive(), 1);
}

}  // namespace
