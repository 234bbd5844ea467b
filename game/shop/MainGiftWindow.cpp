/*
 * Shows one gift pack and sends its purchase to the platform. OnCreate binds the widgets and reads
 * the commodity id, Init fills in texts, price and limit record, and SpawnCells builds the item
 * row from pooled cells. A click only starts the purchase; the granted items come back later
 * through MainGiftMediator to OnShopBuyEffect, which sends them flying from the cells and asks for
 * the close. OnDelete returns the cells to their pool and drops the pointers.
 */
#include "game/shop/MainGiftWindow.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ShopLimitData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/IconConfigData.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/CollectFlight.h"
#include "game/shop/ShopProxy.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kTipsText = 49208;

}  // namespace

// Zero means "none" to Init, which then shows an empty text or leaves the picture as it is.
// Commodity 10203, for example, gets top text 49102 and picture 5010 but an empty bottom text, and
// an unlisted id gets neither texts nor a picture.
MainGiftWindow::Look MainGiftWindow::LookOf(int commodityId) {
    switch (commodityId) {
        case 10201:
            return {49101, 49209, 5009};
        case 10203:
            return {49102, 0, 5010};
        case 10204:
            return {49103, 0, 5011};
        case 10205:
            return {49104, 0, 5012};
        default:
            return {};
    }
}

void MainGiftWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    shopProxy = facade.RetrieveProxy<ShopProxy>(ShopProxy::NAME);
    itemsData.clear();
    itemImgSpawn.clear();
    shopLimitData = nullptr;

    WidgetLookup root(transform(), "MainGiftWindow", config.name);
    topImage = root.Get<engine::Image>("PopLayer/Top/TopImage");
    topDes = root.Get<engine::Text>("PopLayer/Top/Des");
    WidgetLookup find(container, "MainGiftWindow", config.name);
    bottomDes = find.Get<engine::Text>("Bottom/Des");
    itemsContent = find.Get<engine::RectTransform>("Bottom/ItemsContent");
    buyBtn = find.Get<engine::Button>("Bottom/BuyBtn");
    buyCost = find.Get<engine::Text>("Bottom/BuyBtn/BuyCost");
    tips = find.Get<engine::Text>("Tips");
    itemImgTemplate = nullptr;
    // The cell laid out in the window serves as the pattern for the pool and is hidden, so the row
    // shows only spawned copies. CellPath names the same cell as this lookup, but starting from
    // the window object instead of the container.
    if (engine::SceneObject* cell = find.Object("Bottom/ItemsContent/ItemImg")) {
        itemImgTemplate = ChildTemplate::Of(object, CellPath);
        if (itemImgTemplate) SceneObjectPool::CreatePool(itemImgTemplate);
        cell->SetActive(false);
    }

    if (buyBtn) {
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(buyBtn->onClick, [self, this] {
            // The handle has to be tested first: IsOpen is read through `this`, which is valid
            // only while the window lives.
            if (!self.Get() || !IsOpen) return;
            UIUtils::OnButtonSound();
            OnBuyBtnClick();
        });
    }
    const auto* param = std::any_cast<PopWindowParam>(&data);
    if (!param) return;
    // The user data has to hold an int, as OpenMainGiftWindowCommand stores it. Anything else
    // becomes commodity 0, and Init still runs.
    const int* id = std::any_cast<int>(&param->userdata);
    commodityId = id ? *id : 0;
    shopConfigDataVO = shopProxy ? shopProxy->GetProperty(commodityId) : nullptr;
    Init();
}

void MainGiftWindow::Init() {
    const Look look = LookOf(commodityId);
    auto text = [this](int id) {
        return id != 0 && dataProxy ? dataProxy->GetLocalization(id) : std::string();
    };
    if (topDes) topDes->SetText(text(look.topDes));
    if (bottomDes) bottomDes->SetText(text(look.bottomDes));
    if (topImage && look.topIcon != 0) UIUtils::LoadIcon(*topImage, look.topIcon);
    if (tips) tips->SetText(text(kTipsText));
    if (!shopConfigDataVO) {
        // Opens empty: the queue behind it goes on when it closes.
        engine::Log::Error("MainGiftWindow: no commodity {} in Shop_C", commodityId);
        if (buyCost) buyCost->SetText("");
        return;
    }
    if (buyCost && shopProxy) buyCost->SetText(shopProxy->PriceLabel(*shopConfigDataVO));
    if (title) title->SetText(text(shopConfigDataVO->Name));
    // A reward that cannot be resolved becomes an empty list, so the window opens with no cells.
    itemsData = ShopProxy::ItemReward(shopConfigDataVO->ItemID, shopConfigDataVO->Num)
                    .value_or(std::vector<ItemData>{});
    if (charProxy) {
        auto find = [this]() -> ShopLimitData* {
            std::vector<ShopLimitData>* limits = charProxy->ShopLimitData();
            if (!limits) return nullptr;
            auto it = std::find_if(limits->begin(), limits->end(), [this](const ShopLimitData& d) {
                return d.commodityId == commodityId;
            });
            return it == limits->end() ? nullptr : &*it;
        };
        shopLimitData = find();
        // On the first showing the profile has no limit record for this commodity, so one is added
        // with the table's limit. The search is then repeated because the add can move the
        // vector's elements, which would leave an older pointer dangling.
        if (!shopLimitData) {
            charProxy->AddShopLimitData(commodityId, shopConfigDataVO->LimitNum);
            shopLimitData = find();
        }
    }
    SpawnCells();
}

