/*
 * Previews a treasure chest and opens it for a free use, vouchers or diamonds. OnCreate resolves
 * the widgets, prepares the pooled tip line and hooks the buttons, then InitCommonItem picks the
 * chest, its preview and the one buy button to show. The chosen button also settles what
 * costCurrencyNum counts, and its click handler reads that number back. The click handlers meet in
 * OnOpenChest, which advances the special chest index and sends the chest off before the window
 * closes. OnDelete returns the tip lines to their pool.
 */
#include "game/shop/ShopPackageItemWindow.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ShopLimitData.h"
#include "game/data/profile/ShopSpecialLimitData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/ConvertUtils.h"
#include "game/shop/ShopProxy.h"
#include "game/shop/ShopRecords.h"

#include <algorithm>
#include <functional>
#include <sstream>

namespace game {

namespace {

constexpr int kCloseText = 49208;
constexpr int kFreeText = 49200;
constexpr int kOpenedTip = 49204;
constexpr int kNotEnoughDiamonds = 49999;
constexpr const char* kLinePath = "PopLayer/Container/TipsPanel/TipsBg/TextGup/LineItem";

// The chests whose contents the pop-up previews.
struct Preview {
    int commodity;
    // Matched against whether the commodity's limit record still has uses, so a chest can preview
    // differently once its free uses are gone.
    bool usesLeft;
    glm::vec4 colour;
    int tips;
    std::array<int, 3> icons;
    std::array<int, 3> labels;
};

// Looked up by commodity and usesLeft together: 10101 with a use left takes tip text 43101, and
// without one 43102. A chest that isn't listed gets no preview texts, icons or tip lines, though
// its buy button still works.
const Preview kPreviews[] = {
    {10103,
     true,
     GameConsts::WeaponQuiltyColor::Violet,
     43201,
     {3014, 3004, 3024},
     {10201, 110001, 10101}},
    {10103,
     false,
     GameConsts::WeaponQuiltyColor::Violet,
     43202,
     {3014, 3004, 3024},
     {10201, 110001, 10101}},
    {10101,
     true,
     GameConsts::WeaponQuiltyColor::Blue,
     43101,
     {3012, 3002, 3022},
     {10204, 110004, 10104}},
    {10101,
     false,
     GameConsts::WeaponQuiltyColor::Blue,
     43102,
     {3013, 3003, 3023},
     {10203, 110003, 10103}},
};

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, at)) parts.push_back(part);
    // getline gives no part after a final separator, so it is added here: "a;b;" becomes "a", "b"
    // and an empty part. An empty text gives no parts at all.
    if (!text.empty() && text.back() == at) parts.emplace_back();
    return parts;
}

// The rich-text labels of a tip line, in hierarchy order.
void Labels(engine::Transform& node, std::vector<engine::Text*>& out, bool self) {
    // The flag is true for the root of the search, whose own label is left out; the recursion
    // passes false, so labels on all nodes below it are collected.
    if (!self)
        if (auto* label = node.sceneObject()->GetComponent<engine::Text>()) out.push_back(label);
    for (engine::Transform* child : node.Children()) Labels(*child, out, false);
}

}  // namespace

