#pragma once

#include "framework/kit/TimerTask.h"
#include "game/shop/ShopCellBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// A VIP supply of the Vip section, bought through the VIP pop-up; shows the VIP time left.
class ShopVipItem : public ShopCellBase {
public:
    static constexpr const char* DaysAtlas = "Shop";

    engine::Text* vipDesText = nullptr;
    engine::Text* vipTipsText = nullptr;
    engine::Text* vipCostText = nullptr;
    engine::Image* daysImg = nullptr;
    engine::Button* itemBtn = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitVipItem();
    void RefreshVipTime();
    void RefreshVipItem();
    bool CountDown();
    void ShowVipPopWindow();
};

}  // namespace game
