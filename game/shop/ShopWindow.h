#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"
#include "game/data/tables/ShopConfigDataVO.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class SceneObject;
class Template;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DataTableProxy;
class ShopCommonItem;
class ShopProxy;
class ShopSpecialPackageItem;
class ShopTreasureChestItem;
class ShopVideoPackageItem;
class ShopVipItem;

// One queued cell: which template, under which section, and what to make of it.
struct ShopObjInfo {
    engine::Template* spawnObj = nullptr;
    engine::Handle<engine::SceneObject> spawnParent;
    std::function<void(engine::SceneObject*, int)> callBack;
    int commodityId = 0;
};

// The section objects made for the four common sections (empty while a section is absent).
struct ParentTrans {
    engine::Handle<engine::SceneObject> diamondParTrans;
    engine::Handle<engine::SceneObject> staminaParTrans;
    engine::Handle<engine::SceneObject> goldParTrans;
    engine::Handle<engine::SceneObject> stuffParTrans;
};

// The shop tab: every "Shop_C" commodity in one vertical list of up to eight sections in a
// fixed order, empty sections hidden. Cells are spawned nine at a time from a queue, a batch
// every second update on real time (they appear while the tutorial holds the time scale at 0);
// once all exist the list scrolls to the section the opener asked for.
class ShopWindow : public UIWindow {
public:
    static constexpr float QUICKJUMP_SPEED = 0.5f;  // seconds of the scroll tween
    static constexpr float QuickJumpDelay = 0.1f;   // seconds of game time before it starts
    static constexpr float ListEndMargin = 123 + 68;

    engine::Text* vipTitleText = nullptr;
    engine::Text* treasureChestTitleText = nullptr;
    engine::Text* videoPackageTitleText = nullptr;
    engine::Text* specialPackageTitleText = nullptr;
    engine::Handle<engine::SceneObject> vipTrans, treasureChestTrans, videoPackageTrans,
        specialPackageTrans;
    engine::Template* vipItem = nullptr;
    engine::Template* treasureChestItem = nullptr;
    engine::Template* videoPackageItem = nullptr;
    engine::Template* specialPackageItem = nullptr;
    engine::RectTransform* transformContent = nullptr;
    engine::Template* commonItem = nullptr;
    engine::Template* commonItemCell = nullptr;
    engine::Handle<engine::SceneObject> tempItemObj;
    ParentTrans parentTrans;
    glm::vec2 gridCellSize{322, 280};
    DataTableProxy* dataProxy = nullptr;
    ShopProxy* shopProxy = nullptr;
    std::vector<engine::Handle<engine::SceneObject>> tempItemObjs;
    std::vector<UIComponent*> itemsComponents;
    std::vector<ShopVipItem*> shopVipItemList;
    std::vector<ShopTreasureChestItem*> shopTreasureChestItemList;
    std::vector<ShopVideoPackageItem*> shopVideoPackageItemList;
    std::vector<ShopCommonItem*> shopCommonItemList;
    std::vector<ShopSpecialPackageItem*> shopSpecialPackageItemList;
    // The shown sections in list order, with the type each stands for.
    std::vector<std::pair<ShopType, engine::Handle<engine::RectTransform>>> m_cellYs;
    engine::TweenHandle shopQuickJump;
    ShopType shopQuickSkipType = ShopType::None;
    std::deque<ShopObjInfo> shopObjInfoQueue;
    float curDeltaTime = 0;
    int count = 9;
    bool isQuickJump = false;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnUpdate(float deltaTime) override;
    void OnDelete() override;
    void ApplySafeArea(const engine::Rect& area) override;

    void RefreshVipPackage();
    void RefreshTreasureChest();
    void RefreshVideoPackage();
    void RefreshSpecialPackage();
    void InitCommonItem();
    void RefreshCommon();
    void GetShopList(ShopType shopType, engine::SceneObject* parentTransform);

    void OnVipObjCreateHandle(engine::SceneObject* obj, int commodityId);
    void OnTreasureObjCreateHandle(engine::SceneObject* obj, int commodityId);
    void OnVideoObjCreateHandle(engine::SceneObject* obj, int commodityId);
    void OnSpecialObjCreateHandle(engine::SceneObject* obj, int commodityId);
    void OnCommonObjCreateHandle(engine::SceneObject* obj, int commodityId);

    void OnQuickJump(ShopType shopType);
    void ScrollToIdxVertical(int skipIndex);

    void OnRefreshVipPackage();
    void OnRefreshTreasureChest();
    void OnRefreshSpecialPackage();
    void OnRefreshCommonDiamond(const ShopConfigDataVO& record);
    void OpenTips(const std::string& content);

private:
    struct FixedSection {
        ShopType type;
        const char* path;
        const char* title;
        const char* cell;
        int titleText;
    };
    // Title, pool and queue of one of the four fixed sections.
    void RefreshFixed(const FixedSection& section, engine::Text*& title,
                      engine::Handle<engine::SceneObject>& trans, engine::Template*& cell,
                      bool hideCell, void (ShopWindow::*made)(engine::SceneObject*, int));
    void Queue(engine::Template* cell, engine::SceneObject* parent, int id,
               void (ShopWindow::*made)(engine::SceneObject*, int));
    template <typename T>
    T* MakeCell(engine::SceneObject* obj, int commodityId, std::vector<T*>& list);

    TimerHandle quickJumpTimer;
    std::vector<engine::Handle<engine::SceneObject>> cellObjects;
};

}  // namespace game
