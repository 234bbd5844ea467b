/*
 * Ties the animation components to their template fields. For each type it registers a reader that
 * copies fields from a FieldSet into a new component, and bad values are reported through Fail.
 * The three readers share one helper for the update mode.
 */
#include "engine/anim/AnimRegistration.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

// An empty text leaves the mode as the component had it, so its default stays. An unknown text
// also leaves it, but is reported.
void ReadUpdateMode(const FieldSet& f, AnimationUpdateMode& mode) {
    std::string text;
    f.Read("updateMode", text);
    if (text.empty()) return;
    if (auto parsed = ParseAnimationUpdateMode(text))
        mode = *parsed;
    else
        f.Fail("field updateMode: " + text + " is not GameTime or RealTime");
}

}  // namespace

void RegisterAnimComponents() {
    ComponentTypes::Register<Animator>("Animator", [](Animator& a, const FieldSet& f) {
        f.Read("speed", a.speed);
        ReadUpdateMode(f, a.updateMode);
        // A path to a controller asset, or the controller itself written in place.
        if (const Json* c = f.Raw("controller")) {
            // A path is only stored here and loaded later by Animator::Awake. A controller written
            // in place is built at once, and Awake then ignores any path because a controller is
            // already set.
            if (c->is_string()) {
                a.controllerPath = c->get<std::string>();
            } else {
                std::string error;
                auto controller = AnimatorController::FromJson(*c, error);
                if (controller)
                    a.SetController(std::move(controller));
                else
                    f.Fail("field controller: " + error);
            }
        }
    });
    ComponentTypes::Register<Animation>("Animation", [](Animation& a, const FieldSet& f) {
        f.Read("clip", a.clip);
        f.Read("playAutomatically", a.playAutomatically);
        ReadUpdateMode(f, a.updateMode);
        if (const Json* clips = f.Raw("clips")) {
            if (!clips->is_array()) {
                f.Fail("field clips must be a list");
                return;
            }
            // Clips are added behind those already in the list, in file order, which matters
            // because the first one serves as default when "clip" is empty. An entry with only a
            // name becomes a one-second clip that does not loop.
            for (const Json& c : *clips)
                a.clips.push_back({JsonUtil::Read<std::string>(c, "name", ""),
                                   JsonUtil::Read<float>(c, "length", 1.0f),
                                   JsonUtil::Read<bool>(c, "loop", false)});
        }
    });
    ComponentTypes::Register<ParticleSystem>("ParticleSystem",
                                             [](ParticleSystem& p, const FieldSet& f) {
                                                 f.Read("duration", p.duration);
                                                 f.Read("loop", p.loop);
                                                 f.Read("playOnAwake", p.playOnAwake);
                                                 ReadUpdateMode(f, p.updateMode);
                                             });
}

}  // namespace engine
