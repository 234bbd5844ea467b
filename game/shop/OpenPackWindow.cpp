/*
 * Plays a chest opening as a chain of loads and timers. OnCreate wires the buttons and loads the
 * model root and, where there is one, the chest model; StartReveal then builds the four card sets
 * and starts the delay that leads to Continue. Continue shows one card and ShowContinue unlocks
 * the buttons after it, until index passes the last item and ShowList fills the rows. showTimer
 * holds the pending step, and the StillOpen check keeps callbacks of an ended opening off the
 * pooled window. OnDelete undoes the opening, answers the caller and hands waiting chests to the
 * next window.
 */
#include "game/shop/OpenPackWindow.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/mvc/Facade.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/ModelCfgData.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/platform/PlatformManager.h"

namespace game {

namespace {

using Tables = GameConsts::DataTable;

// A null root gives null, so the card sets can be built even when a model did not load.
engine::SceneObject* Child(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

template <typename T>
T* Get(engine::Transform* root, const std::string& path) {
    return root ? root->FindComponent<T>(path) : nullptr;
}

// Switches the component's whole object, so a button disappears together with its label.
void Show(engine::Component* c, bool on) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(on);
}

// Without a timer manager the result is an empty handle and fn does not run.
TimerHandle After(float seconds, std::function<void()> fn) {
    TimerManager* timers = TimerManager::Instance();
    return timers ? timers->AddOneShotTask(seconds, std::move(fn)) : TimerHandle{};
}

// The handle is emptied as well, so stopping it a second time finds no task and does nothing.
void Stop(TimerHandle& handle) {
    if (TimerTask* t = handle.Get()) t->Stop();
    handle.Reset();
}

// Tints the quality mark of a final row in step with the card sets: 1 is green, 2 blue, 3 purple.
// Any other quality gives white, where the reveal uses the gray set.
engine::Color QualityColor(int quality) {
    switch (quality) {
        case 1:
            return {57 / 255.0f, 196 / 255.0f, 35 / 255.0f, 1};
        case 2:
            return {72 / 255.0f, 167 / 255.0f, 1, 1};
        case 3:
            return {171 / 255.0f, 96 / 255.0f, 249 / 255.0f, 1};
        default:
            return engine::Colors::white;
    }
}

// A card set: the card and its face and label under the model root, the chest's own effect
// inside the chest model.
void Build(OpenPackEffect& set, engine::Transform* root, engine::Transform* chest,
           const std::string& card, const char* chestEffect, const char* back, const char* effect,
           const char* absorb, std::array<float, 5> delays) {
    auto handle = [](engine::SceneObject* o) { return engine::Handle<engine::SceneObject>(o); };
    set.card = handle(Child(root, card));
    set.card_face = engine::Handle<engine::SpriteRenderer>(
        Get<engine::SpriteRenderer>(root, card + "/Card_Face"));
    set.label = engine::Handle<engine::WorldText>(Get<engine::WorldText>(root, card + "/Text"));
    // The chest effect is looked up inside the chest model, so it stays empty when only the model
    // root is there. A null name also leaves its handle empty.
    set.chest_effect = handle(chestEffect ? Child(chest, chestEffect) : nullptr);
    set.card_back = handle(back ? Child(root, card + "/" + back) : nullptr);
    set.card_effect = handle(effect ? Child(root, card + "/" + effect) : nullptr);
    // This path starts at the model root, not at the card, unlike the back and the card effect.
    set.absort = handle(absorb ? Child(root, absorb) : nullptr);
    // The array order is chest, card, card back, card effect, absorb; the lists in BuildEffects
    // must keep it.
    set.chest_delay = delays[0];
    set.card_delay = delays[1];
    set.card_back_delay = delays[2];
    set.card_effect_delay = delays[3];
    set.absort_delay = delays[4];
}

}  // namespace

std::string OpenPackWindow::CardText(const DropItem& item) {
    if (item.vo && item.vo->ItemType == ItemType::WEAPON) return "\u00d71";
    return "+" + NumberExtend::GetSymbolString(item.item);
}

// The handle is tested first, so IsOpen and opening are not read through a window that is gone.
// The number tells openings apart: a callback made in opening 1 fails once OnDelete has raised the
// count to 2, and still fails when the next OnCreate makes it 3.
std::function<bool()> OpenPackWindow::StillOpen() {
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    return [self, this, mine] { return self.Get() && IsOpen && opening == mine; };
}

void OpenPackWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    ++opening;
    // The pointer form of any_cast gives null for another type instead of throwing. The window
    // then has no items, and the first Continue goes straight to the list and the close button.
    if (const auto* p = std::any_cast<OpenPackParam>(&data))
        param = *p;
    else
        param = {};
    engine::Facade& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // The window object is reused, so progress from the opening before must be cleared before any
    // callback can run.
    index = 0;
    createIndex = 0;
    weaponIsNew = false;
    weaponId = 0;
    timers.clear();
    rows.clear();

