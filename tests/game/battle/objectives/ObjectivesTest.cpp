/*
 * Checks occupy points and crystals by calling their proxies directly, then hostages and screen
 * arrows in a small field of placed figures. In the field, Receive writes the pointer settings,
 * figures with GetCreatePointerTargetsComponent become candidates, and on later frames the chosen
 * ones get a CreateScreenPointerComponent and the pointer count goes up. Nearness is measured from
 * the player, so Field places one at the origin first. Several checks depend on game time, with 30
 * frames to the second.
 */
#include "ObjectivesFixture.h"

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "game/battle/objectives/CreateScreenPointerComponent.h"
#include "game/battle/objectives/CreateScreenPointerSystem.h"
#include "game/battle/objectives/GetCreatePointerTargetsComponent.h"
#include "game/battle/objectives/GetCreatePointerTargetsSystem.h"
#include "game/battle/objectives/HostageSystem.h"
#include "game/battle/objectives/PointerCreateParam.h"
#include "game/battle/state/HostageComponent.h"

namespace objectivestest {

namespace {

// The uid is the key the tests register the record under, while id is the row id that queries such
// as DetectionProgress take.
OccupyDataVO Point(const std::string& uid, int id, int upperLimit) {
    OccupyDataVO vo;
    vo.uid = uid;
    vo.id = id;
    vo.upperLimit = upperLimit;
    vo.radius = 3;
    return vo;
}

using OccupyRecords = ObjectivesFixture;

TEST_F(OccupyRecords, AScoreIsClampedReportedAndOccupiesOnce) {
    occupy().RegisterOccData("p", Point("p", 3, 100));
    occupy().ResetOccProgress("p", 60);
    EXPECT_FLOAT_EQ(occupy().DetectionProgress(3), 0.6f);
    // 140 is cut to the limit of 100, which occupies the point; the later 150 reports progress
    // again but must not occupy it twice.
    occupy().ResetOccProgress("p", 140);
    EXPECT_EQ(occupy().GetOccData("p")->scoreValue, 100);
    EXPECT_EQ(occupy().GetOccStatus(3), 2);
    occupy().ResetOccProgress("p", 150);
    EXPECT_EQ(Count("ONPOINTBEOCCUPY"), 1);
    EXPECT_EQ(Count("CHANGE_OCCUPYPROGRESS"), 3);
    // Index 1 is the report of the second call, after the one for 60: it carries the clamped 100
    // and precedes ONPOINTBEOCCUPY. The pointer form of any_cast gives null on another type
    // instead of throwing.
    const auto* bar = std::any_cast<FillAmountData>(&bodies[1]);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->value, 100);
    EXPECT_FLOAT_EQ(bar->maxValue, 100);
}

TEST_F(OccupyRecords, QueriesByRowIdAndTheirErrors) {
    struct Case {
        const char* name;
        int id;
        float progress;
        int status;
    };
    occupy().RegisterOccData("a", Point("a", 1, 50));
    // A limit of 0 leaves nothing to divide by, so the progress is given as 1 while the status
    // stays 0.
    occupy().RegisterOccData("b", Point("b", 2, 0));
    const Case cases[] = {
        {"a point just placed", 1, 0.0f, 0},
        {"a point without a limit counts as taken", 2, 1.0f, 0},
        {"an unknown id", 9, -1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(occupy().DetectionProgress(c.id), c.progress);
        // Status is 0 for an unknown id too, so it takes the progress of -1 to tell it from an
        // untouched point.
        EXPECT_EQ(occupy().GetOccStatus(c.id), c.status);
        EXPECT_FALSE(occupy().PlayerInReadius(c.id));
    }
    occupy().SetPlayerInRange("a", true);
    EXPECT_TRUE(occupy().PlayerInReadius(1));
    // The same uid again is refused: the lookup still gives id 1, not 7.
    occupy().RegisterOccData("a", Point("a", 7, 10));
    EXPECT_EQ(occupy().GetOccData("a")->id, 1);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "数据中已经储存过此点位 信息 ,请检测"));
    occupy().SetPlayerInRange("zz", true);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "不能找到对应的数据"));
    occupy().Remove("zz");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "字典中没有此数据,请检测 "));
}

