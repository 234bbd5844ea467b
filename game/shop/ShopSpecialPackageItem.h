#pragma once

#include "game/shop/ShopCellBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// A gift pack of the SpecialPackage section, bought in the store through the gift pop-up; a
// first-purchase gift leaves the list once bought.
class ShopSpecialPackageItem : public ShopCellBase {
public:
    engine::Image* itemIconImg = nullptr;
    engine::Text* desText = nullptr;
    engine::Text* costText = nullptr;
    engine::Text* specialTimesText = nullptr;
    engine::Button* itemBtn = nullptr;
    engine::Button* maskBtn = nullptr;
    engine::Text* maskText = nullptr;
    ShopLimitData* shopLimitData = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitSpecialPackageItem();
    bool CountDown();
    void OnSpecialPackageItemClick();
    void OnMaskBtnClick();
};

}  // namespace game