    auto alive = StillOpen();
    // The check runs before the handler only, so the click sound still plays after a handler that
    // closes the window. fn is captured by value because the listener outlives OnCreate.
    auto on = [alive](std::function<void()> fn) {
        return [alive, fn] {
            if (!alive()) return;
            fn();
            UIUtils::OnButtonSound();
        };
    };
    engine::Transform* root = transform();
    continueBtn = Get<engine::Button>(root, "Panel/Button");
    if (continueBtn) {
        // The id is kept because ShowList takes this listener off while the window is still open.
        continueListener = continueBtn->onClick.AddListener(on([this] { OnContinueBtnDown(); }));
        engine::Handle<engine::Button> btn(continueBtn);
        // The cleanup needs its own copy of the id, since ShowList and OnDelete set
        // continueListener to 0.
        const int id = continueListener;
        subscriptions.OnClear([btn, id] {
            if (engine::Button* b = btn.Get()) b->onClick.RemoveListener(id);
        });
        // Stays locked until ShowContinue, so a press cannot start the reveal while the models
        // load.
        continueBtn->SetInteractable(false);
    }
    engine::SceneObject* contentObject = Child(root, "Panel/ItemList/Content");
    content = contentObject ? &contentObject->transform() : nullptr;
    if (engine::SceneObject* item = Child(root, "Panel/ItemList/Item")) {
        itemTemplate = ChildTemplate::Of(object, "Panel/ItemList/Item");
        if (itemTemplate) SceneObjectPool::CreatePool(itemTemplate);
        // The object in the layout only serves as the pattern; the visible rows are pooled copies
        // made by CreateRow.
        item->SetActive(false);
    }
    auto text = [this](int id) {
        return dataProxy ? dataProxy->GetLocalization(id) : std::string();
    };
    closeBtn = Get<engine::Button>(root, "Panel/ButtonClose");
    if (closeBtn) {
        UIUtils::SetTextTMP(*closeBtn, "Text", text(40035));
        subscriptions.Listen(closeBtn->onClick, on([this] { OnCloseBtnDown(); }));
        Show(closeBtn, false);
    }
    continueTip = Get<engine::Text>(root, "Panel/Continue");
    if (continueTip) {
        continueTip->SetText(text(40034));
        Show(continueTip, false);
    }
    skipBtn = Get<engine::Button>(root, "Panel/SkipBtn");
    if (skipBtn) {
        UIUtils::SetTextTMP(*skipBtn, "Text", text(60007));
        subscriptions.Listen(skipBtn->onClick, on([this] { OnSkipBtnDown(); }));
        Show(skipBtn, false);
    }

    if (AutoReleaseManager* loader = AutoReleaseManager::Instance()) {
        loader->LoadSceneObjectAsync(ModelRootPath,
                                     [alive, this](engine::SceneObject* copy, const std::any&) {
                                         // The window may have closed during the load. The copy
                                         // then has no other owner here, so it goes back to the
                                         // pool.
                                         if (!alive()) {
                                             if (copy) SceneObjectPool::Recycle(copy);
                                             return;
                                         }
                                         OnModelRootLoaded(copy);
                                     });
    }
}

