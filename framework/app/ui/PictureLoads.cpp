/*
 * Shows sprites on holders that take only a texture, by turning the sprite's rectangle into
 * fractions of that texture, and passes asset references to the managers that drop them.
 */
#include "framework/app/ui/PictureLoads.h"

#include "framework/kit/AutoReleaseManager.h"

namespace game {

void PictureLoads::Show(engine::RawImage& h, engine::Sprite& s, bool fromAtlas) {
    engine::Texture2D* t = s.texture();
    h.SetTexture(t);
    // The full rectangle replaces a cut left by an earlier sprite; the size test also avoids
    // dividing by zero.
    if (!fromAtlas || !t || t->width <= 0 || t->height <= 0) {
        h.uvRect = engine::Rect(0, 0, 1, 1);
        return;
    }
    const float w = static_cast<float>(t->width);
    const float hgt = static_cast<float>(t->height);
    // In a 512 x 256 texture, a 64 x 32 sprite at (128, 64) gives (0.25, 0.25, 0.125, 0.125); `z`
    // and `w` hold width and height.
    h.uvRect = engine::Rect(s.rect.x / w, s.rect.y / hgt, s.rect.z / w, s.rect.w / hgt);
}

void PictureLoads::Show(engine::MeshRenderer& h, engine::Sprite& s, bool fromAtlas) {
    engine::Texture2D* t = s.texture();
    engine::Material& m = h.material();
    m.SetMainTexture(t);
    if (!fromAtlas || !t || t->width <= 0 || t->height <= 0) return;
    const float w = static_cast<float>(t->width);
    const float hgt = static_cast<float>(t->height);
    // The same fractions as for a RawImage: size becomes the scale, position the offset.
    m.mainTextureScale = {s.rect.z / w, s.rect.w / hgt};
    m.mainTextureOffset = {s.rect.x / w, s.rect.y / hgt};
}

void PictureLoads::TieToHolder(const engine::Trackable* holder, const engine::Asset* asset) {
    // The reference is dropped about 1 s after the holder is destroyed.
    if (AutoReleaseManager* arm = AutoReleaseManager::Instance())
        arm->RegistAutoRelease(holder, asset);
}

void PictureLoads::Release(const engine::Asset* asset) {
    if (ResourceManager* rm = ResourceManager::Instance()) rm->UnloadAsset(asset, false);
}

}  // namespace game
