/*
 * Runs an occupy point frame by frame and checks the score it gathers, as kept in OccupyDataVO
 * inside OccupyProxy. SetUp builds the proxies and a player 10 units away, Place registers the
 * point's data and puts the component on an entity, and Steps drives the runtime long enough for
 * whole score steps. Tests then move the player or add enemies to the SceneProxy and read the same
 * data object again, so its pointer must be fetched after SetUp.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/director/OccupyPointComponent.h"
#include "game/battle/director/OccupyPointSystem.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/PlayerDataConfig.h"
#include "game/data/tables/DataTableProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace game;

// One occupy point at the origin (radius 3, limit 100) scored on the fixed step; the
// player's occupy score is 10 a step.
class OccupyPoint : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Log::ClearCaptured();
        PlayerDataConfig::SetAssetText(R"({"data": {"stage": 101, "chapter": 1}})");
        engine::Facade& f = engine::Facade::Instance();
        f.RegisterProxy(std::make_unique<DataTableProxy>(std::vector<TableText>{}));
        f.RegisterProxy(std::make_unique<SceneProxy>());
        f.RegisterProxy(std::make_unique<CharacterProxy>());
        f.RegisterProxy(std::make_unique<OccupyProxy>());
        auto* character = f.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
        character->InitPlayerData();
        character->player()->playerOccScore = 10;
        scene = f.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
        occupy = f.RetrieveProxy<OccupyProxy>(OccupyProxy::NAME);
        player = Figure("player", {10, 0, 0});
        scene->SetPlayer(player);
        director.sceneProxy = scene;
        OccupyPointSystem::Initialize();
    }
    void TearDown() override { engine::Runtime::Get().Reset(); }

    Entity* Figure(const std::string& uid, glm::vec3 at) {
        engine::SceneObject* o = engine::SceneObject::Create(uid);
        o->transform().localPosition = at;
        Entity* e = Entity::Create(o);
        e->GUID = uid;
        return e;
    }
    // Registers the data first, so it is there when the component is attached to the entity of the
    // same uid. The returned pointer comes from the proxy and not from the local vo, because the
    // tests watch score and status change through it after this method has returned.
    OccupyDataVO* Place(OccupyType type, int influence = 0, int limit = 0) {
        OccupyDataVO vo;
        vo.id = 1;
        vo.uid = "point";
        vo.type = type;
        vo.radius = 3;
        vo.upperLimit = 100;
        vo.influenceNum = influence;
        vo.limitValue = limit;
        occupy->RegisterOccData("point", vo);
        Entity* point = Figure("point", {0, 0, 0});
        point->AddComponent<OccupyPointComponent>(&director);
        return occupy->GetOccData("point");
    }
    Entity* Enemy(const std::string& uid, glm::vec3 at) {
        Entity* e = Figure(uid, at);
        scene->AddWildMonster(e);
        return e;
    }
    // Whole score steps: a little over a second of fixed steps each.
    void Steps(int n) {
        const float step = engine::Time::fixedDeltaTime();
        // With a fixed step of 0.02 s this is 50 + 2 = 52 frames. The two spare frames cover
        // truncation and float drift, so the last score step isn't missed. The surplus adds up
        // over n, so a large n could slip in an extra score step.
        const int perStep = static_cast<int>(1.0f / step) + 2;
        for (int i = 0; i < n * perStep; ++i) engine::Runtime::Get().Step(step);
    }

    SceneProxy* scene = nullptr;
    OccupyProxy* occupy = nullptr;
    Entity* player = nullptr;
    SceneComponent director;
};

TEST_F(OccupyPoint, ThePlayerCountsAtTheRadiusAndTheScoreHoldsOutside) {
    OccupyDataVO* data = Place(OccupyType::StopIncrease);
    Steps(2);
    EXPECT_EQ(data->scoreValue, 0);
    EXPECT_EQ(data->status, 0);
    player->SetPosition({3, 0, 0});  // exactly at the radius
    Steps(2);
    EXPECT_EQ(data->status, 1);
    EXPECT_EQ(data->scoreValue, 20);
    player->SetPosition({5, 0, 0});
    Steps(2);
    EXPECT_EQ(data->scoreValue, 20);
    EXPECT_TRUE(occupy->PlayerInReadius(1) == false);
}

TEST_F(OccupyPoint, EnemiesInsideByType) {
    struct Case {
        const char* name;
        OccupyType type;
        int influence;
        int limit;
        int enemies;
        int start;
        int afterOneStep;
    };
    // Retard takes influence times enemies off the player's 10, floored at 0: one enemy gives 10 -
    // 6 = 4, so 34; three give 10 - 18, so 30 stays. Reverse subtracts for at most limit enemies:
    // 5 count as 2, so 30 - 2 * 4 = 22, while 30 - 3 * 20 stops at 0.
    const Case cases[] = {
        {"stop: one enemy freezes", OccupyType::StopIncrease, 0, 0, 1, 30, 30},
        {"retard: slowed, never a loss", OccupyType::RetardIncrease, 6, 5, 3, 30, 30},
        {"retard: one enemy slows", OccupyType::RetardIncrease, 6, 5, 1, 30, 34},
        {"reverse: capped by the limit", OccupyType::ReverseIncrease, 4, 2, 5, 30, 22},
        {"reverse: never below 0", OccupyType::ReverseIncrease, 20, 3, 3, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh world, or enemies of the case before would still count. SetUp
        // also renews scene, occupy and player, which would otherwise point into the old one.
        TearDown();
        SetUp();
        OccupyDataVO* data = Place(c.type, c.influence, c.limit);
        occupy->ResetOccProgress("point", c.start);
        for (int i = 0; i < c.enemies; ++i) Enemy("e" + std::to_string(i), {1, 0, 0});
        // Were this enemy counted, the single-enemy retard case would lose 12 instead of 6 and
        // stay at 30 rather than reach 34.
        Enemy("edge", {3, 0, 0});  // exactly at the radius: outside
        player->SetPosition({0, 0, 0});
        Steps(1);
        EXPECT_EQ(data->scoreValue, c.afterOneStep);
    }
}

TEST_F(OccupyPoint, ReachingTheLimitReportsItAndOccupiesOnce) {
    OccupyDataVO* data = Place(OccupyType::StopIncrease);
    // One step takes 95 + 10 past the limit, so the score must be held at 100. The two steps after
    // it would show a second notification if the point could be taken again.
    occupy->ResetOccProgress("point", 95);
    int taken = 0;
    const int id = engine::Facade::Instance().AddListener([&taken](const engine::Notification& n) {
        if (n.Name() == OccupyProxy::ONPOINTBEOCCUPY) ++taken;
    });
    player->SetPosition({0, 0, 0});
    Steps(3);
    engine::Facade::Instance().RemoveListener(id);
    EXPECT_EQ(data->scoreValue, 100);
    EXPECT_EQ(data->status, 2);
    EXPECT_EQ(taken, 1);
}

}  // namespace
