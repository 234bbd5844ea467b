#pragma once

#include "engine/core/Handle.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"
#include "game/shop/OpenPackEffect.h"
#include "game/shop/OpenPackParam.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class Button;
class SceneObject;
class Template;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
struct ItemConfigData;

// Shows an opened chest: the chest as a 3D model, the items revealed one by one as cards whose
// effects follow the item's quality, a skip, and at last every item in rows. The reveal runs on
// scaled time. A newly obtained weapon opens its first-acquisition pop-up while its card shows.
class OpenPackWindow : public UIWindow {
public:
    static constexpr const char* ModelRootPath = "Assets/Main/UI/OpenPack/ModelRoot.prefab";
    static constexpr float SmokeDelay = 0.42f;    // seconds after the chest arrives
    static constexpr float FirstRevealDelay = 1;  // seconds after the chest arrives
    static constexpr float RowInterval = 0.2f;    // seconds between the final rows
    static constexpr int TutorialStage = 200007;  // the only stage that reports the buttons

    engine::Handle<engine::SceneObject> modelRoot;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    OpenPackEffect gray, green, blue, purple;
    OpenPackParam param;
    int index = 0;        // next item to reveal
    int createIndex = 0;  // next item to list
    bool weaponIsNew = false;
    int weaponId = 0;
    engine::Button* continueBtn = nullptr;
    engine::Transform* content = nullptr;      // "Panel/ItemList/Content"
    engine::Template* itemTemplate = nullptr;  // "Panel/ItemList/Item"
    engine::Button* closeBtn = nullptr;
    engine::Button* skipBtn = nullptr;
    engine::Handle<engine::SceneObject> chestRoot;
    engine::Handle<engine::SceneObject> chestModel;
    engine::Handle<engine::SceneObject> smokeEffect;
    engine::Text* continueTip = nullptr;
    TimerHandle showTimer;  // the pending reveal step or ShowContinue

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    // The caller still hears the close, so nobody waits for a window that never came.
    void OnOpenFailed(const std::any& data) override;
    // A chest opened while this window is open or loading: shown once this one closes.
    void Enqueue(OpenPackParam next);

    void OnModelRootLoaded(engine::SceneObject* root);
    void OnChestModelLoaded(engine::SceneObject* model);
    // One reveal step: the next card, or the list once every card was shown.
    void Continue();
    void ShowContinue();
    void OnContinueBtnDown();
    void OnSkipBtnDown();
    void OnCloseBtnDown();

    // "×1" for a weapon, "+amount" otherwise.
    static std::string CardText(const DropItem& item);

private:
    void BuildEffects();
    void StartReveal();
    void DeactiveAll();
    void ShowList();
    void CreateRow();
    void TrackTutorial(const char* key);
    // A check for callbacks that may arrive after this opening ended (the window is pooled).
    std::function<bool()> StillOpen();

    int opening = 0;  // counts the openings of this pooled window
    int continueListener = 0;
    std::vector<TimerHandle> timers;  // smoke, rows and the close button
    std::vector<engine::Handle<engine::SceneObject>> rows;
    std::deque<OpenPackParam> queued;  // chests waiting for this window, in opening order
};

}  // namespace game