// Each way through the loads ends in one StartReveal: without a root, without a chest model row,
// or after the chest load has answered. A new exit must call it too, or the window stays locked.
void OpenPackWindow::OnModelRootLoaded(engine::SceneObject* root) {
    if (!root) {
        engine::Log::Error("OpenPackWindow: {} did not load", ModelRootPath);
        StartReveal();
        return;
    }
    modelRoot = engine::Handle<engine::SceneObject>(root);
    root->transform().SetParent(transform(), false);
    // Set after the parent, so that the zero position and unit scale are relative to this window.
    root->transform().localPosition = {0, 0, 0};
    root->transform().localScale = {1, 1, 1};
    chestRoot = engine::Handle<engine::SceneObject>(Child(&root->transform(), "ChestRoot"));

    // Two lookups lead to the model: the chest id gives an item row, and that row's ModelId gives
    // the model row. A found chestRow proves dataProxy is not null, so the second lookup does not
    // test it again.
    const ItemConfigData* chestRow =
        dataProxy ? dataProxy->GetVO<ItemConfigData>(Tables::Item, param.chest.id) : nullptr;
    const ModelCfgData* model =
        chestRow ? dataProxy->GetVO<ModelCfgData>(Tables::Model, chestRow->ModelId) : nullptr;
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!model || !loader) {
        // Our choice: a chest without a model still reveals its items.
        engine::Log::Warning("OpenPackWindow: chest {} has no model", param.chest.id);
        StartReveal();
        return;
    }
    auto alive = StillOpen();
    loader->LoadSceneObjectAsync(model->StrModel_Route,
                                 [alive, this](engine::SceneObject* copy, const std::any&) {
                                     if (!alive()) {
                                         if (copy) SceneObjectPool::Recycle(copy);
                                         return;
                                     }
                                     OnChestModelLoaded(copy);
                                 });
}