void MainGiftWindow::SpawnCells() {
    if (!itemImgTemplate || !itemsContent || !dataProxy) return;
    for (const ItemData& item : itemsData) {
        engine::SceneObject* cell =
            SceneObjectPool::Spawn(itemImgTemplate, itemsContent->transform());
        if (!cell) continue;
        cell->SetActive(true);
        // Cells are stored in item order; OnShopBuyEffect later pairs granted items with them by
        // position.
        itemImgSpawn.emplace_back(cell);
        auto* icon = cell->transform().FindComponent<engine::Image>("Icon");
        auto* count = cell->transform().FindComponent<engine::Text>("Count");
        // A pooled cell can still show the count of its last use, and the checks below may skip
        // setting a new one.
        if (count) count->SetText("");
        const auto* row = dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, item.id);
        // An item without a table row or icon row keeps its cell, with an empty count, so it still
        // takes up room in the row.
        if (!row || !dataProxy->GetVO<IconConfigData>(GameConsts::DataTable::Icon, row->IconId))
            continue;
        if (icon) UIUtils::LoadIcon(*icon, row->IconId);
        if (count && item.amount > 0) NumberExtend::NumberADDUnit(*count, item.amount);
    }
    // The row is as wide as its cells, their spacing and its padding; its height stays.
    const auto* layout = itemsContent->sceneObject()->GetComponent<engine::HorizontalLayoutGroup>();
    const size_t n = itemImgSpawn.size();
    engine::SceneObject* first = n > 0 ? itemImgSpawn.front().Get() : nullptr;
    const auto* cellRect = first ? first->GetComponent<engine::RectTransform>() : nullptr;
    const float cellWidth = cellRect ? cellRect->size().x : 0.0f;
    // The first cell stands for the width of all. With made-up sizes, three cells of 100, a
    // spacing of 10 and a total padding of 20 give 300 + 20 + 20 = 340; with no cells only the
    // padding remains.
    float width = cellWidth * static_cast<float>(n);
    if (layout) {
        if (n > 1) width += layout->spacing * static_cast<float>(n - 1);
        width += layout->padding.horizontal();
    }
    itemsContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void MainGiftWindow::RecycleCells() {
    for (const auto& h : itemImgSpawn)
        if (engine::SceneObject* cell = h.Get()) SceneObjectPool::Recycle(cell);
    itemImgSpawn.clear();
}

void MainGiftWindow::OnBuyBtnClick() {
    // The shop model grants it and, while this pop-up is open, answers "SHOP_BUY_GIFT".
    if (!shopConfigDataVO) return;
    // The window stays open and grants nothing here.
    if (PlatformManager* platform = PlatformManager::instance())
        platform->GooglePlay(shopConfigDataVO->CurrencyMoneyId);
}

// The granted list replaces the offered one and may be longer than the row; an item beyond the
// last cell, or whose cell is gone, is sent with a null start. Items missing from the table do not
// fly.
void MainGiftWindow::OnShopBuyEffect(const std::vector<ItemData>& granted) {
    itemsData = granted;
    for (size_t i = 0; i < itemsData.size(); ++i) {
        const auto* row = dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item,
                                                                       itemsData[i].id)
                                    : nullptr;
        if (!row) continue;
        engine::SceneObject* cell = i < itemImgSpawn.size() ? itemImgSpawn[i].Get() : nullptr;
        CollectFlight::Send(cell ? cell->GetComponent<engine::RectTransform>() : nullptr,
                            CollectFlight::TargetOf(row->ItemType), row->IconId);
    }
    // The close goes through the mediator, not straight to the UI manager, so that the next queued
    // gift follows. It has to stay the last step, because closing tears down the state used above.
    SendNotification("CLOSEMAINGIFTWINDOW");
}

// Cells go back while their handles are still held, and the click listeners are removed before the
// button pointer is cleared.
void MainGiftWindow::OnDelete() {
    RecycleCells();
    if (buyBtn) buyBtn->onClick.RemoveAllListeners();
    buyBtn = nullptr;
    topImage = nullptr;
    topDes = bottomDes = buyCost = tips = nullptr;
    itemsContent = nullptr;
    itemImgTemplate = nullptr;
    itemsData.clear();
    shopLimitData = nullptr;
    shopConfigDataVO = nullptr;
    commodityId = 0;
    dataProxy = nullptr;
    charProxy = nullptr;
    shopProxy = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
