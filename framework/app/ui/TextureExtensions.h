#pragma once

#include <any>
#include <functional>
#include <string>

namespace engine {
class MeshRenderer;
class RawImage;
}  // namespace engine

namespace game {

// Puts a texture into a raw image or a mesh renderer's material, by logical path or by
// download.
class TextureExtensions {
public:
    template <typename Holder>
    using Callback = std::function<void(Holder* holder, const std::any& userdata)>;

    static void LoadTexture(engine::RawImage* holder, const std::string& texturePath,
                            Callback<engine::RawImage> onSuccess,
                            Callback<engine::RawImage> onFailure, std::any userdata = {});
    static void LoadTexture(engine::MeshRenderer* holder, const std::string& texturePath,
                            Callback<engine::MeshRenderer> onSuccess,
                            Callback<engine::MeshRenderer> onFailure, std::any userdata = {});
    // Priority 0, 10 s time-out; the downloaded texture has no owner registration.
    static void LoadTextureFromUrl(engine::RawImage* holder, const std::string& url,
                                   Callback<engine::RawImage> onSuccess,
                                   Callback<engine::RawImage> onFailure, std::any userdata = {});
    static void LoadTextureFromUrl(engine::MeshRenderer* holder, const std::string& url,
                                   Callback<engine::MeshRenderer> onSuccess,
                                   Callback<engine::MeshRenderer> onFailure,
                                   std::any userdata = {});
};

}  // namespace game
