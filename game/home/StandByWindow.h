/*
 * Declares the home screen's combat page as one UIWindow whose state is public and starts out
 * empty: widget and proxy pointers are null, handles unset and isPressed false. OnCreate and
 * OnDelete bracket its life, and the methods between them share these fields, so each has to
 * reckon with a pointer that is still null. The hero is handed to OnPlayerLoaded rather than
 * returned by LoadScenePlayer, which is void. Input comes in through three callbacks with a common
 * signature.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/input/InputAction.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"
#include "game/data/profile/ChestData.h"
#include "game/data/tables/FuncUnlock.h"

#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough because the class holds these types by pointer or handle; a
// source that calls into them includes the full headers. InputAction needs its header, since the
// nested CallbackContext cannot be forward declared.
class Button;
class FadeGroup;
class Text;
class VirtualCamera;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;
class Entity;
class GlobalDataProxy;
class NextChestHintComponent;
class NextSignInRewardComponent;
class SceneProxy;
class ShopProxy;

// The combat page of the home screen: the start button with the stage it enters, the side
// buttons, and the hero of the home scene behind them. The hero's arrival opens the clouds and,
// a second later, promotes a pending stage and lets the player start.
class StandByWindow : public UIWindow {
public:
    engine::Text* levelProgress = nullptr;
    engine::Button* enterBtn = nullptr;
    engine::Button* settingBtn = nullptr;
    engine::Button* bagBtn = nullptr;
    engine::Button* signInBtn = nullptr;
    engine::Button* buyVipBtn = nullptr;
    engine::Button* giftBtn = nullptr;
    engine::Text* signInBtnLabel = nullptr;
    engine::Text* giftBagBtnLabel = nullptr;
    engine::Text* settingBtnLabel = nullptr;
    engine::Text* bagBenLabel = nullptr;
    engine::SceneObject* bagRedPot = nullptr;
    engine::SceneObject* signInRedpot = nullptr;
    engine::SceneObject* bagTimer = nullptr;
    engine::Text* timerLabel = nullptr;
    bool isPressed = false;
    // Handles instead of raw pointers: scene objects and the hero can go away on their own, so
    // Get() is called and tested at each use rather than its result kept.
    engine::Handle<engine::SceneObject> modelRoot;
    engine::Handle<engine::VirtualCamera> vCamera;
    engine::Handle<Entity> playerEntity;
    // Like countdownTimer, kept as a handle so that a running timer can be found and stopped,
    // after testing Get() for null.
    TimerHandle playShowTimer;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    ShopProxy* shopProxy = nullptr;
    GlobalDataProxy* global = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    SceneProxy* sceneProxy = nullptr;
    // Held by value, which is why ChestData.h is included in full: a default ChestData exists even
    // when nothing has been assigned.
    ChestData showChest;
    TimerHandle countdownTimer;
    engine::SceneObject* nextChestShower = nullptr;
    NextChestHintComponent* nextChestComponent = nullptr;
    engine::SceneObject* nextSignInReward = nullptr;
    NextSignInRewardComponent* nextSignInRewardComponent = nullptr;
    engine::FadeGroup* group = nullptr;

    static constexpr const char* HeroTemplate =
        "Assets/Main/Prefabs/MainPlayer/MainPlayerGenericShow.prefab";

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void ApplySafeArea(const engine::Rect& area) override;

    void RefreshUILanguage();
    void RefreshStage();
    void EnterStage();
    void OpenTips(const std::string& content);
    void UnlockFuncAnime(FuncUnlock key);

    // The hero show.
    void TryLoadScenePlayer();
    void LoadScenePlayer(const std::string& sceneName);
    void OnPlayerLoaded(Entity* entity);
    bool PlayerShow();
    void WaitForCloudOpen();
    void ShowModelRoot(bool tf);
    void ShowPlayerWeapon(bool tf);
    void OnPressStart(const engine::InputAction::CallbackContext& ctx);
    void OnPressCancel(const engine::InputAction::CallbackContext& ctx);
    void OnMove(const engine::InputAction::CallbackContext& ctx);
    void RotateModel(float delta);
    void LoadFLoatingBox();

    // Side buttons.
    void OnClickSetting();
    // The payload is type-erased, so its type has to be checked with std::any_cast before use.
    void CloseNotification(const std::any& userdata);
    void OnClickBag();
    void OnClickSignIn();
    void OnClickVip();
    void UpdateSignInStatus();
    void RefreshBtnNameLabel();
    void RefreshNextChest();
    void RefreshSignInRewardBtn();
    void ReFreshDailyTaskRedpot() {}

    // The bag, sign-in and gift buttons.
    void RefreshBagBtn();
    bool CountDown();
    void RefreshSignInRedpot();
    void InitShowGift();
    void OnGiftBtnClick();
    int GetShowGift(const std::vector<int>& shopConfigDataVOs);

private:
    void BindInput();
    int pressStarted = 0, pressCanceled = 0, movePerformed = 0;
};

}  // namespace game
