/*
 * Loads a sprite or texture asynchronously and puts it on a UI or mesh holder. SpriteByPath,
 * SpriteFromAtlas and TextureByPath differ only in the asset type, the path and the small `show`
 * step they hand to LoadFor, which does the rest. A loaded asset's reference takes one of two
 * ways: it is released at once when the holder died or nothing could be shown, or it is tied to
 * the holder. The templates are defined in the header because the calling code chooses the holder
 * type.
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
    // Image and SpriteRenderer take the sprite itself, so the atlas flag makes no difference to
    // them; RawImage and MeshRenderer get a bare texture, and their overloads must work out the
    // cut.
    static void Show(engine::SpriteRenderer& h, engine::Sprite& s, bool) { h.SetSprite(&s); }
    static void Show(engine::RawImage& h, engine::Sprite& s, bool fromAtlas);
    static void Show(engine::MeshRenderer& h, engine::Sprite& s, bool fromAtlas);
    static void Show(engine::RawImage& h, engine::Texture2D& t) {
        h.SetTexture(&t);
        // A cut left by an earlier atlas sprite would otherwise crop the new texture.
        h.uvRect = engine::Rect(0, 0, 1, 1);
    }
    static void Show(engine::MeshRenderer& h, engine::Texture2D& t) {
        h.material().SetMainTexture(&t);
    }

    // The holder keeps the asset's reference until it is destroyed.
    static void TieToHolder(const engine::Trackable* holder, const engine::Asset* asset);
    // For assets that were never tied to a holder; a tied one is dropped through
    // AutoReleaseManager instead.
    static void Release(const engine::Asset* asset);

    // An empty function is skipped, so a caller may leave out either callback. The call goes
    // through SafeInvoke with the event's name.
    template <typename Holder>
    static void Call(const std::function<void(Holder*, const std::any&)>& fn, Holder* holder,
                     const std::any& userdata, const char* event) {
        if (fn) engine::SafeInvoke("SpriteExtensions", event, [&] { fn(holder, userdata); });
    }

    // `show` is called as show(Holder&, AssetT&) and returns bool; true means the holder now uses
    // the asset and has to keep its reference.
    template <typename Holder, typename AssetT, typename ShowFn>
    static void LoadFor(Holder* holder, const std::string& path,
                        std::function<void(Holder*, const std::any&)> onSuccess,
                        std::function<void(Holder*, const std::any&)> onFailure, std::any userdata,
                        ShowFn show);

    template <typename Holder>
    static void SpriteByPath(Holder* holder, const std::string& path,
                             std::function<void(Holder*, const std::any&)> onSuccess,
                             std::function<void(Holder*, const std::any&)> onFailure,
                             std::any userdata);
    // Fails both when the atlas does not load and when it has no sprite of that name; `onFailure`
    // does not tell the two apart.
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

// One load for a holder: a holder that died meanwhile drops the asset; `show` puts the asset
// on the live holder and returns false when it holds nothing to show.
template <typename Holder, typename AssetT, typename ShowFn>
void PictureLoads::LoadFor(Holder* holder, const std::string& path,
                           std::function<void(Holder*, const std::any&)> onSuccess,
                           std::function<void(Holder*, const std::any&)> onFailure,
                           std::any userdata, ShowFn show) {
    ResourceManager* rm = ResourceManager::Instance();
    // Without a resource manager nothing is requested and neither callback runs.
    if (!rm) return;
    // The load can outlast the holder, so the callback keeps a handle and not the raw pointer.
    engine::Handle<Holder> h(holder);
    rm->LoadAssetAsync<AssetT>(
        path,
        [h, onSuccess, onFailure, show](AssetT* asset, const std::any& data) {
            Holder* live = h.Get();
            if (!live) {
                // The reference is given back even though nobody is left to show the asset.
                // Neither callback runs, as both expect a live holder.
                if (asset) Release(asset);
                return;
            }
            // A null asset means the load failed, so there is no reference to release.
            if (!asset) return Call(onFailure, live, data, "failure");
            if (!show(*live, *asset)) {
                // The asset did load but has nothing to show, such as an atlas without the wanted
                // sprite. TieToHolder is not reached on this path, so the reference must be
                // dropped here.
                Release(asset);
                return Call(onFailure, live, data, "failure");
            }
            // Tied before the callback, while the holder is known to be alive: `onSuccess` is the
            // caller's code and may destroy it.
            TieToHolder(live, asset);
            Call(onSuccess, live, data, "success");
        },
        std::move(userdata));
}

template <typename Holder>
void PictureLoads::SpriteByPath(Holder* holder, const std::string& path,
                                std::function<void(Holder*, const std::any&)> onSuccess,
                                std::function<void(Holder*, const std::any&)> onFailure,
                                std::any userdata) {
    LoadFor<Holder, engine::Sprite>(holder, path, std::move(onSuccess), std::move(onFailure),
                                    std::move(userdata), [](Holder& live, engine::Sprite& sprite) {
                                        // A sprite loaded by its own path counts as the whole
                                        // texture, hence false; a loaded sprite can always be
                                        // shown, hence the fixed true.
                                        Show(live, sprite, false);
                                        return true;
                                    });
}

template <typename Holder>
void PictureLoads::SpriteFromAtlas(Holder* holder, const std::string& atlasName,
                                   const std::string& spriteName,
                                   std::function<void(Holder*, const std::any&)> onSuccess,
                                   std::function<void(Holder*, const std::any&)> onFailure,
                                   std::any userdata) {
    // The atlas is the loaded asset, so it is the atlas, not the sprite, that LoadFor ties to the
    // holder or releases. The sprite name is captured by value because the lookup happens only
    // when the atlas arrives.
    LoadFor<Holder, engine::SpriteAtlas>(holder, ResourceManager::GetSpriteAtlasPath(atlasName),
                                         std::move(onSuccess), std::move(onFailure),
                                         std::move(userdata),
                                         [spriteName](Holder& live, engine::SpriteAtlas& atlas) {
                                             engine::Sprite* sprite = atlas.GetSprite(spriteName);
                                             // False makes LoadFor release the atlas and report
                                             // failure; the holder keeps the picture it had.
                                             if (!sprite) return false;
                                             // True makes RawImage and MeshRenderer show only the
                                             // sprite's part of the atlas texture.
                                             Show(live, *sprite, true);
                                             return true;
                                         });
}

template <typename Holder>
void PictureLoads::TextureByPath(Holder* holder, const std::string& path,
                                 std::function<void(Holder*, const std::any&)> onSuccess,
                                 std::function<void(Holder*, const std::any&)> onFailure,
                                 std::any userdata) {
    // The two-argument Show is declared for RawImage and MeshRenderer, so those are the holders
    // this loader is meant to be instantiated with.
    LoadFor<Holder, engine::Texture2D>(holder, path, std::move(onSuccess), std::move(onFailure),
                                       std::move(userdata),
                                       [](Holder& live, engine::Texture2D& texture) {
                                           Show(live, texture);
                                           return true;
                                       });
}

}  // namespace game
