/*
 * Checks how analytics events become the text given to the SDK and which routes lead there. Events
 * go in through the manager, a notification or the start-up hook, and the tests read them back
 * with ReportedEvents or from the trace. The routes share the manager's running afCount, so the
 * order of calls within a test decides the numbers it expects. The expectations count from 0, so a
 * test needs a manager that has not reported yet.
 */
#include "PlatformFixture.h"

#include "engine/core/Trace.h"
#include "game/data/profile/TrackRichEventParam.h"
#include "game/data/startup/StartupServices.h"
#include "game/platform/InAppEventNames.h"
#include "game/platform/PlatformRegistration.h"

#include <clocale>

using namespace game;
using namespace platform_test;

TEST(Analytics, WireTextKeepsInsertionOrderAndEndsWithTheRunningCount) {
    PlatformManager* pm = PlatformManager::instance();
    pm->trackRichEvent("af_heart");
    pm->trackRichEvent("af_level", EventValues{{"af_level_start", "3"}});
    // This call and the next give the same pairs in opposite order, so sorting by key would make
    // one of the two expected lines fail.
    pm->trackRichEvent("af_x", EventValues{{"b", "1"}, {"a", "2"}});
    pm->trackRichEvent("af_x", EventValues{{"a", "2"}, {"b", "1"}});
    pm->trackRichEvent("af_heart");
    // The count belongs to the manager, not to an event name: the second af_heart is the fifth
    // event and carries 4.
    EXPECT_EQ(ReportedEvents(), (std::vector<std::string>{
                                    "af_heart af_count:0|",
                                    "af_level af_level_start:3|af_count:1|",
                                    "af_x b:1|a:2|af_count:2|",
                                    "af_x a:2|b:1|af_count:3|",
                                    "af_heart af_count:4|",
                                }));
}

TEST(Analytics, MissingMapSendsNothingAndACallersCountMovesToTheEnd) {
    PlatformManager* pm = PlatformManager::instance();
    // The cast gives the null the pointer type, so this goes through the same overload as &values
    // below.
    pm->trackRichEvent("af_box", static_cast<const EventValues*>(nullptr));
    EXPECT_TRUE(ReportedEvents().empty());
    // A refused event must not use up a number, or the next one would start at 1.
    EXPECT_EQ(pm->afCount, 0);
    EventValues values;
    // The caller's 99 is put in first on purpose: the result has to show the manager's 0 instead,
    // placed after af_box_get.
    values.Add(InAppEventNames::COUNT, 99).Add(InAppEventNames::BOX_GET, 5);
    pm->trackRichEvent(InAppEventNames::BOX, &values);
    EXPECT_EQ(ReportedEvents(), std::vector<std::string>{"af_box af_box_get:5|af_count:0|"});
}

TEST(Analytics, ValuesAreWrittenTheSameWhateverTheLocale) {
    // A comma locale must not turn 12.5 into "12,5"; skip the switch where none is installed.
    const bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    EventValues values;
    // One value each of floating, boolean and integer type; the boolean is written with a capital
    // letter, as False.
    values.Add("af_level_time", 12.5).Add("af_level_isrevive", false).Add("af_level_curhp", 1500LL);
    EXPECT_EQ(values.WireText(), "af_level_time:12.5|af_level_isrevive:False|af_level_curhp:1500|");
    // The locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    if (switched) std::setlocale(LC_ALL, "C");
}

TEST(Analytics, EventsAreTracedUnderEvent) {
    std::vector<std::string> lines;
    engine::Trace::Enable("event");
    engine::Trace::SetSink([&](const std::string& c, const std::string& d) {
        if (c == "event") lines.push_back(d);
    });
    PlatformManager::instance()->trackRichEvent("af_level", EventValues{{"af_level_start", "1"}});
    EXPECT_EQ(lines, std::vector<std::string>{"af_level af_level_start:1|af_count:0|"});
    // The sink holds a reference to the local lines, so it has to be removed before the test
    // returns.
    engine::Trace::SetSink(nullptr);
}

TEST(InAppEventNames, ValuesFollowTheNames) {
    EXPECT_STREQ(InAppEventNames::SHOP_PURCHASE, "af_purchase");
    EXPECT_STREQ(InAppEventNames::CHALLENGEDiff, "af_challengediff");
    EXPECT_STREQ(InAppEventNames::ADS_FLYBOXVIDEOIID, "af_ads_flyboxvideoiid");
    EXPECT_STREQ(InAppEventNames::COUNT, "af_count");
}

TEST(Analytics, EventsOfTheRoomsBelowArriveByNotificationAndStartUpHook) {
    RegisterPlatformClasses();
    engine::Facade::Instance().SendNotification(
        TrackRichEventParam::NAME, TrackRichEventParam{"af_box", {{"af_box_get", "3001"}}});
    // A body of another type is dropped without taking a number, which is why the event after it
    // carries 1.
    engine::Facade::Instance().SendNotification(TrackRichEventParam::NAME, std::string("junk"));
    StartupServices::Track("af_level", {{"af_level_start", "1"}});
    EXPECT_EQ(ReportedEvents(),
              (std::vector<std::string>{"af_box af_box_get:3001|af_count:0|",
                                        "af_level af_level_start:1|af_count:1|"}));
}
