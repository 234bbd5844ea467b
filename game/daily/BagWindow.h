#pragma once

#include "framework/kit/TimerTask.h"
#include "game/data/ui/PopWindow.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class ScrollRect;
class SceneObject;
class Template;
class Text;
}  // namespace engine

namespace game {

class BagItem;
class CharacterProxy;
class DataTableProxy;
struct ChestData;
struct ItemConfigData;
struct ItemData;

// The bag pop-up: the player's chests and items, the keys held, and the details of the
// selected row. A chest opens free once its time has passed, earlier with its key or for its
// key's price; a rewarded video takes two hours off, a few times a day.
class BagWindow : public PopWindow {
public:
    static constexpr const char* ON_BAGWINDOW_CLOSE = "ON_BAGWINDOW_CLOSE";
    static constexpr int KeyItem1 = 6002;
    static constexpr int KeyItem2 = 6001;
    static constexpr int VideoSlot = 1;
    static constexpr int VideoHours = 2;

    engine::Text* key1Text = nullptr;
    engine::Text* key2Text = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* descText = nullptr;
    engine::Button* adBtn = nullptr;
    engine::Text* adTimes = nullptr;
    engine::Text* adText = nullptr;
    engine::Button* openBtn = nullptr;
    engine::Text* openText = nullptr;
    engine::SceneObject* priceGroup = nullptr;
    engine::Image* priceIcon = nullptr;
    engine::Text* priceNum = nullptr;
    engine::Image* detailIcon = nullptr;
    engine::SceneObject* timeBg = nullptr;
    engine::Text* timeText = nullptr;
    engine::ScrollRect* bagList = nullptr;
    engine::SceneObject* itemTemplateObject = nullptr;
    engine::Template* itemTemplate = nullptr;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    ItemData* selectItem = nullptr;  // the profile's entry whose details show
    std::vector<BagItem*> items;
    TimerHandle countdownTimer;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnFocus(bool tf) override;

    void RefreshKeys();
    void RefreshBag();
    void RefreshDetails(ItemData* item);
    void RefreshAdBtn();
    // True to end the detail timer.
    bool CountDown();
    void OnClickOpenBtn();
    void OnClickAdBtn();
    void OnVideoShowSuccessHandle(const std::string& successMsg);
    void OnVideoShowFailureHandle();
    void OpenTips(const std::string& content);
    static void OnCloseBtnClick();

    // The selection as a chest of the profile; null for an item or none.
    ChestData* SelectedChest() const;

private:
    void ClearRows();
    void ShowFrame(bool on);
    void StopTimer();
    void SetAdBtnClickable(bool on);
    const ItemConfigData* Row(int itemId) const;
    // The locked open's tips: no rise, at the screen's top centre.
    void OpenShortTip(const std::string& content);
    int opening = 0;  // counts openings and closes, so a late video answer finds its own
};

}  // namespace game
