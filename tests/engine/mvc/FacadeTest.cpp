/*
 * Sends notifications through the shared Facade and checks who hears them. A command changes a
 * proxy, mediators write what they hear into a list owned by the test, and a plain listener
 * counts. The Facade outlives the tests, so Reset is what clears it.
 */
#include "engine/mvc/Facade.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct CountProxy : Proxy {
    CountProxy() : Proxy("CountProxy") {}
    int count = 0;
};

struct Listener : Mediator {
    // Not owned: the list must outlive the mediator.
    std::vector<std::string>* seen;
    Listener(std::string name, std::vector<std::string>* seen)
        : Mediator(std::move(name)), seen(seen) {}
    std::vector<std::string> ListNotificationInterests() const override { return {"PING"}; }
    void HandleNotification(const Notification& n) override {
        seen->push_back(MediatorName() + ":" + n.Type());
        // Removing another mediator while notifying does not crash the walk.
        if (MediatorName() == "first") Facade::Instance().RemoveMediator("second");
    }
};

struct AddCommand : Command {
    void Execute(const Notification& n) override {
        auto* p = Facade::Instance().RetrieveProxy<CountProxy>("CountProxy");
        // A body of another type gives null here, so the notification is ignored and the count
        // stays as it was.
        if (const int* by = n.BodyAs<int>()) p->count += *by;
    }
};

}  // namespace

TEST(Facade, NotificationsReachMediatorsAndCommands) {
    Facade& f = Facade::Instance();
    f.Reset();
    f.RegisterProxy(std::make_unique<CountProxy>());
    f.RegisterCommand<AddCommand>("ADD");
    f.SendNotification("ADD", 3);
    f.SendNotification("ADD", std::string("not a number"));
    EXPECT_EQ(f.RetrieveProxy<CountProxy>("CountProxy")->count, 3);

    std::vector<std::string> seen;
    f.RegisterMediator(std::make_unique<Listener>("first", &seen));
    f.RegisterMediator(std::make_unique<Listener>("second", &seen));
    // The name is taken, so the newcomer is refused and the first one stays registered.
    EXPECT_FALSE(f.RegisterMediator(std::make_unique<Listener>("first", &seen)));
    f.SendNotification("PING", {}, "t");
    // The first mediator removes the second during the walk, so the second must not be called any
    // more, although it was registered when the walk began.
    EXPECT_EQ(seen, std::vector<std::string>{"first:t"});
    EXPECT_FALSE(f.HasMediator("second"));
    // Removal hands the mediator to the caller, so it can still be used afterwards.
    auto removed = f.RemoveMediator("first");
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->MediatorName(), "first");
}

TEST(Facade, ResetDropsListenersSoNoneOutlivesWhatItCaptured) {
    Facade& facade = Facade::Instance();
    int heard = 0;
    const int id = facade.AddListener([&heard](const Notification&) { ++heard; });
    facade.SendNotification("Ping");
    EXPECT_EQ(heard, 1);
    facade.Reset();
    EXPECT_FALSE(facade.HasListener(id));
    facade.SendNotification("Ping");
    EXPECT_EQ(heard, 1);
}