void OpenPackWindow::OnChestModelLoaded(engine::SceneObject* model) {
    if (model) {
        chestModel = engine::Handle<engine::SceneObject>(model);
        // The same model drops in levels with a body; on show it must not fall.
        if (auto* body = model->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
        // Moves the model and its children to the layer of the UI's 3D camera; OnDelete puts them
        // back on Default.
        model->SetLayerRecursively(engine::Layers::NameToLayer("UICamera3D"));
        model->transform().localScale = {1, 1, 1};
        // If the root has no ChestRoot, the chest hangs directly under the window.
        engine::SceneObject* parent = chestRoot.Get();
        model->transform().SetParent(parent ? &parent->transform() : transform(), false);
        model->transform().localPosition = {0, 0, 0};
        model->transform().SetEulerAngles({0, -156, 0});
        model->SetActive(true);
        smokeEffect =
            engine::Handle<engine::SceneObject>(Child(&model->transform(), "Effect_baoxiang_yan"));
        // The timer captures a handle of its own, not the window, so it does nothing if the smoke
        // object is gone by then.
        engine::Handle<engine::SceneObject> smoke = smokeEffect;
        timers.push_back(After(SmokeDelay, [smoke] {
            if (engine::SceneObject* s = smoke.Get()) s->SetActive(true);
        }));
    } else {
        // Our choice, as for a chest without a model row.
        engine::Log::Warning("OpenPackWindow: the model of chest {} did not load", param.chest.id);
    }
    StartReveal();
}

// Must run after the loads, because the paths are resolved once here. A model that is missing
// leaves empty handles, and Continue skips an empty face or label.
void OpenPackWindow::BuildEffects() {
    engine::SceneObject* rootObject = modelRoot.Get();
    engine::Transform* root = rootObject ? &rootObject->transform() : nullptr;
    engine::SceneObject* chestObject = chestModel.Get();
    engine::Transform* chest = chestObject ? &chestObject->transform() : nullptr;
    Build(gray, root, chest, "Prop_Card_Gray", nullptr, nullptr, nullptr, nullptr, {0, 0, 0, 0, 0});
    Build(green, root, chest, "Prop_Card_Green", "baoxiang_zhongixn_02/Effect_Chest_SelfGreen",
          nullptr, "Effect_Chest_ItemGreen", nullptr, {0, 0.4f, 0, 0.5f, 0});
    Build(blue, root, chest, "Prop_Card_Blue", "baoxiang_zhongixn_02/Effect_Chest_SelfBlue",
          "Effect_Chest_CardBlue", "Effect_Chest_ItemBlue", nullptr, {0, 0.4f, 1, 0.5f, 0});
    // Counted from Active, the chest effect comes at 0.2 s, the card and the absorb effect at 0.6,
    // the card back at 1.2 and the card effect at 4.
    Build(purple, root, chest, "Prop_Card_Violet", "baoxiang_zhongixn_02/Effect_Chest_SelfPurple",
          "Effect_Chest_CardPurpleBack", "Effect_Chest_ItemPurple", "Effect_Chest_CardPurpleAbsorb",
          {0.2f, 0.6f, 1.2f, 4, 0.6f});
}

void OpenPackWindow::StartReveal() {
    BuildEffects();
    auto alive = StillOpen();
    // Only one reveal step may be pending, so an older one is dropped before the new one is
    // stored.
    Stop(showTimer);
    showTimer = After(FirstRevealDelay, [alive, this] {
        if (alive()) Continue();
    });
}

// Clears all four sets, so no caller has to remember which one the last card used.
void OpenPackWindow::DeactiveAll() {
    for (OpenPackEffect* set : {&gray, &green, &blue, &purple}) set->Deactive();
}

// index names the item to show and moves on at the end of the step. With two items, the calls at 0
// and 1 show cards and the call at 2 goes to the list.
void OpenPackWindow::Continue() {
    if (index >= static_cast<int>(param.items.size())) {
        // Skip can be pressed while a card is still waiting. Left running, that timer would call
        // ShowContinue and bring the tip and the skip button back over the list.
        Stop(showTimer);
        if (continueBtn) continueBtn->SetInteractable(false);
        Show(continueTip, false);
        Show(skipBtn, false);
        if (engine::SceneObject* chest = chestModel.Get())
            if (auto* animator = chest->GetComponentInChildren<engine::Animator>(true))
                animator->SetTrigger("show");
        ShowList();
        return;
    }
    const DropItem& item = param.items[index];
    // Seconds until the buttons unlock. A quality 3 card gets 4, which is also the delay of its
    // card effect. An item without a table row shows no card but still takes its 1 second step.
    float wait = 1;
    if (const ItemConfigData* row = item.vo) {
        // Any quality outside 1 to 3, such as 0 or 4, uses the gray set.
        OpenPackEffect& set = row->Quality == 3   ? purple
                              : row->Quality == 2 ? blue
                              : row->Quality == 1 ? green
                                                  : gray;
        set.Active();
        if (engine::SpriteRenderer* face = set.card_face.Get()) {
            std::optional<IconPath> icon =
                dataProxy ? dataProxy->GetIconPath(row->IconId) : std::nullopt;
            // With a second part, the icon is a sprite inside the atlas named by the first;
            // without it, the first part is the path of a single sprite.
            if (icon && icon->second)
                SpriteExtensions::LoadSpriteFromAtlas(face, icon->first, *icon->second, {}, {});
            else if (icon)
                SpriteExtensions::LoadSprite(face, icon->first, {}, {});
        }
        if (engine::WorldText* label = set.label.Get()) label->SetText(CardText(item));
        if (dataProxy) dataProxy->Play(row->OpenSoundId, AudioSourceType::SFX);
        if (row->Quality == 3) wait = 4;
    }
    if (continueBtn) continueBtn->SetInteractable(false);
    Show(continueTip, false);
    Stop(showTimer);
    // Keeps the first record whose id matches, for ShowContinue to use after the wait. If no
    // record matches, weaponIsNew and weaponId keep their values.
    if (item.vo && item.vo->ItemType == ItemType::WEAPON && param.weapons) {
        // A rolled weapon names its id in `item`, a fixed chest's in `type`.
        for (const WeaponDataParam& w : *param.weapons)
            if (w.personWeaponData &&
                (w.personWeaponData->id == item.item || w.personWeaponData->id == item.type)) {
                weaponIsNew = w.personWeaponData->isNew;
                weaponId = w.personWeaponData->id;
                break;
            }
    }
    auto alive = StillOpen();
    showTimer = After(wait, [alive, this] {
        if (alive()) ShowContinue();
    });
    ++index;
}

void OpenPackWindow::ShowContinue() {
    // This timer has just fired, so the handle is dropped without a stop.
    showTimer.Reset();
    if (weaponIsNew && weaponId != 0) {
        // Cleared before the pop-up opens, so later cards do not open it again for the same
        // weapon.
        weaponIsNew = false;
        if (UIManager* ui = UIManager::Instance())
            ui->OpenWindow(UIConfig::WeaponFirstAcquisition, weaponId);
        weaponId = 0;
    }
    if (continueBtn) continueBtn->SetInteractable(true);
    Show(continueTip, true);
    Show(skipBtn, true);
}

void OpenPackWindow::OnContinueBtnDown() {
    // Must come before Continue: the next card may use the same set, and clearing afterwards would
    // switch the new card off.
    DeactiveAll();
    Continue();
    TrackTutorial("af_tutorial_continue");
}

void OpenPackWindow::OnSkipBtnDown() {
    DeactiveAll();
    // Moving index past the last item makes Continue take its closing branch, so skipping and
    // finishing share one path to the list.
    index = static_cast<int>(param.items.size());
    Continue();
    TrackTutorial("af_tutorial_skip");
}

void OpenPackWindow::OnCloseBtnDown() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(this);
    // OnDelete leaves charProxy set, so the report can follow the close.
    TrackTutorial("af_tutorial_sure");
}

