#pragma once

namespace engine {
class Button;
}

namespace game {

// The challenge button's two looks.
class BtnExtend {
public:
    static constexpr const char* Atlas = "Challenge";
    static constexpr const char* OnSprite = "btn_challenge";
    static constexpr const char* OffSprite = "btn_challenge_grey";

    // The interactable look or the grey one; a sprite that cannot load clears the image.
    static void OnBtnStateChange(engine::Button& button);
};

}  // namespace game
