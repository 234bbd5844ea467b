/*
 * Checks the animation components without any drawing: the state machine with its parameters,
 * transitions and events, plus plain clips and particle systems. A controller is built once per
 * test from JSON and shared by the animators, while each animator keeps its own state and
 * parameter values. Time moves only through Runtime steps, so the tests count frames of 0.1 s to
 * land just before or just after a moment that matters. The fixture resets the runtime on both
 * sides of a test, as scene objects and the time scale outlive a test body.
 */
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Idle and Walk switch at a velocityY of 0.1, and Melee can be entered from any state by its
// trigger. Melee does not loop, sends OnHit with 7 after 0.4 s and returns to Idle at the end of
// its 1 s. The tests below depend on these times.
const char* kZombie = R"({
  "name": "Zombie",
  "parameters": [
    {"name": "velocityY", "type": "Float"},
    {"name": "attack", "type": "Bool"},
    {"name": "meleeAtk", "type": "Trigger"},
    {"name": "kind", "type": "Int", "default": 2}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Walk", "length": 0.5, "loop": true},
    {"name": "Melee", "length": 1, "events": [{"time": 0.4, "function": "OnHit", "int": 7}]},
    {"name": "Death", "length": 2}
  ],
  "transitions": [
    {"from": "Any", "to": "Melee", "conditions": [{"parameter": "meleeAtk", "mode": "If"}]},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "velocityY", "mode": "Greater", "threshold": 0.1}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "velocityY", "mode": "Less", "threshold": 0.1}]},
    {"from": "Melee", "to": "Idle", "hasExitTime": true, "exitTime": 1}
  ]
})";

// Receives the event through a handler registered under the function name the controller uses. The
// name must match exactly, and the handler lives in the component because it captures this.
struct HitListener : Component, AnimationEventReceiver {
    std::vector<int> hits;
    HitListener() {
        SetAnimationEventHandler(
            "OnHit", [this](const AnimationEvent& e) { hits.push_back(e.intParameter); });
    }
};

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        // Tests look for and count warnings, so those of an earlier test must not be left in the
        // capture.
        Log::ClearCaptured();
        std::string error;
        controller = AnimatorController::FromJson(Json::parse(kZombie), error);
        ASSERT_TRUE(controller) << error;
    }
    void TearDown() override { Runtime::Get().Reset(); }
    // Const and shared: animators read it and never change it, so several can use one in the same
    // test.
    std::shared_ptr<const AnimatorController> controller;
};

}  // namespace

TEST_F(AnimTest, ParametersTransitionsAndStateQueries) {
    SceneObject* o = SceneObject::Create("Zombie");
    auto* a = o->AddComponent<Animator>();
    a->SetController(controller);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(a->GetInteger("kind"), 2);

    // A hash is worked out once and kept, which saves the lookup text in code that runs each
    // frame.
    static const int velocityY = Animator::StringToHash("velocityY");
    a->SetFloat(velocityY, 1.0f);
    EXPECT_FLOAT_EQ(a->GetFloat("velocityY"), 1.0f) << "name and hash reach the same parameter";
    Runtime::Get().Step(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    a->speed = 2;
    Runtime::Get().Step(0.1f);  // 0.1 s x 2 of a 0.5 s state
    // 0.1 s at double speed is 0.2 s, or 0.4 of the state. It also shows that the step which
    // entered Walk did not advance it: with those 0.1 s counted, the value would be 0.6.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);

    a->SetBool("attack", true);
    EXPECT_TRUE(a->GetBool("attack"));
    a->SetFloat("attack", 1.0f);  // wrong type: refused and said
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "another type"));
    a->SetBool("nothing", true);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no parameter"));
}

