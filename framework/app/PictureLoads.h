/*
 * Puts a loaded picture on a UI or scene component, from an asset path or from an atlas and a
 * sprite name. The three loaders share one shape: the holder goes into a handle, ResourceManager
 * loads asynchronously, and the completion decides who takes the reference to what was loaded. A
 * live holder gets it through TieToHolder, and the Show overload for its type displays the
 * picture; a holder that died makes the completion call Release instead. The class keeps no state
 * between calls, so everything a completion needs is captured or travels in userdata.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SafeInvoke.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/kit/ResourceManager.h"

#include <any>
#include <functional>
#include <string>

namespace game {

// The shared steps of the sprite and texture helpers: load an asset for a holder, drop it when
// the holder died meanwhile, tie it to the holder, show it, call back.
class PictureLoads {
public:
    // How each holder shows a sprite: from a path, or cut from an atlas.
    static void Show(engine::Image& h, engine::Sprite& s, bool) { h.SetSprite(&s); }
    // The flag is ignored here, as for Image: both take the sprite object as it is. It stays in
    // the signature so that the loaders can call Show the same way for every holder type.
    static void Show(engine::SpriteRenderer& h, engine::Sprite& s, bool) { h.SetSprite(&s); }
    static void Show(engine::RawImage& h, engine::Sprite& s, bool fromAtlas);
    static void Show(engine::MeshRenderer& h, engine::Sprite& s, bool fromAtlas);
    static void Show(engine::RawImage& h, engine::Texture2D& t) {
        h.SetTexture(&t);
        // (0, 0, 1, 1) spans the full texture, so a smaller rectangle left on this image by an
        // earlier picture does not crop the new one.
        h.uvRect = engine::Rect(0, 0, 1, 1);
    }
    static void Show(engine::MeshRenderer& h, engine::Texture2D& t) {
        h.material().SetMainTexture(&t);
    }

    // The holder keeps the asset's reference until it is destroyed.
    static void TieToHolder(const engine::Trackable* holder, const engine::Asset* asset);
    static void Release(const engine::Asset* asset);

    // An empty callback is skipped, so callers of the loaders may leave out either one.
    template <typename Holder>
    static void Call(const std::function<void(Holder*, const std::any&)>& fn, Holder* holder,
                     const std::any& userdata, const char* event) {
        if (fn) engine::SafeInvoke("SpriteExtensions", event, [&] { fn(holder, userdata); });
    }

    template <typename Holder>
    static void SpriteByPath(Holder* holder, const std::string& path,
                             std::function<void(Holder*, const std::any&)> onSuccess,
                             std::function<void(Holder*, const std::any&)> onFailure,
                             std::any userdata);
    template <typename Holder>
    static void SpriteFromAtlas(Holder* holder, const std::string& atlasName,
                                const std::string& spriteName,
                                std::function<void(Holder*, const std::any&)> onSuccess,
                                std::function<void(Holder*, const std::any&)> onFailure,
                                std::any userdata);
    template <typename Holder>
    static void TextureByPath(Holder* holder, const std::string& path,
                              std::function<void(Holder*, const std::any&)> onSuccess,
                              std::function<void(Holder*, const std::any&)> onFailure,
                              std::any userdata);
};

template <typename Holder>
void PictureLoads::SpriteByPath(Holder* holder, const std::string& path,
                                std::function<void(Holder*, const std::any&)> onSuccess,
                                std::function<void(Holder*, const std::any&)> onFailure,
                                std::any userdata) {
    ResourceManager* rm = ResourceManager::Instance();
    // Without a manager nothing is loaded and neither callback runs.
    if (!rm) return;
    // The load may finish after the holder is destroyed, so the completion captures a handle and
    // not the raw pointer.
    engine::Handle<Holder> h(holder);
    rm->LoadAssetAsync<engine::Sprite>(
        path,
        [h, onSuccess, onFailure](engine::Sprite* sprite, const std::any& data) {
            Holder* live = h.Get();
            if (!live) {
                // No holder is left to take over the reference, so it is given back here. Neither
                // callback runs, since both expect a live holder.
                if (sprite) Release(sprite);
                return;
            }
            if (!sprite) return Call(onFailure, live, data, "failure");
            // Tied before the callback runs, so the holder already answers for the reference
            // whatever onSuccess does with it.
            TieToHolder(live, sprite);
            Show(*live, *sprite, false);
            Call(onSuccess, live, data, "success");
        },
        std::move(userdata));
}

template <typename Holder>
void PictureLoads::SpriteFromAtlas(Holder* holder, const std::string& atlasName,
                                   const std::string& spriteName,
                                   std::function<void(Holder*, const std::any&)> onSuccess,
                                   std::function<void(Holder*, const std::any&)> onFailure,
                                   std::any userdata) {
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) return;
    engine::Handle<Holder> h(holder);
    rm->LoadAssetAsync<engine::SpriteAtlas>(
        ResourceManager::GetSpriteAtlasPath(atlasName),
        [h, spriteName, onSuccess, onFailure](engine::SpriteAtlas* atlas, const std::any& data) {
            Holder* live = h.Get();
            if (!live) {
                if (atlas) Release(atlas);
                return;
            }
            if (!atlas) return Call(onFailure, live, data, "failure");
            engine::Sprite* sprite = atlas->GetSprite(spriteName);
            // The atlas loaded but has no sprite of that name. Nothing will use the atlas, so its
            // reference goes back before the failure is reported.
            if (!sprite) {
                Release(atlas);
                return Call(onFailure, live, data, "failure");
            }
            // The reference belongs to the atlas, the asset that was requested; the sprite is only
            // looked up in it. So the atlas is what the holder keeps.
            TieToHolder(live, atlas);
            // True tells the RawImage and MeshRenderer overloads that the sprite was cut from an
            // atlas; SpriteByPath passes false.
            Show(*live, *sprite, true);
            Call(onSuccess, live, data, "success");
        },
        std::move(userdata));
}

// Follows the same steps as SpriteByPath, but the texture goes to the two-argument Show, so Holder
// must be a RawImage or a MeshRenderer.
template <typename Holder>
void PictureLoads::TextureByPath(Holder* holder, const std::string& path,
                                 std::function<void(Holder*, const std::any&)> onSuccess,
                                 std::function<void(Holder*, const std::any&)> onFailure,
                                 std::any userdata) {
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) return;
    engine::Handle<Holder> h(holder);
    rm->LoadAssetAsync<engine::Texture2D>(
        path,
        [h, onSuccess, onFailure](engine::Texture2D* texture, const std::any& data) {
            Holder* live = h.Get();
            if (!live) {
                if (texture) Release(texture);
                return;
            }
            if (!texture) return Call(onFailure, live, data, "failure");
            TieToHolder(live, texture);
            Show(*live, *texture);
            Call(onSuccess, live, data, "success");
        },
        std::move(userdata));
}

}  // namespace game
