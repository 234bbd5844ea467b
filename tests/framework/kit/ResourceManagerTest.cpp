/*
 * Steps the runtime frame by frame over a small packed app and checks what the resource manager
 * does between a request and the removal of its cache entry. Requests come in by path or by
 * bundle, callbacks answer in later frames, and the tests then read the entry's reference count
 * and hold beside the bundle's own count. The hold decides what happens at zero: a timed removal,
 * a sweep, or only a forced unload. Entries are looked up by key again after steps that may remove
 * them, and waits must finish while the locals captured by the callbacks still exist.
 */
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/WorkBudget.h"
#include "engine/core/Time.h"
#include "framework/kit/AssetBundleManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "tests/framework/kit/ResourceFixture.h"

#include <thread>

using engine::LogLevel;
using engine::Template;
using engine::TextAsset;
using game::AssetBundleManager;
using game::MemeryHold;
using game::ResourceLoadParam;

namespace {

// The index maps folders to bundles, so a path under Assets/Main/Texts resolves to "texts".
// Broken.prefab is valid JSON with a key the template reader refuses, and Torn.prefab is cut off
// in mid-array. The two fail at different stages and log different errors.
const std::map<std::string, std::string> kFiles = {
    {"bundles.json", R"({"bundles": {"heroes": {"folders": ["Assets/Main/Heroes"]},
                                     "texts": {"folders": ["Assets/Main/Texts"]},
                                     "atlas_battle": {"folders": ["Assets/Main/SpriteAtlas"]}}})"},
    {"Assets/Main/Heroes/Hero.prefab", R"({"name": "Hero", "children": [{"name": "Gun"}]})"},
    {"Assets/Main/Heroes/Broken.prefab", R"({"name": "Broken", "colour": "red"})"},
    {"Assets/Main/Heroes/Torn.prefab", R"({"name": "Torn", "children": [)"},
    {"Assets/Main/Texts/A.json", R"({"a": 1})"},
    {"Assets/Main/Texts/B.json", R"({"b": 2})"},
    {"Assets/Main/SpriteAtlas/Battle.spriteatlas", R"({"sprites": {"gold": [32, 32]}})"},
};

class ResourceTest : public testsupport::ResourceFixture {
protected:
    // The base class must reset the runtime first, because Start then creates and initializes the
    // manager that the test works with.
    void SetUp() override {
        ResourceFixture::SetUp();
        Start(kFiles);
    }
    // Loads a text by path and waits for it; the entry then holds one reference.
    TextAsset* LoadText(const std::string& path) {
        TextAsset* got = nullptr;
        // A separate flag ends the wait even when the load fails and delivers null. Waiting on the
        // pointer would burn all 600 frames in that case.
        bool called = false;
        rm->LoadAssetAsync<TextAsset>(path, [&](TextAsset* t, const std::any&) {
            got = t;
            called = true;
        });
        FramesUntil([&] { return called; });
        return got;
    }
    // Builds the key as path, bundle and type joined by "@": "A" gives
    // "Assets/Main/Texts/A.json@texts@TextAsset". The result is null once the entry is gone, so
    // call it again after each release or sweep instead of keeping the pointer.
    const game::AssetCache* TextEntry(const std::string& name) {
        return rm->FindCache("Assets/Main/Texts/" + name + ".json@texts@TextAsset");
    }
};

}  // namespace

