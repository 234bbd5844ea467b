/*
 * Checks the scene layer: the order of component hooks, destruction during and outside an update
 * walk, hierarchy and world poses, layer names, scenes, components made from JSON, and update
 * timings. Most tests use small components that record or provoke something from inside a hook,
 * then compare the record after a step or a destroy. The scene world, layer table, component types
 * and timings are shared by the process, so the fixture resets the runtime, and tests that change
 * layers or timings put those back themselves.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/UpdateTimings.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <functional>

using namespace engine;

namespace {

// Writes one letter per hook into a string owned by the test, so the order of calls can be
// compared as text. The string has to outlive the component, because OnDisable and OnDestroy write
// to it too.
struct Recorder : Component {
    std::string* log;
    explicit Recorder(std::string* log) : log(log) {}
    void Awake() override { *log += "A"; }
    void OnEnable() override { *log += "E"; }
    void Start() override { *log += "S"; }
    void Update() override { *log += "U"; }
    void OnDisable() override { *log += "D"; }
    void OnDestroy() override { *log += "X"; }
};

// Asks for its own object's destruction from inside Update, the case in which deleting at once
// would pull the object out from under the running walk.
struct SelfDestroyer : Component {
    int updates = 0;
    void Update() override {
        ++updates;
        SceneObject::Destroy(sceneObject());
        // Still here until the walk ends.
        EXPECT_TRUE(Handle<SceneObject>(sceneObject()));
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }
    std::string log;  // outlives the objects whose hooks write to it
};

// Compares each component with an absolute tolerance of 0.0001, which suits the small coordinates
// used here.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

}  // namespace

TEST_F(SceneTest, HooksRunInEngineOrder) {
    SceneObject* o = SceneObject::Create("a");
    o->AddComponent<Recorder>(&log);
    // On an active object Awake and OnEnable run inside AddComponent, before any step.
    EXPECT_EQ(log, "AE");
    Runtime::Get().Step(0.016f);
    Runtime::Get().Step(0.016f);
    // Start waits for the first step and runs once, just before the first Update; the second step
    // adds only a U.
    EXPECT_EQ(log, "AESUU");
    o->SetActive(false);
    Runtime::Get().Step(0.016f);
    o->SetActive(true);
    SceneObject::Destroy(o);
    // After AESUU, switching off adds D and the step while inactive adds nothing. Switching on
    // adds E without a second A or S, and Destroy adds D and X before it returns.
    EXPECT_EQ(log, "AESUUDEDX");
}

TEST_F(SceneTest, InactiveParentDelaysAwakeUntilActivated) {
    SceneObject* parent = SceneObject::Create("p");
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>(&log);
    // The child itself was never switched off; its parent's state alone holds back both hooks,
    // which then run inside the parent's SetActive(true).
    EXPECT_EQ(log, "");
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(log, "AE");
}

TEST_F(SceneTest, DestroyInsideWalkWaitsForWalkEnd) {
    SceneObject* o = SceneObject::Create("a");
    auto* d = o->AddComponent<SelfDestroyer>();
    // Handles are used because the raw pointers dangle after the step; a handle can still be asked
    // and turns false once its target is gone.
    Handle<SceneObject> h(o);
    Handle<SelfDestroyer> hc(d);
    Runtime::Get().Step(0.016f);
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);
}

TEST_F(SceneTest, HierarchyPathsSiblingsAndPoses) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* panel = SceneObject::Create("Panel", &root->transform());
    SceneObject* a = SceneObject::Create("A", &panel->transform());
    SceneObject* b = SceneObject::Create("B", &panel->transform());
    // A path given to a transform starts below it, so it leaves out Root, while the world's Find
    // takes the path from the root object's name.
    EXPECT_EQ(root->transform().Find("Panel/B"), &b->transform());
    EXPECT_EQ(root->transform().Find("Panel/C"), nullptr);
    EXPECT_EQ(SceneWorld::Get().Find("Root/Panel/A"), a);
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);

    root->transform().localPosition = {10, 0, 0};
    root->transform().SetLocalEulerAngles({0, 90, 0});
    a->transform().localPosition = {0, 0, 1};
    // Forward of a 90 degree yaw is +X.
    EXPECT_TRUE(Near(panel->transform().forward(), {1, 0, 0}));
    // The yaw turns the local offset (0, 0, 1) into (1, 0, 0), and the root's 10 along x makes
    // that 11. The panel between them adds nothing.
    EXPECT_TRUE(Near(a->transform().position(), {11, 0, 0}));

    SceneObject* other = SceneObject::Create("Other");
    other->transform().localPosition = {5, 5, 5};
    // With true the world pose is kept and the local values are worked out anew, so the object
    // stays at 11. With false, as for the next object, the local (0, 0, 0) is kept and the object
    // jumps to its new parent at (5, 5, 5).
    a->transform().SetParent(&other->transform(), true);
    EXPECT_TRUE(Near(a->transform().position(), {11, 0, 0}));
    b->transform().SetParent(&other->transform(), false);
    EXPECT_TRUE(Near(b->transform().localPosition, {0, 0, 0}));
    EXPECT_TRUE(Near(b->transform().position(), {5, 5, 5}));
    EXPECT_TRUE(Near(Transform::ToEuler(Transform::Euler({30, 45, 10})), {30, 45, 10}));
}

TEST_F(SceneTest, KeptWorldPosesFollowEveryChangeUpTheChain) {
    // A chain root > mid > leaf (and a spare parent) whose world pose is read, then changed one
    // way: the next reads match a chain built afresh with the final values, to the bit.
    struct Chain {
        // Plain pointers into the scene world; they hold only until the next runtime reset.
        SceneObject *root, *mid, *leaf, *spare;
    };
    // Gives the same values each time it is called, so two chains that get the same change can be
    // compared exactly.
    auto build = [] {
        Chain c{SceneObject::Create("Root"), nullptr, nullptr, SceneObject::Create("Spare")};
        c.mid = SceneObject::Create("Mid", &c.root->transform());
        c.leaf = SceneObject::Create("Leaf", &c.mid->transform());
        c.root->transform().localPosition = {10, 0, 0};
        c.root->transform().SetLocalEulerAngles({0, 90, 0});
        c.mid->transform().localPosition = {0, 1, 2};
        c.mid->transform().localScale = {2, 2, 2};
        c.leaf->transform().localPosition = {0, 0, 1};
        c.spare->transform().localPosition = {-3, 0, 0};
        return c;
    };
    struct Case {
        const char* change;
        std::function<void(Chain&)> apply;
    };
    const Case cases[] = {
        {"leaf moved",
         [](Chain& c) {
             c.leaf->transform().localPosition = {1, 2, 3};
         }},
        {"mid turned",
         [](Chain& c) {
             c.mid->transform().SetLocalEulerAngles({0, 0, 45});
         }},
        {"root scaled",
         [](Chain& c) {
             c.root->transform().localScale = {3, 1, 1};
         }},
        {"root placed in the world",
         [](Chain& c) {
             c.root->transform().SetPosition({0, 5, 0});
         }},
        {"leaf re-parented",
         [](Chain& c) { c.leaf->transform().SetParent(&c.spare->transform(), false); }},
        {"mid re-parented",
         [](Chain& c) { c.mid->transform().SetParent(&c.spare->transform(), false); }},
        {"mid made a root", [](Chain& c) { c.mid->transform().SetParent(nullptr, false); }},
    };
    for (const Case& k : cases) {
        // Starts each case with an empty world. There is no reset between the two chains below,
        // since it would destroy the first one while t still refers to it.
        Runtime::Get().Reset();
        Chain kept = build();
        // Reading the pose before the change matters: a pose that was never asked for could not be
        // out of date afterwards.
        const Transform& t = kept.leaf->transform();
        (void)t.position();  // kept from here on
        (void)t.rotation();
        k.apply(kept);
        // Read right after the change and with no step between, so a kept pose has to notice the
        // change by itself.
        const glm::vec3 position = t.position(), scale = t.lossyScale();
        const glm::quat rotation = t.rotation();
        const glm::mat4 matrix = t.localToWorldMatrix();
        // The same final chain, never read before.
        Chain fresh = build();
        k.apply(fresh);
        const Transform& f = fresh.leaf->transform();
        // Exact equality is fair here because both chains go through the same operations on the
        // same numbers; a tolerance could hide a pose only partly worked out again.
        EXPECT_EQ(position, f.position()) << k.change;
        EXPECT_EQ(rotation, f.rotation()) << k.change;
        EXPECT_EQ(scale, f.lossyScale()) << k.change;
        EXPECT_EQ(matrix, f.localToWorldMatrix()) << k.change;
        // Going to world space and back involves an inverse, which rounds, so this check alone
        // uses a tolerance.
        EXPECT_TRUE(Near(t.InverseTransformPoint(t.TransformPoint({1, 2, 3})), {1, 2, 3}))
            << k.change;
    }
}

TEST_F(SceneTest, ComponentLookupsAndLayers) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", &root->transform());
    auto* r = child->AddComponent<Recorder>(&log);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    // The search upwards begins with the object itself, so a component on the child is found from
    // the child.
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), r);
    child->SetActive(false);
    // Inactive objects are passed over unless the argument is true, so the same lookup fails here
    // and succeeds on the next line.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(SceneWorld::Get().FindObjectsOfType<Recorder>(true).size(), 1u);
    Layers::Define(8, "Player");
    EXPECT_EQ(Layers::NameToLayer("Player"), 8);
    // Default is bit 0 and Player bit 8: 1 + 256 = 257, which is 0x101.
    EXPECT_EQ(Layers::GetMask({"Default", "Player"}), 0x101);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    // Takes Player out of the shared table again, so that later tests do not find it.
    Layers::ResetToBuiltIn();
}

TEST_F(SceneTest, AnUnknownLayerInAMaskIsALoggedErrorNotASilentZero) {
    // Drops messages captured earlier, so the check below can be met only by the call in this
    // test.
    Log::ClearCaptured();
    // The unknown name adds no bit while the known one still counts, so the mask is 0x1 and not 0.
    EXPECT_EQ(Layers::GetMask({"Default", "Enemy"}), 0x1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Layers::GetMask: no layer named \"Enemy\""));
}

TEST_F(SceneTest, LayerSettingsReplaceTheNamesOrChangeNothing) {
    // A table to load and the result expected from it. The error is a part of the message that
    // must appear, not the whole text.
    struct Case {
        const char* name;
        const char* json;
        const char* error;  // nullptr: accepted
    };
    const Case cases[] = {
        {"a full table", R"({"layers": {"0": "Default", "9": "Enemy", "31": "Last"}})", nullptr},
        {"no layers object", R"({"names": {}})", "no \"layers\" object"},
        {"index past 31", R"({"layers": {"32": "Enemy"}})", "\"32\" is not a layer index"},
        {"index not a number", R"({"layers": {"9x": "Enemy"}})", "\"9x\" is not a layer index"},
        {"negative index", R"({"layers": {"-1": "Enemy"}})", "\"-1\" is not a layer index"},
        {"empty name", R"({"layers": {"9": ""}})", "layer 9 has no name"},
        {"name not text", R"({"layers": {"9": 3}})", "layer 9 has no name"},
        {"one name twice", R"({"layers": {"9": "Enemy", "10": "Enemy"}})",
         "\"Enemy\" names layers 9 and 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layers::ResetToBuiltIn();
        // A marker outside the tables under test: it must still be there after a refusal and be
        // gone after a success.
        Layers::Define(20, "Before");
        std::string error;
        const bool ok = Layers::Configure(Json::parse(c.json), error);
        // True is expected exactly when the case names no error, so a table accepted by mistake
        // fails here as well as one wrongly refused.
        EXPECT_EQ(ok, c.error == nullptr) << error;
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(Layers::NameToLayer("Before"), 20) << "a refused table changes nothing";
        } else {
            EXPECT_EQ(Layers::NameToLayer("Enemy"), 9);
            EXPECT_EQ(Layers::NameToLayer("Last"), 31);
            EXPECT_EQ(Layers::NameToLayer("Before"), -1) << "the table replaces every name";
            // Even built-in names go when the table does not list them.
            EXPECT_EQ(Layers::NameToLayer("UI"), -1);
        }
    }
    // The last case leaves Before in the table, so the built-in names are put back for the tests
    // that follow.
    Layers::ResetToBuiltIn();
}

TEST_F(SceneTest, DestroyingASceneKeepsObjectsKeptAcrossLoads) {
    SceneWorld& w = SceneWorld::Get();
    int level = w.CreateScene("Level");
    w.GetScene(level)->isLoaded = true;
    // Objects created without a parent go into the active scene, so this has to come before the
    // two Create calls; otherwise destroying the scene would not touch the enemy.
    ASSERT_TRUE(w.SetActiveScene(level));
    SceneObject* enemy = SceneObject::Create("Enemy");
    SceneObject* service = SceneObject::Create("Service");
    // Moves the object to the scene for kept objects, out of the level, which is why DestroyScene
    // passes it by.
    w.DontDestroyOnLoad(service);
    Handle<SceneObject> he(enemy), hs(service);
    w.DestroyScene(level);
    EXPECT_FALSE(he);
    EXPECT_TRUE(hs);
    EXPECT_EQ(service->scene(), SceneWorld::KeepScene);
}

namespace {
// Its Awake copies the speed, which shows afterwards whether the field was already filled when
// that hook ran.
struct Speedy : Component {
    float speed = 1;
    glm::vec4 color{1};
    std::string label;
    float speedAtAwake = 0;
    void Awake() override { speedAtAwake = speed; }
};
}  // namespace

TEST_F(SceneTest, ComponentTypesFillFieldsBeforeAwakeAndRefuseUnknownOnes) {
    // The reader ties each JSON key to a member. A key that is missing leaves the member's default
    // in place, and a key that no Read asks for is refused, as the case with sped shows.
    ComponentTypes::Register<Speedy>("Speedy", [](Speedy& s, const FieldSet& f) {
        f.Read("speed", s.speed);
        f.Read("color", s.color);
        f.Read("label", s.label);
    });
    SceneObject* o = SceneObject::Create("o");
    std::string error;
    auto* s = dynamic_cast<Speedy*>(ComponentTypes::AddTo(
        *o, "Speedy", *JsonUtil::Parse(R"({"speed":2.5,"color":[1,0,0]})"), error));
    ASSERT_NE(s, nullptr) << error;
    // A value of 1, the default, would mean that Awake ran before the fields were read.
    EXPECT_FLOAT_EQ(s->speedAtAwake, 2.5f);
    // The JSON gives three numbers for a colour of four, so the fourth keeps its default of 1.
    EXPECT_FLOAT_EQ(s->color.w, 1.0f);

    struct Case {
        const char* name;
        const char* type;
        const char* fields;
        const char* error;
    };
    const Case cases[] = {
        {"unknown type", "Nope", "{}", "unknown component type Nope"},
        {"unknown field", "Speedy", R"({"sped":1})", "Speedy: unknown field sped"},
        {"wrong type", "Speedy", R"({"speed":"fast"})", "Speedy: field speed must be a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        error.clear();
        EXPECT_EQ(ComponentTypes::AddTo(*o, c.type, *JsonUtil::Parse(c.fields), error), nullptr);
        // The whole message is compared here, so a change in its wording has to be made in both
        // places.
        EXPECT_EQ(error, c.error);
    }
    // Only the component from the first call is there; the three refused calls left nothing half
    // made on the object.
    EXPECT_EQ(o->Components().size(), 1u);
}

namespace {
// Tries to move its own object under another parent while that object is being destroyed.
struct Mover : Component {
    Transform* target = nullptr;
    void OnDestroy() override { transform()->SetParent(target, false); }
};
}  // namespace

TEST_F(SceneTest, ObjectBeingDestroyedCannotBeReparented) {
    SceneObject* keeper = SceneObject::Create("Keeper");
    SceneObject* doomed = SceneObject::Create("Doomed");
    doomed->AddComponent<Mover>()->target = &keeper->transform();
    SceneObject::Destroy(doomed);
    // Had the move gone through, the keeper would hold a child that is about to be deleted.
    EXPECT_EQ(keeper->transform().childCount(), 0);
    SceneObject* child = SceneObject::Create("Child");
    SceneObject* dying = SceneObject::Create("Dying");
    child->AddComponent<Mover>()->target = nullptr;
    // The reverse of Mover: the dying object tries to take a living one as its child.
    struct Adopter : Component {
        Transform* orphan = nullptr;
        void OnDestroy() override { orphan->SetParent(transform(), false); }
    };
    dying->AddComponent<Adopter>()->orphan = &child->transform();
    SceneObject::Destroy(dying);
    // The adoption is refused, so the child stays a root and is still alive after the other object
    // is gone.
    EXPECT_EQ(child->transform().parent(), nullptr);
    EXPECT_TRUE(Handle<SceneObject>(child));
}

namespace {
// Does next to nothing in Update; only the number of calls matters to the timings test.
struct Busy : Component {
    void Update() override { ++updates; }
    int updates = 0;
};
}  // namespace

TEST_F(SceneTest, UpdateTimingsSumByClassOnlyWhileOn) {
    UpdateTimings::Reset();
    SceneObject::Create("a")->AddComponent<Busy>();
    SceneObject::Create("b")->AddComponent<Busy>();
    // A second class with an Update, so that the list holds more than one entry and the limit of 1
    // below has something to cut.
    SceneObject::Create("c")->AddComponent<Recorder>(&log);
    Runtime::Get().Step(0.016f);
    EXPECT_TRUE(UpdateTimings::Costliest(5).empty());  // off: nothing counted
    UpdateTimings::Enable(true);
    Runtime::Get().Step(0.016f);
    Runtime::Get().Step(0.016f);
    UpdateTimings::Enable(false);
    const auto top = UpdateTimings::Costliest(5);
    int64_t busyCalls = 0;
    // The name is searched for instead of compared, so text around the class name in the entry
    // does not matter.
    for (const auto& e : top)
        if (e.type.find("Busy") != std::string::npos) busyCalls = e.calls;
    // The step before Enable would have made it 6 calls at least; the two steps while on give 2 x
    // 2 = 4. The test asks only for a minimum.
    EXPECT_GE(busyCalls, 4);  // two objects, two frames, under one class
    EXPECT_EQ(UpdateTimings::Costliest(1).size(), 1u);
    // The totals are shared and stay after switching off, so they are cleared for the next test.
    UpdateTimings::Reset();
}
