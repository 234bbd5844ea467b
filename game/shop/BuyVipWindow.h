#pragma once

#include "framework/kit/TimerTask.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/CollectEffectEndPosType.h"
#include "game/data/ui/PopWindow.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class Component;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;
class GlobalDataProxy;
class ShopProxy;

// Sells one VIP supply (its keys come at once) and hands out the VIP's daily gold and
// diamonds from a claim button that wobbles while today's reward waits.
class BuyVipWindow : public PopWindow {
public:
    static constexpr float WobbleSeconds = 0.5f;
    static constexpr float WobbleDegrees = 10.0f;

    int commodityId = 0;
    const ShopConfigDataVO* shopConfigDataVO = nullptr;  // null without a "Shop_C" row
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    GlobalDataProxy* global = nullptr;
    ShopProxy* shopProxy = nullptr;
    std::vector<ItemData> itemsData;
    std::vector<ItemData> itemsDataAuto;    // the keys: granted by the purchase
    std::vector<ItemData> itemsDataManual;  // the daily diamonds
    std::array<engine::Image*, 2> awardImgs{};
    std::array<engine::Text*, 2> awardNums{};
    engine::Text* leftTips = nullptr;
    engine::Text* rightTips = nullptr;
    engine::Text* goldTips = nullptr;
    engine::Text* goldNum = nullptr;
    engine::Text* diamondTips = nullptr;
    engine::Text* diamondNum = nullptr;
    engine::Text* vipTitleText = nullptr;
    engine::Text* vipTipsText = nullptr;
    std::array<engine::Text*, 3> vipDes{};
    engine::Text* closeText = nullptr;
    engine::Text* vipTime = nullptr;
    engine::Button* buyBtn = nullptr;
    engine::Text* buyText = nullptr;
    engine::Button* receiveBtn = nullptr;
    engine::SceneObject* alrReceive = nullptr;
    engine::Text* alrReceiveText = nullptr;
    TimerHandle countdownTask;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void RefreshTime();
    void RefreshWindow();
    // One frame of the countdown; true once the expiry has been reached.
    bool CountDown();
    void OnBuyBtnClick();
    void OnReceiveBtnClick();
    // "SHOP_BUY_VIP": the keys the purchase granted.
    void OnShopBuyEffect(const std::vector<ItemData>& keys);
    // One flying icon per entry; keys start from their left slot, the rest from the claim
    // button.
    void OnCollectAward(const std::vector<ItemData>& list);

    // The window's time-left text after text 42004.
    std::string VipTimeText(int64_t ticksLeft) const;

private:
    void InitItems();
    void WriteTexts();
    void StartWobble();
    void StopWobble();
    void StopCountdown();
    void FlyFrom(engine::Component* from, CollectEffectEndPosType endPosType, int itemId);
    std::string Text(int id) const;
};

}  // namespace game