TEST_F(ResourceTest, OneLoadServesTwoRequestsInCallOrder) {
    std::vector<std::string> order;
    rm->LoadAssetAsync<Template>(
        "Assets/Main/Heroes/Hero.prefab",
        [&](Template* t, const std::any& data) {
            // The request's own data goes in front of the result, so one string shows which caller
            // was answered and with what: "first:Hero", or "first:null" on failure.
            order.push_back(std::any_cast<std::string>(data) + (t ? ":" + t->name : ":null"));
        },
        std::string("first"));
    rm->LoadAssetAsync<Template>(
        "Assets/Main/Heroes/Hero.prefab",
        [&](Template* t, const std::any& data) {
            order.push_back(std::any_cast<std::string>(data) + (t ? ":" + t->name : ":null"));
        },
        std::string("second"));
    // The second request joined the load already under way, so two calls count as one load.
    EXPECT_EQ(rm->LoadingCount(), 1);
    EXPECT_TRUE(order.empty());
    FramesUntil([&] { return order.size() == 2; });
    EXPECT_EQ(order, (std::vector<std::string>{"first:Hero", "second:Hero"}));
    const game::AssetCache* e = rm->FindCache("Assets/Main/Heroes/Hero.prefab@heroes@Template");
    ASSERT_NE(e, nullptr);
    // References are counted per caller on the entry, two here, while the entry as a whole holds
    // its bundle once.
    EXPECT_EQ(e->refCount, 2);
    EXPECT_EQ(e->assetbundleVariant, "heroes");
    EXPECT_EQ(AssetBundleManager::ReferenceCount("heroes"), 1);  // one entry, one reference

    // Already loaded: answered in the next pass, never inside the call.
    bool called = false;
    rm->LoadAssetAsync<Template>("Assets/Main/Heroes/Hero.prefab",
                                 [&](Template*, const std::any&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(rm->LoadingCount(), 0);
    Frame();
    EXPECT_TRUE(called);
}

TEST_F(ResourceTest, OnceGoesSixtySecondsAfterTheLastReference) {
    TextAsset* a = LoadText("Assets/Main/Texts/A.json");
    ASSERT_NE(a, nullptr);
    // The count falls from 1 to 0, which starts the sixty-second wait.
    rm->UnloadAsset(a);
    Seconds(30);
    // Taken again at 30 s: same asset, no new load.
    EXPECT_EQ(LoadText("Assets/Main/Texts/A.json"), a);
    // 30 s and 40 s make 70 s since the first release. An entry removed on that old deadline would
    // be gone here although a caller still holds it.
    Seconds(40);  // past the first deadline: referenced, so kept
    ASSERT_NE(TextEntry("A"), nullptr);
    rm->UnloadAsset(a);
    Seconds(59);
    EXPECT_NE(TextEntry("A"), nullptr);  // not before 60 s after the last release

    // Frozen while the game is paused.
    engine::Time::SetTimeScale(0);
    // With the time scale at 0 these 120 s do not count towards the wait, which stays at about 59
    // s. The next 1.5 s, three frames of 0.5 s, carry it past 60.
    Seconds(120);
    EXPECT_NE(TextEntry("A"), nullptr);
    engine::Time::SetTimeScale(1);
    Seconds(1.5f);
    EXPECT_EQ(TextEntry("A"), nullptr);
    EXPECT_EQ(AssetBundleManager::ReferenceCount("texts"), 0);
}

TEST_F(ResourceTest, HoldsNormalAndAlwaysAndPreloads) {
    bool done = false;
    auto flag = [&done](engine::Asset*, const std::any&) { done = true; };
    ResourceLoadParam normal;
    normal.hold = MemeryHold::Normal;
    // The call by bundle, path and type name is used here because it takes the load parameters
    // that carry hold and preload.
    rm->InternalLoadAssetAsync("texts", "Assets/Main/Texts/A.json", "TextAsset", flag, normal);
    FramesUntil([&] { return done; });
    // Both loads share the flag. Left true, it would end the next wait at once, before B had
    // arrived.
    done = false;
    ResourceLoadParam always;
    always.hold = MemeryHold::Always;
    always.preload = true;
    rm->InternalLoadAssetAsync("texts", "Assets/Main/Texts/B.json", "TextAsset", flag, always);
    FramesUntil([&] { return done; });
    EXPECT_EQ(TextEntry("B")->refCount, 0);  // a preload takes no reference

    // A was loaded without preload, so it has one reference and this release brings it to zero.
    // The sweep below would not show the effect of the hold if a caller still had it.
    rm->UnloadAsset(TextEntry("A")->asset.Get());
    Seconds(120);
    ASSERT_NE(TextEntry("A"), nullptr);  // Normal waits for the sweep
    rm->UnloadUnusedAssets(MemeryHold::Normal);
    EXPECT_EQ(TextEntry("A"), nullptr);
    EXPECT_NE(TextEntry("B"), nullptr);  // Always survives it
    // B is at zero references too, but its hold exempts it from the ordinary sweep; the forced
    // unload is what removes it.
    rm->ForceUnloadAssets(MemeryHold::Always);
    EXPECT_EQ(TextEntry("B"), nullptr);

    // A Once preload goes about 60 s after it arrived unless someone takes it.
    done = false;
    // The hold keeps its default here, and the timing below shows that to be Once: still there
    // after 59 s, gone after 61 s.
    ResourceLoadParam once;
    once.preload = true;
    rm->InternalLoadAssetAsync("texts", "Assets/Main/Texts/A.json", "TextAsset", flag, once);
    FramesUntil([&] { return done; });
    Seconds(59);
    EXPECT_NE(TextEntry("A"), nullptr);
    Seconds(2);
    EXPECT_EQ(TextEntry("A"), nullptr);

    // A hold only grows.
    done = false;
    // Neither call is waited for, since the hold is already on the entry while it loads. The
    // weaker Normal comes second and must not lower Always.
    rm->InternalLoadAssetAsync("texts", "Assets/Main/Texts/A.json", "TextAsset", flag, always);
    rm->InternalLoadAssetAsync("texts", "Assets/Main/Texts/A.json", "TextAsset", flag, normal);
    EXPECT_EQ(TextEntry("A")->hold, MemeryHold::Always);
}

TEST_F(ResourceTest, AllAssetsEntriesAndKeys) {
    const std::vector<engine::Asset*>* got = nullptr;
    std::vector<std::string> names;
    rm->LoadAllAssetsAsync<TextAsset>(
        "texts", [&](const std::vector<engine::Asset*>* list, const std::any&) {
            got = list;
            // Names are copied inside the callback, so the comparison below does not depend on how
            // long the list lives. The pointer itself only ends the wait.
            if (list)
                for (engine::Asset* a : *list) names.push_back(a->name);
        });
    FramesUntil([&] { return got != nullptr; });
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
    // Loading a whole bundle has no asset name, so the part of the key before the first "@" is
    // empty.
    const game::AssetCache* e = rm->FindCache("@texts@TextAsset");
    ASSERT_NE(e, nullptr);
    e = nullptr;
    // Removed at once at zero, even with hold Normal.
    ResourceLoadParam normal;
    normal.hold = MemeryHold::Normal;
    // Joins the loaded entry with no callback. It still takes a reference, making two with the
    // first load, and raises the hold to Normal.
    rm->InternalLoadAllAssetsAsync("texts", "TextAsset", nullptr, normal);
    EXPECT_EQ(rm->FindCache("@texts@TextAsset")->hold, MemeryHold::Normal);
    // Two loads need two releases: 2 to 1, then 1 to 0. No time passes before the entry is looked
    // up, so nothing but the release itself can have removed it.
    rm->UnloadAllAssets<TextAsset>("texts");
    rm->UnloadAllAssets<TextAsset>("texts");
    EXPECT_EQ(rm->FindCache("@texts@TextAsset"), nullptr);

    // An atlas is keyed by its bundle name alone, whatever asset name is given. Other types use
    // name, bundle and type.
    EXPECT_EQ(game::ResourceManager::AssetKey("atlas_battle", "Battle", "SpriteAtlas"),
              "atlas_battle");
    EXPECT_EQ(game::ResourceManager::AssetKey("b", "", "TextAsset"), "@b@TextAsset");
}

TEST_F(ResourceTest, OverReleasedEntriesStay) {
    bool done = false;
    ResourceLoadParam preload;
    preload.preload = true;
    preload.hold = MemeryHold::Normal;
    rm->InternalLoadAssetAsync(
        "texts", "Assets/Main/Texts/A.json", "TextAsset",
        [&](engine::Asset*, const std::any&) { done = true; }, preload);
    FramesUntil([&] { return done; });
    // The preload took no reference, so this release has nothing to match and the count goes from
    // 0 to -1. The sweep that follows passes over such an entry even at its widest level.
    rm->UnloadAsset(TextEntry("A")->asset.Get());
    EXPECT_EQ(TextEntry("A")->refCount, -1);
    rm->UnloadUnusedAssets(MemeryHold::Always);
    EXPECT_NE(TextEntry("A"), nullptr);
}

TEST_F(ResourceTest, FailuresAreLoggedCalledBackWithNullAndStartAfresh) {
    struct Case {
        const char* name;
        std::string path;
        const char* error;
    };
    const Case cases[] = {
        {"template not in the index", "Assets/Main/Heroes/Missing.prefab",
         "Cannot find asset path: Assets/Main/Heroes/Missing.prefab"},
        {"template with an unknown key", "Assets/Main/Heroes/Broken.prefab",
         "There is no asset with name \"Assets/Main/Heroes/Broken.prefab\" and type Template in "
         "\"heroes\""},
        {"template that is not JSON", "Assets/Main/Heroes/Torn.prefab",
         "Assets/Main/Heroes/Torn.prefab: not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so an error logged by an earlier case cannot satisfy the check of
        // a later one.
        engine::Log::ClearCaptured();
        int calls = 0;
        // A non-null marker that is never dereferenced. The null checked below can then only have
        // come from the callback.
        Template* got = reinterpret_cast<Template*>(1);
        rm->LoadAssetAsync<Template>(c.path, [&](Template* t, const std::any&) {
            got = t;
            ++calls;
        });
        FramesUntil([&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, nullptr);
        EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, c.error));
        EXPECT_EQ(rm->LoadingCount(), 0);
        // The failed entry is gone, so the next request starts a load of its own.
        rm->LoadAssetAsync<Template>(c.path, [&](Template*, const std::any&) { ++calls; });
        EXPECT_EQ(rm->LoadingCount(), 1);
        // Waits for the second answer because the callback writes to a counter that ends with this
        // pass of the loop.
        FramesUntil([&] { return calls > 1; });
    }
    // Each failed load must give back the bundle reference it took, or "heroes" would stay loaded
    // after these six requests.
    EXPECT_EQ(AssetBundleManager::ReferenceCount("heroes"), 0);
}

TEST_F(ResourceTest, CachedAccessAndAFailingCallback) {
    TextAsset* obj = nullptr;
    EXPECT_FALSE(rm->TryGetCachedAsset<TextAsset>("Assets/Main/Texts/A.json", obj));
    EXPECT_TRUE(
        engine::Log::Contains(LogLevel::Warning, "Assets/Main/Texts/A.json@texts not loaded"));
    ASSERT_NE(LoadText("Assets/Main/Texts/A.json"), nullptr);
    EXPECT_TRUE(rm->TryGetCachedAsset<TextAsset>("Assets/Main/Texts/A.json", obj));
    // One reference from the load and one from the cached access: a successful cached access has
    // to be released like a load.
    EXPECT_EQ(TextEntry("A")->refCount, 2);

    int later = 0;
    // The exception is caught and logged around this one callback, so the caller waiting behind it
    // for the same asset is still answered.
    rm->LoadAssetAsync<TextAsset>("Assets/Main/Texts/B.json", [](TextAsset*, const std::any&) {
        throw std::runtime_error("broken callback");
    });
    rm->LoadAssetAsync<TextAsset>("Assets/Main/Texts/B.json",
                                  [&](TextAsset*, const std::any&) { ++later; });
    FramesUntil([&] { return later > 0; });
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Error, "broken callback"));
}