TEST_F(OccupyRecords, ASecondCrystalUnderOneUidKeepsTheFirst) {
    auto& crystals = *engine::Facade::Instance().RetrieveProxy<CrystalProxy>(CrystalProxy::NAME);
    GeneCrystalPropertyVO first;
    first.Id = 1;
    first.uid = "c";
    GeneCrystalPropertyVO second = first;
    second.Id = 2;
    crystals.SetGeneCrystalProperty("c", first);
    // The record under this uid stays the first one, and the log names the Id of the refused one,
    // 2.
    crystals.SetGeneCrystalProperty("c", second);
    EXPECT_EQ(crystals.GetGeneCrystalProperty("c")->Id, 1);
    EXPECT_EQ(crystals.GetGeneCrystalProperty("x"), nullptr);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "数据中已经储存过此点 = 2 信息 ,请检测"));
}

// A player and figures on the ground, with scene objects on their layers.
class Field : public ObjectivesFixture {
protected:
    void SetUp() override {
        // The base goes first because it resets the runtime; the layers, figures and systems set
        // up below have to come after that.
        ObjectivesFixture::SetUp();
        // Figure looks layers up by name, so the names must be defined before the first figure is
        // made.
        engine::Layers::Define(9, "Player");
        engine::Layers::Define(11, "Npc");
        player = Figure("player", {0, 0, 0}, "Player");
        scene().SetPlayer(player);
        auto vo = std::make_unique<BattlePropertyVO>();
        // The same uid that the base SetUp gave to BattleProxy.
        vo->uid = "player";
        vo->hp = 10;
        battle().SetProperty(std::move(vo));
        HostageSystem::Initialize();
        GetCreatePointerTargetsSystem::Initialize();
        CreateScreenPointerSystem::Initialize();
    }
    Entity* Figure(const std::string& uid, glm::vec3 at, const char* layer) {
        engine::SceneObject* o = engine::SceneObject::Create(uid);
        o->transform().localPosition = at;
        o->SetLayerRecursively(engine::Layers::NameToLayer(layer));
        Entity* e = Entity::Create(o);
        // The entity takes the same string as its scene object and, where there is one, its battle
        // record, so one uid stands for all three.
        e->GUID = uid;
        return e;
    }
    // Adds the battle record and tells the scene about the entity, but adds no HostageComponent or
    // arrow candidate; a test adds those itself.
    Entity* Hostage(const std::string& uid, glm::vec3 at) {
        Entity* e = Figure(uid, at, "Npc");
        auto vo = std::make_unique<BattlePropertyVO>();
        vo->uid = uid;
        vo->npcId = 10201;
        vo->npcType = NpcType::Hostage;
        vo->hp = 5;
        battle().SetProperty(std::move(vo));
        scene().SetHostageEntity(e);
        return e;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    int Arrows() const { return pointers().GetPointerCount(); }

    Entity* player = nullptr;
};

TEST_F(Field, AHostageSpeaksOnceAtTheFirstContact) {
    Entity* h = Hostage("h1", {2, 0, 0});
    engine::SceneObject* glow = engine::SceneObject::Create(HostageComponent::SpawnGlow);
    glow->transform().SetParent(h->transform(), false);
    // The glow may be destroyed during the test, so it is watched through a handle, which then
    // gives null; a raw pointer would dangle.
    const engine::Handle<engine::SceneObject> glowRef(glow);
    // The mask has the single bit of the Player layer, 1 << 9 = 512, so Npc figures are outside
    // it.
    auto* range = h->AddComponent<RangeCheckComponent>(
        RangeCheckComponentParam{1 << engine::Layers::NameToLayer("Player")});
    range->checkDistanceMax = 2.5f;
    range->checkInterval = 1;
    auto* hostage = h->AddComponent<HostageComponent>();
    // The hostage stands at x = 2 with a range of 2.5: from 10 the distance is 8, from 0.5 it is
    // 1.5.
    player->SetPosition({10, 0, 0});
    Frames(60);
    EXPECT_FALSE(hostage->interactived);
    player->SetPosition({0.5f, 0, 0});
    Frames(60);
    EXPECT_TRUE(hostage->interactived);
    EXPECT_EQ(Count(HostageComponent::ONINTERACTION), 1);
    // Handed to delayed recycling: gone within a second of real time.
    EXPECT_FALSE(glowRef.Get() && glowRef.Get()->activeSelf());
    // Leaving and coming back to a distance of 1 is a second contact, which must not send the
    // interaction again.
    player->SetPosition({10, 0, 0});
    Frames(40);
    player->SetPosition({1, 0, 0});
    Frames(40);
    EXPECT_EQ(Count(HostageComponent::ONINTERACTION), 1);
}

TEST_F(Field, ADeadHostageLeavesEveryRay) {
    Entity* h = Hostage("h1", {2, 0, 0});
    engine::SceneObject* child = engine::SceneObject::Create("Body");
    child->transform().SetParent(h->transform(), false);
    auto* hostage = h->AddComponent<HostageComponent>();
    // Called directly and checked without a Frame, so the layer change has to happen inside the
    // call and reach the child as well.
    hostage->OnMonsterDie();
    const int ignore = engine::Layers::NameToLayer("Ignore Raycast");
    EXPECT_EQ(h->sceneObject()->layer(), ignore);
    EXPECT_EQ(child->layer(), ignore);
}

TEST_F(Field, ARescueTaskPointsAtTheThreeNearestHostages) {
    EnterLevel({7});
    Receive(7);
    std::vector<Entity*> hostages;
    for (int i = 0; i < 5; ++i) {
        // Places them at x = 5, 8, 11, 14 and 17, with the player at 0. A rescue task allows 3
        // arrows, so 5, 8 and 11 get them.
        Entity* h = Hostage("h" + std::to_string(i), {5.0f + 3.0f * static_cast<float>(i), 0, 0});
        h->AddComponent<GetCreatePointerTargetsComponent>();
        hostages.push_back(h);
    }
    Frames(2);
    EXPECT_EQ(Arrows(), 3);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hostages[i]->GetComponent<CreateScreenPointerComponent>() != nullptr, i < 3);
    }
    EXPECT_EQ(Count(CreateScreenPointerComponent::CREATEPOINTER), 3);
}

