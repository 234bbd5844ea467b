/*
 * Builds small game packages from in-memory source files and checks what loading, instantiating
 * and unloading their assets give back. The bundle tests make a TestApp from a map of path to
 * text, open a file under bundles() named after the asset folder (Assets/Main/X becomes
 * assets_main_x), and ask it for assets by short name and type name. Asynchronous requests finish
 * only after the runtime has been stepped, so a Step stands between each request and its result.
 * The runtime, the captured log and the component registry are shared by the whole process, which
 * is why the fixture prepares them before each test.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/storage/FileAccess.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::TestApp;
using Files = std::map<std::string, std::string>;

namespace {

struct Marker : Component {
    int value = 0;
    // Starts at -1, which no child count can be, so a Marker that never woke differs from one that
    // woke without children.
    int awakeChildren = -1;
    void Awake() override { awakeChildren = transform()->childCount(); }
};

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Log::ClearCaptured();
        // Ties the type name used in template JSON to this struct. The reader asks for "value" and
        // nothing else, so a template that sets "valu" is reported as having an unknown field.
        ComponentTypes::Register<Marker>(
            "Marker", [](Marker& m, const FieldSet& f) { f.Read("value", m.value); });
    }
    void TearDown() override { Runtime::Get().Reset(); }
};

}  // namespace

TEST_F(AssetsTest, BundleOpensAndLoadsInALaterFrame) {
    TestApp app(
        Files{{"Assets/Main/X/Box.prefab",
               R"({"name": "Box", "components": [{"type": "Marker", "fields": {"value": 7}}],
                           "children": [{"name": "Lid", "active": false}]})"},
              {"Assets/Main/X/Icons.spriteatlas", R"({"sprites": {"gold": [64, 32]}})"}});
    auto open = AssetBundle::LoadFromFileAsync(app.bundles() + "/assets_main_x");
    // A request is never finished in the frame that made it; callers must let a frame pass before
    // they read it.
    EXPECT_FALSE(open->isDone());
    Runtime::Get().Step(0.016f);
    ASSERT_TRUE(open->isDone());
    AssetBundle* bundle = open->assetBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "assets_main_x");

    // "Box" matches Assets/Main/X/Box.prefab without its folder or extension; the full path comes
    // back in box->path.
    auto load = bundle->LoadAssetAsync("Box", "Template");
    EXPECT_EQ(load->asset(), nullptr);
    Runtime::Get().Step(0.016f);
    auto* box = dynamic_cast<Template*>(load->asset());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->path, "Assets/Main/X/Box.prefab");

    SceneObject* copy = box->Instantiate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Box(Clone)");
    auto* marker = copy->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->value, 7);
    EXPECT_EQ(marker->awakeChildren, 1);  // the whole tree stood before Awake
    EXPECT_FALSE(copy->transform().Find("Lid")->sceneObject()->activeSelf());

    // LoadAsset is the blocking form and needs no Step.
    auto* atlas = dynamic_cast<SpriteAtlas*>(bundle->LoadAsset("Icons", "SpriteAtlas"));
    ASSERT_NE(atlas, nullptr);
    ASSERT_NE(atlas->GetSprite("gold"), nullptr);
    EXPECT_EQ(atlas->GetSprite("gold")->size, glm::vec2(64, 32));
    // The atlas name is the file name without folder or extension.
    EXPECT_EQ(atlas->GetSprite("gold")->atlasName, "Icons");

    // The handle is taken before the unload because Unload(true) destroys the loaded assets too.
    // Afterwards box dangles, and only the handle can tell that it is gone.
    Handle<Asset> kept(box);
    bundle->Unload(true);
    EXPECT_FALSE(kept.IsAlive());
}

TEST_F(AssetsTest, BrokenTemplatesNameTheAssetAndThePath) {
    struct Case {
        const char* name;
        const char* body;
        // Text looked for in an error-level log line; objects are placed by their names from the
        // root down, so child C of root R is R/C.
        const char* error;
    };
    const Case cases[] = {
        {"unknown component type",
         R"({"name": "R", "children": [{"name": "C", "components": [{"type": "Nope"}]}]})",
         "Assets/Main/Y/T.prefab: R/C: unknown component type Nope"},
        {"unknown field",
         R"({"name": "R", "components": [{"type": "Marker", "fields": {"valu": 1}}]})",
         "Assets/Main/Y/T.prefab: R: Marker: unknown field valu"},
        {"unknown key", R"({"name": "R", "children": [{"name": "C", "colour": 1}]})",
         "R/C: unknown key colour"},
        {"not JSON", R"({"name": )", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each row resets for itself. Without clearing the
        // log, an error from an earlier row could satisfy a later one.
        Runtime::Get().Reset();
        Log::ClearCaptured();
        TestApp app(Files{{"Assets/Main/Y/T.prefab", c.body}});
        std::string error;
        AssetBundle* bundle = AssetBundle::LoadFromFile(app.bundles() + "/assets_main_y", error);
        ASSERT_NE(bundle, nullptr);
        // Counted before the load, so a tree left half built would show as a higher number. In the
        // first row the root is sound and only its child is at fault.
        const int before = SceneWorld::Get().ObjectCount();
        Asset* t = bundle->LoadAsset("T", "Template");
        // A fault may show when the asset loads or only when it is instantiated, and both are
        // accepted. The log check below holds either way.
        if (t) {
            EXPECT_EQ(static_cast<Template*>(t)->Instantiate(), nullptr);
            EXPECT_EQ(SceneWorld::Get().ObjectCount(), before);  // nothing left behind
        }
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.error)) << c.error;
    }
}

TEST_F(AssetsTest, BuiltInResourcesAndPackagePaths) {
    TestApp app(Files{{"Resources/Sub/Note.txt", "hello"}});
    auto* env = Resources::Load<TextAsset>("ResourceEnvironmentData");
    ASSERT_NE(env, nullptr);
    EXPECT_NE(env->text.find("encryptKey"), std::string::npos);
    // Resource paths are relative to the Resources folder and leave out the extension.
    auto* note = Resources::Load<TextAsset>("Sub/Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "hello");
    EXPECT_EQ(Resources::Load("Missing"), nullptr);
    // A path that climbs out of the Resources folder finds nothing, just like a missing name.
    EXPECT_EQ(Resources::Load("../content/bundles"), nullptr);

    // The in-package form of a bundle path reads the streaming folder.
    const std::string inPackage = AppPaths::dataPath() + "!assets/Android/Android";
    EXPECT_TRUE(FileAccess::Exists(inPackage));
    // What follows "!assets/" is looked up in the streaming folder, so the first "Android" is the
    // bundle folder and the second is the file in it.
    EXPECT_EQ(FileAccess::Resolve(inPackage), app.bundles() + "/Android");
    EXPECT_EQ(AppPaths::streamingAssetsPath(), "file://" + app.app() + "/StreamingAssets");
}