TEST_F(ResourceTest, SlowCallbacksSpreadOverFrames) {
    // Both texts are loaded beforehand, so the requests below wait only for delivery and the frame
    // counts do not depend on loading speed.
    ASSERT_NE(LoadText("Assets/Main/Texts/A.json"), nullptr);
    ASSERT_NE(LoadText("Assets/Main/Texts/B.json"), nullptr);
    int delivered = 0;
    auto load = [&] {
        // Odd turns ask for A and even turns for B, giving 30 callbacks per key. At 4 ms each, one
        // key's batch sleeps for at least 120 ms.
        for (int i = 0; i < 60; ++i)
            rm->LoadAssetAsync<TextAsset>(
                i % 2 ? "Assets/Main/Texts/A.json" : "Assets/Main/Texts/B.json",
                [&](TextAsset*, const std::any&) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(4));
                    ++delivered;
                });
    };
    // Paced by the clock. Two keys: each key's waiting callbacks run together, then the
    // budget is checked.
    engine::WorkBudget::UseWallClock(true);
    load();
    engine::Log::ClearCaptured();
    Frame();
    // One key's 30 callbacks use up the budget, so the other key waits for the next frame. The
    // warning is logged once for the batch, not once per callback.
    EXPECT_EQ(delivered, 30);
    EXPECT_EQ(engine::Log::Count(LogLevel::Warning, "Callback takes a long time: "), 1);
    Frame();
    EXPECT_EQ(delivered, 60);
    // Simulated: all of them in one frame, however slow the machine.
    engine::WorkBudget::UseWallClock(false);
    load();
    Frame();
    EXPECT_EQ(delivered, 120);
}

