/*
 * Builds the shop list in two phases and can then scroll it to one section. OnCreate prepares the
 * sections at once but just queues their cells; OnUpdate works the queue off in batches, and when
 * it runs dry sets isQuickJump, so the next update starts the delayed scroll through OnQuickJump
 * and ScrollToIdxVertical. m_cellYs ties the phases together: it gets one entry per shown section
 * in the order the sections are set up, and the scroll adds up heights in that order. OnDelete
 * stops the timed work before cells and sections go back to their pools.
 */
#include "game/shop/ShopWindow.h"

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIUtils.h"
#include "game/shop/ShopCommonItem.h"
#include "game/shop/ShopProxy.h"
#include "game/shop/ShopSpecialPackageItem.h"
#include "game/shop/ShopTreasureChestItem.h"
#include "game/shop/ShopVideoPackageItem.h"
#include "game/shop/ShopVipItem.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kContent = "Panel/Scroll View/Viewport/Content";

// The slot is a pointer to member, so one loop can store and read the four ParentTrans handles
// without a switch on the type.
struct CommonSection {
    ShopType type;
    const char* name;
    int titleText;
    engine::Handle<engine::SceneObject> ParentTrans::*slot;
};

// The order here is the order in which the sections are spawned and entered in m_cellYs. The
// scroll sums hold as long as that is also their order on screen.
constexpr CommonSection kCommonSections[] = {
    {ShopType::Diamond, "Diamond", 45001, &ParentTrans::diamondParTrans},
    {ShopType::Stamina, "Stamina", 47001, &ParentTrans::staminaParTrans},
    {ShopType::Gold, "Gold", 48001, &ParentTrans::goldParTrans},
    {ShopType::Stuff, "Stuff", 49001, &ParentTrans::stuffParTrans},
};

}  // namespace

void ShopWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    shopProxy = facade.RetrieveProxy<ShopProxy>(ShopProxy::NAME);
    transformContent = FindWidget<engine::RectTransform>(kContent);
    if (!transformContent) engine::Log::Error("ShopWindow: the template has no {}", kContent);
    if (transformContent) transformContent->SetAnchoredPosition({0, 0});
    curDeltaTime = 0;

    // The call order sets the section order in m_cellYs: the four fixed sections first, then the
    // common ones. InitCommonItem has to come before RefreshCommon, which queues cells for the
    // sections it finds in parentTrans.
    RefreshVipPackage();
    RefreshTreasureChest();
    RefreshVideoPackage();
    RefreshSpecialPackage();
    InitCommonItem();
    RefreshCommon();

    // The pointer form of any_cast gives null instead of throwing when the opener passed nothing
    // or another type; the target is then None and no scroll follows.
    const auto* type = std::any_cast<ShopType>(&data);
    shopQuickSkipType = type ? *type : ShopType::None;
    isQuickJump = false;
    EnableUpdate(true);
}

// A section without its object or cell template is logged and skipped, and the others still get
// built. One with no commodity is switched off and gets neither queued cells nor an entry in
// m_cellYs, so an index there counts shown sections, not shop types.
void ShopWindow::RefreshFixed(const FixedSection& section, engine::Text*& title,
                              engine::Handle<engine::SceneObject>& trans, engine::Template*& cell,
                              bool hideCell, void (ShopWindow::*made)(engine::SceneObject*, int)) {
    const std::string base = std::string(kContent) + "/";
    title = FindWidget<engine::Text>(base + section.title);
    if (title && dataProxy) title->SetText(dataProxy->GetLocalization(section.titleText));
    engine::SceneObject* sectionObj = FindObject(base + section.path);
    trans = sectionObj;
    cell = sceneObject() ? ChildTemplate::Of(sceneObject(), base + section.cell) : nullptr;
    if (!sectionObj || !cell) {
        engine::Log::Error("ShopWindow: the template has no section {} or cell {}", section.path,
                           section.cell);
        return;
    }
    SceneObjectPool::CreatePool(cell);
    // The cell sits in the window itself as the sample to copy, so it is hidden to keep it from
    // showing beside the spawned ones. The VIP section passes false and its sample is left as it
    // is.
    if (hideCell)
        if (engine::SceneObject* c = FindObject(base + section.cell)) c->SetActive(false);
    const bool shown = shopProxy && shopProxy->HasCommodityId(section.type);
    sectionObj->SetActive(shown);
    if (!shown) return;
    for (int id : shopProxy->GetCommodityId(section.type)) Queue(cell, sectionObj, id, made);
    m_cellYs.emplace_back(section.type, sectionObj->GetComponent<engine::RectTransform>());
}

