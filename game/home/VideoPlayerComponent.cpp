/*
 * Plays one looping clip on the video player found on the component's own node, and stops it when
 * the component goes. A clip name passed as data starts playback at once; otherwise Play has to be
 * called with a full URL.
 */
#include "game/home/VideoPlayerComponent.h"

#include "engine/storage/AppPaths.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "framework/kit/ResourceManager.h"

namespace game {

std::string VideoPlayerComponent::ClipUrl(const std::string& videoPath) {
    if (videoPath.empty()) return {};
    return engine::AppPaths::streamingAssetsPath() + "/Video/" + videoPath + ".mp4";
}

void VideoPlayerComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    player = object ? object->GetComponent<engine::VideoPlayer>() : nullptr;
    playBtn = FindWidget<engine::Image>("Image");
    if (playBtn) playBtn->sceneObject()->SetActive(true);
    // Only a std::string matches; a const char* in data would not be recognised and nothing would
    // play.
    if (const auto* name = std::any_cast<std::string>(&data)) {
        const std::string clip = ClipUrl(*name);
        if (!clip.empty()) Play(clip);
    }
}

void VideoPlayerComponent::Play(const std::string& url) {
    if (!player) return;
    // A clip already assigned to the player wins, and url is then ignored.
    if (!player->HasClip()) {
        player->source = engine::VideoSource::Url;
        player->url = url;
    }
    player->isLooping = true;
    player->Play();
}

void VideoPlayerComponent::OnDelete() {
    if (player) {
        // Unloading needs the clip, so it comes before the pointer is cleared.
        if (player->HasClip())
            if (ResourceManager* resources = ResourceManager::Instance())
                resources->UnloadAsset(player->clip());
        // Our choice: the pooled panel's player stops, so the next weapon's clip is read anew.
        player->Stop();
    }
    player = nullptr;
    playBtn = nullptr;
    UIComponent::OnDelete();
}

}  // namespace game