TEST_F(AnimTest, TriggerIsUsedUpAndEventsCallNamedHandlers) {
    SceneObject* o = SceneObject::Create("Zombie");
    auto* listener = o->AddComponent<HitListener>();
    auto* a = o->AddComponent<Animator>();
    a->SetController(controller);
    a->SetTrigger("meleeAtk");
    // This step only takes the transition; Melee starts at 0 and its time runs from the next step
    // on.
    Runtime::Get().Step(0.1f);
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Melee"));
    Runtime::Get().StepFrames(3, 0.1f);  // 0.3 s into the 1 s attack
    EXPECT_TRUE(listener->hits.empty());
    Runtime::Get().Step(0.1f);  // crosses 0.4
    EXPECT_EQ(listener->hits, std::vector<int>{7});
    Runtime::Get().StepFrames(6, 0.1f);  // reaches the exit time, back to Idle, no second hit
    // The trigger was used up on entering. Were it still set, the transition from Any would start
    // the attack again.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(listener->hits.size(), 1u);

    o->DestroyComponent(listener);
    // A frame of zero length passes after the removal without spending any animation time.
    Runtime::Get().Step(0);
    // The third argument is a share of the state's length: starting at 0.3 of 1 s, the next 0.2 s
    // pass the event at 0.4, and now nobody is there to take it.
    a->Play("Melee", 0, 0.3f);
    Runtime::Get().Step(0.2f);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "has no receiver"));
}

TEST_F(AnimTest, BadControllersAreRefused) {
    struct Case {
        const char* name;
        const char* json;
    };
    // Each case has a single fault. The transition to B has an exit time, for example, so that
    // only its missing target can be the reason for the refusal.
    const Case cases[] = {
        {"no states", R"({"states": []})"},
        {"unknown target",
         R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})"},
        {"unknown parameter",
         R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "x"}]}]})"},
        {"zero length", R"({"states": [{"name": "A", "length": 0}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(Json::parse(c.json), error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(AnimTest, TemplatesCarryControllersInPlaceOrByPath) {
    RegisterAnimComponents();
    // An empty optional tells the controller code that there is no such file.
    AnimatorController::SetLoader([](const std::string& path) -> std::optional<std::string> {
        if (path == "Assets/Main/Anim/Zombie.controller") return std::string(kZombie);
        return std::nullopt;
    });
    SceneObject* o = SceneObject::Create("FromFile");
    std::string error;
    auto* byPath = dynamic_cast<Animator*>(ComponentTypes::AddTo(
        *o, "Animator", Json::parse(R"({"controller": "Assets/Main/Anim/Zombie.controller"})"),
        error));
    ASSERT_NE(byPath, nullptr) << error;
    EXPECT_TRUE(byPath->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The same field takes either a path or the whole controller as an object. An object holds
    // both animators here, so adding a second one is allowed.
    auto* inPlace = dynamic_cast<Animator*>(ComponentTypes::AddTo(
        *o, "Animator", Json::object({{"controller", Json::parse(kZombie)}}), error));
    ASSERT_NE(inPlace, nullptr) << error;
    EXPECT_TRUE(inPlace->HasParameter(Animator::StringToHash("meleeAtk")));
    // A controller that is refused fails the whole component, not just its field.
    EXPECT_EQ(ComponentTypes::AddTo(*o, "Animator",
                                    Json::parse(R"({"controller": {"states": []}})"), error),
              nullptr);
    // The loader and the controllers it has loaded are static and would otherwise reach into later
    // tests.
    AnimatorController::SetLoader({});
    AnimatorController::ClearLoaded();
}

TEST_F(AnimTest, LegacyAnimationAndParticlesKeepHeadlessState) {
    SceneObject* o = SceneObject::Create("Chest");
    auto* anim = o->AddComponent<Animation>();
    // Each clip is a name, a length in seconds and whether it loops.
    anim->clips = {{"open", 1.0f, false}, {"idle", 0.5f, true}};
    EXPECT_TRUE(anim->Play("open"));
    Runtime::Get().StepFrames(5, 0.1f);
    EXPECT_TRUE(anim->IsPlaying("open"));
    // Sets the time back but does not stop the clip, so it needs its full second again.
    anim->Rewind();
    EXPECT_FLOAT_EQ(anim->time(), 0.0f);
    // Eleven frames and not ten: 1.1 s is clearly past the end, whatever rounding the sum of 0.1
    // steps brings.
    Runtime::Get().StepFrames(11, 0.1f);
    EXPECT_FALSE(anim->isPlaying()) << "a clip without loop ends";
    anim->Play("idle");
    // Two seconds are four rounds of the 0.5 s clip, and a looping clip is still playing after
    // them.
    Runtime::Get().StepFrames(20, 0.1f);
    EXPECT_TRUE(anim->isPlaying());
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());

    SceneObject* fx = SceneObject::Create("Fx");
    SceneObject* sparks = SceneObject::Create("Sparks", &fx->transform());
    auto* root = fx->AddComponent<ParticleSystem>();
    root->playOnAwake = false;
    auto* child = sparks->AddComponent<ParticleSystem>();
    child->loop = false;
    child->duration = 0.5f;
    EXPECT_TRUE(child->isPlaying()) << "plays on awake";
    // Stopped first, so that the child playing again below can only come from the Play on its
    // parent.
    child->Stop();
    root->Play();
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    // 0.6 s is past the child's 0.5 s; the child ends on its own while its parent plays on.
    Runtime::Get().StepFrames(6, 0.1f);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(root->isPlaying());
    root->Stop();
    EXPECT_TRUE(root->isStopped());
}

