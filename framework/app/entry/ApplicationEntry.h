#pragma once

#include "engine/assets/Asset.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Component.h"
#include "framework/app/settings/AssetBundleConfig.h"
#include "framework/kit/ResourceEnvironment.h"

#include <any>
#include <memory>
#include <string>

namespace engine {
class WebRequest;
}

namespace game {

// How far the start-up has come. A failure leaves the entry where it was; nothing retries.
enum class StartupState {
    Created,         // before Start
    IndexRequested,  // settings read, "AssetBundleInfo.json" asked of the web queue
    Initializing,    // index read, the resource manager loads the manifest
    Starting,        // the manifest arrived; the hooks run
    Started,         // the hooks ran
    Stopped,         // the application quit
};

// The scene component that starts the application from the first scene: settings, bundle
// index, resource manager, then the start-up hooks that its subclass fills. Also the
// application's way into the facade.
class ApplicationEntry : public engine::Component {
public:
    static constexpr const char* IndexFileName = "AssetBundleInfo.json";

    // The bundle index; null until it has been read.
    std::unique_ptr<AssetBundleConfig> config;

    virtual void SendNotification(const std::string& notificationName, std::any body = {},
                                  const std::string& type = {});
    virtual void InitializeCommands() {}
    virtual void InitializeProxy() {}
    virtual void InitializeMediator() {}
    virtual void InitializeComponentSystem() {}
    virtual void OnStart() {}
    virtual void OnStop() {}

    static engine::Facade& Facade() { return engine::Facade::Instance(); }

    // Logical path -> asset and bundle name through the index; both empty (logged) when the
    // index does not hold the path.
    void ParseAssetPath(const std::string& file, std::string& assetName,
                        std::string& assetBundle) const;
    // Asks the web queue for the index; the rest of the start-up follows from its answer.
    void LoadConfig(const std::string& encryptKey, const ResourceEnvironment& data);
    // The resource manager's answer once the manifest has loaded; both arguments are unused.
    void OnResourceManagerInitialized(engine::Asset* obj, const std::any& data);

    StartupState startupState() const { return state; }
    // Why the start-up stopped; empty while it goes on and once it is done.
    const std::string& startupError() const { return failure; }

    void Start() override;
    void OnApplicationQuit() override;

    // Stops the start-up for good; a later step that finds nothing to start the game with
    // (the tables) says so here too.
    void Fail(const std::string& error);

private:
    void OnIndexArrived(const engine::WebRequest& request, const std::string& encryptKey,
                        const ResourceEnvironment& data);

    StartupState state = StartupState::Created;
    std::string failure;
    bool indexHandled = false;
};

}  // namespace game
