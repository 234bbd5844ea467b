/*
 * Loads textures onto a raw image or a mesh renderer along two routes: a path goes straight to
 * PictureLoads, while a URL goes through Download to the web request manager. Download's
 * completion handler applies the texture and then calls back. It reaches the holder only through a
 * handle, since the holder may be destroyed while the request runs.
 */
#include "framework/app/ui/TextureExtensions.h"

#include "engine/net/WebRequest.h"
#include "framework/app/ui/PictureLoads.h"
#include "framework/kit/WebRequestManager.h"

namespace game {
namespace {

// Holder is deduced from the pointer and from both callbacks, so these must already be
// std::function objects of the same holder type; a bare lambda would not deduce.
template <typename Holder>
void Download(Holder* holder, const std::string& url,
              std::function<void(Holder*, const std::any&)> onSuccess,
              std::function<void(Holder*, const std::any&)> onFailure, std::any userdata) {
    WebRequestManager* web = WebRequestManager::Instance();
    if (!web) return;
    engine::Handle<Holder> h(holder);
    // The handler captures its own copies of the callbacks, as it can outlive this function's
    // parameters.
    web->LoadTexture(
        url,
        [h, onSuccess, onFailure](engine::WebRequest* request, const std::any& data) {
            if (!request || !request->isDone()) return;
            // Null once the holder has been destroyed; then neither callback runs.
            Holder* live = h.Get();
            if (!live) return;
            // A request that succeeds but yields an asset of another type leaves this null through
            // dynamic_cast, and so counts as a failure.
            auto* texture = request->result() == engine::WebRequest::Result::Success
                                ? dynamic_cast<engine::Texture2D*>(request->downloadedAsset())
                                : nullptr;
            if (!texture) return PictureLoads::Call(onFailure, live, data, "failure");
            // Shown before the callback, so onSuccess finds the texture already in place.
            PictureLoads::Show(*live, *texture);
            PictureLoads::Call(onSuccess, live, data, "success");
        },
        0, 10, std::move(userdata));
}

}  // namespace

void TextureExtensions::LoadTexture(engine::RawImage* holder, const std::string& texturePath,
                                    Callback<engine::RawImage> onSuccess,
                                    Callback<engine::RawImage> onFailure, std::any userdata) {
    PictureLoads::TextureByPath(holder, texturePath, std::move(onSuccess), std::move(onFailure),
                                std::move(userdata));
}

void TextureExtensions::LoadTextureFromUrl(engine::RawImage* holder, const std::string& url,
                                           Callback<engine::RawImage> onSuccess,
                                           Callback<engine::RawImage> onFailure,
                                           std::any userdata) {
    Download(holder, url, std::move(onSuccess), std::move(onFailure), std::move(userdata));
}

void TextureExtensions::LoadTexture(engine::MeshRenderer* holder, const std::string& texturePath,
                                    Callback<engine::MeshRenderer> onSuccess,
                                    Callback<engine::MeshRenderer> onFailure, std::any userdata) {
    PictureLoads::TextureByPath(holder, texturePath, std::move(onSuccess), std::move(onFailure),
                                std::move(userdata));
}

void TextureExtensions::LoadTextureFromUrl(engine::MeshRenderer* holder, const std::string& url,
                                           Callback<engine::MeshRenderer> onSuccess,
                                           Callback<engine::MeshRenderer> onFailure,
                                           std::any userdata) {
    Download(holder, url, std::move(onSuccess), std::move(onFailure), std::move(userdata));
}

}  // namespace game
