#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace windowtest {

// A headless UI over the authored window templates of content/: the UI manager loads each
// template from its source file, one frame later, as the resource manager would.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Frame(float dt = 1.0f / 60.0f) { engine::Runtime::Get().Step(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) { engine::Runtime::Get().StepFrames(n, dt); }
    game::UIManager* ui() const { return game::UIManager::Instance(); }
    // Adds a template to the loader by hand (tests' own windows).
    void AddTemplate(const std::string& path, const std::string& json);
    int Sent(const std::string& name) const {
        auto it = sent.find(name);
        return it == sent.end() ? 0 : it->second;
    }

    std::map<std::string, std::unique_ptr<engine::Template>> templates;
    std::map<std::string, int> sent;
    int listener = 0;
};

}  // namespace windowtest
