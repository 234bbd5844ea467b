#pragma once

#include "game/data/profile/ChestData.h"
#include "game/shop/ShopCellBase.h"

#include <cstdint>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// A cell of the VideoPackage section: gold, stamina or a chest for a rewarded video on the
// commodity's own slot, a limited number of views per period.
class ShopVideoPackageItem : public ShopCellBase {
public:
    engine::Text* desText = nullptr;
    engine::Image* itemIconImg = nullptr;
    engine::SceneObject* itemVideoObj = nullptr;
    engine::Text* itemTimesText = nullptr;
    engine::Button* itemBtn = nullptr;
    engine::Button* maskBtn = nullptr;
    engine::Text* maskText = nullptr;
    ShopLimitData* shopLimitData = nullptr;
    ChestData chest;
    int64_t buyGetItemFiexdNum = 0;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitVideoPackageItem();
    bool CountDown();
    void OnShowVideoBtnClick();
    void OnVideoShowSuccessHandle(const std::string& successMsg);
    void OnVideoShowFailureHandle();
    void OnVideoPackageBuySuccess();
    void OnBuyCallBack();
    void OnMaskBtnClick();

private:
    void SetTimesText();
};

}  // namespace game
