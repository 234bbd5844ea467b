/*
 * Chooses the sprite from the button's interactable flag as it stands at the call, so run it after
 * changing that flag.
 */
#include "game/data/ui/BtnExtend.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/app/ui/SpriteExtensions.h"

namespace game {

void BtnExtend::OnBtnStateChange(engine::Button& button) {
    engine::Image* image = button.GetComponent<engine::Image>();
    // A button without an Image component is left as it is, with nothing logged.
    if (!image) return;
    SpriteExtensions::LoadSpriteFromAtlas(image, Atlas, button.interactable ? OnSprite : OffSprite,
                                          {}, [](engine::Image* failed, const std::any&) {
                                              // The image handed back can be null, so it is
                                              // checked before clearing; the error, "picture
                                              // failed to load", is logged either way.
                                              if (failed) failed->SetSprite(nullptr);
                                              engine::Log::Error("图片加载失败");
                                          });
}

}  // namespace game
