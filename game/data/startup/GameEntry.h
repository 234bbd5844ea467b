#pragma once

#include "engine/core/Handle.h"
#include "engine/input/InputAction.h"
#include "engine/ui/NodeRef.h"
#include "framework/app/entry/ApplicationEntry.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class FieldSet;
class SceneObject;
}  // namespace engine

namespace game {

// The game's entry object in the first scene: its start-up hooks register the save store and
// the global settings, the fourteen commands and the eighteen entity systems, then set up the UI
// cameras and open the "Startup" window. It saves the profile when the app is paused.
class GameEntry : public ApplicationEntry {
public:
    engine::NodeRef cover;  // hidden once table loading starts
    bool enableGuidance = false;
    bool unlockAllFuncs = false;  // development builds only
    bool developTesting = false;  // start in the developer test level
    engine::Camera* UICamera3D = nullptr;

    // Notification names and full class names of the fourteen commands, in registration order.
    static const std::vector<std::string>& CommandNames();
    // Full class names of the eighteen systems, in initialisation order.
    static const std::vector<std::string>& SystemNames();
    // The entry's settings in a scene file.
    static void ReadFields(GameEntry& entry, const engine::FieldSet& fields);
    // The live entry (the first scene's), or null.
    static GameEntry* Current();

    void Awake() override;
    void InitializeProxy() override;
    void InitializeCommands() override;
    void InitializeComponentSystem() override;
    void OnStart() override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;

    void OnCloseUIStack(const engine::InputAction::CallbackContext& ctx);
    engine::SceneObject* coverObject() const;

private:
    void SetUpCameras();
};

}  // namespace game
