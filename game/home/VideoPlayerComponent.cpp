#include "game/home/VideoPlayerComponent.h"

#include "engine/storage/AppPaths.h"
#include "engine/ui/Image.h"

namespace game {

std::string VideoPlayerComponent::ClipUrl(const std::string& videoPath) {
    if (videoPath.empty()) return {};
    return engine::AppPaths::streamingAssetsPath() + "/Video/" + videoPath + ".mp4";
}

void VideoPlayerComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    url.clear();
    playBtn = FindWidget<engine::Image>("Image");
    if (playBtn) playBtn->sceneObject()->SetActive(true);
    if (const auto* name = std::any_cast<std::string>(&data)) {
        const std::string clip = ClipUrl(*name);
        if (!clip.empty()) Play(clip);
    }
}

void VideoPlayerComponent::Play(const std::string& clipUrl) {
    url = clipUrl;
}

void VideoPlayerComponent::OnDelete() {
    url.clear();
    playBtn = nullptr;
    UIComponent::OnDelete();
}

}  // namespace game