void ShopWindow::RefreshVipPackage() {
    RefreshFixed({ShopType::Vip, "Vip", "Vip/VipTitleBg/VipTitleText", "Vip/VipItem", 42001},
                 vipTitleText, vipTrans, vipItem, false, &ShopWindow::OnVipObjCreateHandle);
}

void ShopWindow::RefreshTreasureChest() {
    RefreshFixed({ShopType::TreasureChest, "TreasureChest",
                  "TreasureChest/TreasureChestTitleBg/TreasureChestTitleText",
                  "TreasureChest/TreasureChestItem", 43001},
                 treasureChestTitleText, treasureChestTrans, treasureChestItem, true,
                 &ShopWindow::OnTreasureObjCreateHandle);
}

void ShopWindow::RefreshVideoPackage() {
    RefreshFixed({ShopType::VideoPackage, "VideoPackage",
                  "VideoPackage/VideoPackageTitleBg/VideoPackageTitleText",
                  "VideoPackage/VideoPackageItem", 49205},
                 videoPackageTitleText, videoPackageTrans, videoPackageItem, true,
                 &ShopWindow::OnVideoObjCreateHandle);
}

void ShopWindow::RefreshSpecialPackage() {
    RefreshFixed({ShopType::SpecialPackage, "SpecialPackage",
                  "SpecialPackage/SpecialPackageTitleBg/SpecialPackageTitleText (TMP)",
                  "SpecialPackage/SpecialPackageItem", 44001},
                 specialPackageTitleText, specialPackageTrans, specialPackageItem, true,
                 &ShopWindow::OnSpecialObjCreateHandle);
}

// CommonItem is a sample section: each type with commodities gets a copy under the content, with
// its own name and title. The cell template is a child of the same sample and serves all four
// types.
void ShopWindow::InitCommonItem() {
    const std::string base = std::string(kContent) + "/";
    engine::SceneObject* section = FindObject(base + "CommonItem");
    engine::SceneObject* cell = FindObject(base + "CommonItem/CommonItemCell");
    commonItem = section ? ChildTemplate::Of(sceneObject(), base + "CommonItem") : nullptr;
    commonItemCell =
        cell ? ChildTemplate::Of(sceneObject(), base + "CommonItem/CommonItemCell") : nullptr;
    // Each template is made only from an object that was found, so past this check section and
    // cell are non-null too and need no test of their own.
    if (!commonItem || !commonItemCell) {
        engine::Log::Error("ShopWindow: the template has no CommonItem/CommonItemCell");
        return;
    }
    SceneObjectPool::CreatePool(commonItem);
    SceneObjectPool::CreatePool(commonItemCell);
    section->SetActive(false);
    cell->SetActive(false);
    if (!shopProxy || !transformContent) return;
    for (const CommonSection& c : kCommonSections) {
        // A skipped type leaves its parentTrans slot empty, which is what RefreshCommon tests
        // before it queues cells.
        if (!shopProxy->HasCommodityId(c.type)) continue;
        engine::SceneObject* copy =
            SceneObjectPool::Spawn(commonItem, &transformContent->sceneObject()->transform());
        if (!copy) continue;
        copy->name = c.name;
        copy->SetActive(true);
        tempItemObjs.emplace_back(copy);
        tempItemObj = copy;
        if (auto* title =
                copy->transform().FindComponent<engine::Text>("CommonItemTitleBg/CommonItemText");
            title && dataProxy)
            title->SetText(dataProxy->GetLocalization(c.titleText));
        // Stamina cells take their size from gridCellSize, 322 by 280 by default; the other copies
        // keep the sample's grid.
        if (c.type == ShopType::Stamina)
            if (auto* grid = copy->GetComponent<engine::GridLayoutGroup>())
                grid->cellSize = gridCellSize;
        parentTrans.*c.slot = copy;
        m_cellYs.emplace_back(c.type, copy->GetComponent<engine::RectTransform>());
    }
}

