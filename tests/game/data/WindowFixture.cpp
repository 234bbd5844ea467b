/*
 * Runs the UI manager over the project's own content files without the launcher. SetUp configures
 * layers, registers component classes and installs a template loader that reads JSON from the
 * content folder, keeps the parsed templates by path and spawns them through the object pool.
 * TearDown takes the loader and listener out before resetting the facade and runtime, because both
 * hold a pointer to the fixture.
 */
#include "tests/game/data/WindowFixture.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/ui/UIComponentTypes.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "framework/app/ui/AppUIRegistration.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/data/startup/StartupRegistration.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace windowtest {

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadContent(const std::string& path) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

void WindowFixture::SetUp() {
    engine::Runtime::Get().Reset();
    engine::Log::ClearCaptured();
    // The project's layers, as the launcher reads them before the first scene.
    std::string error;
    const auto layers = engine::JsonUtil::Parse(ReadContent("Resources/LayerSettings.json"));
    ASSERT_TRUE(layers && engine::Layers::Configure(*layers, error)) << error;
    engine::UIComponentTypes::RegisterAll();
    engine::RegisterAnimComponents();
    game::AppUIRegistration::RegisterAll();
    game::RegisterStartupClasses();
    auto& facade = engine::Facade::Instance();
    facade.RegisterProxy(std::make_unique<game::MediatorCacheProxy>());
    listener = facade.AddListener([this](const engine::Notification& n) { ++sent[n.Name()]; });
    game::UIManager::SetTemplateLoader([this](const std::string& path, engine::Transform* parent,
                                              std::function<void(engine::SceneObject*)> done) {
        // Only templates that parsed are kept, so a path that failed is read again on the next
        // request.
        if (!templates.count(path)) {
            const std::string text = ReadContent(path);
            auto tree = engine::JsonUtil::Parse(text);
            if (tree) {
                templates[path] = engine::Template::FromJson(path, *tree);
                templates[path]->path = path;
            }
        }
        engine::Template* tpl = templates.count(path) ? templates[path].get() : nullptr;
        // The parent may be destroyed before the frame ends; the handle then tests false and the
        // spawn gets a null parent.
        engine::Handle<engine::SceneObject> p(parent ? parent->sceneObject() : nullptr);
        // Callers get their result after the load call has returned, even for a template already
        // kept.
        engine::Runtime::Get().CallAtEndOfFrame([tpl, p, done] {
            if (!tpl) return done(nullptr);
            game::SceneObjectPool::CreatePool(tpl);
            done(game::SceneObjectPool::Spawn(tpl, p ? &p->transform() : nullptr));
        });
    });
}

// Call this before the path is first loaded: the loader finds the entry and does not read the
// file.
void WindowFixture::AddTemplate(const std::string& path, const std::string& json) {
    auto tree = engine::JsonUtil::Parse(json);
    ASSERT_TRUE(tree) << path;
    templates[path] = engine::Template::FromJson(path, *tree);
    templates[path]->path = path;
}

void WindowFixture::TearDown() {
    game::UIManager::UseDefaultTemplateSource();  // the next fixture gets the real loader back
    engine::Facade::Instance().RemoveListener(listener);
    engine::Facade::Instance().Reset();
    engine::Runtime::Get().Reset();
}

}  // namespace windowtest
