/*
 * Times line casts, path queries and navigation mesh builds against one arena that is built on
 * first use and then shared by the benchmarks. Building it places the floor, walls and actors,
 * steps the runtime once, and gathers points found on the mesh. The cast and path benchmarks pick
 * their end points from those by index arithmetic, so their timed loops draw no random numbers and
 * repeat the same work in each iteration.
 */
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMark.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

// A level-sized arena: a 100 x 100 floor, 40 wall blocks, 200 actors (capsules, half of them
// with bodies), as a busy level has.
struct Level {
    std::vector<glm::vec3> spots;  // open ground, for query ends

    Level() {
        Runtime::Get().Reset();
        // The seed fixes the layout. Adding, removing or reordering a Range call shifts the draws
        // after it, and so changes the results.
        Random::Seed(7);
        Layers::Define(8, "Player");
        Layers::Define(9, "Enemy");
        Layers::Define(10, "Ground");
        SceneObject* floor = SceneObject::Create("Floor");
        floor->SetLayer(10);
        // Centred at y = -0.5 with a height of 1, the floor has its top at y = 0, where the actors
        // stand, and covers 0 to 100 on x and z.
        floor->transform().localPosition = {50, -0.5f, 50};
        floor->AddComponent<BoxCollider>()->size = {100, 1, 100};
        auto* ground = floor->AddComponent<NavMark>();
        ground->size = {100, 1, 100};
        for (int i = 0; i < 40; ++i) {
            SceneObject* wall = SceneObject::Create("Wall");
            const glm::vec3 size{Random::Range(1.0f, 8.0f), 3, Random::Range(1.0f, 8.0f)};
            // A height of 3 centred at 1.5 stands the wall on the floor. Centres keep 8 from the
            // edges and half a side is at most 4, so no wall overhangs.
            wall->transform().localPosition = {Random::Range(8.0f, 92.0f), 1.5f,
                                               Random::Range(8.0f, 92.0f)};
            wall->AddComponent<BoxCollider>()->size = size;
            auto* block = wall->AddComponent<NavMark>();
            block->walkable = false;
            block->size = size;
        }
        for (int i = 0; i < 200; ++i) {
            SceneObject* actor = SceneObject::Create("Actor");
            // Odd actors go on the Enemy layer and also get the Rigidbody below; even ones go on
            // Player without a body.
            actor->SetLayer(i % 2 ? 9 : 8);
            actor->transform().localPosition = {Random::Range(2.0f, 98.0f), 0,
                                                Random::Range(2.0f, 98.0f)};
            auto* c = actor->AddComponent<CapsuleCollider>();
            c->radius = 0.4f;
            c->height = 1.8f;
            c->center = {0, 0.9f, 0};
            if (i % 2) actor->AddComponent<Rigidbody>()->freezeRotation = true;
        }
        Runtime::Get().Step(0.02f);  // the mesh builds at the end of the frame
        for (int i = 0; i < 256; ++i) {
            NavMeshHit hit;
            const glm::vec3 p{Random::Range(1.0f, 99.0f), 0, Random::Range(1.0f, 99.0f)};
            // Points with no mesh within reach are dropped, so there may be fewer than 256 spots.
            // The benchmarks take indices modulo the size, which needs at least one.
            if (NavMesh::SamplePosition(p, hit, 2.0f, NavMesh::AllAreas))
                spots.push_back(hit.position);
        }
    }
};

Level& TheLevel() {
    static Level level;
    return level;
}

// One frame's worth of sight and bullet checks: 1,000 casts of 5 to 30 m.
void BM_LineCasts1000(benchmark::State& state) {
    Level& level = TheLevel();
    const int sight = Layers::GetMask({"Default", "Ground"});
    const int bullets = Layers::GetMask({"Enemy", "Default"});
    std::vector<std::pair<glm::vec3, glm::vec3>> casts;
    for (int i = 0; i < 1000; ++i) {
        const glm::vec3 a = level.spots[i % level.spots.size()] + glm::vec3(0, 0.5f, 0);
        // The stride pairs different spots: i = 0 joins spots 0 and 3, i = 1 joins 1 and 10. Both
        // ends are raised by 0.5 to keep the line off the floor, which the sight mask includes.
        const glm::vec3 b = level.spots[(i * 7 + 3) % level.spots.size()] + glm::vec3(0, 0.5f, 0);
        casts.push_back({a, b});
    }
    int hits = 0;
    for (auto _ : state) {
        // Starts again in each iteration, so the counter shows the hits of one pass and not a
        // total that grows with the iteration count.
        hits = 0;
        for (size_t i = 0; i < casts.size(); ++i) {
            RaycastHit hit;
            if (i % 2)
                hits += Physics::Linecast(casts[i].first, casts[i].second, sight);
            else
                hits += Physics::Linecast(casts[i].first, casts[i].second, hit, bullets);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_LineCasts1000)->Unit(benchmark::kMillisecond);

// Twice a second every enemy asks for a path: 100 queries across the level.
void BM_PathQueries100(benchmark::State& state) {
    Level& level = TheLevel();
    int complete = 0;
    size_t corners = 0;
    for (auto _ : state) {
        complete = 0;
        corners = 0;
        for (int i = 0; i < 100; ++i) {
            NavMeshPath path;
            const glm::vec3& a = level.spots[i % level.spots.size()];
            // With 256 spots, i = 1 pairs 1 with 18, and i = 20 pairs 20 with 265 % 256 = 9.
            const glm::vec3& b = level.spots[(i * 13 + 5) % level.spots.size()];
            complete += NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path);
            corners += path.corners.size();
        }
        benchmark::DoNotOptimize(complete);
    }
    state.counters["complete"] = complete;
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_PathQueries100)->Unit(benchmark::kMillisecond);

void BM_NavMeshBuild(benchmark::State& state) {
    // Called only so that the scene exists before timing starts; each iteration then rebuilds from
    // the same objects.
    TheLevel();
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::BuildFromScene());
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

}  // namespace