// Everything taken from the parameter is optional: without a callback the buttons still work, and
// without an int userdata the commodity id is 0. State from an earlier opening is reset first.
void ShopPackageItemWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    shopProxy = facade.RetrieveProxy<ShopProxy>(ShopProxy::NAME);
    shopLimitData = nullptr;
    shopSpecialLimitData = nullptr;
    keyVoucher = nullptr;
    chest = {};
    costCurrencyNum = 0;
    itemId = 0;
    tipLines.clear();
    const auto* param = std::any_cast<PopWindowParam>(&data);
    customCallback = param ? param->customCallback : nullptr;
    const int* id = param ? std::any_cast<int>(&param->userdata) : nullptr;
    commodityId = id ? *id : 0;
    shopConfigDataVO = shopProxy ? shopProxy->GetProperty(commodityId) : nullptr;

    auto find = [this](const char* path) {
        engine::Transform* t = container ? container->Find(path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    };
    // The second argument just tells the compiler which component type to look for. Its value is a
    // null pointer and isn't read.
    auto get = [&find]<typename T>(const char* path, T*) {
        engine::SceneObject* o = find(path);
        return o ? o->GetComponent<T>() : nullptr;
    };
    itemIconImg = get("IconImg", (engine::Image*)nullptr);
    tipsBtn = get("TipsBtn", (engine::Button*)nullptr);
    tipsPanel = get("TipsPanel", (engine::Button*)nullptr);
    engine::SceneObject* gup = find("TipsPanel/TipsBg/TextGup");
    tipPanelTextGup = gup ? &gup->transform() : nullptr;
    voucheBuyBtn = get("CostObj/VoucheBuyBtn", (engine::Button*)nullptr);
    diamondBuyBtn = get("CostObj/DiamondBuyBtn", (engine::Button*)nullptr);
    freeBtn = get("CostObj/FreeBtn", (engine::Button*)nullptr);
    iconList = {get("ItemDes/ItemsCellIcons/Icon01", (engine::Image*)nullptr),
                get("ItemDes/ItemsCellIcons/Icon02", (engine::Image*)nullptr),
                get("ItemDes/ItemsCellIcons/Icon03", (engine::Image*)nullptr)};
    weapon01Text = get("ItemDes/Weapon01Text", (engine::Text*)nullptr);
    weapon02Text = get("ItemDes/Weapon02Text", (engine::Text*)nullptr);
    weapon03Text = get("ItemDes/Weapon03Text", (engine::Text*)nullptr);
    closeText = get("CloseText", (engine::Text*)nullptr);
    tipsTextTemp = nullptr;
    labelsPerLine = 0;
    // The labels of the template line are counted here because TipLines cuts the tip text by that
    // number. The line in the scene then serves as a model and is hidden, and the visible lines
    // are spawned from the pool. Note that kLinePath starts at the window's root, while find
    // starts at the container.
    if (engine::SceneObject* line = find("TipsPanel/TipsBg/TextGup/LineItem")) {
        tipsTextTemp = ChildTemplate::Of(object, kLinePath);
        std::vector<engine::Text*> labels;
        Labels(line->transform(), labels, true);
        labelsPerLine = labels.size();
        if (tipsTextTemp) SceneObjectPool::CreatePool(tipsTextTemp);
        line->SetActive(false);
    }

    Hook(freeBtn, &ShopPackageItemWindow::OnFreeBtnClick, true);
    Hook(voucheBuyBtn, &ShopPackageItemWindow::OnVoucherBuyBtnClick, true);
    Hook(diamondBuyBtn, &ShopPackageItemWindow::OnDiamondBuyBtnClick, true);
    engine::Handle<engine::Trackable> self(this);
    if (tipsBtn)
        subscriptions.Listen(tipsBtn->onClick, [self, this] {
            if (!self.Get() || !IsOpen || !tipsPanel) return;
            // The same button opens and closes the tips panel; a press on the panel itself just
            // closes it.
            tipsPanel->sceneObject()->SetActive(!tipsPanel->sceneObject()->activeSelf());
        });
    if (tipsPanel)
        subscriptions.Listen(tipsPanel->onClick, [self, this] {
            if (self.Get() && IsOpen && tipsPanel) tipsPanel->sceneObject()->SetActive(false);
        });
    if (!shopConfigDataVO) {
        engine::Log::Error("ShopPackageItemWindow: no Shop_C row for commodity {}", commodityId);
        // Without a row all three buy buttons are hidden, so the handlers hooked above can't be
        // pressed.
        ShowBuyButton(nullptr);
        return;
    }
    InitCommonItem();
}

