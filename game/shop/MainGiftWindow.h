#pragma once

#include "engine/core/Handle.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/PopWindow.h"

#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Template;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class ShopProxy;
struct ShopLimitData;

// Offers one gift pack bought in the store: a picture and a description by commodity, the
// pack's items in a row, and the store price. Once bought it closes itself and the next
// queued automatic gift follows.
class MainGiftWindow : public PopWindow {
public:
    static constexpr const char* CellPath = "PopLayer/Container/Bottom/ItemsContent/ItemImg";

    int commodityId = 0;
    const ShopConfigDataVO* shopConfigDataVO = nullptr;  // null without a "Shop_C" row
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    ShopProxy* shopProxy = nullptr;
    std::vector<ItemData> itemsData;
    ShopLimitData* shopLimitData = nullptr;
    std::vector<engine::Handle<engine::SceneObject>> itemImgSpawn;
    engine::Image* topImage = nullptr;
    engine::Text* topDes = nullptr;
    engine::Text* bottomDes = nullptr;
    engine::RectTransform* itemsContent = nullptr;
    engine::Template* itemImgTemplate = nullptr;
    engine::Button* buyBtn = nullptr;
    engine::Text* buyCost = nullptr;
    engine::Text* tips = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void OnBuyBtnClick();
    // "SHOP_BUY_GIFT": what the purchase granted flies off, then the pop-up closes itself.
    void OnShopBuyEffect(const std::vector<ItemData>& granted);

    // The texts and picture of a commodity; zero where it has none.
    struct Look {
        int topDes = 0;
        int bottomDes = 0;
        int topIcon = 0;
    };
    static Look LookOf(int commodityId);

private:
    void Init();
    void SpawnCells();
    void RecycleCells();
};

}  // namespace game
