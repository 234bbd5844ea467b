/*
 * Supplies the fixture that the UI tests share: a reset runtime with an event system, plus static
 * helpers that build a canvas, a plain node or an image. A test makes a canvas first and passes
 * its transform, or that of a node below it, as the parent of further nodes.
 */
#pragma once

#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

// A 1920 x 1080 screen with an event system; helpers build canvases and widgets in code.
class UITest : public ::testing::Test {
public:
    void SetUp() override {
        // The reset comes first, so the event system belongs to the fresh runtime that the test
        // then uses.
        engine::Runtime::Get().Reset();
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override { engine::Runtime::Get().Reset(); }

    static engine::Canvas* MakeCanvas(const std::string& name, int order = 0,
                                      engine::Transform* parent = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent);
        o->AddComponent<engine::RectTransform>();
        auto* c = o->AddComponent<engine::Canvas>();
        c->sortingOrder = order;
        auto* s = o->AddComponent<engine::CanvasScaler>();
        s->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // On a screen 1920 x 1080 in size the scale is 1, so canvas units and pixels agree.
        s->referenceResolution = {1920, 1080};
        o->AddComponent<engine::GraphicRaycaster>();
        return c;
    }

    // A node with a rectangle of `size` at `pos` (anchored to the parent's centre).
    static engine::RectTransform* MakeNode(const std::string& name, engine::Transform& parent,
                                           glm::vec2 pos = {0, 0}, glm::vec2 size = {100, 100}) {
        engine::SceneObject* o = engine::SceneObject::Create(name, &parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        // With both anchors on one point the size delta is the whole size. A test that later
        // spreads the anchors should pass {0, 0}, or the size is added to the span.
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }

    static engine::Image* MakeImage(const std::string& name, engine::Transform& parent,
                                    glm::vec2 pos = {0, 0}, glm::vec2 size = {100, 100}) {
        return MakeNode(name, parent, pos, size)->sceneObject()->AddComponent<engine::Image>();
    }
};