// Binds a button to a member function behind the alive and open checks. A press that comes after
// the window has closed does nothing, which matters because the handlers spend diamonds and
// vouchers.
void ShopPackageItemWindow::Hook(engine::Button* btn, void (ShopPackageItemWindow::*handler)(),
                                 bool sound) {
    if (!btn) return;
    engine::Handle<engine::Trackable> self(this);
    subscriptions.Listen(btn->onClick, [self, this, handler, sound] {
        if (!self.Get() || !IsOpen) return;
        if (sound) UIUtils::OnButtonSound();
        (this->*handler)();
    });
}

// Passing null hides all three, because a button that exists never equals null.
void ShopPackageItemWindow::ShowBuyButton(engine::Button* shown) {
    for (engine::Button* b : {voucheBuyBtn, diamondBuyBtn, freeBtn})
        if (b) b->sceneObject()->SetActive(b == shown);
}

// Needs the row and the character proxy. It settles what the click handlers use later: itemId,
// costCurrencyNum and the special record.
void ShopPackageItemWindow::InitCommonItem() {
    if (!shopConfigDataVO || !charProxy) return;
    const ShopConfigDataVO& vo = *shopConfigDataVO;
    if (closeText && dataProxy) closeText->SetText(dataProxy->GetLocalization(kCloseText));
    if (tipsPanel) tipsPanel->sceneObject()->SetActive(false);
    if (itemIconImg) UIUtils::LoadIcon(*itemIconImg, vo.Icon);
    shopSpecialLimitData = ShopRecords::FindSpecial(charProxy, commodityId);
    // The chest is fixed here, before any purchase, and OnOpenChest opens this same id.
    itemId = ShopRecords::NextChestItem(vo, shopSpecialLimitData);
    if (vo.LimitType == ShopLimitType::EveryDayLimit ||
        vo.LimitType == ShopLimitType::ThreeDayLimit)
        shopLimitData = ShopRecords::FindLimit(charProxy, commodityId);
    if (vo.Type != ShopType::TreasureChest) {
        ShowBuyButton(nullptr);
        return;
    }
    // The limit record is looked up for the daily and three-day limits alone. With other limit
    // types, or with no record yet, the chest counts as having no free use.
    const bool usesLeft = shopLimitData && shopLimitData->limitTimes > 0;
    for (const Preview& p : kPreviews) {
        if (p.commodity != commodityId || p.usesLeft != usesLeft) continue;
        const std::array<engine::Text*, 3> labels = {weapon01Text, weapon02Text, weapon03Text};
        for (size_t i = 0; i < labels.size(); ++i) {
            if (!labels[i]) continue;
            labels[i]->color = engine::Color{p.colour.r, p.colour.g, p.colour.b, p.colour.a};
            if (dataProxy) labels[i]->SetText(dataProxy->GetLocalization(p.labels[i]));
        }
        InitWeaponIcon(p.icons[0], p.icons[1], p.icons[2]);
        SetTipsText(p.tips);
    }
    const auto& items = charProxy->Items();
    auto voucher = std::find_if(items.begin(), items.end(),
                                [&](const ItemData& i) { return i.id == vo.ExchangeItem; });
    // Points into the character's own item list, so it is valid just while that list stays
    // unchanged. OnVoucherBuyBtnClick doesn't rely on it and counts the vouchers afresh.
    keyVoucher = voucher == items.end() ? nullptr : &*voucher;
    // A free use comes before vouchers, and vouchers before diamonds. With an ExchangeNum of 2,
    // owning 2 vouchers shows the voucher button and owning 1 shows the diamond button. An
    // ExchangeItem of 0 means the chest takes no voucher.
    if (usesLeft) {
        ShowBuyButton(freeBtn);
        if (freeBtn && dataProxy)
            UIUtils::SetText(*freeBtn, "CostText", dataProxy->GetLocalization(kFreeText));
    } else if (keyVoucher && vo.ExchangeItem != 0 && keyVoucher->amount >= vo.ExchangeNum) {
        ShowBuyButton(voucheBuyBtn);
        // From here costCurrencyNum counts vouchers; in the diamond branch it counts diamonds.
        // That works because one buy button is shown at a time.
        costCurrencyNum = vo.ExchangeNum;
        if (voucheBuyBtn) {
            UIUtils::SetText(*voucheBuyBtn, "CostText", std::to_string(vo.ExchangeNum));
            const auto* row = dataProxy ? dataProxy->GetVO<ItemConfigData>(
                                              GameConsts::DataTable::Item, vo.ExchangeItem)
                                        : nullptr;
            if (auto* img = voucheBuyBtn->transform()->FindComponent<engine::Image>("CostImg");
                img && row)
                UIUtils::LoadIcon(*img, row->IconId);
        }
    } else {
        // A price of 0 is shown with the free text instead of the digit, yet the press still goes
        // through OnDiamondBuyBtnClick.
        ShowBuyButton(diamondBuyBtn);
        costCurrencyNum = vo.CurrencyNum;
        if (diamondBuyBtn)
            UIUtils::SetText(*diamondBuyBtn, "CostText",
                             vo.CurrencyNum == 0 && dataProxy
                                 ? dataProxy->GetLocalization(kFreeText)
                                 : std::to_string(vo.CurrencyNum));
    }
}