TEST_F(ResourceTest, RemovingATemplateTakesItsCopiesAndPool) {
    Template* hero = nullptr;
    rm->LoadAssetAsync<Template>("Assets/Main/Heroes/Hero.prefab",
                                 [&](Template* t, const std::any&) { hero = t; });
    FramesUntil([&] { return hero != nullptr; });
    game::SceneObjectPool::CreatePool(hero);
    // Handles are used because the objects are destroyed below: a handle can still be asked
    // whether its object lives, while a raw pointer would dangle.
    engine::Handle<engine::SceneObject> copy(game::SceneObjectPool::Spawn(hero));
    ASSERT_TRUE(copy.IsAlive());
    engine::Handle<Template> kept(hero);
    // Passing true removes the entry at once when the count reaches zero, without the sixty-second
    // wait. Its pool and spawned copies go in the same call, so no frame is stepped before the
    // checks.
    rm->UnloadAsset(hero, true);
    EXPECT_EQ(game::SceneObjectPool::CountAllPooled(), 0);
    EXPECT_FALSE(copy.IsAlive());  // recycled, then destroyed with the pool
    EXPECT_FALSE(kept.IsAlive());  // and the template went with its bundle
}

TEST_F(ResourceTest, SpriteAtlasRequestsAreAnsweredFromTheirBundle) {
    engine::SpriteAtlas* bound = nullptr;
    // The request goes to the engine's atlas manager, not to the resource manager, which hears of
    // it and loads the matching bundle as a preload.
    engine::SpriteAtlasManager::RequestAtlas("Battle", [&](engine::SpriteAtlas* a) { bound = a; });
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Warning, "OnAtlasRequested: Battle"));
    FramesUntil([&] { return bound != nullptr; });
    ASSERT_NE(bound, nullptr);
    EXPECT_NE(bound->GetSprite("gold"), nullptr);
    EXPECT_TRUE(engine::Log::Contains(LogLevel::Warning, "OnAtlasRegistered: Battle"));
    const game::AssetCache* e = rm->FindCache("atlas_battle");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->refCount, 0);  // a preload
    EXPECT_EQ(engine::SpriteAtlasManager::GetAtlas("Battle"), bound);
}

