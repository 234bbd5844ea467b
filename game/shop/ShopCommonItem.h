#pragma once

#include "game/shop/ShopCellBase.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// A cell of the Diamond, Stamina, Gold and Stuff sections: the commodity with its amount and its
// price in diamonds (the purchase pop-up), store money (a store purchase) or a rewarded video
// (stamina or gold at once). It plays the flying icons of every purchase of its commodity.
class ShopCommonItem : public ShopCellBase {
public:
    engine::Image* itemIconImg = nullptr;
    engine::Text* desText = nullptr;
    engine::Text* numText = nullptr;
    engine::SceneObject* itemCostVideo = nullptr;
    engine::Text* timesNum = nullptr;  // "ItemCostVideo/TimesNum"
    engine::SceneObject* itemCostDiamond = nullptr;
    engine::Text* costNum = nullptr;  // "ItemCostDiamond/CostNum"
    engine::Text* itemCostMoney = nullptr;
    engine::Button* itemBtn = nullptr;
    engine::Button* maskBtn = nullptr;
    engine::Text* maskText = nullptr;
    ShopLimitData* shopLimitData = nullptr;
    std::vector<engine::SceneObject*> tempObjList;
    int64_t buyGetItemFiexdNum = 0;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitCommonItem();
    void RefreshCommonItem();
    void InitShopNumType();
    bool CountDown();
    void ShowPopWindow();
    void OnVideoShowSuccessHandle(const std::string& successMsg);
    void OnVideoShowFailureHandle();
    void OnCommonItemBuySuccess();
    void OnBuyCallBack();
    void OnShopBuyEffect(const ShopConfigDataVO& curShopConfigDataVO);
    void OnMaskBtnClick();
    void OnPurchaseSuccessHandle(const std::string& msg) { (void)msg; }
    void OnPurchaseFailedHandle(const std::string& msg) { (void)msg; }
};

}  // namespace game
