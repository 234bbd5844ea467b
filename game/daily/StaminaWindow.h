#pragma once

#include "framework/kit/TimerTask.h"
#include "game/data/ui/PopWindow.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class ShopProxy;
struct ShopConfigDataVO;
struct ShopLimitData;

// Offered when a stage start is refused for want of stamina: stamina for a rewarded video (a
// few views, then a 24-hour cool-down) or for diamonds, both commodities of the shop table.
class StaminaWindow : public PopWindow {
public:
    static constexpr int VideoOffer = 10402;
    static constexpr int DiamondOffer = 10704;
    static constexpr int VideoSlot = 1;

    engine::Image* item1Img = nullptr;
    engine::Image* item2Img = nullptr;
    engine::Text* item1Amount = nullptr;
    engine::Text* item2Amount = nullptr;
    engine::Button* item1Btn = nullptr;
    engine::Button* item2Btn = nullptr;
    engine::Button* markButton1 = nullptr;
    engine::Button* markButton2 = nullptr;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    ShopProxy* shopProxy = nullptr;
    const ShopConfigDataVO* item1CfgData = nullptr;
    const ShopConfigDataVO* item2CfgData = nullptr;
    int item1Id = 0;  // 0 once the window closed, or without a row
    int item2Id = 0;
    TimerHandle countDownTimer;
    ShopLimitData* shopData = nullptr;  // the video offer's record as last found

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitPanel();
    void UpdateBtn1();
    void UpdateBtn2();
    void UpdateData(const ShopConfigDataVO* shopCfgDate, int shopId, engine::Button* btn,
                    engine::Button* markBtn);
    void OnButton1Click();
    void OnButton2Click();
    void OnBtnClick(const ShopConfigDataVO* shopCfg, int shopId);
    void OnVideoShowSuccessHandle(const std::string& successMsg);
    void OnVideoShowFailureHandle();
    void OnMarkBtnClick();
    bool RefreshCountDownTime(ShopLimitData* curTimes, int shopId, engine::Button* btn);
    void Effect(int num, engine::Image* pos);
    void OpenTips(const std::string& content);

private:
    ShopLimitData* FindLimit(int shopId) const;
    void StopCountDown();
    void SetBtn(engine::Button* btn, bool on, const char* sprite);
    std::string Text(int id) const;
    int opening = 0;  // counts openings and closes, so a late video answer finds its own
};

}  // namespace game
