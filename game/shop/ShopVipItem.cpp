/*
 * Fills a shop cell from its bound commodity record and keeps a line with the remaining VIP time.
 * OnCreate looks up the widgets, binds the record and then runs InitVipItem, which ends in
 * RefreshVipTime; that one either hides the line or hands CountDown to the countdown. A tap opens
 * a pop-up that is given the commodity id.
 */
#include "game/shop/ShopVipItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/shop/ShopProxy.h"

namespace game {

namespace {

constexpr int kVipLeftText = 42004;

}  // namespace

void ShopVipItem::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    WidgetLookup find(transform(), "ShopVipItem", "Shop");
    vipDesText = find.Get<engine::Text>("VipDesText");
    vipTipsText = find.Get<engine::Text>("VipTipsText");
    vipCostText = find.Get<engine::Text>("VipCostText");
    daysImg = find.Get<engine::Image>("DAYs");
    itemBtn = object ? object->GetComponent<engine::Button>() : nullptr;
    // A failed bind ends creation here: the button gets no listener and InitVipItem does not run.
    if (!Bind("ShopVipItem", data)) return;
    if (itemBtn) {
        ListenWithSound(itemBtn, [this] { ShowVipPopWindow(); });
    }
    InitVipItem();
}

void ShopVipItem::OnDelete() {
    vipDesText = vipTipsText = vipCostText = nullptr;
    daysImg = nullptr;
    itemBtn = nullptr;
    ShopCellBase::OnDelete();
}

void ShopVipItem::InitVipItem() {
    if (!shopConfigDataVO) return;
    Show(vipTipsText, false);
    if (vipDesText) vipDesText->SetText(Text(shopConfigDataVO->Name));
    if (vipCostText && shopProxy) vipCostText->SetText(shopProxy->PriceLabel(*shopConfigDataVO));
    // A Term of 7 picks img_7_shop; every other value, 30 or not, falls to img_30_shop.
    if (daysImg)
        SpriteExtensions::LoadSpriteFromAtlas(
            daysImg, DaysAtlas, shopConfigDataVO->Term == 7 ? "img_7_shop" : "img_30_shop", {}, {});
    RefreshVipTime();
}

// ShopWindow::OnRefreshVipPackage calls this again on cells already made, so a line hidden for
// lack of VIP can come back.
void ShopVipItem::RefreshVipTime() {
    if (!charProxy || charProxy->VIPIsExpired()) {
        Show(vipTipsText, false);
        return;
    }
    Show(vipTipsText, true);
    StartCountdown([this] { return CountDown(); });
}

void ShopVipItem::RefreshVipItem() {
    Show(vipTipsText, charProxy && !charProxy->VIPIsExpired());
}

// Returns false while time is left and true once it has run out. Without a character proxy the
// time left counts as 0.
bool ShopVipItem::CountDown() {
    const int64_t left = charProxy ? charProxy->GetVipRemainingTime() : 0;
    if (left > 0) {
        Show(vipTipsText, true);
        if (vipTipsText) vipTipsText->SetText(Text(kVipLeftText) + TimeLeft(left, true));
        return false;
    }
    Show(vipTipsText, false);
    RefreshVipItem();
    return true;
}

void ShopVipItem::ShowVipPopWindow() {
    if (!shopConfigDataVO) return;
    PopWindowParam param;
    param.title = Text(shopConfigDataVO->Name);
    param.showCloseBtn = true;
    param.userdata = commodityId;
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::VipPay, param);
}

}  // namespace game
