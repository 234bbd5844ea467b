#pragma once

#include "engine/anim/AnimationUpdateMode.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where layer 0 stands.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // whole loops plus the fraction of the current one
    float length = 0;          // seconds
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& name) const;
};

// Runs an animation controller on its object: parameters, state changes and animation events.
// Ticked after the frame's update, on the clock of `updateMode` times `speed`.
class Animator : public Component {
public:
    std::string controllerPath;  // asset path, loaded at Awake when no controller is set
    float speed = 1;
    AnimationUpdateMode updateMode = AnimationUpdateMode::GameTime;

    static int StringToHash(const std::string& name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* runtimeAnimatorController() const { return controller.get(); }

    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool HasParameter(int hash) const;

    // Only layer 0 exists.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    // Advances by deltaTime seconds (before `speed`); the engine calls it every frame.
    void Update(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int Slot(int hash, AnimatorParameterType type, const char* op) const;
    void Enter(int state, float normalizedTime);
    void FireEvents(float from, float to);
    bool Allowed(const AnimatorController::Transition& t) const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> values;  // parameter values in the controller's order
    int state = -1;
    float normalizedTime = 0;
    bool fresh = false;                      // no tick yet in the current state
    mutable std::vector<int> warnedMissing;  // parameter hashes already reported missing
};

}  // namespace engine
