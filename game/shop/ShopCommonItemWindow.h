#pragma once

#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/PopWindow.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;

// Confirms a common commodity (stamina, gold or materials) bought for diamonds. A commodity it
// could not grant is refused before anything is paid.
class ShopCommonItemWindow : public PopWindow {
public:
    engine::Image* itemIconImg = nullptr;
    engine::Button* buyBtn = nullptr;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    ChapterProxy* stageProxy = nullptr;
    const ShopConfigDataVO* shopConfigDataVO = nullptr;
    std::function<void()> customCallback;
    int32_t costCurrencyNum = 0;
    int64_t buyGetItemFiexdNum = 0;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitCommonItem();
    void InitShopNumType();
    void ItemBuyBtnClick();
    void OpenTips(const std::string& content);

private:
    // Our check: what the purchase gives is known before the diamonds go.
    bool CanGrant() const;
    bool hasAmount = false;
};

}  // namespace game
