#pragma once

#include "engine/anim/AnimationUpdateMode.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {

// A simple clip player without a state machine: play, stop, rewind, as headless state.
class Animation : public Component {
public:
    struct Clip {
        std::string name;
        float length = 1;  // seconds
        bool loop = false;
    };
    std::vector<Clip> clips;
    std::string clip;               // the default clip's name
    bool playAutomatically = true;  // starts the default clip when enabled
    AnimationUpdateMode updateMode = AnimationUpdateMode::GameTime;

    bool Play();  // the default clip
    bool Play(const std::string& name);
    void Stop();
    void Rewind();  // back to the start, still playing if it was
    bool isPlaying() const { return playing >= 0; }
    bool IsPlaying(const std::string& name) const;
    float time() const { return clipTime; }  // seconds into the playing clip

    void Advance(float deltaTime);
    void OnEnable() override;
    void OnDisable() override;

private:
    int playing = -1;
    float clipTime = 0;
};

}  // namespace engine
