/*
 * Loads sprites and textures into the different kinds of picture holders and checks what each
 * holder shows, which callback runs, and that resources are given back. Loading is asynchronous: a
 * call only starts the work, and the tests step frames until the callbacks have written their tags
 * into one shared string. That string therefore records both the outcome and the order of the
 * loads. The reference counts in the resource manager show whether a failed or abandoned load let
 * go of its asset.
 */
#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/TextureExtensions.h"
#include "tests/framework/kit/ResourceFixture.h"

using namespace game;

namespace {

const std::map<std::string, std::string> kFiles = {
    {"bundles.json", R"({"bundles": {"icons": {"folders": ["Assets/Main/Icons"]},
                                     "atlas": {"folders": ["Assets/Main/SpriteAtlas"]}}})"},
    {"Assets/Main/Icons/Gold.png", R"({"width": 64, "height": 32})"},
    {"Assets/Main/SpriteAtlas/Common.spriteatlas",
     R"({"sprites": {"btn_ok": [200, 100], "btn_no": [100, 50]}})"},
};

class PictureLoadTest : public testsupport::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // The files must be in place before any load, so the fixture starts here and not in each
        // test.
        Start(kFiles);
        holder = engine::SceneObject::Create("Icon");
    }
    // Builds a callback that appends its tag to calls. The tag is copied, but the fixture is
    // captured by pointer, so the callback must not run after the test has ended.
    template <typename H>
    SpriteExtensions::Callback<H> Mark(std::string tag) {
        return [this, tag](H*, const std::any&) { calls += tag; };
    }
    engine::SceneObject* holder = nullptr;
    std::string calls;
};

}  // namespace

TEST_F(PictureLoadTest, SpritesFromPathsAndAtlasesReachEveryHolderKind) {
    auto* image = holder->AddComponent<engine::Image>();
    SpriteExtensions::LoadSprite(image, "Assets/Main/Icons/Gold.png", Mark<engine::Image>("s"),
                                 Mark<engine::Image>("f"));
    EXPECT_EQ(calls, "");  // never inside the call
    FramesUntil([&] { return !calls.empty(); });
    // Exactly "s" also rules out that the failure callback ran as well.
    EXPECT_EQ(calls, "s");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->size, glm::vec2(64, 32));

    engine::SceneObject* o = engine::SceneObject::Create("Board");
    auto* raw = o->AddComponent<engine::RawImage>();
    auto* mesh = o->AddComponent<engine::MeshRenderer>();
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    calls.clear();
    SpriteExtensions::LoadSpriteFromAtlas(raw, "Common", "btn_no", Mark<engine::RawImage>("r"),
                                          Mark<engine::RawImage>("f"));
    SpriteExtensions::LoadSpriteFromAtlas(mesh, "Common", "btn_no", Mark<engine::MeshRenderer>("m"),
                                          Mark<engine::MeshRenderer>("f"));
    SpriteExtensions::LoadSpriteFromAtlas(sr, "Common", "btn_ok", Mark<engine::SpriteRenderer>("p"),
                                          Mark<engine::SpriteRenderer>("f"));
    FramesUntil([&] { return calls.size() == 3; });
    // The callbacks arrive in the order of the requests, and an "f" would show that one of them
    // failed.
    EXPECT_EQ(calls, "rmp");
    // The raw image shows only the sprite's part of the atlas texture (packed after btn_ok).
    ASSERT_NE(raw->texture(), nullptr);
    const float w = static_cast<float>(raw->texture()->width);
    const float h = static_cast<float>(raw->texture()->height);
    // The two sprites lie side by side: 200 for btn_ok plus 100 for btn_no.
    EXPECT_EQ(w, 300);
    // btn_no starts at 200 of 300 and is 100 wide, so x is about 0.667 and the width about 0.333.
    EXPECT_NEAR(raw->uvRect.x, 200 / w, 1e-6f);
    EXPECT_NEAR(raw->uvRect.width, 100 / w, 1e-6f);
    EXPECT_NEAR(raw->uvRect.height, 50 / h, 1e-6f);
    // A mesh has no uvRect, so the same part of the texture is chosen through the material's scale
    // and offset.
    EXPECT_NEAR(mesh->material().mainTextureScale.x, 100 / w, 1e-6f);
    EXPECT_NEAR(mesh->material().mainTextureOffset.x, 200 / w, 1e-6f);
    EXPECT_EQ(sr->sprite()->name, "btn_ok");
}

TEST_F(PictureLoadTest, MissingPicturesFailAndDeadHoldersHearNothing) {
    auto* image = holder->AddComponent<engine::Image>();
    SpriteExtensions::LoadSpriteFromAtlas(image, "Common", "btn_missing", Mark<engine::Image>("s"),
                                          Mark<engine::Image>("f"));
    SpriteExtensions::LoadSprite(image, "Assets/Main/Icons/None.png", Mark<engine::Image>("s"),
                                 Mark<engine::Image>("F"));
    // The two failures may come in either order, so each tag is searched for. The different
    // letters tell the loads apart, and two tags in all leave no room for an "s".
    FramesUntil([&] { return calls.size() == 2; });
    EXPECT_NE(calls.find('f'), std::string::npos);
    EXPECT_NE(calls.find('F'), std::string::npos);
    // A cache key is path@bundle@type. The atlas itself exists and only the sprite in it is
    // missing, so the load took a reference that must be returned.
    const game::AssetCache* atlas =
        rm->FindCache("Assets/Main/SpriteAtlas/Common.spriteatlas@atlas@SpriteAtlas");
    EXPECT_TRUE(atlas == nullptr || atlas->refCount == 0);  // given back at once

    calls.clear();
    engine::SceneObject* gone = engine::SceneObject::Create("Gone");
    auto* doomed = gone->AddComponent<engine::Image>();
    SpriteExtensions::LoadSprite(doomed, "Assets/Main/Icons/Gold.png", Mark<engine::Image>("s"),
                                 Mark<engine::Image>("f"));
    // Destroyed before a single frame has passed, so the load is still under way when its holder
    // goes.
    engine::SceneObject::Destroy(gone);
    // A fixed number of frames, because there is no event to wait for when nothing is supposed to
    // happen.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(calls, "");
    const game::AssetCache* gold = rm->FindCache("Assets/Main/Icons/Gold.png@icons@Sprite");
    // Either outcome is fine: the asset has left the cache, or it is there with no one holding it.
    EXPECT_TRUE(gold == nullptr || gold->refCount == 0);
}

TEST_F(PictureLoadTest, TexturesByPath) {
    auto* raw = holder->AddComponent<engine::RawImage>();
    // An odd starting value, so the check at the end can see that loading resets the rectangle to
    // the whole texture.
    raw->uvRect = engine::Rect(0.5f, 0.5f, 0.1f, 0.1f);
    TextureExtensions::LoadTexture(raw, "Assets/Main/Icons/Gold.png", Mark<engine::RawImage>("s"),
                                   Mark<engine::RawImage>("f"));
    FramesUntil([&] { return !calls.empty(); });
    EXPECT_EQ(calls, "s");
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(raw->texture()->width, 64);
    EXPECT_EQ(raw->uvRect, engine::Rect(0, 0, 1, 1));
}