void ShopPackageItemWindow::InitWeaponIcon(int firstId, int secondId, int thirdId) {
    const std::array<int, 3> ids = {firstId, secondId, thirdId};
    for (size_t i = 0; i < iconList.size(); ++i)
        if (iconList[i]) UIUtils::LoadIcon(*iconList[i], ids[i]);
}

// Cuts the text into groups of one icon id and labelsPerLine labels. With two labels per line,
// "3012;A;B;3002;C;D" gives icon 3012 with A and B, then icon 3002 with C and D. A text of fewer
// than two parts gives no lines.
std::vector<ShopPackageItemWindow::TipLine> ShopPackageItemWindow::TipLines(const std::string& text,
                                                                            size_t labelsPerLine) {
    std::vector<TipLine> lines;
    const std::vector<std::string> parts = Split(text, ';');
    if (parts.size() < 2) return lines;
    size_t index = 0;
    while (index < parts.size()) {
        TipLine& line = lines.emplace_back();
        line.iconId = ConvertUtils::ToInt(parts[index]);
        for (size_t k = 0; k < labelsPerLine; ++k) {
            const size_t at = index + 1 + k;
            // If the text ends inside a group, the lines so far are returned together with the
            // unfinished one. In the example without the final D, the second line keeps just C.
            if (at >= parts.size()) {
                engine::Log::Error("{}{}   index : {}", TipsLinesError,
                                   "the parts ran out in the middle of a line", at);
                return lines;
            }
            line.labels.push_back(parts[at]);
        }
        // The step is at least 1, so the loop ends even when the template line has no labels.
        index += 1 + labelsPerLine;
    }
    return lines;
}

// Does nothing if the template or its parent wasn't found. Each spawned line is recorded in
// tipLines so that OnDelete can hand it back.
void ShopPackageItemWindow::SetTipsText(int labelId) {
    if (!dataProxy || !tipsTextTemp || !tipPanelTextGup) return;
    std::vector<engine::Text*> labels;
    for (const TipLine& tip : TipLines(dataProxy->GetLocalization(labelId), labelsPerLine)) {
        engine::SceneObject* line = SceneObjectPool::Spawn(tipsTextTemp, tipPanelTextGup);
        if (!line) return;
        line->SetActive(true);
        tipLines.emplace_back(line);
        // An icon id of 0 leaves the line's icon as the template has it.
        if (tip.iconId != 0)
            if (auto* icon = line->transform().FindComponent<engine::Image>("icon"))
                UIUtils::LoadIcon(*icon, tip.iconId);
        labels.clear();
        Labels(line->transform(), labels, true);
        // Labels are filled in the hierarchy order in which they were counted. The double bound
        // covers an unfinished last line, whose remaining labels keep their text.
        for (size_t k = 0; k < labels.size() && k < tip.labels.size(); ++k)
            labels[k]->SetText(tip.labels[k]);
    }
}