void ShopWindow::RefreshCommon() {
    for (const CommonSection& c : kCommonSections)
        if (engine::SceneObject* parent = (parentTrans.*c.slot).Get()) GetShopList(c.type, parent);
}

void ShopWindow::GetShopList(ShopType shopType, engine::SceneObject* parentTransform) {
    if (!shopProxy || !commonItemCell) return;
    for (int id : shopProxy->GetCommodityId(shopType))
        Queue(commonItemCell, parentTransform, id, &ShopWindow::OnCommonObjCreateHandle);
}

// The parent is held as a handle because several updates can pass before the entry is used;
// OnUpdate drops the entry if the section is gone by then. The callback keeps a bare this, which
// relies on the queue being a member that OnDelete empties.
void ShopWindow::Queue(engine::Template* cell, engine::SceneObject* parent, int id,
                       void (ShopWindow::*made)(engine::SceneObject*, int)) {
    ShopObjInfo info;
    info.spawnObj = cell;
    info.spawnParent = parent;
    info.callBack = [this, made](engine::SceneObject* obj, int commodityId) {
        (this->*made)(obj, commodityId);
    };
    info.commodityId = id;
    shopObjInfoQueue.push_back(std::move(info));
}

void ShopWindow::OnUpdate(float deltaTime) {
    (void)deltaTime;
    // Raised by the batch that emptied the queue, so the jump starts one update after the last
    // cell was made. It is lowered first so that one drained queue gives one jump.
    if (isQuickJump) {
        isQuickJump = false;
        OnQuickJump(shopQuickSkipType);
    }
    if (shopObjInfoQueue.empty()) return;
    // Real frame time: the tutorial holds the time scale at 0 while the shop fills.
    const float frame = engine::Time::unscaledDeltaTime();
    // The sum exceeds the current frame only from the second update on. With frames of 0.016 s the
    // first gives 0.016, which is not above 0.016, and waits; the second gives 0.032 and spawns.
    // Twenty cells thus go out as 9, 9 and 2 on updates 2, 4 and 6, and OnQuickJump is called on
    // update 7.
    curDeltaTime += frame;
    if (curDeltaTime <= frame) return;
    curDeltaTime = 0;
    for (int i = 0; i < count && !shopObjInfoQueue.empty(); ++i) {
        // The entry is moved out and popped before its callback runs, so the callback does not
        // depend on the deque staying unchanged. An entry whose section is gone or whose spawn
        // fails still uses up one place of the batch.
        ShopObjInfo info = std::move(shopObjInfoQueue.front());
        shopObjInfoQueue.pop_front();
        engine::SceneObject* parent = info.spawnParent.Get();
        if (!parent || !info.spawnObj) continue;
        engine::SceneObject* obj = SceneObjectPool::Spawn(info.spawnObj, &parent->transform());
        if (!obj) continue;
        obj->SetActive(true);
        info.callBack(obj, info.commodityId);
    }
    if (shopObjInfoQueue.empty()) isQuickJump = true;
}

// cellObjects and itemsComponents grow together, one entry each per cell, and OnDelete pairs them
// by index, so whatever adds to one must add to the other. The id is handed to the component as
// its creation data.
template <typename T>
T* ShopWindow::MakeCell(engine::SceneObject* obj, int commodityId, std::vector<T*>& list) {
    obj->name = std::to_string(commodityId);
    cellObjects.emplace_back(obj);
    T* cell = AddComponent<T>(obj, commodityId);
    list.push_back(cell);
    itemsComponents.push_back(cell);
    return cell;
}

