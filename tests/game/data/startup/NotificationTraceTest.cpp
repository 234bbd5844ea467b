/*
 * Checks which facade notifications become lines on the "notify" trace channel and how their
 * bodies are printed. Both tests install NotificationTrace on a reset runtime, collect the lines
 * through a sink and compare the full list at the end. A line is made of the notification name,
 * then the printed body if there is one, then the type if it is set. Because whole lists are
 * compared, a notification that should stay silent would show up as an extra line.
 */
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "game/data/startup/NotificationTrace.h"
#include "game/data/ui/OpenTipsParam.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives the facade a command to register under a name; the trace depends on the registration, not
// on what the command does.
class NoOpCommand : public engine::Command {
public:
    void Execute(const engine::Notification&) override {}
};

}  // namespace

TEST(NotificationTrace, TracesCommandsAndMarkedNamesOnly) {
    engine::Runtime::Get().Reset();
    std::vector<std::string> lines;
    engine::Trace::EnableAll(false);
    engine::Trace::Enable("notify");
    // The sink holds a reference to the local vector, so it is replaced at the end of the test,
    // before the vector goes away.
    engine::Trace::SetSink([&](const std::string& c, const std::string& d) {
        if (c == "notify") lines.push_back(d);
    });
    game::NotificationTrace::Install();
    game::NotificationTrace::Install();  // a second install adds no second listener
    auto& facade = engine::Facade::Instance();
    facade.RegisterCommand<NoOpCommand>("LoadSceneCommand");
    game::NotificationTrace::Mark("SET_CLOUD_OPEN");

    facade.SendNotification("LoadSceneCommand", 90001, "test");
    // This name is neither registered as a command nor marked, so it has no entry in the expected
    // list.
    facade.SendNotification("SOMETHING_ELSE", 3);
    facade.SendNotification("SET_CLOUD_OPEN");
    facade.SendNotification("LoadSceneCommand", int64_t{7});
    // Registered after Install, yet still traced, so the set of commands is not fixed at the time
    // of installing.
    facade.RegisterCommand<NoOpCommand>("OpenTipsCommand");
    game::OpenTipsParam tip;
    tip.content = "Not enough gold";
    facade.SendNotification("OpenTipsCommand", tip);

    EXPECT_EQ(lines, (std::vector<std::string>{"LoadSceneCommand 90001 test", "SET_CLOUD_OPEN",
                                               "LoadSceneCommand 7",
                                               "OpenTipsCommand \"Not enough gold\""}));
    engine::Trace::SetSink({});
    engine::Trace::EnableAll(false);
}

namespace {

// Being in an unnamed namespace, this is a distinct type that no other source file can have
// registered a printer for.
struct PlotBody {
    int id = 0;
};

}  // namespace

// A room registers how its own body type prints; the built-in ones print as before, a type no
// one registered prints nothing, and a second registration replaces the first.
TEST(NotificationTrace, BodiesPrintByTheirRegisteredType) {
    engine::Runtime::Get().Reset();
    std::vector<std::string> lines;
    engine::Trace::EnableAll(false);
    engine::Trace::Enable("notify");
    engine::Trace::SetSink([&](const std::string& c, const std::string& d) {
        if (c == "notify") lines.push_back(d);
    });
    game::NotificationTrace::Install();
    auto& facade = engine::Facade::Instance();
    game::NotificationTrace::Mark("PLOT_COMPLETE");
    // No printer is known for PlotBody yet, so only the name is expected. The same kind of body
    // gives "plot 5" once the printer below is registered, and "story 6" after the second one.
    facade.SendNotification("PLOT_COMPLETE", PlotBody{4});
    game::NotificationTrace::PrintBodyAs<PlotBody>(
        [](const PlotBody& b) { return "plot " + std::to_string(b.id); });
    facade.SendNotification("PLOT_COMPLETE", PlotBody{5});
    facade.SendNotification("PLOT_COMPLETE", std::string("text"), "Start");
    game::NotificationTrace::PrintBodyAs<PlotBody>(
        [](const PlotBody& b) { return "story " + std::to_string(b.id); });
    facade.SendNotification("PLOT_COMPLETE", PlotBody{6});
    facade.SendNotification("PLOT_COMPLETE", 2.5f);

    EXPECT_EQ(lines, (std::vector<std::string>{"PLOT_COMPLETE", "PLOT_COMPLETE plot 5",
                                               "PLOT_COMPLETE text Start", "PLOT_COMPLETE story 6",
                                               "PLOT_COMPLETE 2.5"}));
    engine::Trace::SetSink({});
    engine::Trace::EnableAll(false);
}
