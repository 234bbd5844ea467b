/*
 * Checks how level code opens bars over models: a hostage's bar by a direct WorldBars call, an
 * occupy point's panel by adding a component to its model. Each test finds the resulting window in
 * a shared mediator under the model's GUID and checks its place and contents. The record for that
 * GUID is stored before the bar is asked for, and a frame is stepped before anything is read. Both
 * tests end by sending the closing notification and checking that the mediator's map is empty.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/director/OccupyPointComponent.h"
#include "game/battle/objectives/WorldBars.h"
#include "game/battle/state/OccupyDataVO.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle_ui/HostageHpProgressMediator.h"
#include "game/battle_ui/HostageHpProgressWindow.h"
#include "game/battle_ui/OccupyPointMediator.h"
#include "game/battle_ui/OccupyPointWindow.h"
#include "tests/game/battle_ui/HUDFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using game::Entity;
using game::HostageHpProgressMediator;
using game::HostageHpProgressWindow;
using game::OccupyPointMediator;
using game::OccupyPointWindow;

namespace hudtest {

namespace {

// A missing table gives an empty string, not an error, so a wrong name shows up later, where the
// text is used.
std::string ContentTableText(const char* name) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / "Assets/Main/Tables" /
                     (std::string(name) + ".json"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The bars the level opens over hostage and occupy-point models once they stand, each reaching
// its shared mediator through the notification it opens with.
class WorldBarOpenersTest : public HUDFixture {
protected:
    // The table is added before the base set-up runs, since one added afterwards would come too
    // late for it.
    void SetUp() override {
        extraTables.push_back({"Occupy_C", ContentTableText("Occupy_C")});
        HUDFixture::SetUp();
        engine::Facade::Instance().RegisterProxy(std::make_unique<game::OccupyProxy>());
        // The facade takes ownership of the proxy on registration, so the pointer kept for the
        // tests is fetched back from it.
        occupy =
            engine::Facade::Instance().RetrieveProxy<game::OccupyProxy>(game::OccupyProxy::NAME);
    }
    // A model at `at`, turned a quarter round, its collider `height` tall (none for 0).
    Entity* Model(const char* name, glm::vec3 at, float height) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform().SetPositionAndRotation(at, engine::Transform::Euler({0, 90, 0}));
        if (height > 0) {
            auto* c = o->AddComponent<engine::CapsuleCollider>();
            c->radius = 0.3f;
            c->height = height;
            // Half the height as centre stands the capsule on the model's feet: at 1.8 the centre
            // is at 0.9 and the top at 1.8.
            c->center = {0, height / 2, 0};
        }
        return Entity::Create(o);
    }
    template <typename M>
    M* Mediator(const char* name) {
        // Gives null both when no mediator has that name and when it is of another type, so
        // callers assert on it first.
        return dynamic_cast<M*>(engine::Facade::Instance().RetrieveMediator(name));
    }
    game::OccupyProxy* occupy = nullptr;
};

}  // namespace

TEST_F(WorldBarOpenersTest, EachHostageGetsOneBarAboveItsColliderAndItsMediatorKnowsIt) {
    struct Case {
        const char* name;
        float height;
        float raised;  // above the model's feet
    };
    // The feet are at y 0. A 1.8 collider puts the bar at 2.3, half a metre over its top, while a
    // model without one gets a fixed 1.5.
    const Case cases[] = {{"tall", 1.8f, 2.3f}, {"no collider", 0, 1.5f}};
    std::vector<std::string> uids;
    for (const Case& c : cases) {
        Entity* hostage = Model(c.name, {4, 0, 6}, c.height);
        Record(hostage->GUID, 5, 5, game::NpcType::Hostage, 10202);
        game::WorldBars::OpenHostageBar(hostage);
        Frame();
        auto* mediator = Mediator<HostageHpProgressMediator>(HostageHpProgressMediator::NAME);
        ASSERT_NE(mediator, nullptr) << c.name;
        // Indexing the map adds an entry for a missing key. The assertion below stops the test
        // then, so the later size checks count real windows.
        auto* bar =
            dynamic_cast<HostageHpProgressWindow*>(mediator->m_Windows[hostage->GUID].Get());
        ASSERT_NE(bar, nullptr) << c.name;
        EXPECT_TRUE(bar->IsOpen);
        EXPECT_NEAR(bar->worldParam.position.y, c.raised, 1e-3f) << c.name;
        EXPECT_NEAR(bar->worldParam.position.x, 4, 1e-4f);
        // A quarter turn about y carries the forward axis (0, 0, 1) to (1, 0, 0), so x near 1
        // shows that the bar took over the model's rotation.
        const glm::vec3 facing = bar->worldParam.rotation * glm::vec3(0, 0, 1);
        EXPECT_NEAR(facing.x, 1, 1e-4f) << "turned as its hostage";
        uids.push_back(hostage->GUID);
    }
    auto* mediator = Mediator<HostageHpProgressMediator>(HostageHpProgressMediator::NAME);
    // Two entries show that the second hostage's bar did not replace the first.
    EXPECT_EQ(mediator->m_Windows.size(), 2u);

    // Without a battle record there is nothing to show.
    game::WorldBars::OpenHostageBar(Model("stranger", {0, 0, 0}, 1.8f));
    // A frame passes before counting, so a bar that opened late would be noticed too.
    Frame();
    EXPECT_EQ(mediator->m_Windows.size(), 2u);

    Send(HostageHpProgressMediator::DESTROYALLWINDOW);
    EXPECT_TRUE(mediator->m_Windows.empty()) << "the level's clean-up closes them all";
}

TEST_F(WorldBarOpenersTest, AnOccupyPointsModelStandingOpensItsCaptionedPanelThatFollowsItsScore) {
    Entity* point = Model("Point", {-3, 0, 2}, 0);
    point->sceneObject()->AddComponent<engine::BoxCollider>()->size = {4, 2, 4};
    game::OccupyDataVO record;
    record.id = 1;  // "Take the point"
    record.uid = point->GUID;
    record.upperLimit = 8;
    record.radius = 3;
    // The record must be in place before the component is added, because the panel opens from the
    // component.
    occupy->RegisterOccData(point->GUID, record);
    point->AddComponent<game::OccupyPointComponent>();
    Frame();
    auto* mediator = Mediator<OccupyPointMediator>(OccupyPointMediator::NAME);
    ASSERT_NE(mediator, nullptr);
    auto* panel = dynamic_cast<OccupyPointWindow*>(mediator->m_Progress[point->GUID].Get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->UID, point->GUID);
    // The 2 is the height of the box set above, and the point stands at y 0, so 3.5 is expected.
    EXPECT_NEAR(panel->worldParam.position.y, 2 + 1.5f, 1e-3f) << "1.5 m over its collider";
    // "Take the point" has 12 letters and 2 spaces, and the spaces get a child too.
    EXPECT_EQ(panel->textGroup->childCount(), 14) << "one letter of its caption each";

    occupy->ResetOccProgress(point->GUID, 3);
    // The record's upper limit is 8, so a score of 3 reads 3 / 8 = 37.50%.
    EXPECT_EQ(panel->progressLabel->text, "37.50%");
    occupy->ResetOccProgress(point->GUID, 8);
    Send(OccupyPointMediator::DESTROY_OCCUPYPROGRESS, point->GUID);
    EXPECT_FALSE(panel->IsOpen) << "an occupied point's panel closes";
    EXPECT_TRUE(mediator->m_Progress.empty());
}

}  // namespace hudtest