void OpenPackWindow::TrackTutorial(const char* key) {
    // Stage is both the filter and the reported value; the key alone tells which button was
    // pressed.
    if (!charProxy || charProxy->Stage() != TutorialStage) return;
    PlatformManager::instance()->trackRichEvent(
        "af_tutorial", EventValues{{key, std::to_string(charProxy->Stage())}});
}

void OpenPackWindow::ShowList() {
    // The button has no more steps to give, and another press would start the list a second time.
    if (continueBtn && continueListener) {
        continueBtn->onClick.RemoveListener(continueListener);
        continueListener = 0;
    }
    auto alive = StillOpen();
    const int n = static_cast<int>(param.items.size());
    // Rows start one interval apart and the close button follows them: three items appear at 0,
    // 0.2 and 0.4 s, and the button at 0.6. With no items the button's delay is 0.
    for (int i = 0; i < n; ++i)
        timers.push_back(After(i * RowInterval, [alive, this] {
            if (alive()) CreateRow();
        }));
    timers.push_back(After(n * RowInterval, [alive, this] {
        if (alive()) Show(closeBtn, true);
    }));
}

void OpenPackWindow::CreateRow() {
    if (createIndex >= static_cast<int>(param.items.size())) return;
    // The timers carry no item number, so each call takes the next one. It advances before the
    // checks, so an item without a row is passed over and does not block those after it.
    const DropItem& item = param.items[createIndex++];
    if (!item.vo || !itemTemplate || !content) return;
    engine::SceneObject* row = SceneObjectPool::Spawn(itemTemplate, content);
    if (!row) return;
    row->SetActive(true);
    rows.emplace_back(row);
    engine::Transform* t = &row->transform();
    if (auto* icon = Get<engine::Image>(t, "Icon")) UIUtils::LoadIcon(*icon, item.vo->IconId);
    if (auto* name = Get<engine::Text>(t, "Text"); name && dataProxy)
        name->SetText(dataProxy->GetLocalization(item.vo->NameId));
    if (auto* num = Get<engine::Text>(t, "Num")) num->SetText(CardText(item));
    if (auto* quality = Get<engine::Image>(t, "Quality"))
        quality->color = QualityColor(item.vo->Quality);
    // The fade is kept with the other timers, so OnDelete can stop it before the row is recycled.
    if (auto* group = row->GetComponent<engine::FadeGroup>())
        timers.push_back(UIUtils::FadeIn(*group, true, 1));
}

