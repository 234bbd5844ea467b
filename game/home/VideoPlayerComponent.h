#pragma once

#include "framework/app/ui/UIComponent.h"

#include <string>

namespace engine {
class Image;
class VideoPlayer;
}  // namespace engine

namespace game {

// A weapon's looping preview clip from the app's streaming folder, named by its bare name.
class VideoPlayerComponent : public UIComponent {
public:
    engine::VideoPlayer* player = nullptr;  // on its node
    engine::Image* playBtn = nullptr;       // "Image"

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void Play(const std::string& url);

    // "<streaming>/Video/<name>.mp4"; empty for an empty name, which plays nothing.
    static std::string ClipUrl(const std::string& videoPath);
};

}  // namespace game
