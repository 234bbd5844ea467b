#pragma once

#include "framework/app/ui/UIComponent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class GlobalDataProxy;

// The stand-by page's hint of the next weapon of the sign-in calendar and its day; shown while
// sign-in is unlocked and a weapon lies ahead. Pressed, it opens the detail pop-up.
class NextSignInRewardComponent : public UIComponent {
public:
    engine::Button* btn = nullptr;
    engine::Image* icon = nullptr;  // "Icon"
    engine::Text* label = nullptr;  // "Text"
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    GlobalDataProxy* globalProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void RefreshPanel();
    void OnClick();
};

}  // namespace game
