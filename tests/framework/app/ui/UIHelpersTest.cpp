/*
 * Checks two small UI helpers: one that finds or creates a path of child transforms, and one that
 * reads a window's settings from JSON. The first is tested by counting the objects in the scene
 * before and after each call. The second returns an empty result and fills an error text when the
 * input cannot be used.
 */
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "framework/app/ui/TransformExtentions.h"
#include "framework/app/ui/UIWindowParams.h"

#include <gtest/gtest.h>

using namespace game;

TEST(TransformExtentions, MakesMissingSegmentsOnceAndPlacesTheLast) {
    engine::Runtime::Get().Reset();
    engine::SceneObject* root = engine::SceneObject::Create("root");
    // Counted after the root exists, so the differences below are only what the helper creates.
    const int before = engine::SceneWorld::Get().ObjectCount();
    engine::Transform* c = TransformExtentions::GetOrAddTransform(&root->transform(), "a/b/c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(engine::SceneWorld::Get().ObjectCount(), before + 3);
    EXPECT_EQ(root->transform().Find("a/b/c"), c);
    // The path is complete now, so the call returns the same transform and creates nothing.
    EXPECT_EQ(TransformExtentions::GetOrAddTransform(&root->transform(), "a/b/c"), c);
    EXPECT_EQ(engine::SceneWorld::Get().ObjectCount(), before + 3);
    // Moves the parent so that world and local placement differ: a local x of 1 would end up at
    // 11, and the check for 1 shows that the position is meant in world space.
    root->transform().localPosition = {10, 0, 0};
    engine::Transform* d = TransformExtentions::GetOrAddTransform(
        &root->transform(), "a/d", glm::vec3(1, 2, 3), glm::vec3(0, 90, 0));
    EXPECT_NEAR(d->position().x, 1, 1e-4f);
    EXPECT_NEAR(d->eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(TransformExtentions::GetOrAddTransform(nullptr, "x"), nullptr);
    engine::Runtime::Get().Reset();
}

TEST(UIWindowParams, ReadsAnEntryFromJson) {
    std::string error;
    auto p = UIWindowParams::FromJson(
        R"({"name": "Shop", "layer": 1, "orderInLayer": 5, "windowMode": 1,
            "windowClass": "Game.ShopWindow", "mediatorName": ["Game.ShopMediator"],
            "templatePath": "Assets/Main/UI/Shop/Shop.prefab", "openSound": ""})",
        error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->layer, UILayer::Info);
    EXPECT_EQ(p->windowMode, WindowMode::SingleInStack);
    ASSERT_EQ(p->mediatorName.size(), 1u);
    EXPECT_STREQ(UILayerName(UILayer::SceneLayer), "SceneLayer");
    // Valid JSON is not enough: a field of the wrong type refuses the entry.
    EXPECT_FALSE(UIWindowParams::FromJson("{\"name\": 3}", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(UIWindowParams::FromJson("not json", error));
    // A layer number outside the known layers is refused and not cast to the enum.
    EXPECT_FALSE(UIWindowParams::FromJson(R"({"layer": 7})", error));
}
