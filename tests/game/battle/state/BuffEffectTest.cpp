/*
 * Follows the effect objects that buffs and hits hang under a target or the camera, using small
 * prefab texts served as files. Effects may arrive some frames after the call that asks for them,
 * so the tests step frames until a copy shows up and only then inspect it. Buffs are added through
 * the entity and removed through its GUID, which is also the uid of its battle record.
 */
#include "engine/camera/Camera.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "tests/framework/kit/ResourceFixture.h"

#include <glm/vec3.hpp>

using namespace game;

namespace {

// Maps asset paths to prefab contents. The name inside each prefab is what Shown looks for, and
// the paths must match those in the effect rows below.
const std::map<std::string, std::string> kFiles = {
    {"Assets/Main/Fx/Open.prefab", R"({"name": "Open"})"},
    {"Assets/Main/Fx/Aura.prefab", R"({"name": "Aura"})"},
    {"Assets/Artworks/Prefab/Effect/Effect_guanqia_strike.prefab",
     R"({"name": "Effect_guanqia_strike"})"},
};

// Buff 801 shows an open effect (recycled after 1 s) and a duration effect while it runs.
const char* kBuffs = R"({"801": {"Group": 8, "Type": 3, "OpenEffect": 1, "DurationEffect": 2,
  "BuffValue": {"1": 1}}})";
// Effect 1 goes away after its 1 s; effect 2 has duration 0 and stays until its buff ends.
const char* kEffects = R"({"1": {"StrResPath": "Assets/Main/Fx/Open.prefab", "Duration": 1},
  "2": {"StrResPath": "Assets/Main/Fx/Aura.prefab", "Duration": 0}})";

class BuffEffectTest : public testsupport::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        Start(kFiles);
        engine::Facade& facade = engine::Facade::Instance();
        facade.RegisterProxy(std::make_unique<DataTableProxy>(
            std::vector<TableText>{{"BuffConfig_C", kBuffs}, {"EffectConfig_C", kEffects}}));
        facade.RegisterProxy(std::make_unique<SceneProxy>());
        // The uid given here marks whose record is the player's; the strike test stores a record
        // under the same uid.
        facade.RegisterProxy(std::make_unique<BattleProxy>("player"));
        battle = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
        body = engine::SceneObject::Create("Target");
        target = Entity::Create(body);
        auto vo = std::make_unique<BattlePropertyVO>();
        // The record must carry the entity's GUID, or buffs put on the entity would not reach it.
        vo->uid = target->GUID;
        vo->hp = 5;
        // Ownership moves to the proxy; the returned pointer is kept for reading and changing the
        // record.
        record = battle->SetProperty(std::move(vo));
    }
    // Active copies of an effect under the target (or another holder).
    int Shown(const std::string& name, engine::SceneObject* holder = nullptr) const {
        int n = 0;
        // Looks at direct children alone. Inactive copies do not count, and the name is matched as
        // a prefix, so a copy with a suffix is still found.
        for (engine::Transform* child : (holder ? holder : body)->transform().Children())
            if (child->sceneObject()->activeSelf() &&
                child->sceneObject()->name.rfind(name, 0) == 0)
                ++n;
        return n;
    }

    BattleProxy* battle = nullptr;
    engine::SceneObject* body = nullptr;
    Entity* target = nullptr;
    BattlePropertyVO* record = nullptr;
};

}  // namespace

TEST_F(BuffEffectTest, TheDurationEffectSitsOnTheTargetWhileTheBuffRuns) {
    battle->AddBuff(target, 801, 0, nullptr);
    FramesUntil([&] { return Shown("Aura") == 1; });
    ASSERT_EQ(Shown("Aura"), 1);
    // The list is keyed by the buff's group, 8, not by its id 801.
    const BuffDataVO& buff = *record->buffList.at(8);
    ASSERT_TRUE(buff.durationEffect.Get());
    EXPECT_EQ(buff.durationEffect.Get()->transform().localPosition, glm::vec3(0, 0.1f, 0));
    // The effect must be gone on return from this call, with no frame in between.
    battle->RemoveBuff(target->GUID, 801);
    EXPECT_EQ(Shown("Aura"), 0);
}

TEST_F(BuffEffectTest, ADurationEffectArrivingAfterItsBuffEndedGoesBack) {
    battle->AddBuff(target, 801, 0, nullptr);
    // Removed before any frame has run, so the effect can still be on its way. The 30 frames give
    // it time to arrive, and it must not appear on the target.
    battle->RemoveBuff(target->GUID, 801);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Shown("Aura"), 0);
}

TEST_F(BuffEffectTest, ARefreshPlaysTheOpenEffectAgainAndEachGoesAfterItsDuration) {
    battle->AddBuff(target, 801, 0, nullptr);
    // This add meets the running buff of the same group. The open effect plays once per add, so
    // two copies show together, while the duration effect remains single.
    battle->AddBuff(target, 801, 0, nullptr);
    FramesUntil([&] { return Shown("Open") == 2; });
    EXPECT_EQ(Shown("Open"), 2);
    FramesUntil([&] { return Shown("Aura") == 1; });
    EXPECT_EQ(Shown("Aura"), 1) << "the duration effect is not loaded again";
    // Outlasts the 1 s of both open copies.
    Seconds(1.5f);
    EXPECT_EQ(Shown("Open"), 0);
}

using BattleProxyEffectTest = BuffEffectTest;

TEST_F(BattleProxyEffectTest, AHitOnThePlayerShowsTheStrikeBeforeTheCameraForTwoSeconds) {
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    auto player = std::make_unique<BattlePropertyVO>();
    player->uid = "player";
    player->hp = 5;
    BattlePropertyVO* vo = battle->SetProperty(std::move(player));
    record->damage = AttributeParam(1);
    // Moves the clock off 0 before the hit, which takes one of the player's 5 health.
    Seconds(1);
    battle->TakeDamage(vo, record, 1);
    EXPECT_EQ(vo->hp, 4);
    FramesUntil([&] { return Shown("Effect_guanqia_strike", camera) == 1; });
    ASSERT_EQ(Shown("Effect_guanqia_strike", camera), 1);
    // The strike hangs under the camera itself, 6 units along its local z axis, so it moves with
    // the view.
    EXPECT_EQ(camera->transform().GetChild(0)->localPosition, glm::vec3(0, 0, 6));
    Seconds(2.5f);
    EXPECT_EQ(Shown("Effect_guanqia_strike", camera), 0);
}
