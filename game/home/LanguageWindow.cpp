/*
 * Fills a pop-up with one pooled button for each entry of GameConsts::SupportLanguage and hands
 * every button the callback that came with the window's parameters. OnCreate has to read the
 * callback and set up the template and its pool first, because InitPanel uses all of them when it
 * spawns the copies. OnDelete walks the same item list to give the copies back.
 */
#include "game/home/LanguageWindow.h"

#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/home/LanguageItem.h"

namespace game {

void LanguageWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    const auto* param = std::any_cast<PopWindowParam>(&data);
    customCallback = param ? param->customCallback : nullptr;
    engine::Transform* button = container ? container->Find("LanguageButton") : nullptr;
    // Looked up by its full path from the window's root, and only when the container really holds
    // the button; a null template later makes InitPanel return with an empty list.
    tempLanguageButton =
        button ? ChildTemplate::Of(object, "PopLayer/Container/LanguageButton") : nullptr;
    if (tempLanguageButton) SceneObjectPool::CreatePool(tempLanguageButton);
    if (button) button->sceneObject()->SetActive(false);
    InitPanel();
    SetLocalization();
}

void LanguageWindow::InitPanel() {
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    items.clear();
    if (!tempLanguageButton || !container) return;
    for (int language : GameConsts::SupportLanguage) {
        engine::SceneObject* copy = SceneObjectPool::Spawn(tempLanguageButton, container);
        if (!copy) continue;
        auto* item = AddComponent<LanguageItem>(copy, language);
        item->customCallback = customCallback;
        items.push_back(item);
    }
}

void LanguageWindow::SetLocalization() {
    if (!dataProxy) return;
    if (title) title->SetText(dataProxy->GetLocalization(30001));
    if (content) content->SetText(dataProxy->GetLocalization(30005));
}

void LanguageWindow::OnDelete() {
    dataProxy = nullptr;
    // The copy is recycled before its item is destroyed, because the item is what leads to it.
    // IsSpawned keeps a copy that already went back from being recycled again.
    for (LanguageItem* item : items) {
        engine::SceneObject* copy = item->sceneObject();
        if (copy && SceneObjectPool::IsSpawned(copy)) SceneObjectPool::Recycle(copy);
        item->Destroy();
    }
    items.clear();
    customCallback = nullptr;
    tempLanguageButton = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
