#pragma once

#include "engine/core/Handle.h"
#include "game/data/profile/ChestData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/PopWindow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
class Template;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class ShopProxy;
struct ShopLimitData;
struct ShopSpecialLimitData;

// Opens a chest of the shop for free, for key vouchers or for diamonds (one button at a time)
// and describes what the chest holds.
class ShopPackageItemWindow : public PopWindow {
public:
    engine::Image* itemIconImg = nullptr;
    engine::Button* tipsBtn = nullptr;
    engine::Button* tipsPanel = nullptr;
    engine::Template* tipsTextTemp = nullptr;
    engine::Transform* tipPanelTextGup = nullptr;
    engine::Button* voucheBuyBtn = nullptr;
    engine::Button* diamondBuyBtn = nullptr;
    engine::Button* freeBtn = nullptr;
    std::array<engine::Image*, 3> iconList{};
    engine::Text* weapon01Text = nullptr;
    engine::Text* weapon02Text = nullptr;
    engine::Text* weapon03Text = nullptr;
    engine::Text* closeText = nullptr;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    ShopProxy* shopProxy = nullptr;
    const ShopConfigDataVO* shopConfigDataVO = nullptr;
    int commodityId = 0;
    ShopLimitData* shopLimitData = nullptr;
    ShopSpecialLimitData* shopSpecialLimitData = nullptr;
    ChestData chest;
    const ItemData* keyVoucher = nullptr;
    std::vector<ItemData> itemsData;
    int32_t costCurrencyNum = 0;
    int itemId = 0;
    std::function<void()> customCallback;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitCommonItem();
    void InitWeaponIcon(int firstId, int secondId, int thirdId);
    void SetTipsText(int labelId);
    void OnFreeBtnClick();
    void OnVoucherBuyBtnClick();
    void OnDiamondBuyBtnClick();
    void OnOpenChest();
    void OpenTips(const std::string& content);

    static constexpr const char* TipsLinesError = "数据并不是成对出现的,请检查表数据 : ";

    // One line of the tips panel: an icon id (0: none) and its labels' texts.
    struct TipLine {
        int iconId = 0;
        std::vector<std::string> labels;
    };
    // "iconId;label;iconId;label..." cut into lines of `labelsPerLine` labels; none with fewer
    // than two parts. A last line the parts do not fill logs the error and ends the list with
    // what it got.
    static std::vector<TipLine> TipLines(const std::string& text, size_t labelsPerLine);

private:
    void ShowBuyButton(engine::Button* shown);
    void Hook(engine::Button* btn, void (ShopPackageItemWindow::*handler)(), bool sound);
    std::vector<engine::Handle<engine::SceneObject>> tipLines;
    size_t labelsPerLine = 0;  // labels of the line template
};

}  // namespace game
