/*
 * Hands sprite loads over to PictureLoads, which does the actual loading; the functions here keep
 * no state and check nothing themselves. The static type of the holder picks the overload, and
 * with it the holder type that both callbacks receive. Holder, path and names go through
 * unchanged, a null holder or an empty string included, so PictureLoads alone decides what those
 * mean. Callbacks and userdata come in by value and are moved along in that one call.
 */
#include "framework/app/ui/SpriteExtensions.h"

#include "framework/app/ui/PictureLoads.h"

namespace game {

// The callbacks are parameters by value, so a lambda given by the caller is wrapped in a
// std::function once and its captures are then moved, not copied, through this step.
void SpriteExtensions::LoadSprite(engine::Image* holder, const std::string& spritePath,
                                  Callback<engine::Image> onSuccess,
                                  Callback<engine::Image> onFailure, std::any userdata) {
    // onSuccess, onFailure and userdata are moved from here, so anything added to this function
    // that reads them has to come before this call.
    PictureLoads::SpriteByPath(holder, spritePath, std::move(onSuccess), std::move(onFailure),
                               std::move(userdata));
}

void SpriteExtensions::LoadSprite(engine::RawImage* holder, const std::string& spritePath,
                                  Callback<engine::RawImage> onSuccess,
                                  Callback<engine::RawImage> onFailure, std::any userdata) {
    PictureLoads::SpriteByPath(holder, spritePath, std::move(onSuccess), std::move(onFailure),
                               std::move(userdata));
}

// The callbacks have to match the holder: a lambda taking an Image* does not convert to the
// std::function expected for a SpriteRenderer.
void SpriteExtensions::LoadSprite(engine::SpriteRenderer* holder, const std::string& spritePath,
                                  Callback<engine::SpriteRenderer> onSuccess,
                                  Callback<engine::SpriteRenderer> onFailure, std::any userdata) {
    PictureLoads::SpriteByPath(holder, spritePath, std::move(onSuccess), std::move(onFailure),
                               std::move(userdata));
}

void SpriteExtensions::LoadSprite(engine::MeshRenderer* holder, const std::string& spritePath,
                                  Callback<engine::MeshRenderer> onSuccess,
                                  Callback<engine::MeshRenderer> onFailure, std::any userdata) {
    PictureLoads::SpriteByPath(holder, spritePath, std::move(onSuccess), std::move(onFailure),
                               std::move(userdata));
}

void SpriteExtensions::LoadSprite(engine::Image* holder, const std::string& spritePath, bool,
                                  Callback<engine::Image> onSuccess,
                                  Callback<engine::Image> onFailure, std::any userdata) {
    // A callback stands third here, and std::function turns into bool only by explicit conversion,
    // so this picks the overload without the flag rather than calling itself again.
    LoadSprite(holder, spritePath, std::move(onSuccess), std::move(onFailure), std::move(userdata));
}

// Takes two names instead of one path; they are passed on separately and in this order, never
// joined into a path here.
void SpriteExtensions::LoadSpriteFromAtlas(engine::Image* holder, const std::string& atlasName,
                                           const std::string& spriteName,
                                           Callback<engine::Image> onSuccess,
                                           Callback<engine::Image> onFailure, std::any userdata) {
    PictureLoads::SpriteFromAtlas(holder, atlasName, spriteName, std::move(onSuccess),
                                  std::move(onFailure), std::move(userdata));
}

void SpriteExtensions::LoadSpriteFromAtlas(engine::RawImage* holder, const std::string& atlasName,
                                           const std::string& spriteName,
                                           Callback<engine::RawImage> onSuccess,
                                           Callback<engine::RawImage> onFailure,
                                           std::any userdata) {
    PictureLoads::SpriteFromAtlas(holder, atlasName, spriteName, std::move(onSuccess),
                                  std::move(onFailure), std::move(userdata));
}

void SpriteExtensions::LoadSpriteFromAtlas(engine::SpriteRenderer* holder,
                                           const std::string& atlasName,
                                           const std::string& spriteName,
                                           Callback<engine::SpriteRenderer> onSuccess,
                                           Callback<engine::SpriteRenderer> onFailure,
                                           std::any userdata) {
    PictureLoads::SpriteFromAtlas(holder, atlasName, spriteName, std::move(onSuccess),
                                  std::move(onFailure), std::move(userdata));
}

void SpriteExtensions::LoadSpriteFromAtlas(engine::MeshRenderer* holder,
                                           const std::string& atlasName,
                                           const std::string& spriteName,
                                           Callback<engine::MeshRenderer> onSuccess,
                                           Callback<engine::MeshRenderer> onFailure,
                                           std::any userdata) {
    PictureLoads::SpriteFromAtlas(holder, atlasName, spriteName, std::move(onSuccess),
                                  std::move(onFailure), std::move(userdata));
}

}  // namespace game
