/*
 * Tests entities, their components and the systems that tick over them. A system lists the
 * entities holding its exact component classes and keeps entity and component lists in parallel;
 * adding or removing a component updates those lists at once. Entities and components come from
 * pools and go back on Destroy, so an address can return as a new life, and handles are what tells
 * the lives apart. Many tests compare raw addresses on purpose to prove this reuse. The fixture
 * must initialize both systems first, as Speed asks MoverSystem for its list whenever it is
 * attached.
 */
#include "engine/assets/Template.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/BaseComponent.h"
#include "framework/app/entity/ComponentSystem.h"
#include "framework/app/entity/ComponentWrapper.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/entity/EntityExtensions.h"
#include "framework/app/entity/EntityManager.h"
#include "framework/kit/SceneObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game;

namespace {

// The optional data must hold an int, otherwise any_cast throws. With no data hp is set to 10,
// which also overwrites what a pooled component had from its last use.
struct Health : BaseComponent {
    int hp = 0;
    void OnAttach(Entity* e, const std::any& userdata) override {
        BaseComponent::OnAttach(e, userdata);
        hp = userdata.has_value() ? std::any_cast<int>(userdata) : 10;
    }
};
struct Speed : BaseComponent {
    float value = 0;
    bool sawHealth = false;  // what OnAttach found on the entity
    // Whether MoverSystem already held the entity when OnAttach ran; stays false if Health is
    // added after Speed.
    bool listedBeforeAttach = false;
    void OnAttach(Entity* e, const std::any& userdata) override;
};
struct FastSpeed : Speed {};  // a subclass never stands in for its base

// Ticks each frame over (Health, Speed); may kill entities in its step.
struct MoverSystem : ComponentSystem<MoverSystem, Health, Speed> {
    int pre = 0, post = 0;
    // GUIDs in the order of the visits, added up over frames until a test clears them.
    std::vector<std::string> visited;
    // GUID of the entity that is destroyed during its own visit.
    std::string killOnVisit;
    void PreUpdate(float) override { ++pre; }
    void PostUpdate(float) override { ++post; }
    // The checks at the top prove that the lists are aligned: the index, the entity and both
    // components must belong together at each visit.
    void OnUpdate(int index, Entity* e, Health* h, Speed* s) override {
        EXPECT_EQ(Entities[index], e);
        EXPECT_EQ(h->entity, e);
        EXPECT_EQ(s->entity, e);
        // The GUID is recorded before Destroy, which hands the entity back to the pool.
        visited.push_back(e->GUID);
        if (e->GUID == killOnVisit) e->Destroy();
    }
};

// Ticks on the fixed step over (Speed).
struct PhysicsStepSystem : ComponentSystem<PhysicsStepSystem, Speed> {
    int steps = 0;
    // Set during initialization, so that the system runs on fixed steps from its first tick.
    void OnInitialized() override { updateMode = UpdateMode::FIXED_UPDATE; }
    void OnUpdate(int, Entity*, Speed*) override { ++steps; }
};

// Defined down here because it uses MoverSystem, which in turn needs Speed to be complete.
void Speed::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    sawHealth = e->GetComponent<Health>() != nullptr;
    const auto& listed = MoverSystem::Instance()->Entities;
    listedBeforeAttach = std::find(listed.begin(), listed.end(), e) != listed.end();
}

struct HealthWrapper : ComponentWrapper<Health> {};

class EcsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Log::ClearCaptured();
        // The systems are made after the reset, so they belong to the runtime that the test steps.
        mover = MoverSystem::Initialize();
        fixed = PhysicsStepSystem::Initialize();
    }
    void TearDown() override { engine::Runtime::Get().Reset(); }
    MoverSystem* mover = nullptr;
    PhysicsStepSystem* fixed = nullptr;
};

}  // namespace

TEST_F(EcsTest, AddingAndRemovingReMatchesAtOnce) {
    Entity* e = Entity::Create("a");
    e->AddComponent<Health>();
    // Health alone does not match a system that wants Health and Speed.
    EXPECT_EQ(mover->EntitiesCount(), 0);
    Speed* s = e->AddComponent<Speed>();
    EXPECT_EQ(mover->EntitiesCount(), 1);
    EXPECT_TRUE(s->sawHealth) << "attach sees the components added before it";
    EXPECT_TRUE(s->listedBeforeAttach) << "systems list the entity before the attach hook";
    EXPECT_EQ(fixed->EntitiesCount(), 1);

    Entity* b = Entity::Create("b");
    b->AddComponent<Health>();
    b->AddComponent<Speed>();
    Health* h = e->GetComponent<Health>();
    h->Destroy();
    EXPECT_EQ(mover->GetEntities(), std::vector<Entity*>{b}) << "dropped at once";
    // The component lists shrink along with the entity list, which keeps their indices equal.
    EXPECT_EQ(mover->Components2().size(), 1u);
    EXPECT_EQ(fixed->EntitiesCount(), 2) << "still holds what the other system needs";
    // Matching again appends, so an entity that lost and regained a component moves behind b and
    // the order of visits changes.
    e->AddComponent<Health>();
    EXPECT_EQ(mover->GetEntities(), (std::vector<Entity*>{b, e})) << "back at the end";
    EXPECT_EQ(mover->Components1().back(), e->GetComponent<Health>());

    // Exact class only: a subclass does not match, a second one does not replace the first.
    Entity* c = Entity::Create("c");
    c->AddComponent<Health>();
    c->AddComponent<FastSpeed>();
    EXPECT_EQ(c->GetComponent<Speed>(), nullptr);
    // Still b and e: c has FastSpeed, which does not count as Speed.
    EXPECT_EQ(mover->EntitiesCount(), 2);
    Health* first = e->GetComponent<Health>();
    e->AddComponent<Health>();
    // The entity e joined last, so the last entry is its Health, and that is still the first one
    // added.
    EXPECT_EQ(mover->Components1().back(), first);
    EXPECT_EQ(EntityExtensions::GetOrAddComponent<Health>(e), first);
}

