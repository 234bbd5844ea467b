#pragma once

#include "engine/json/JsonUtil.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A call to a named handler at a normalised time of a state.
struct AnimationEvent {
    float time = 0;  // normalised, 0..1 of the state's length
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// An animation state machine read from a JSON asset: parameters, states with lengths and
// events, and transitions on parameters. One layer; headless, so states have no curves.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultValue = 0;  // bools and triggers as 0/1
    };
    struct State {
        std::string name;
        int hash = 0;
        float length = 1;  // seconds at speed 1
        float speed = 1;
        bool loop = false;
        std::vector<AnimationEvent> events;
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        int parameter = 0;  // index into parameters
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        bool hasExitTime = false;
        float exitTime = 1;  // normalised
        std::vector<Condition> conditions;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;

    // Null with `error` set when the asset is malformed (unknown state or parameter names).
    static std::shared_ptr<const AnimatorController> FromJson(const Json& json, std::string& error);

    int FindParameter(int hash) const;
    int FindState(int hash) const;

    // Controllers by asset path, parsed once. The text comes from the loaded bundles unless a
    // loader is set (tests).
    using Loader = std::function<std::optional<std::string>(const std::string& path)>;
    static void SetLoader(Loader loader);
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    static void ClearLoaded();
};

}  // namespace engine