TEST_F(ResourceTest, SecondInitializeAnswersAtTheEndOfTheFrame) {
    bool called = false;
    std::string platform;
    // The fixture has already initialized the manager, so this call only has to answer with the
    // manifest it holds. The flag turns true only for a non-null manifest, so one check covers
    // both the call and its result.
    rm->Initialize(game::ResourceEnvironment{}, [&](engine::Asset* manifest, const std::any& d) {
        called = manifest != nullptr;
        platform = std::any_cast<std::string>(d);
    });
    EXPECT_FALSE(called);
    Frame();
    EXPECT_TRUE(called);
    EXPECT_EQ(platform, "Android");
}

TEST_F(ResourceTest, ALoadWithoutCallbackBesideOneWithKeepsOneBundleReference) {
    rm->LoadAssetAsync("texts", "Assets/Main/Texts/A.json", "TextAsset", nullptr);
    TextAsset* got = nullptr;
    rm->LoadAssetAsync<TextAsset>("Assets/Main/Texts/A.json",
                                  [&](TextAsset* t, const std::any&) { got = t; });
    EXPECT_EQ(rm->LoadingCount(), 2);  // the first waits for nothing, so each starts a load
    FramesUntil([&] { return got != nullptr && rm->LoadingCount() == 0; });
    // The request without a callback counts as a caller too. Two loads ran for one entry, yet the
    // bundle is held once, so the surplus bundle reference was given back.
    EXPECT_EQ(TextEntry("A")->refCount, 2);
    EXPECT_EQ(AssetBundleManager::ReferenceCount("texts"), 1);
    // The first release leaves one reference, so the pointer is still valid for the second, which
    // removes the entry and frees the bundle.
    rm->UnloadAsset(got, true);
    rm->UnloadAsset(got, true);
    EXPECT_EQ(TextEntry("A"), nullptr);
    EXPECT_EQ(AssetBundleManager::ReferenceCount("texts"), 0);
}

