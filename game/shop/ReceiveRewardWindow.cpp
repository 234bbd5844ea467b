/*
 * Fills a pop-up with one pooled row per received item. OnCreate finds the button, the list and
 * the row template under the base's container, then unpacks the rewards from the pop-up's
 * parameter and spawns the rows. The rows are remembered as handles so that OnDelete can return
 * them to the pool.
 */
#include "game/shop/ReceiveRewardWindow.h"

#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/UIUtils.h"
#include "game/shop/ReceivedRewaedParam.h"

#include <string>

namespace game {

void ReceiveRewardWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    rows.clear();
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    okBtn = container ? container->FindComponent<engine::Button>("List/OkBtn") : nullptr;
    if (okBtn) {
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(okBtn->onClick, [self, this] {
            // The window may be gone or closed when the click arrives, so both are checked before
            // anything is used.
            if (!self.Get() || !IsOpen) return;
            OnOkBtnDown();
            UIUtils::OnButtonSound();
        });
    }
    auto* list =
        container ? container->FindComponent<engine::ScrollRect>("List/RewordList") : nullptr;
    engine::RectTransform* listContent = list ? list->content() : nullptr;
    content = listContent ? &listContent->sceneObject()->transform() : nullptr;
    // Cleared first, so a layout without the box leaves no template and the row loop is not
    // reached.
    itemBox = nullptr;
    engine::Transform* box = container ? container->Find("List/ItemBox") : nullptr;
    if (box && box->sceneObject()) {
        // This path starts at the window's own object, while the Find above starts at the
        // container; both name the same box.
        itemBox = ChildTemplate::Of(object, "PopLayer/Container/List/ItemBox");
        if (itemBox) SceneObjectPool::CreatePool(itemBox);
        box->sceneObject()->SetActive(false);
    }

    const auto* pop = std::any_cast<PopWindowParam>(&data);
    // The rewards sit two casts deep: the window's data is a PopWindowParam, whose userdata holds
    // the list. If either type differs, the pop-up stays without rows, but its button already
    // works.
    const auto* param = pop ? std::any_cast<ReceivedRewaedParam>(&pop->userdata) : nullptr;
    if (!param || !itemBox || !content) return;
    for (const ItemData& item : param->reward) {
        engine::SceneObject* row = SceneObjectPool::Spawn(itemBox, content);
        if (!row) continue;
        row->SetActive(true);
        rows.emplace_back(row);
        engine::Transform* t = &row->transform();
        if (auto* icon = t->FindComponent<engine::Image>("Icon")) {
            std::optional<IconPath> path =
                dataProxy ? dataProxy->GetItemIcon(item.id) : std::nullopt;
            // A second part names a sprite inside an atlas; otherwise the first part is a single
            // sprite's path.
            if (path && path->second)
                SpriteExtensions::LoadSpriteFromAtlas(icon, path->first, *path->second, {}, {});
            else if (path)
                SpriteExtensions::LoadSprite(icon, path->first, {}, {});
        }
        if (auto* amount = t->FindComponent<engine::Text>("Amount"))
            amount->SetText(std::to_string(item.amount));
    }
}

void ReceiveRewardWindow::OnOkBtnDown() {
    // The pop-up closes itself, as the pop-up base's buttons do, not whatever has the focus.
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(this);
}

void ReceiveRewardWindow::OnDelete() {
    // Only rows still marked as spawned go back, so none is recycled twice.
    for (auto& h : rows)
        if (engine::SceneObject* row = h.Get(); row && SceneObjectPool::IsSpawned(row))
            SceneObjectPool::Recycle(row);
    rows.clear();
    okBtn = nullptr;
    content = nullptr;
    itemBox = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