// Shown when uses are left, so nothing is paid. The callback runs before the close because
// OnDelete empties it.
void ShopPackageItemWindow::OnFreeBtnClick() {
    OnOpenChest();
    if (dataProxy) OpenTips(dataProxy->GetLocalization(kOpenedTip));
    if (customCallback) customCallback();
    // The pack window arrives in a later pass, so the top of the stack is still us.
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
}

// The payment is taken and saved before the chest is opened. A cost equal to the balance passes:
// 300 diamonds buy a chest priced at 300 and leave 0.
void ShopPackageItemWindow::OnDiamondBuyBtnClick() {
    if (!charProxy) return;
    if (charProxy->Diamond() < costCurrencyNum) {
        if (dataProxy) OpenTips(dataProxy->GetLocalization(kNotEnoughDiamonds));
        return;
    }
    charProxy->PlayerAddDiamond(-costCurrencyNum, false);
    charProxy->SavePlayerData(false);
    OnOpenChest();
    if (customCallback) customCallback();
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
}

// The vouchers are counted again at the press, since the amount seen in InitCommonItem may have
// changed. This route tells the shop through REFRESHTREASURECHEST, which ShopMediator passes to
// the window, and doesn't use customCallback.
void ShopPackageItemWindow::OnVoucherBuyBtnClick() {
    if (!charProxy || !shopConfigDataVO) return;
    if (charProxy->GetItemCount(shopConfigDataVO->ExchangeItem) < costCurrencyNum) {
        engine::Log::Warning("数量不足");
        return;
    }
    if (costCurrencyNum > 0)
        charProxy->ReduceItems(shopConfigDataVO->ExchangeItem, costCurrencyNum);
    OnOpenChest();
    SendNotification("REFRESHTREASURECHEST");
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
}

// The common end of the three purchase routes; the caller must have settled the payment already.
void ShopPackageItemWindow::OnOpenChest() {
    if (!shopConfigDataVO || !charProxy) return;
    // The index stops at the size of SpecialBuy: with three special chests it goes from 2 to 3 and
    // then stays there. Moving it doesn't affect this purchase, because itemId was chosen when the
    // window was filled.
    if (shopSpecialLimitData &&
        shopSpecialLimitData->specialIndex < shopConfigDataVO->SpecialBuy.size()) {
        ++shopSpecialLimitData->specialIndex;
        charProxy->SavePlayerData(false);
    }
    chest = {};
    chest.id = itemId;
    chest.amount = 1;
    ShopRecords::OpenChest(*this, dataProxy, itemId);
    ShopRecords::TrackShopEvent(charProxy, commodityId);
}

void ShopPackageItemWindow::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam::HomeTip(content));
}

// The tip lines go back before the pointers are cleared. A line that no longer exists or is no
// longer spawned is skipped, so it isn't recycled twice.
void ShopPackageItemWindow::OnDelete() {
    for (auto& h : tipLines)
        if (engine::SceneObject* line = h.Get(); line && SceneObjectPool::IsSpawned(line))
            SceneObjectPool::Recycle(line);
    tipLines.clear();
    customCallback = nullptr;
    itemsData.clear();
    iconList = {};
    shopConfigDataVO = nullptr;
    shopLimitData = nullptr;
    shopSpecialLimitData = nullptr;
    keyVoucher = nullptr;
    itemIconImg = nullptr;
    tipsBtn = tipsPanel = voucheBuyBtn = diamondBuyBtn = freeBtn = nullptr;
    tipsTextTemp = nullptr;
    tipPanelTextGup = nullptr;
    weapon01Text = weapon02Text = weapon03Text = closeText = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    shopProxy = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