// The five handlers differ just in the list they pass; its element type decides which component
// class MakeCell adds.
void ShopWindow::OnVipObjCreateHandle(engine::SceneObject* obj, int commodityId) {
    MakeCell(obj, commodityId, shopVipItemList);
}
void ShopWindow::OnTreasureObjCreateHandle(engine::SceneObject* obj, int commodityId) {
    MakeCell(obj, commodityId, shopTreasureChestItemList);
}
void ShopWindow::OnVideoObjCreateHandle(engine::SceneObject* obj, int commodityId) {
    MakeCell(obj, commodityId, shopVideoPackageItemList);
}
void ShopWindow::OnSpecialObjCreateHandle(engine::SceneObject* obj, int commodityId) {
    MakeCell(obj, commodityId, shopSpecialPackageItemList);
}
void ShopWindow::OnCommonObjCreateHandle(engine::SceneObject* obj, int commodityId) {
    MakeCell(obj, commodityId, shopCommonItemList);
}

// The type is copied into the task, and the handle tells the task whether the window still exists
// once the delay is over; a window no longer open is left alone as well. None, or a type whose
// section is not shown, ends without a scroll.
void ShopWindow::OnQuickJump(ShopType shopType) {
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    engine::Handle<engine::Trackable> self(this);
    quickJumpTimer = timers->AddOneShotTask(QuickJumpDelay, [self, this, shopType] {
        if (!self.Get() || !IsOpen) return;
        auto it = std::find_if(m_cellYs.begin(), m_cellYs.end(),
                               [&](const auto& shown) { return shown.first == shopType; });
        if (shopType != ShopType::None && it != m_cellYs.end())
            ScrollToIdxVertical(static_cast<int>(it - m_cellYs.begin()));
    });
}

// Finds the offset of the section's top, then pulls it back if the list would end above the
// window's bottom. Take heights 400, 600 and 500, spacing 20 and a window of 1000: index 2 gives
// sum 1040 and content 1540, so rest is 500 + 191 = 691, gap is 309 and y becomes 731. For index 1
// rest is 1311, the gap is negative and y stays 420.
void ShopWindow::ScrollToIdxVertical(int skipIndex) {
    if (!transformContent || skipIndex < 0 || skipIndex >= static_cast<int>(m_cellYs.size()))
        return;
    const auto* layout =
        transformContent->sceneObject()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    const float s = layout ? layout->spacing : 0;
    float sum = 0, total = 0;
    for (int i = 0; i < static_cast<int>(m_cellYs.size()); ++i) {
        engine::RectTransform* section = m_cellYs[i].second.Get();
        const float h = section ? section->sizeDelta().y : 0;
        if (i < skipIndex) sum += h + s;
        total += h + s;
    }
    // The loop adds a spacing after each section, the last included, so one is taken off again.
    const float content = total - s;
    float y = std::min(sum, content);
    const float rest = content - y + ListEndMargin;
    engine::RectTransform* root = rectTransform();
    const float gap = (root ? root->sizeDelta().y : 0) - rest;
    if (gap > 0) y -= gap;
    // A scroll still running is ended first, or two tweens would set the position of the same
    // content.
    if (engine::Tween* running = shopQuickJump.Get()) running->Kill(false);
    const float x = transformContent->anchoredPosition().x;
    engine::Tween* tween = engine::UITweens::AnchorPos(*transformContent, {x, y}, QUICKJUMP_SPEED);
    subscriptions.Keep(tween);
    shopQuickJump = engine::TweenHandle(tween);
}