TEST_F(EcsTest, SystemsTickOnFramesAndFixedSteps) {
    Entity* e = Entity::Create("a");
    e->AddComponent<Health>();
    e->AddComponent<Speed>();
    // 0.05 / 0.02 = 2.5, so two whole steps run and 0.01 s is left over.
    engine::Runtime::Get().Step(0.05f);  // one frame, two fixed steps of 0.02 s
    EXPECT_EQ(mover->visited.size(), 1u);
    EXPECT_EQ(mover->pre, 1);
    EXPECT_EQ(mover->post, 1);
    EXPECT_EQ(fixed->steps, 2);
    // A system lives on a scene object of its own, placed below that of the manager.
    EXPECT_EQ(fixed->sceneObject()->transform().parent(),
              &ComponentSystemManager::Instance()->sceneObject()->transform());
}

TEST_F(EcsTest, EntityDestroyedInsideAStepSkipsTheNextOneThatTick) {
    for (const char* id : {"a", "b", "c"}) {
        Entity* e = Entity::Create(id);
        e->AddComponent<Health>();
        e->AddComponent<Speed>();
    }
    mover->killOnVisit = "a";
    engine::Runtime::Get().Step(0.016f);
    // The list is walked by index. Destroying a at index 0 moves b to 0 and c to 1, and the loop
    // goes on with index 1, so b misses this tick. Code in OnUpdate that destroys its entity has
    // to live with that.
    EXPECT_EQ(mover->visited, (std::vector<std::string>{"a", "c"}));
    mover->visited.clear();
    engine::Runtime::Get().Step(0.016f);
    // Nobody is called a any more, so the list stays put and b gets its turn.
    EXPECT_EQ(mover->visited, (std::vector<std::string>{"b", "c"}));
}

TEST_F(EcsTest, DestroyWithDelayUnlistsAtOnceAndRecyclesTheObjectLater) {
    engine::SceneObject* o = engine::SceneObject::Create("Zombie(Spawn)");
    Entity* e = Entity::Create(o);
    EXPECT_EQ(Entity::Create(o), e) << "one entity per object";
    // An entity made from an object takes the object's instance id as its GUID, and its name
    // without the (Spawn) suffix.
    EXPECT_EQ(e->GUID, std::to_string(o->GetInstanceID()));
    EXPECT_EQ(e->name, "Zombie");
    e->AddComponent<Health>();
    e->AddComponent<Speed>();
    // The object is gone by the end of the test, so it is watched through a handle, not the raw
    // pointer.
    engine::Handle<engine::SceneObject> object(o);

    // The delay holds for the scene object alone. The entity leaves the systems and the manager
    // right away, and its components are back in the pool before any time passes.
    e->Destroy(2.0f);
    EXPECT_FALSE(e->IsAlive);
    EXPECT_EQ(mover->EntitiesCount(), 0);
    EXPECT_TRUE(EntityManager::Instance()->Entities.empty());
    Entity* none = nullptr;
    EXPECT_FALSE(EntityManager::Instance()->TryGetEntity(o, none));
    EXPECT_EQ(ReferencePool::Count(FullTypeNameOf<Health>()), 1)
        << "components went back to the pool";
    e->Destroy(0);  // twice does nothing
    // A second return to the pool would make this 2, and the same entity could then be handed out
    // twice.
    EXPECT_EQ(ReferencePool::Count(FullTypeNameOf<Entity>()), 1);

    // 1.9 s is just short of the delay of 2 s; the next 0.2 s brings it to 2.1.
    engine::Runtime::Get().StepSeconds(1.9f, 0.1f);
    EXPECT_TRUE(object.IsAlive());
    engine::Runtime::Get().StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(object.IsAlive()) << "recycled 2 s of game time later";
}

