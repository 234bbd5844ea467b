/*
 * Turns JSON text into shared, read-only controllers and keeps them by asset path for the whole
 * process. Load looks in that store, then asks the loader or the open bundles for the text, parses
 * it and passes it to FromJson, which returns either a complete controller or null with a reason.
 * FromJson reads parameters and states before transitions, because a transition refers to both by
 * index, found through name hashes. SetLoader and ClearLoaded change the same shared store.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

#include <map>

namespace engine {
namespace {

struct Library {
    AnimatorController::Loader loader;
    std::map<std::string, std::shared_ptr<const AnimatorController>> loaded;
};

Library& Lib() {
    static Library lib;
    return lib;
}

// Matches the exact spelling, so "float" is rejected where "Float" is accepted.
std::optional<AnimatorParameterType> ParseType(const std::string& s) {
    if (s == "Float") return AnimatorParameterType::Float;
    if (s == "Int") return AnimatorParameterType::Int;
    if (s == "Bool") return AnimatorParameterType::Bool;
    if (s == "Trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorController::ConditionMode> ParseMode(const std::string& s) {
    using M = AnimatorController::ConditionMode;
    static const std::map<std::string, M> modes = {
        {"If", M::If},     {"IfNot", M::IfNot},   {"Greater", M::Greater},
        {"Less", M::Less}, {"Equals", M::Equals}, {"NotEqual", M::NotEqual}};
    auto it = modes.find(s);
    return it == modes.end() ? std::nullopt : std::optional(it->second);
}

// A template names its controller by path; the controller's bundle is loaded before the
// template's (the path makes it a dependency), so the text is already at hand.
std::optional<std::string> FromLoadedBundles(const std::string& path) {
    for (AssetBundle* b : AssetBundle::GetAllLoadedAssetBundles()) {
        if (!b->Contains(path)) continue;
        // Contains asks about any type, so the match may not be text; the cast then gives null and
        // the search goes on in the next bundle.
        if (auto* t = dynamic_cast<TextAsset*>(b->LoadAsset(path, TextAsset::kTypeName)))
            return t->text;
    }
    return std::nullopt;
}

// Gives 1 for true, 0 for false and a number as it is; any other value, such as a string, becomes
// 0 and is not reported.
float NumberOrBool(const Json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
    return v.is_number() ? v.get<float>() : 0.0f;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& json,
                                                                       std::string& error) {
    if (!json.is_object()) {
        error = "controller is not an object";
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = JsonUtil::Read<std::string>(json, "name", "");
    for (const Json& p : json.value("parameters", Json::array())) {
        Parameter par;
        par.name = JsonUtil::Read<std::string>(p, "name", "");
        par.hash = Animator::StringToHash(par.name);
        auto type = ParseType(JsonUtil::Read<std::string>(p, "type", "Float"));
        if (par.name.empty() || !type) {
            error = "bad parameter " + JsonUtil::Excerpt(p);
            return nullptr;
        }
        par.type = *type;
        if (p.contains("default")) par.defaultValue = NumberOrBool(p["default"]);
        c->parameters.push_back(std::move(par));
    }
    for (const Json& s : json.value("states", Json::array())) {
        State st;
        st.name = JsonUtil::Read<std::string>(s, "name", "");
        st.hash = Animator::StringToHash(st.name);
        st.length = JsonUtil::Read<float>(s, "length", 1.0f);
        st.speed = JsonUtil::Read<float>(s, "speed", 1.0f);
        st.loop = JsonUtil::Read<bool>(s, "loop", false);
        // Written as a negated test so that NaN is rejected along with zero and negative lengths.
        if (st.name.empty() || !(st.length > 0)) {
            error = "bad state " + JsonUtil::Excerpt(s);
            return nullptr;
        }
        for (const Json& e : s.value("events", Json::array())) {
            AnimationEvent ev;
            ev.time = JsonUtil::Read<float>(e, "time", 0.0f);
            ev.functionName = JsonUtil::Read<std::string>(e, "function", "");
            ev.stringParameter = JsonUtil::Read<std::string>(e, "string", "");
            ev.floatParameter = JsonUtil::Read<float>(e, "float", 0.0f);
            ev.intParameter = JsonUtil::Read<int>(e, "int", 0);
            if (ev.functionName.empty()) {
                error = "event without function in state " + st.name;
                return nullptr;
            }
            st.events.push_back(std::move(ev));
        }
        c->states.push_back(std::move(st));
    }
    // defaultState starts at 0, which would point past the end of an empty list.
    if (c->states.empty()) {
        error = "controller has no states";
        return nullptr;
    }
    auto stateIndex = [&](const std::string& n) { return c->FindState(Animator::StringToHash(n)); };
    // Without this key defaultState stays 0, the first state listed.
    if (json.contains("defaultState")) {
        c->defaultState = stateIndex(JsonUtil::Read<std::string>(json, "defaultState", ""));
        if (c->defaultState < 0) {
            error = "unknown default state";
            return nullptr;
        }
    }
    for (const Json& t : json.value("transitions", Json::array())) {
        Transition tr;
        const std::string from = JsonUtil::Read<std::string>(t, "from", "Any");
        // -1 stands both for any state and for a name not found, so the check below looks at the
        // text too: "Any" passes with -1, while a misspelt name gives -1 and fails. A state that
        // is itself called "Any" can be a target but not a source.
        tr.from = from == "Any" ? -1 : stateIndex(from);
        tr.to = stateIndex(JsonUtil::Read<std::string>(t, "to", ""));
        if ((from != "Any" && tr.from < 0) || tr.to < 0) {
            error = "transition with unknown state " + JsonUtil::Excerpt(t);
            return nullptr;
        }
        tr.hasExitTime = JsonUtil::Read<bool>(t, "hasExitTime", false);
        tr.exitTime = JsonUtil::Read<float>(t, "exitTime", 1.0f);
        for (const Json& cond : t.value("conditions", Json::array())) {
            Condition cd;
            // Stored as an index, which stays right because the parameter list no longer changes
            // from here on.
            cd.parameter = c->FindParameter(
                Animator::StringToHash(JsonUtil::Read<std::string>(cond, "parameter", "")));
            auto mode = ParseMode(JsonUtil::Read<std::string>(cond, "mode", "If"));
            if (cd.parameter < 0 || !mode) {
                error = "bad condition " + JsonUtil::Excerpt(cond);
                return nullptr;
            }
            cd.mode = *mode;
            cd.threshold = JsonUtil::Read<float>(cond, "threshold", 0.0f);
            tr.conditions.push_back(cd);
        }
        c->transitions.push_back(std::move(tr));
    }
    return c;
}

// Scans in order, so with two equal hashes the earlier parameter wins; the position is what
// Condition::parameter stores, and -1 means no match.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Takes effect only for paths not yet in the store; those already loaded keep their controller
// until ClearLoaded. An empty function brings back the bundle lookup.
void AnimatorController::SetLoader(Loader loader) {
    Lib().loader = std::move(loader);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    Library& lib = Lib();
    if (auto it = lib.loaded.find(path); it != lib.loaded.end()) return it->second;
    // A loader replaces the bundles entirely: when it returns nothing, they are not tried.
    std::optional<std::string> text = lib.loader ? lib.loader(path) : FromLoadedBundles(path);
    if (!text) {
        Log::Warning("AnimatorController::Load: no controller asset {}", path);
        return nullptr;
    }
    std::optional<Json> json = JsonUtil::Parse(*text, path);
    if (!json) return nullptr;
    std::string error;
    auto c = FromJson(*json, error);
    if (!c) {
        Log::Warning("AnimatorController::Load: {}: {}", path, error);
        return nullptr;
    }
    // Only successes are stored, so a path that failed is tried again on the next call.
    lib.loaded[path] = c;
    return c;
}

// Holders of a controller keep it alive through their shared_ptr; the loader stays set.
void AnimatorController::ClearLoaded() {
    Lib().loaded.clear();
}

}  // namespace engine
