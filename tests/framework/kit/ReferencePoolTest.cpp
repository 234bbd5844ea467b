#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/kit/AssemblyActivator.h"
#include "framework/kit/ReferencePool.h"

#include <gtest/gtest.h>

using game::AssemblyActivator;
using game::ReferencePool;

namespace game {
struct PooledThing : engine::Trackable {
    int id = 0;
};
struct OtherThing : engine::Trackable {};
struct ViewHolder : engine::Trackable {
    // The registry hands an empty argument when none is given.
    explicit ViewHolder(const std::any& view)
        : view(view.has_value() ? std::any_cast<std::string>(view) : "none") {}
    std::string view = "none";
};
}  // namespace game

namespace {

class ReferencePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Log::ClearCaptured();
        engine::ClassRegistry::Register<engine::Trackable, game::PooledThing>("Game.PooledThing");
        engine::ClassRegistry::Register<engine::Trackable, game::ViewHolder>("Game.ViewHolder");
    }
    void TearDown() override { engine::Runtime::Get().Reset(); }
};

}  // namespace

TEST_F(ReferencePoolTest, FirstInFirstOutByExactClass) {
    EXPECT_EQ(game::FullTypeNameOf<game::PooledThing>(), "Game.PooledThing");
    auto a = ReferencePool::SpawnInstance<game::PooledThing>();
    auto b = ReferencePool::SpawnInstance<game::PooledThing>();
    a->id = 1;
    b->id = 2;
    engine::Handle<game::PooledThing> oldA(a.get());
    ReferencePool::RecycleInstance(std::move(a));
    ReferencePool::RecycleInstance(std::unique_ptr<engine::Trackable>(std::move(b)));
    EXPECT_FALSE(oldA.IsAlive());  // a recycled object takes a new identity
    EXPECT_EQ(ReferencePool::Count("Game.PooledThing"), 2);

    // By name through the base, then by class: A, then B, then a new one.
    auto first = ReferencePool::SpawnInstance<engine::Trackable>("Game.PooledThing");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dynamic_cast<game::PooledThing*>(first.get())->id, 1);
    auto second = ReferencePool::SpawnInstance<game::PooledThing>();
    EXPECT_EQ(second->id, 2);
    auto third = ReferencePool::SpawnInstance<game::PooledThing>();
    EXPECT_EQ(third->id, 0);

    // Another class never answers for this one.
    ReferencePool::RecycleInstance(std::make_unique<game::OtherThing>());
    EXPECT_EQ(ReferencePool::Count("Game.PooledThing"), 0);
    EXPECT_EQ(ReferencePool::Count("Game.OtherThing"), 1);
}

TEST_F(ReferencePoolTest, CreationByNameAndItsFailures) {
    auto made = ReferencePool::SpawnInstance<engine::Trackable>("Game.PooledThing");
    EXPECT_NE(dynamic_cast<game::PooledThing*>(made.get()), nullptr);
    EXPECT_EQ(ReferencePool::SpawnInstance<engine::Trackable>("Game.Nowhere"), nullptr);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "Cannot find class type: Game.Nowhere"));

    // A class outside the registry is made by class all the same.
    EXPECT_NE(ReferencePool::SpawnInstance<game::OtherThing>(), nullptr);

    auto viewed = AssemblyActivator::CreateInstance<engine::Trackable>("Game.ViewHolder",
                                                                       {std::string("window")});
    EXPECT_EQ(dynamic_cast<game::ViewHolder*>(viewed.get())->view, "window");
    auto plain = AssemblyActivator::CreateInstance<engine::Trackable>("Game.ViewHolder");
    EXPECT_EQ(dynamic_cast<game::ViewHolder*>(plain.get())->view, "none");

    // Asking for a pooled object as a class it is not: refused, and it stays pooled.
    ReferencePool::RecycleInstance(std::make_unique<game::PooledThing>());
    EXPECT_EQ(ReferencePool::SpawnInstance<game::ViewHolder>("Game.PooledThing"), nullptr);
    EXPECT_EQ(ReferencePool::Count("Game.PooledThing"), 1);
}
