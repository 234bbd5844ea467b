/*
 * Follows a mediator as it moves between the facade, where it is active, and the cache proxy,
 * where it waits to be reused, and checks the per-frame update switch. The mediator tests go
 * through notifications: the type carries the class name and the body carries the view. Those
 * notifications have an effect only while the cache proxy is registered, because its commands come
 * and go with it. The update test does without the facade and counts calls while it steps frames.
 */
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "framework/app/entry/RegistMediatorCommand.h"
#include "framework/app/entry/RemoveMediatorCommand.h"
#include "framework/app/ui/Updatable.h"
#include "framework/kit/TimerManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

using namespace game;
using engine::Facade;
using engine::Log;
using engine::LogLevel;

namespace {

// Counts its registrations, so a mediator that came back from the cache (2) can be told from one
// built anew (1).
struct TestMediator : engine::Mediator {
    static constexpr const char* NAME = "Game.TestMediator";
    explicit TestMediator(const std::any& view) : Mediator(NAME, view) {}
    int registrations = 0;
    void OnRegister() override { ++registrations; }
};

class MediatorCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        Facade::Instance().Reset();
        Log::ClearCaptured();
        // The register command knows only a name, so the class has to be in the registry under
        // that name before it can be built.
        engine::ClassRegistry::Register<engine::Mediator, TestMediator>(TestMediator::NAME);
        Facade::Instance().RegisterProxy(std::make_unique<MediatorCacheProxy>());
    }
    void TearDown() override {
        Facade::Instance().Reset();
        engine::Runtime::Get().Reset();
    }
    static void Regist(std::any view, const std::string& type) {
        Facade::Instance().SendNotification(RegistMediatorCommand::Name, std::move(view), type);
    }
    static void Remove(const std::string& type) {
        Facade::Instance().SendNotification(RemoveMediatorCommand::Name, {}, type);
    }
    static MediatorCacheProxy* Cache() {
        return Facade::Instance().RetrieveProxy<MediatorCacheProxy>(MediatorCacheProxy::NAME);
    }
};

struct Counter : Updatable {
    int updates = 0;
    // Never matches at -1, because updates is already 1 at the first comparison.
    int stopAfter = -1;
    void OnUpdate(float) override {
        ++updates;
        // Switches off from inside its own running update, the case where a task is ended while
        // the timer is calling it.
        if (updates == stopAfter) EnableUpdate(false);
    }
};

}  // namespace

TEST_F(MediatorCacheTest, ReopeningReusesTheSameMediatorWithTheNewView) {
    EXPECT_TRUE(Facade::Instance().HasCommand(RegistMediatorCommand::Name));
    Regist(std::string("window 1"), TestMediator::NAME);
    auto* first =
        dynamic_cast<TestMediator*>(Facade::Instance().RetrieveMediator(TestMediator::NAME));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*std::any_cast<std::string>(&first->ViewComponent()), "window 1");

    Remove(TestMediator::NAME);
    EXPECT_FALSE(Facade::Instance().HasMediator(TestMediator::NAME));
    // Removing parks the mediator in the cache and does not destroy it, so the pointer first stays
    // valid for the comparison below.
    EXPECT_TRUE(Cache()->HasMediator(TestMediator::NAME));

    Regist(std::string("window 2"), TestMediator::NAME);
    auto* second =
        dynamic_cast<TestMediator*>(Facade::Instance().RetrieveMediator(TestMediator::NAME));
    EXPECT_EQ(second, first);
    // OnRegister runs at every registration, reused or not, so set-up done there must stand being
    // repeated on the same object.
    EXPECT_EQ(second->registrations, 2);
    EXPECT_EQ(*std::any_cast<std::string>(&second->ViewComponent()), "window 2");
    // A mediator is in one place at a time: taking it back into use removes it from the cache.
    EXPECT_FALSE(Cache()->HasMediator(TestMediator::NAME));
}

TEST_F(MediatorCacheTest, DuplicatesUnknownNamesAndEmptyTypesAreRefused) {
    Regist(1, TestMediator::NAME);
    engine::Mediator* first = Facade::Instance().RetrieveMediator(TestMediator::NAME);
    // The name is still active, so the second request is refused and the first mediator stays.
    Regist(2, TestMediator::NAME);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Type of Game.TestMediator was exist"));
    EXPECT_EQ(Facade::Instance().RetrieveMediator(TestMediator::NAME), first);

    Regist(3, "Game.NoSuchMediator");
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Cannot find class type: Game.NoSuchMediator"));
    EXPECT_FALSE(Facade::Instance().HasMediator("Game.NoSuchMediator"));

    Remove("Game.NeverRegistered");  // nothing happens
    EXPECT_EQ(Cache()->CachedCount(), 0u);
    Regist(4, "");
    Remove("");
    // The empty type neither registered nor removed anything: the mediator from the top of the
    // test is still active.
    EXPECT_TRUE(Facade::Instance().HasMediator(TestMediator::NAME));

    auto m = std::make_unique<TestMediator>(std::any{});
    // The key is the name passed in, here "x", and not the mediator's own NAME.
    Cache()->CacheMediator("x", std::move(m));
    EXPECT_TRUE(Cache()->HasMediator("x"));
    EXPECT_NE(Cache()->RetrieveMediator("x"), nullptr);
    // Retrieving hands the mediator over, so a second call for the same name finds nothing.
    EXPECT_EQ(Cache()->RetrieveMediator("x"), nullptr);

    // Removing the proxy takes its commands away and empties the cache.
    Remove(TestMediator::NAME);
    Facade::Instance().RemoveProxy(MediatorCacheProxy::NAME);
    EXPECT_FALSE(Facade::Instance().HasCommand(RegistMediatorCommand::Name));
    EXPECT_FALSE(Facade::Instance().HasCommand(RemoveMediatorCommand::Name));
}

TEST_F(MediatorCacheTest, UpdatableRunsOncePerFrameUntilSwitchedOff) {
    Counter c;
    c.EnableUpdate(false);  // never on: nothing
    c.EnableUpdate(true);
    c.EnableUpdate(true);  // one task only
    // Taken while c has its one task; after switching off, the count may not be above this.
    const size_t tasks = TimerManager::Instance()->TaskCount();
    engine::Runtime::Get().StepFrames(3);
    // A second task from the repeated EnableUpdate(true) would have made this 6.
    EXPECT_EQ(c.updates, 3);
    c.EnableUpdate(false);
    engine::Runtime::Get().StepFrames(3);
    EXPECT_EQ(c.updates, 3);
    EXPECT_LE(TimerManager::Instance()->TaskCount(), tasks);

    // An update that switches itself off ends its own task that frame.
    Counter d;
    d.stopAfter = 2;
    d.EnableUpdate(true);
    engine::Runtime::Get().StepFrames(5);
    // Five frames were stepped, but the second update was the last.
    EXPECT_EQ(d.updates, 2);
    EXPECT_FALSE(d.UpdateTask());
}