// Game code sets its parameters every frame: a missing one is reported once per animator.
TEST_F(AnimTest, AMissingParameterWarnsOncePerAnimatorAndParameter) {
    auto* a = SceneObject::Create("Zombie")->AddComponent<Animator>();
    a->SetController(controller);
    for (int i = 0; i < 5; ++i) {
        a->SetFloat("velocityX", 1.0f);
        a->SetTrigger("jump");
    }
    // Ten calls but two names, so two warnings: the repeats are swallowed per parameter.
    EXPECT_EQ(Log::Count(LogLevel::Warning, "no parameter with hash"), 2);
    auto* other = SceneObject::Create("Other")->AddComponent<Animator>();
    other->SetController(controller);
    other->SetFloat("velocityX", 1.0f);
    // What has been reported is remembered by each animator and not by the shared controller, so
    // the same name counts once more here.
    EXPECT_EQ(Log::Count(LogLevel::Warning, "no parameter with hash"), 3);
    EXPECT_FLOAT_EQ(a->GetFloat("velocityY"), 0.0f) << "the others still work";
}

// A story box over a tutorial pause holds the time scale at 0; its animator must still reach
// its events, while the level's animators stand still.
TEST_F(AnimTest, RealTimeModeRunsWhileTheTimeScaleIsZero) {
    // Adding a component by its type name, as below, needs the types to be registered first.
    RegisterAnimComponents();
    SceneObject* o = SceneObject::Create("Story");
    auto* listener = o->AddComponent<HitListener>();
    std::string error;
    auto* real = dynamic_cast<Animator*>(
        ComponentTypes::AddTo(*o, "Animator", Json::parse(R"({"updateMode": "RealTime"})"), error));
    ASSERT_NE(real, nullptr) << error;
    EXPECT_EQ(real->updateMode, AnimationUpdateMode::RealTime);
    real->SetController(controller);
    // Left in the default mode for comparison, like the particle system on LevelFx.
    auto* game = SceneObject::Create("Level")->AddComponent<Animator>();
    game->SetController(controller);
    auto* clip = o->AddComponent<Animation>();
    clip->updateMode = AnimationUpdateMode::RealTime;
    clip->clips = {{"pop", 1.0f, false}};
    clip->Play("pop");
    auto* fx = o->AddComponent<ParticleSystem>();
    fx->updateMode = AnimationUpdateMode::RealTime;
    auto* levelFx = SceneObject::Create("LevelFx")->AddComponent<ParticleSystem>();

    // Scaled time now stands still, while the steps below still carry 0.1 s of real time each.
    Time::SetTimeScale(0);
    real->Play("Melee", 0, 0);
    game->Play("Melee", 0, 0);
    Runtime::Get().StepFrames(5, 0.1f);
    // Five steps of 0.1 s are half of the 1 s state, past the event at 0.4.
    EXPECT_NEAR(real->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_EQ(listener->hits, std::vector<int>{7}) << "the event fires on real time";
    EXPECT_FLOAT_EQ(game->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(clip->time(), 0.5f, 1e-4f);
    EXPECT_NEAR(fx->time(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(levelFx->time(), 0.0f);

    Time::SetTimeScale(1);
    Runtime::Get().Step(0.1f);
    // Exactly the one step since the scale came back; nothing from the pause is made up for.
    EXPECT_NEAR(game->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f)
        << "game time moves again with the scale";

    // An unknown mode is refused with an error naming the field, and does not quietly fall back to
    // the default.
    EXPECT_EQ(ComponentTypes::AddTo(*o, "ParticleSystem",
                                    Json::parse(R"({"updateMode": "Unscaled"})"), error),
              nullptr);
    EXPECT_NE(error.find("updateMode"), std::string::npos) << error;
}