void OpenPackWindow::OnDelete() {
    ++opening;  // every callback of this opening gives up from here
    if (engine::SceneObject* root = modelRoot.Get()) {
        root->transform().localScale = {1, 1, 1};
        SceneObjectPool::Recycle(root);
    }
    modelRoot.Reset();
    Stop(showTimer);
    for (TimerHandle& t : timers) Stop(t);
    timers.clear();
    DeactiveAll();
    // A row that is gone or already back in the pool is left alone, so it is not recycled twice.
    for (auto& h : rows)
        if (engine::SceneObject* row = h.Get(); row && SceneObjectPool::IsSpawned(row))
            SceneObjectPool::Recycle(row);
    rows.clear();
    // The pool shares this model with the levels, so the layer and the falling body are restored
    // before it goes back.
    if (engine::SceneObject* chest = chestModel.Get()) {
        chest->SetLayerRecursively(engine::Layers::NameToLayer("Default"));
        if (auto* body = chest->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
        SceneObjectPool::Recycle(chest);
    }
    chestModel.Reset();
    if (engine::SceneObject* smoke = smokeEffect.Get()) smoke->SetActive(false);
    smokeEffect.Reset();
    chestRoot.Reset();
    continueListener = 0;
    // Taken out before param is cleared, and called only after the base has finished closing, so
    // the caller finds the window's state already reset.
    std::function<void()> onClose = std::move(param.onOpenPackWindowClose);
    param = {};
    continueBtn = nullptr;
    closeBtn = nullptr;
    skipBtn = nullptr;
    continueTip = nullptr;
    content = nullptr;
    itemTemplate = nullptr;
    std::deque<OpenPackParam> waiting = std::move(queued);
    // A moved-from deque has no guaranteed content, so it is emptied explicitly for the next
    // opening.
    queued.clear();
    UIWindow::OnDelete();
    if (onClose) engine::SafeInvoke("OpenPackWindow", "onOpenPackWindowClose", onClose);
    if (waiting.empty()) return;
    // The next chest once this window has gone back to the pool.
    engine::Runtime::Get().CallAtEndOfFrame([waiting]() mutable {
        // Works on its own copy of the queue and does not touch the closed window. With chests A,
        // B and C waiting, A opens now, and B and C are queued on A's window in that order.
        UIManager* ui = UIManager::Instance();
        OpenPackParam next = std::move(waiting.front());
        waiting.pop_front();
        auto* window =
            ui ? dynamic_cast<OpenPackWindow*>(ui->OpenWindow(UIConfig::OpenPack, next)) : nullptr;
        if (!window) {
            engine::Log::Error("OpenPackWindow: the next chest's window could not open");
            return;
        }
        for (OpenPackParam& later : waiting) window->Enqueue(std::move(later));
    });
}

void OpenPackWindow::OnOpenFailed(const std::any& data) {
    // Answers are collected and the queue emptied before any of them runs, so a callback that
    // queues another chest does not disturb the loop.
    std::vector<std::function<void()>> answers;
    if (const auto* p = std::any_cast<OpenPackParam>(&data))
        answers.push_back(p->onOpenPackWindowClose);
    // The same template would fail them too.
    for (OpenPackParam& later : queued) answers.push_back(std::move(later.onOpenPackWindowClose));
    queued.clear();
    for (const std::function<void()>& answer : answers)
        if (answer) engine::SafeInvoke("OpenPackWindow", "onOpenPackWindowClose", answer);
}

void OpenPackWindow::Enqueue(OpenPackParam next) {
    queued.push_back(std::move(next));
}

}  // namespace game
