/*
 * Checks two kinds of singleton: services that are components on a scene object and get ticks from
 * the runtime, and plain objects that get an Init call. A service comes into being at its first
 * Instance() read, unless a component of its class is already placed in the scene. Its updateMode
 * then decides whether OnUpdate follows frames or physics steps. The runtime is reset before each
 * test, so each begins without the services of the last.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneWorld.h"
#include "framework/kit/SingletonBehaviour.h"

#include <gtest/gtest.h>

using namespace game;
using engine::Log;
using engine::LogLevel;

namespace {

struct FrameService : SingletonBehaviour<FrameService> {
    int ticks = 0;
    float last = 0;
    void OnUpdate(float d) override {
        ++ticks;
        last = d;
    }
};

struct FixedService : SingletonBehaviour<FixedService> {
    int ticks = 0;
    float last = 0;
    void OnInitialized() override {
        // The base version runs first and the mode is set after it, so nothing the base does can
        // overwrite the mode.
        SingletonBehaviour<FixedService>::OnInitialized();
        updateMode = UpdateMode::FIXED_UPDATE;
    }
    void OnUpdate(float d) override {
        ++ticks;
        last = d;
    }
};

struct Placed : SingletonBehaviour<Placed> {};

struct PlainService : Singleton<PlainService> {
    // Static, so the count outlives a released object and adds up over all objects made; the test
    // sets it to zero first.
    static int inits;
    void Init() override { ++inits; }
    void Dispose() override {}
};
int PlainService::inits = 0;

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Get().Reset(); }
};

}  // namespace

TEST_F(SingletonTest, FirstReadCreatesOneHolderUnderTheParent) {
    FrameService* a = FrameService::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(FrameService::Instance(), a);
    EXPECT_EQ(a->sceneObject()->name, "(Singleton) FrameService");
    engine::Transform* parent = a->sceneObject()->transform().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->name(), "(Singleton) SingletonParent");
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(a->sceneObject()->scene(), engine::SceneWorld::KeepScene);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "An instance of FrameService is needed"));
    engine::Runtime::Get().Step(0.25f);
    EXPECT_EQ(a->ticks, 1);
    EXPECT_FLOAT_EQ(a->last, 0.25f);
}

TEST_F(SingletonTest, DestroyedServiceStaysGoneAndWarnsEachRead) {
    FrameService::Instance();
    FrameService::DestroyInstance();
    Log::ClearCaptured();
    EXPECT_EQ(FrameService::Instance(), nullptr);
    EXPECT_EQ(FrameService::Instance(), nullptr);
    // Two reads give two warnings, so a warning comes with each read and not just with the first.
    // The log was cleared after the destruction to keep this count exact.
    EXPECT_EQ(Log::Count(LogLevel::Warning, "Instance 'FrameService' already destroyed"), 2);
    FrameService::DestroyInstance();  // nothing happens
    // Other classes are independent.
    EXPECT_NE(FixedService::Instance(), nullptr);
}

TEST_F(SingletonTest, PreplacedComponentIsAdopted) {
    engine::SceneObject* o = engine::SceneObject::Create("Placed here");
    // Must come before the first Instance() read, which would otherwise create a holder of its
    // own.
    Placed* placed = o->AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(Placed::Instance()->sceneObject()->name, "Placed here");
}

TEST_F(SingletonTest, FixedModeTicksOncePerPhysicsStep) {
    FixedService* s = FixedService::Instance();
    struct Case {
        const char* name;
        float frame;
        int ticks;
    };
    // The ticks are running totals over a physics step of 0.02 s: 0.01 s gives none, 0.02 s in all
    // gives one, and 0.08 s in all gives four.
    const Case cases[] = {
        {"short frame", 0.01f, 0}, {"one step", 0.01f, 1}, {"three steps", 0.06f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime::Get().Step(c.frame);
        EXPECT_EQ(s->ticks, c.ticks);
    }
    // OnUpdate gets the length of the physics step, not the 0.06 s of the last frame.
    EXPECT_FLOAT_EQ(s->last, 0.02f);
}

TEST_F(SingletonTest, PlainSingletonReleaseMakesASecondObject) {
    PlainService::inits = 0;
    PlainService* first = PlainService::instance();
    EXPECT_EQ(PlainService::instance(), first);
    PlainService::Release();
    PlainService* second = PlainService::instance();
    EXPECT_NE(second, first);
    // One Init for each object: the repeated read before Release made none.
    EXPECT_EQ(PlainService::inits, 2);
}