TEST_F(ResourceTest, AHoldRaisedWhileTheReleaseWaitsKeepsTheEntry) {
    for (MemeryHold raised : {MemeryHold::Normal, MemeryHold::Always}) {
        SCOPED_TRACE(static_cast<int>(raised));
        TextAsset* a = LoadText("Assets/Main/Texts/A.json");
        ASSERT_NE(a, nullptr);
        rm->UnloadAsset(a);  // Once at zero: its removal is pending
        bool done = false;
        ResourceLoadParam param;
        param.hold = raised;
        // As a preload this request adds no reference and the count stays at zero. Only the raised
        // hold can then keep the entry past the pending removal.
        param.preload = true;
        rm->InternalLoadAssetAsync(
            "texts", "Assets/Main/Texts/A.json", "TextAsset",
            [&](engine::Asset*, const std::any&) { done = true; }, param);
        FramesUntil([&] { return done; });
        Seconds(120);
        ASSERT_NE(TextEntry("A"), nullptr);
        // The same pointer shows that the asset survived, rather than being dropped and loaded
        // again.
        EXPECT_EQ(TextEntry("A")->asset.Get(), a);
        // Removes the entry under either hold, so the second pass starts with a fresh load and its
        // own hold.
        rm->ForceUnloadAssets(MemeryHold::Always);
    }
}

TEST_F(ResourceTest, AnEntrySweptWhileLoadingStillAnswersAndFreesItsBundle) {
    bool called = false;
    // Starts true, so that false can only come from a callback that received null.
    bool present = true;
    ResourceLoadParam preload;
    preload.hold = MemeryHold::Normal;
    preload.preload = true;
    rm->InternalLoadAssetAsync(
        "texts", "Assets/Main/Texts/A.json", "TextAsset",
        [&](engine::Asset* a, const std::any&) {
            called = true;
            present = a != nullptr;
        },
        preload);
    rm->UnloadUnusedAssets(MemeryHold::Normal);  // the level is left before it arrives
    EXPECT_EQ(TextEntry("A"), nullptr);
    // The callback alone is not enough: the bundle count is checked next, so the load must have
    // finished as well.
    FramesUntil([&] { return called && rm->LoadingCount() == 0; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(present);
    EXPECT_EQ(AssetBundleManager::ReferenceCount("texts"), 0);
    // A later request is not left waiting for a load that no one runs any more.
    EXPECT_NE(LoadText("Assets/Main/Texts/A.json"), nullptr);
}

TEST_F(ResourceTest, ACallbackThatReleasesTheAssetLeavesTheNextOneNull) {
    // The first caller lets go at once; the preload waiting beside it must not see freed memory.
    ResourceLoadParam preload;
    preload.preload = true;
    std::string seen = "not called";
    // This caller holds the only reference, so its release removes the entry between the two
    // callbacks. The second must be given null, since reading the name of the old asset would
    // touch freed memory.
    rm->LoadAssetAsync<TextAsset>("Assets/Main/Texts/A.json",
                                  [&](TextAsset* t, const std::any&) { rm->UnloadAsset(t, true); });
    rm->InternalLoadAssetAsync(
        "texts", "Assets/Main/Texts/A.json", "TextAsset",
        [&](engine::Asset* a, const std::any&) { seen = a ? a->name : "null"; }, preload);
    FramesUntil([&] { return seen != "not called"; });
    EXPECT_EQ(seen, "null");
    EXPECT_EQ(TextEntry("A"), nullptr);
}