TEST_F(EcsTest, ADelayedRecycleNeverHitsTheObjectsNextLifeFromThePool) {
    auto zombie = engine::Template::FromJson("Zombie", engine::Json{{"name", "Zombie"}});
    SceneObjectPool::CreatePool(zombie.get());
    engine::SceneObject* o = SceneObjectPool::Spawn(zombie.get());
    Entity* first = Entity::Create(o);
    // Starts a timer for this object. The object goes back to the pool before that and is in use
    // again when the timer runs out at 2 s.
    first->Destroy(2.0f);
    SceneObjectPool::RecycleAll(zombie.get());
    // Asserted because the rest needs this very copy to be idle, so that the next spawn returns
    // it.
    ASSERT_EQ(SceneObjectPool::CountPooled(zombie.get()), 1);

    engine::SceneObject* again = SceneObjectPool::Spawn(zombie.get());
    ASSERT_EQ(again, o) << "the same copy, back from the pool";
    Entity* second = Entity::Create(again);
    // 2.2 s goes past the old timer's end while the second entity still holds the object.
    engine::Runtime::Get().StepSeconds(2.2f, 0.1f);
    EXPECT_TRUE(again->activeSelf()) << "the old timer left the new entity's object alone";
    EXPECT_TRUE(SceneObjectPool::IsSpawned(again));
    EXPECT_EQ(second->sceneObject(), again);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "has been recycled"));
}

TEST_F(EcsTest, IdsPoseAndPooledReuse) {
    Entity* e = Entity::Create();
    // Without an object the GUID is a generated one: 32 characters, digits and the letters a to f.
    EXPECT_EQ(e->GUID.size(), 32u);
    EXPECT_TRUE(std::all_of(e->GUID.begin(), e->GUID.end(),
                            [](char ch) { return std::isdigit(ch) || (ch >= 'a' && ch <= 'f'); }));
    // There is no scene object yet, so the entity keeps the position itself.
    e->SetPosition({1, 2, 3});
    EXPECT_EQ(e->Position(), glm::vec3(1, 2, 3)) << "cached while unbound";
    engine::SceneObject* o = engine::SceneObject::Create("Bound");
    Entity* bound = Entity::Create(o);
    bound->SetPosition({4, 5, 6});
    EXPECT_EQ(o->transform().position(), glm::vec3(4, 5, 6));
    // The object has no parent, so its local position equals its world position.
    o->transform().localPosition = {7, 8, 9};
    EXPECT_EQ(bound->Position(), glm::vec3(7, 8, 9)) << "read from the object";
    EXPECT_EQ(EntityManager::Instance()->FindEntity([](Entity* x) { return x->name == "Bound"; }),
              bound);

    // The argument reaches OnAttach as its data, hence 5 instead of the default 10.
    Health* h = e->AddComponent<Health>(5);
    EXPECT_EQ(h->hp, 5);
    // Taken before Destroy. The raw pointers compare equal after the reuse below, while the
    // handles must notice that the old life is over.
    engine::Handle<Health> handle(h);
    engine::Handle<Entity> old(e);
    e->Destroy();
    Entity* again = Entity::Create("x");
    EXPECT_EQ(again, e) << "the pool gives the same object back";
    EXPECT_FALSE(old.IsAlive()) << "handles to its last life are null";
    EXPECT_EQ(again->Position(), glm::vec3(0)) << "a new life starts at the origin";
    // The pool returns the same component, and attaching it without data sets hp from 5 back to
    // 10.
    EXPECT_EQ(again->AddComponent<Health>(), h);
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(EcsTest, ComponentsByClassNameAndWrappers) {
    engine::ClassRegistry::Register<IComponent, Health>("Game.Health");
    Entity* e = Entity::Create("a");
    EXPECT_NE(dynamic_cast<Health*>(e->AddComponent("Game.Health")), nullptr);
    // An unknown class name gives null and a logged error; it does not throw.
    EXPECT_EQ(e->AddComponent("Game.Nothing"), nullptr);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "Cannot find class type: Game.Nothing"));

    engine::SceneObject* muzzle = engine::SceneObject::Create("Muzzle");
    auto* w = muzzle->AddComponent<HealthWrapper>();
    // The wrapper sets up its entity and component in a frame, not inside AddComponent.
    engine::Runtime::Get().Step(0.016f);
    ASSERT_TRUE(w->started);
    Entity* wrapped = nullptr;
    ASSERT_TRUE(EntityManager::Instance()->TryGetEntity(muzzle, wrapped));
    EXPECT_EQ(wrapped->GetComponent<Health>(), w->self);
    w->SetEnabled(false);
    EXPECT_FALSE(w->started);
    w->SetEnabled(true);
    // Enabling again also takes a frame to start. Had the wrapper added a second component, the
    // count below would be 2.
    engine::Runtime::Get().Step(0.016f);
    EXPECT_TRUE(w->started);
    EXPECT_EQ(wrapped->Components().size(), 1u) << "the same entity and component again";
}
