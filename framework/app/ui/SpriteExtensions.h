/*
 * Declares the sprite loading entry points as static overloads, so no object is needed and the
 * class holds no state between calls. A call starts a load and reports its outcome through one of
 * two callbacks, which get the holder and the caller's userdata. One family of overloads takes a
 * logical path, the other an atlas name plus a sprite name, and both cover the same four holder
 * types.
 */
#pragma once

#include <any>
#include <functional>
#include <string>

namespace engine {
// Declarations are enough because holders appear here only as pointers; code that passes a class
// derived from one of these needs the full definition for the conversion.
class Image;
class MeshRenderer;
class RawImage;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Puts a sprite into an image, raw image, sprite renderer or mesh renderer, by logical path or
// by atlas and sprite name, asynchronously. A holder destroyed before the load completes gets
// no callback and the loaded asset is given back.
class SpriteExtensions {
public:
    // Success and failure share this signature, so one function can serve both but cannot tell
    // them apart by its arguments. The userdata is read with std::any_cast to the exact type
    // stored: after passing the int 7, a cast to long throws std::bad_any_cast.
    template <typename Holder>
    using Callback = std::function<void(Holder* holder, const std::any& userdata)>;

    static void LoadSprite(engine::Image* holder, const std::string& spritePath,
                           Callback<engine::Image> onSuccess, Callback<engine::Image> onFailure,
                           std::any userdata = {});
    // The flag is ignored.
    static void LoadSprite(engine::Image* holder, const std::string& spritePath,
                           bool isSeparatedAsset, Callback<engine::Image> onSuccess,
                           Callback<engine::Image> onFailure, std::any userdata = {});
    static void LoadSprite(engine::RawImage* holder, const std::string& spritePath,
                           Callback<engine::RawImage> onSuccess,
                           Callback<engine::RawImage> onFailure, std::any userdata = {});
    static void LoadSprite(engine::SpriteRenderer* holder, const std::string& spritePath,
                           Callback<engine::SpriteRenderer> onSuccess,
                           Callback<engine::SpriteRenderer> onFailure, std::any userdata = {});
    static void LoadSprite(engine::MeshRenderer* holder, const std::string& spritePath,
                           Callback<engine::MeshRenderer> onSuccess,
                           Callback<engine::MeshRenderer> onFailure, std::any userdata = {});

    // Atlas and sprite name are both strings, so swapped arguments still compile: the atlas comes
    // first.
    static void LoadSpriteFromAtlas(engine::Image* holder, const std::string& atlasName,
                                    const std::string& spriteName,
                                    Callback<engine::Image> onSuccess,
                                    Callback<engine::Image> onFailure, std::any userdata = {});
    static void LoadSpriteFromAtlas(engine::RawImage* holder, const std::string& atlasName,
                                    const std::string& spriteName,
                                    Callback<engine::RawImage> onSuccess,
                                    Callback<engine::RawImage> onFailure, std::any userdata = {});
    static void LoadSpriteFromAtlas(engine::SpriteRenderer* holder, const std::string& atlasName,
                                    const std::string& spriteName,
                                    Callback<engine::SpriteRenderer> onSuccess,
                                    Callback<engine::SpriteRenderer> onFailure,
                                    std::any userdata = {});
    static void LoadSpriteFromAtlas(engine::MeshRenderer* holder, const std::string& atlasName,
                                    const std::string& spriteName,
                                    Callback<engine::MeshRenderer> onSuccess,
                                    Callback<engine::MeshRenderer> onFailure,
                                    std::any userdata = {});
};

}  // namespace game
