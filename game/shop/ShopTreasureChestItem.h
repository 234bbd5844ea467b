#pragma once

#include "game/data/profile/ChestData.h"
#include "game/shop/ShopCellBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// A chest of the TreasureChest section: free while free uses are left, then for key vouchers
// (when enough are owned) or diamonds, through the chest pop-up; a Video chest after a rewarded
// video. The guided boxes 10003 and 10004 are free once each, then covered. Listed only inside
// its chapter and stage window.
class ShopTreasureChestItem : public ShopCellBase {
public:
    static constexpr int GuideFirstBox = 10003;
    static constexpr int GuideSecondBox = 10004;

    engine::Image* itemIconImg = nullptr;
    engine::SceneObject* itemVideoObj = nullptr;
    engine::SceneObject* itemCostVoucherOrDiamontObj = nullptr;
    engine::SceneObject* diamontBg = nullptr;
    engine::Image* costBg = nullptr;
    engine::Text* desText = nullptr;
    engine::Text* costText = nullptr;
    engine::Text* freeText = nullptr;
    engine::Text* timesText = nullptr;
    engine::Button* itemBtn = nullptr;
    engine::Button* maskBtn = nullptr;
    engine::Text* maskText = nullptr;
    engine::Text* tipsText = nullptr;
    ShopLimitData* shopLimitData = nullptr;
    ShopSpecialLimitData* shopSpecialLimitData = nullptr;
    ChestData chest;
    int itemId = 0;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitTreasureChestItem();
    void InitShopCurrencyType();
    bool IsShowItem();
    bool CountDown();
    void ShowShopPackagePopWindow();
    void OnVideoShowSuccessHandle(const std::string& successMsg);
    void OnVideoShowFailureHandle();
    void OnTreasureChestBuySuccess();
    void OnMaskBtnClick();

private:
    void ShowCover(bool on);
};

}  // namespace game