// Takes the height lost to the safe area off the scroll view and shifts the view by half of it. A
// screen 2400 high with an area of 2300 gives a size delta of -100 and a position of -50; integer
// division makes it -50 for a loss of 101 too. With no loss the view is not touched.
void ShopWindow::ApplySafeArea(const engine::Rect& area) {
    UIWindow::ApplySafeArea(area);
    const int d = static_cast<int>(engine::Screen::height() - area.height);
    if (d <= 0) return;
    if (auto* scroll = FindWidget<engine::RectTransform>("Panel/Scroll View")) {
        scroll->SetSizeDelta({0, static_cast<float>(-d)});
        scroll->SetAnchoredPosition({0, static_cast<float>(-(d / 2))});
    }
}

// This and the next two methods reach just the cells already made. One still queued is in no list
// yet and gets its data when it is created.
void ShopWindow::OnRefreshVipPackage() {
    for (ShopVipItem* cell : shopVipItemList) cell->RefreshVipTime();
}

void ShopWindow::OnRefreshTreasureChest() {
    for (ShopTreasureChestItem* cell : shopTreasureChestItemList) cell->InitTreasureChestItem();
}

void ShopWindow::OnRefreshSpecialPackage() {
    for (ShopSpecialPackageItem* cell : shopSpecialPackageItemList) cell->InitSpecialPackageItem();
}

void ShopWindow::OnRefreshCommonDiamond(const ShopConfigDataVO& record) {
    // The body is a copy of the record: the cell is found by the commodity it shows.
    for (ShopCommonItem* cell : shopCommonItemList) {
        if (!cell->shopConfigDataVO || cell->shopConfigDataVO->ID != record.ID) continue;
        // The cell is pointed at the proxy's record and not at the one passed in, which may be
        // gone after this call while the cell keeps its pointer.
        cell->shopConfigDataVO = shopProxy ? shopProxy->GetProperty(record.ID) : nullptr;
        cell->OnBuyCallBack();
        return;
    }
}

void ShopWindow::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam::HomeTip(content));
}

// Updates, the pending jump and the scroll are stopped first, so that none of them works on a
// half-cleared window.
void ShopWindow::OnDelete() {
    EnableUpdate(false);
    isQuickJump = false;
    if (TimerTask* pending = quickJumpTimer.Get()) pending->Stop();
    quickJumpTimer.Reset();
    if (engine::Tween* running = shopQuickJump.Get()) running->Kill(false);
    shopQuickJump = {};
    for (size_t i = 0; i < itemsComponents.size(); ++i) {
        // The object is fetched before Destroy, and the component is destroyed before the object
        // is recycled, so the pool does not get it back with a live cell on it. IsSpawned leaves
        // out objects that are no longer out of their pool.
        engine::SceneObject* obj = i < cellObjects.size() ? cellObjects[i].Get() : nullptr;
        itemsComponents[i]->Destroy();
        if (obj && SceneObjectPool::IsSpawned(obj)) SceneObjectPool::Recycle(obj);
    }
    // The section copies follow the cells because the common cells were spawned under them; the
    // other way round, a section would go back to its pool with cells still inside.
    for (auto& section : tempItemObjs)
        if (engine::SceneObject* obj = section.Get(); obj && SceneObjectPool::IsSpawned(obj))
            SceneObjectPool::Recycle(obj);
    itemsComponents.clear();
    cellObjects.clear();
    shopVipItemList.clear();
    shopTreasureChestItemList.clear();
    shopVideoPackageItemList.clear();
    shopCommonItemList.clear();
    shopSpecialPackageItemList.clear();
    tempItemObjs.clear();
    tempItemObj = {};
    parentTrans = {};
    m_cellYs.clear();
    shopObjInfoQueue.clear();
    curDeltaTime = 0;
    shopQuickSkipType = ShopType::None;
    vipTitleText = treasureChestTitleText = videoPackageTitleText = specialPackageTitleText =
        nullptr;
    vipTrans = treasureChestTrans = videoPackageTrans = specialPackageTrans = {};
    transformContent = nullptr;
    dataProxy = nullptr;
    shopProxy = nullptr;
    UIWindow::OnDelete();
}

}  // namespace game