TEST_F(Field, AnotherTaskKindDropsTheOldCandidatesAndTheirArrows) {
    EnterLevel({5, 2});
    Receive(5);
    Entity* enemy = Figure("z", {5, 0, 0}, "Npc");
    enemy->AddComponent<GetCreatePointerTargetsComponent>();
    Frames(2);
    // Asserted because the rest means nothing unless there is an arrow to lose.
    ASSERT_EQ(Arrows(), 1);
    // Task 2 switches the pointer type from Common to Occupy, and the enemy must lose both its
    // candidate component and its arrow.
    Receive(2);
    Frames(3);
    EXPECT_EQ(Arrows(), 0);
    EXPECT_EQ(enemy->GetComponent<GetCreatePointerTargetsComponent>(), nullptr);
    EXPECT_EQ(Count(CreateScreenPointerComponent::DELETEPOINTER), 1);
}

TEST_F(Field, ALetterArrowWaitsForTheBootDelay) {
    EnterLevel({6});
    Receive(6);  // boot delay 2 s
    Entity* crystal = Figure("c", {5, 0, 0}, "Npc");
    crystal->AddComponent<GetCreatePointerTargetsComponent>();
    Frames(45);  // 1.5 s
    EXPECT_EQ(Arrows(), 0);
    // 45 + 30 = 75 frames are 2.5 s, past the delay of 2 s.
    Frames(30);
    EXPECT_EQ(Arrows(), 1);
}

TEST_F(Field, TheNextLevelsPlayerIsFoundAgain) {
    EnterLevel({7});
    Receive(7);
    Entity* near = Hostage("near", {3, 0, 0});
    Entity* far = Hostage("far", {30, 0, 0});
    // One arrow only, so the order shows which player the system sorts from.
    CreatePointerProperty p = pointers().PointerData();
    // The rescue task wrote 3 here, which would give both hostages an arrow and hide the order.
    p.screenCanHasCount = 1;
    pointers().SetPointerData(p);
    near->AddComponent<GetCreatePointerTargetsComponent>();
    far->AddComponent<GetCreatePointerTargetsComponent>();
    Frames(2);
    EXPECT_NE(near->GetComponent<CreateScreenPointerComponent>(), nullptr);
    // The first player goes; the next level's player, another entity under the same uid,
    // stands by the far hostage.
    near->GetComponent<CreateScreenPointerComponent>()->Destroy();
    // Arrow and candidate both go, so the single slot is free again.
    near->GetComponent<GetCreatePointerTargetsComponent>()->Destroy();
    player->Destroy();
    Frame();
    // From x = 29 the far hostage is 1 away and the near one 26. Sorting from the old place at 0
    // would give 30 and 3 and pick the near one.
    Entity* next = Figure("player", {29, 0, 0}, "Player");
    scene().SetPlayer(next);
    near->AddComponent<GetCreatePointerTargetsComponent>();
    Frames(2);
    EXPECT_NE(far->GetComponent<CreateScreenPointerComponent>(), nullptr);
    EXPECT_EQ(near->GetComponent<CreateScreenPointerComponent>(), nullptr);
}

}  // namespace

}  // namespace objectivestest
