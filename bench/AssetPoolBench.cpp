// Speed of template copies and of the asset cache's answers, the work behind every spawned
// effect, projectile and window.

#include "bench/BenchApp.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/settings/AesEncrypt.h"
#include "framework/app/settings/AssetBundleConfig.h"
#include "framework/kit/ResourceManager.h"
#include "framework/kit/SceneObjectPool.h"

#include <filesystem>

#include <benchmark/benchmark.h>

namespace {

// A root with `children` direct children and no deeper levels, Part0 at x = 0, Part1 at x = 1 and
// so on.
engine::Json TreeOf(int children) {
    engine::Json root = {{"name", "Fx"}, {"children", engine::Json::array()}};
    for (int i = 0; i < children; ++i)
        root["children"].push_back(
            {{"name", "Part" + std::to_string(i)}, {"transform", {{"position", {i, 0, 0}}}}});
    return root;
}

void BM_InstantiateAndDestroy(benchmark::State& state) {
    engine::Runtime::Get().Reset();
    // The template is built before the timed loop, so parsing the tree isn't part of the figure.
    auto templ = engine::Template::FromJson("Fx", TreeOf(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        engine::SceneObject* copy = templ->Instantiate();
        engine::SceneObject::Destroy(copy);
    }
    engine::Runtime::Get().Reset();
}
// The argument is the number of children, so a copy has 2 or 21 objects.
BENCHMARK(BM_InstantiateAndDestroy)->Arg(1)->Arg(20);

void BM_SpawnAndRecyclePooled(benchmark::State& state) {
    engine::Runtime::Get().Reset();
    auto templ = engine::Template::FromJson("Fx", TreeOf(static_cast<int>(state.range(0))));
    // A pool of one is enough: each pass recycles its copy before the next spawn, so at most one
    // is out. The trees match those of BM_InstantiateAndDestroy, which makes the two figures
    // comparable.
    game::SceneObjectPool::CreatePool(templ.get(), 1);
    for (auto _ : state) {
        engine::SceneObject* copy = game::SceneObjectPool::Spawn(templ.get(), glm::vec3(1, 0, 0));
        game::SceneObjectPool::Recycle(copy);
    }
    engine::Runtime::Get().Reset();
}
BENCHMARK(BM_SpawnAndRecyclePooled)->Arg(1)->Arg(20);

// A request for an asset already in a cache of N entries, answered in the next pass.
void BM_CachedAssetRequest(benchmark::State& state) {
    engine::Runtime::Get().Reset();
    const int n = static_cast<int>(state.range(0));
    std::map<std::string, std::string> files;
    for (int i = 0; i < n; ++i) files["Assets/Main/T/F" + std::to_string(i) + ".json"] = "{}";
    const std::string root = bench::PackApp(files);
    game::ResourceManager* rm = game::ResourceManager::Instance();
    // Puts every file in one bundle under its full path, the same pair the preload below passes by
    // hand.
    rm->AddParseAssetPath([](const std::string& f, std::string& a, std::string& b) {
        a = f;
        b = "assets_main_t";
    });
    bool ready = false;
    rm->Initialize({}, [&](engine::Asset*, const std::any&) { ready = true; });
    while (!ready) engine::Runtime::Get().Step(0.016f);
    // All n files are loaded before timing starts. The callbacks write to this local, so the loop
    // below steps until the last has reported.
    int loaded = 0;
    game::ResourceLoadParam keep;
    keep.hold = game::MemeryHold::Always;
    keep.preload = true;
    for (int i = 0; i < n; ++i)
        rm->InternalLoadAssetAsync(
            "assets_main_t", "Assets/Main/T/F" + std::to_string(i) + ".json", "TextAsset",
            [&](engine::Asset*, const std::any&) { ++loaded; }, keep);
    while (loaded < n) engine::Runtime::Get().Step(0.016f);
    // The last file loaded: F9.json for 10 entries, F999.json for 1000.
    const std::string last = "Assets/Main/T/F" + std::to_string(n - 1) + ".json";
    for (auto _ : state) {
        bool got = false;
        rm->LoadAssetAsync<engine::TextAsset>(
            last, [&](engine::TextAsset* t, const std::any&) { got = t != nullptr; });
        // The answer arrives during this step, while `got` is still in scope for the callback. The
        // figure therefore includes one whole runtime step as well as the lookup.
        engine::Runtime::Get().Step(0.016f);
        benchmark::DoNotOptimize(got);
    }
    engine::Runtime::Get().Reset();
    std::filesystem::remove_all(root);
}
// Close figures for 10 and 1000 entries mean that the cost of a request hardly depends on the
// cache's size.
BENCHMARK(BM_CachedAssetRequest)->Arg(10)->Arg(1000);

}  // namespace
