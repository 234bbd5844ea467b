/*
 * Runs the home page: it wires the buttons and drag input, puts the hero into the home scene, and
 * keeps the stage label, bag countdown, sign-in and gift buttons up to date. Creation finds the
 * widgets, binds them and refreshes them, then loads the hero if the login scene is already
 * active. Once the hero is in place the clouds are told to open, and a second later a pending
 * promotion is written and the start button is enabled. Timers, input and load callbacks can
 * outlive the page, so they check a handle before touching it.
 */
#include "game/home/StandByWindow.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneManager.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/combat/HandPointWrapper.h"
#include "game/battle/input/GameControls.h"
#include "game/battle/input/InputManager.h"
#include "game/battle/state/SceneProxy.h"
#include "game/daily/NextChestHintComponent.h"
#include "game/daily/NextSignInRewardComponent.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/home/GiftOffer.h"
#include "game/home/RedpotRules.h"
#include "game/platform/EventValues.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/RaycastHitComponent.h"
#include "game/shop/ShopProxy.h"

namespace game {

namespace {

constexpr int kStageText = 10002;
constexpr int kStaminaShortText = 10004;
constexpr float kFirstPoseSeconds = 3;
constexpr float kPoseSeconds = 15;
constexpr float kPromoteSeconds = 1;
constexpr float kFadeInRate = 3;  // alpha per second
constexpr const char* SET_CLOUD_OPEN = "SET_CLOUD_OPEN";

// The size test comes first because the subtraction is unsigned and would wrap for a short string.
// For "Home_Login" and "_Login" the comparison starts at 10 - 6 = 4 and matches.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A null root and a missing path both give null, so callers can pass on an unchecked result and
// test once at the end.
engine::SceneObject* Child(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

}  // namespace

// The order matters: the widgets are looked up before they are bound, and the two hint components
// are added before RefreshUILanguage, which refreshes them through their pointers.
void StandByWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    global = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    chapterProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    shopProxy = facade.RetrieveProxy<ShopProxy>(ShopProxy::NAME);
    sceneProxy = facade.RetrieveProxy<SceneProxy>(SceneProxy::NAME);

    enterBtn = FindWidget<engine::Button>("Panel/StartButton");
    levelProgress = FindWidget<engine::Text>("Panel/StartButton/LevelProgress");
    group = FindWidget<engine::FadeGroup>("Panel/Group");
    settingBtn = FindWidget<engine::Button>("Panel/Group/Right/Setting");
    settingBtnLabel = FindWidget<engine::Text>("Panel/Group/Right/Setting/Name");
    bagBtn = FindWidget<engine::Button>("Panel/Group/Right/Chest");
    bagBenLabel = FindWidget<engine::Text>("Panel/Group/Right/Chest/Name");
    bagRedPot = FindObject("Panel/Group/Right/Chest/Redpot");
    bagTimer = FindObject("Panel/Group/Right/Chest/Time");
    timerLabel = FindWidget<engine::Text>("Panel/Group/Right/Chest/Time/Text");
    signInBtn = FindWidget<engine::Button>("Panel/Group/Left/SignIn");
    signInBtnLabel = FindWidget<engine::Text>("Panel/Group/Left/SignIn/Name");
    signInRedpot = FindObject("Panel/Group/Left/SignIn/Redpot");
    buyVipBtn = FindWidget<engine::Button>("Panel/Group/Left/Vip");
    giftBtn = FindWidget<engine::Button>("Panel/Group/Left/Gift");
    giftBagBtnLabel = FindWidget<engine::Text>("Panel/Group/Left/Gift/Name");
    nextChestShower = FindObject("Panel/Group/RB/NextChest");
    nextSignInReward = FindObject("Panel/Group/RB/NextSignInReward");

    engine::Handle<engine::Trackable> self(this);
    // Binds a click to a method of the page. A missing button is skipped, so a layout without one
    // of them still works for the rest.
    auto bind = [&](engine::Button* btn, void (StandByWindow::*action)()) {
        if (!btn) return;
        subscriptions.Listen(btn->onClick, [self, this, action] {
            // The handle is tested before this is used, since the click may arrive after the page
            // is gone. The sound comes after the action and needs nothing from the page.
            if (!self.Get()) return;
            (this->*action)();
            UIUtils::OnButtonSound();
        });
    };
    bind(enterBtn, &StandByWindow::EnterStage);
    bind(settingBtn, &StandByWindow::OnClickSetting);
    bind(bagBtn, &StandByWindow::OnClickBag);
    bind(signInBtn, &StandByWindow::OnClickSignIn);
    bind(buyVipBtn, &StandByWindow::OnClickVip);
    bind(giftBtn, &StandByWindow::OnGiftBtnClick);

    // A zero vector means the bag button's screen position has not been recorded yet. It is taken
    // once, half a second later, and kept in the global data, so later pages skip this step.
    if (global && global->bagMainVec == glm::vec2(0) && global->IsFuncUnlock(FuncUnlock::Bag))
        if (TimerManager* timers = TimerManager::Instance())
            timers->AddOneShotTask(0.5f, [self, this] {
                // Half a second is long enough for the page to have closed, so everything the task
                // needs is checked again here, not at the time it was scheduled.
                if (!self.Get() || !IsOpen || !bagBtn || !global) return;
                UIManager* ui = UIManager::Instance();
                engine::Camera* camera = ui ? ui->UICamera() : nullptr;
                if (!camera) return;
                const glm::vec3 p = camera->WorldToScreenPoint(bagBtn->transform()->position());
                global->bagMainVec = {p.x, p.y};
            });

    if (nextChestShower) nextChestComponent = AddComponent<NextChestHintComponent>(nextChestShower);
    if (nextSignInReward)
        nextSignInRewardComponent = AddComponent<NextSignInRewardComponent>(nextSignInReward);
    // The start button stays off until WaitForCloudOpen has applied any pending promotion; an
    // earlier press would enter the stage the player has just finished with.
    if (enterBtn) enterBtn->SetInteractable(false);
    AddComponent<RaycastHitComponent>(object, engine::Layers::NameToLayer("ActiveObj"));

    BindInput();
    if (group) UIUtils::FadeIn(*group, false, kFadeInRate);

    RefreshBagBtn();
    UpdateSignInStatus();
    RefreshSignInRedpot();
    RefreshUILanguage();
    InitShowGift();
    // Covers the case where the home scene is already active. Otherwise the hero comes later, when
    // the mediator passes on SCENE_PRELOAD_OVER.
    TryLoadScenePlayer();
    RefreshBtnNameLabel();
}

// Subscribes the drag that turns the hero. If either action is missing nothing is subscribed, as a
// press without a move, or the reverse, has no use here.
void StandByWindow::BindInput() {
    InputManager* input = InputManager::Instance();
    GameControls* controls = input ? input->Controller() : nullptr;
    if (!controls || !controls->UI.Press || !controls->UI.Move) return;
    engine::Handle<engine::Trackable> self(this);
    // Wraps a member function so that it runs only while the page exists, the same check the
    // button clicks make.
    auto guard = [self,
                  this](void (StandByWindow::*fn)(const engine::InputAction::CallbackContext&)) {
        return [self, this, fn](const engine::InputAction::CallbackContext& ctx) {
            if (self.Get()) (this->*fn)(ctx);
        };
    };
    engine::InputAction* press = controls->UI.Press;
    engine::InputAction* move = controls->UI.Move;
    pressStarted = press->started.Add(guard(&StandByWindow::OnPressStart));
    pressCanceled = press->canceled.Add(guard(&StandByWindow::OnPressCancel));
    movePerformed = move->performed.Add(guard(&StandByWindow::OnMove));
    // The controls live for the whole run; the ids come off when the page goes.
    subscriptions.OnClear([press, move, a = pressStarted, b = pressCanceled, c = movePerformed] {
        // Press and move are plain pointers reached through the manager, so they are not touched
        // once it is gone. The ids are captured by value, which leaves this cleanup independent of
        // the page's own fields.
        if (!InputManager::Instance()) return;
        press->started.Remove(a);
        press->canceled.Remove(b);
        move->performed.Remove(c);
    });
}

// Takes down what the page started: both repeating timers, the camera target, the hero and the
// floating box. The proxies are cleared only after the last step that uses them.
void StandByWindow::OnDelete() {
    if (TimerTask* t = countdownTimer.Get()) t->Stop();
    countdownTimer = {};
    showChest = {};
    // The camera's target belongs to the hero, so it is let go before the hero is destroyed on the
    // next line.
    if (engine::VirtualCamera* camera = vCamera.Get()) camera->LookAt(nullptr);
    if (Entity* hero = playerEntity.Get(); hero && hero->IsAlive) hero->Destroy();
    playerEntity = {};
    if (TimerTask* t = playShowTimer.Get()) t->Stop();
    playShowTimer = {};
    if (sceneProxy) sceneProxy->RecyleFloatingBox(false);
    modelRoot = {};
    vCamera = {};
    isPressed = false;
    nextChestComponent = nullptr;
    nextSignInRewardComponent = nullptr;
    dataProxy = nullptr;
    charProxy = nullptr;
    shopProxy = nullptr;
    global = nullptr;
    chapterProxy = nullptr;
    sceneProxy = nullptr;
    UIWindow::OnDelete();
}

void StandByWindow::ApplySafeArea(const engine::Rect& area) {
    UIWindow::ApplySafeArea(area);
    // The height lost to the safe area is taken from the group. With a screen of 2400 and an area
    // of 2300, d is 100, the size delta becomes -100 and the position -50. With stretched anchors
    // and a centred pivot that keeps the bottom edge still and lowers the top. Widths are not
    // adjusted.
    const int d = static_cast<int>(engine::Screen::height() - area.height);
    if (d <= 0) return;
    if (auto* rect = FindWidget<engine::RectTransform>("Panel/Group")) {
        rect->SetSizeDelta({0, static_cast<float>(-d)});
        rect->SetAnchoredPosition({0, static_cast<float>(-(d / 2))});
    }
}

// Called for a language change and again by WaitForCloudOpen, because a promotion changes the
// stage label as well.
void StandByWindow::RefreshUILanguage() {
    RefreshNextChest();
    RefreshStage();
    RefreshBtnNameLabel();
    RefreshSignInRewardBtn();
}

void StandByWindow::RefreshStage() {
    if (!levelProgress || !charProxy || !chapterProxy || !dataProxy) return;
    int chapter = 0, stage = 0;
    charProxy->GetCurChapterAndStage(chapter, stage);
    int chapterId = 0, stageId = 0;
    // The two ids are filled in by the call. The label uses the chapter id and the returned
    // position, not the stage id.
    const int position = chapterProxy->GetNextStageIndex(chapter, stage, chapterId, stageId, 0);
    levelProgress->SetText(dataProxy->GetLocalization(kStageText, chapterId, position));
}

// Starts the current stage if the player can pay its stamina cost, otherwise shows a tip and opens
// the stamina pop-up. The row is looked up first because it holds the cost.
void StandByWindow::EnterStage() {
    if (!charProxy || !chapterProxy) return;
    int chapter = 0, stage = 0;
    charProxy->GetCurChapterAndStage(chapter, stage);
    const ChapterData* row = chapterProxy->GetStageData(chapter, stage);
    if (!row) {
        // Our choice: nothing is paid and the button stays, so the player can go elsewhere.
        engine::Log::Error("StandByWindow::EnterStage: no Chapter_C row for stage {} of chapter {}",
                           stage, chapter);
        return;
    }
    // An exact match is enough: with 5 stamina and a cost of 5 the stage starts and 0 is left,
    // while with 4 nothing is taken and the code falls through to the tip.
    if (charProxy->Stamina() >= row->Strength) {
        if (enterBtn) enterBtn->SetInteractable(false);  // no second entry while loading
        // The cost is passed as a negative amount, and a free stage makes no stamina change at
        // all.
        if (row->Strength != 0) charProxy->PlayerAddStamina(-row->Strength, false);
        if (UIManager* ui = UIManager::Instance())
            ui->OpenWindow(UIConfig::Loading, charProxy->Stage());
        if (global) global->levelStartTime = engine::Time::realtimeSinceStartup();
        EventValues values;
        values.Add("af_level_start", std::to_string(charProxy->Stage()));
        PlatformManager::instance()->trackRichEvent("af_level", values);
        return;
    }
    if (!dataProxy) return;
    OpenTips(dataProxy->GetLocalization(kStaminaShortText));
    PopWindowParam param;
    param.title = dataProxy->GetLocalization(kStaminaShortText);
    param.showCloseBtn = true;
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::StaminaUnenough, param);
}

void StandByWindow::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam::HomeTip(content));
}

// Refreshes only the parts that depend on the unlocked function; other keys change nothing on this
// page.
void StandByWindow::UnlockFuncAnime(FuncUnlock key) {
    if (key == FuncUnlock::SignUp) {
        UpdateSignInStatus();
        RefreshSignInRedpot();
        RefreshSignInRewardBtn();
    } else if (key == FuncUnlock::Bag) {
        RefreshBagBtn();
    } else if (key == FuncUnlock::AutoShowGift) {
        InitShowGift();
    }
}

void StandByWindow::TryLoadScenePlayer() {
    SceneManager* scenes = SceneManager::Instance();
    engine::Scene* active = scenes ? scenes->ActiveScene() : nullptr;
    if (!active || active->name.empty() || active->name == "GameEntry") return;
    if (EndsWith(active->name, "_Login")) LoadScenePlayer(active->name);
}

// Creates the hero and asks for its model. It is reached from OnCreate and from the mediator, and
// the first line keeps the second arrival from making another hero. Loading goes on after the
// return and ends in OnPlayerLoaded.
void StandByWindow::LoadScenePlayer(const std::string& sceneName) {
    if (playerEntity.Get()) return;  // one hero per page
    SceneManager* scenes = SceneManager::Instance();
    engine::Scene* scene = scenes ? scenes->GetSceneByName(sceneName) : nullptr;
    if (!scene || scene->roots.empty() || !charProxy) return;
    engine::Log::Info("LoadPlayer");
    Entity* hero = Entity::Create(charProxy->PlayerGUID());
    hero->SetRotation(glm::quat(1, 0, 0, 0));
    playerEntity = engine::Handle<Entity>(hero);
    // Only the scene's top-level objects are matched by name, so ModelRoot and Active must not be
    // nested under another object.
    for (engine::SceneObject* root : scene->roots) {
        if (!root) continue;
        if (root->name == "ModelRoot") {
            modelRoot = engine::Handle<engine::SceneObject>(root);
            hero->SetPosition(root->transform().position());
        } else if (root->name == "Active") {
            engine::SceneObject* cam = Child(root, "VirtualCamera");
            if (auto* v = cam ? cam->GetComponent<engine::VirtualCamera>() : nullptr)
                vCamera = engine::Handle<engine::VirtualCamera>(v);
        }
    }
    if (!vCamera.Get())
        engine::Log::Error("StandByWindow: the home scene {} has no Active/VirtualCamera",
                           sceneName);
    engine::SceneObject* parent = modelRoot.Get();
    if (!parent) {
        // No place for the hero: the page stays without one, but the clouds must not stay shut.
        engine::Log::Error("StandByWindow: the home scene {} has no ModelRoot", sceneName);
        hero->Destroy();
        playerEntity = {};
        SendNotification(SET_CLOUD_OPEN);
        return;
    }
    engine::Handle<engine::Trackable> self(this);
    engine::Handle<Entity> heroHandle = playerEntity;
    engine::Handle<engine::SceneObject> parentHandle = modelRoot;
    // The entity never calls back when its template fails, so the template is asked for first:
    // a hero that cannot load still lets the clouds open.
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!loader) return;
    loader->PreloadAsset<engine::Template>(
        HeroTemplate, false,
        [self, this, heroHandle, parentHandle](bool present) {
            // The answer may come after the hero or its scene has gone, so both are read again
            // from their handles. If one is missing and the page still exists, the null call makes
            // OnPlayerLoaded open the clouds.
            Entity* entity = heroHandle.Get();
            if (!present || !entity || !parentHandle.Get()) {
                if (self.Get()) OnPlayerLoaded(nullptr);
                return;
            }
            entity->LoadSceneObject(HeroTemplate, &parentHandle.Get()->transform(),
                                    [self, this](Entity* loaded, const std::any&) {
                                        // With the page gone nobody is left to own the loaded
                                        // hero, so it is destroyed here.
                                        if (self.Get())
                                            OnPlayerLoaded(loaded);
                                        else if (loaded && loaded->IsAlive)
                                            loaded->Destroy();
                                    });
        },
        MemeryHold::Once);
    // Does not wait for the hero: the box is requested while the model may still be loading.
    LoadFLoatingBox();
}

// Last step of the hero's loading: aims the camera, starts the poses, opens the clouds and
// schedules the promotion. A null entity stands for a failed load.
void StandByWindow::OnPlayerLoaded(Entity* entity) {
    if (!entity || !entity->sceneObject()) {
        engine::Log::Error("Entity load error");
        // The hero is missing, not the home: open the clouds all the same.
        SendNotification(SET_CLOUD_OPEN);
        return;
    }
    // The page can be closed yet still exist, and a hero arriving then must not stay in the scene.
    if (!IsOpen) {
        entity->Destroy();
        return;
    }
    if (engine::VirtualCamera* camera = vCamera.Get()) {
        // The camera follows the model's LookAtPoint child if there is one, otherwise the hero's
        // own root object.
        engine::SceneObject* lookAt = Child(entity->sceneObject(), "LookAtPoint");
        camera->LookAt(lookAt ? lookAt : entity->sceneObject());
    }
    engine::Handle<engine::Trackable> self(this);
    if (TimerManager* timers = TimerManager::Instance()) {
        playShowTimer = timers->AddRepeatTask(kFirstPoseSeconds, kPoseSeconds, -1,
                                              [self, this] { return !self.Get() || PlayerShow(); });
        SendNotification(SET_CLOUD_OPEN);
        timers->AddOneShotTask(kPromoteSeconds, [self, this] {
            if (self.Get()) WaitForCloudOpen();
        });
    }
}

// Plays a random pose and returns whether the repeating timer should end. A closed page ends it; a
// missing hero or animator only skips this turn.
bool StandByWindow::PlayerShow() {
    if (!IsOpen) return true;
    Entity* hero = playerEntity.Get();
    // The remainder picks one of the triggers show0 to show3: a draw of 57 gives 57 % 4 = 1 and
    // fires "show1".
    if (engine::Animator* animator = hero ? hero->animator() : nullptr)
        animator->SetTrigger("show" + std::to_string(engine::Random::Range(0, 100) % 4));
    return false;
}

// Applies a promotion left pending in the profile, then makes the page usable. With nothing
// pending, only the button, the raycasts and the labels are updated.
void StandByWindow::WaitForCloudOpen() {
    if (!IsOpen || !charProxy) return;
    const int nextChapter = charProxy->NextChapter();
    const int nextStage = charProxy->NextStage();
    if (nextChapter > 0 || nextStage > 0) {
        const ChapterData* row =
            chapterProxy ? chapterProxy->GetStageData(nextChapter, nextStage) : nullptr;
        // The unlocks come from the row of the stage being entered, not the one just finished.
        // Keys are tried from 1 up to the number of entries; a gap is skipped, and a key above
        // that number is not read.
        if (row && global)
            for (int key = 1; key <= static_cast<int>(row->FuncUnlock.size()); ++key)
                if (const int* value = row->FuncUnlock.Find(key))
                    global->SetFuncUnlockState(static_cast<FuncUnlock>(*value), true);
        // Written with the profile's next save, as every promotion is.
        if (PlayerDataVO* vo = charProxy->GetCharacterVO(charProxy->PlayerGUID())) {
            vo->chapter = nextChapter;
            vo->stage = nextStage;
            // Clearing the pending pair makes the promotion happen once. If it stayed, each later
            // visit would apply it again.
            vo->nextChapter = 0;
            vo->nextStage = 0;
        }
    }
    if (!IsOpen) return;  // an unlock may have closed the page
    if (enterBtn) enterBtn->SetInteractable(true);
    if (group) group->blocksRaycasts = true;
    RefreshUILanguage();
}

// The hero was loaded with this root as its parent, so hiding the root hides the hero too, as when
// the talent window is open.
void StandByWindow::ShowModelRoot(bool tf) {
    if (engine::SceneObject* root = modelRoot.Get()) root->SetActive(tf);
}

// Moves the weapon between the hand (true) and the model's Show04Point (false). Each link from
// hero to weapon may be missing, and then nothing is moved.
void StandByWindow::ShowPlayerWeapon(bool tf) {
    Entity* hero = playerEntity.Get();
    engine::SceneObject* heroObject = hero ? hero->sceneObject() : nullptr;
    // The hero's mount is the battle's own: its wrapper on the hand gives the hand an entity.
    auto* wrapper = heroObject ? heroObject->GetComponentInChildren<HandPointWrapper>() : nullptr;
    HandPoint* mount = wrapper ? wrapper->self : nullptr;
    Entity* weapon = mount ? mount->weaponEntity.Get() : nullptr;
    engine::SceneObject* weaponObject = weapon ? weapon->sceneObject() : nullptr;
    if (!weaponObject) return;
    engine::Transform* to = tf ? mount->handPoint : nullptr;
    if (!tf)
        if (engine::SceneObject* rest = Child(heroObject, "Show04Point")) to = &rest->transform();
    // If the wanted point does not exist, the weapon stays where it is attached.
    if (to) weaponObject->transform().SetParent(to, false);
}

void StandByWindow::OnPressStart(const engine::InputAction::CallbackContext&) {
    isPressed = true;
}

void StandByWindow::OnPressCancel(const engine::InputAction::CallbackContext&) {
    isPressed = false;
}

// Turns the hero only between a press and its release, and not while the pointer is over the
// interface, so dragging on a button or panel leaves the model alone.
void StandByWindow::OnMove(const engine::InputAction::CallbackContext& ctx) {
    if (!isPressed) return;
    if (engine::EventSystem* events = engine::EventSystem::current();
        events && events->IsPointerOverGameObject())
        return;
    RotateModel(-ctx.ReadValue<glm::vec2>().x);
}

// The sign was already flipped by OnMove: a move of 10 to the right arrives as -10 and turns the
// hero by -1 about the vertical axis.
void StandByWindow::RotateModel(float delta) {
    Entity* hero = playerEntity.Get();
    if (engine::SceneObject* o = hero ? hero->sceneObject() : nullptr)
        o->transform().Rotate({0, delta * 0.1f, 0});
}

// Requests the floating box if it is unlocked. While the profile flag is unset the box comes at
// once; after that it has to wait for its due time.
void StandByWindow::LoadFLoatingBox() {
    if (!global || !global->IsFuncUnlock(FuncUnlock::FloatingBox) || !charProxy) return;
    PlayerDataVO* vo = charProxy->player();
    if (!vo) return;
    if (vo->todyLoadedFistFloatingBox) {
        // Without a scene proxy the due time is 0, so the check passes and the box is requested.
        const int64_t due = sceneProxy ? sceneProxy->NextFloatingBoxTick() : 0;
        if (engine::Clock::LocalTicks() < due) return;
    } else {
        // The flag is set and saved before the request, so the next call takes the timed branch.
        vo->todyLoadedFistFloatingBox = true;
        charProxy->SavePlayerData(false);
    }
    SendNotification("LoadFloatingBoxCommand");
}

void StandByWindow::OnClickSetting() {
    if (!dataProxy) return;
    PopWindowParam param;
    param.title = dataProxy->GetLocalization(30001);
    param.content = dataProxy->GetLocalization(30005);
    param.showCloseBtn = true;
    param.greenBtn.show = true;
    param.greenBtn.label = dataProxy->GetLocalization(30004);
    engine::Handle<engine::Trackable> self(this);
    param.greenBtn.callback = [self, this](const std::any& userdata) {
        if (self.Get()) CloseNotification(userdata);
    };
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::Setting, param);
}

// Names no window: it closes the one the UI manager's stack gives up, which is expected to be the
// settings pop-up whose green button called it.
void StandByWindow::CloseNotification(const std::any&) {
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
}

void StandByWindow::OnClickBag() {
    if (!dataProxy) return;
    PopWindowParam param;
    param.title = dataProxy->GetLocalization(10026);
    param.showCloseBtn = true;
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::Bag, param);
}

void StandByWindow::OnClickSignIn() {
    SendNotification("UpdateSignInDataCommand");
}

void StandByWindow::OnClickVip() {
    if (!dataProxy) return;
    PopWindowParam param;
    param.title = dataProxy->GetLocalization(42002);
    param.showCloseBtn = true;
    param.userdata = 10001;
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::VipPay, param);
}

// Missing global data counts as locked, so the button is hidden.
void StandByWindow::UpdateSignInStatus() {
    if (signInBtn)
        signInBtn->sceneObject()->SetActive(global && global->IsFuncUnlock(FuncUnlock::SignUp));
}

void StandByWindow::RefreshBtnNameLabel() {
    if (!dataProxy) return;
    if (settingBtnLabel) settingBtnLabel->SetText(dataProxy->GetLocalization(9600003));
    if (bagBenLabel) bagBenLabel->SetText(dataProxy->GetLocalization(9600004));
    if (signInBtnLabel) signInBtnLabel->SetText(dataProxy->GetLocalization(9600001));
    if (giftBagBtnLabel) giftBagBtnLabel->SetText(dataProxy->GetLocalization(9600002));
}

void StandByWindow::RefreshNextChest() {
    if (nextChestComponent) nextChestComponent->RefreshNextChestIcon();
}

void StandByWindow::RefreshSignInRewardBtn() {
    if (nextSignInRewardComponent) nextSignInRewardComponent->RefreshPanel();
}

// Shows the bag button in one of two states. With a chest due it has the red dot and its name;
// otherwise it has the time label and a countdown. While the bag is locked the button is hidden
// and the rest is left alone.
void StandByWindow::RefreshBagBtn() {
    const bool unlocked = global && global->IsFuncUnlock(FuncUnlock::Bag);
    if (bagBtn) bagBtn->sceneObject()->SetActive(unlocked);
    if (!unlocked || !charProxy || !dataProxy) return;
    // Reset before the scan, so that an id of 0 tells CountDown that no chest was found.
    showChest = {};
    const RedpotRules::ChestScan scan =
        RedpotRules::ScanChests(*charProxy, *dataProxy, engine::Clock::LocalTicks());
    if (scan.showChest) showChest = *scan.showChest;
    // This method runs many times during a page's life. Stopping the old task first keeps a single
    // countdown running.
    if (TimerTask* t = countdownTimer.Get()) t->Stop();
    countdownTimer = {};
    if (bagRedPot) bagRedPot->SetActive(scan.due);
    if (bagTimer) bagTimer->SetActive(!scan.due);
    if (bagBenLabel) bagBenLabel->sceneObject()->SetActive(scan.due);
    if (!scan.due)
        if (TimerManager* timers = TimerManager::Instance()) {
            engine::Handle<engine::Trackable> self(this);
            countdownTimer = timers->AddFrameExecuteTask(
                [self, this] { return !self.Get() || !IsOpen || CountDown(); });
        }
    // The scan can alter the profile, and it is saved only when the scan says so.
    if (scan.changed) charProxy->SavePlayerData(false);
}

// Runs each frame while no chest is due and returns true when the task should end: either there is
// no chest to wait for, or the time is up and RefreshBagBtn has taken over.
bool StandByWindow::CountDown() {
    if (showChest.id == 0) {
        // No chest at all: the button shows its name instead of a time.
        if (bagTimer) bagTimer->SetActive(false);
        if (bagBenLabel) bagBenLabel->sceneObject()->SetActive(true);
        return true;
    }
    const int64_t now = engine::Clock::LocalTicks();
    // The comparison is strict, so a chest whose time equals now is already due and goes on to the
    // refresh instead of showing a zero time.
    if (showChest.timestamp > now) {
        if (timerLabel) timerLabel->SetText(RedpotRules::CountdownText(showChest.timestamp - now));
        return false;
    }
    // Stopped first, so the refresh's own countdown is not the one ended here.
    if (TimerTask* t = countdownTimer.Get()) t->Stop();
    countdownTimer = {};
    RefreshBagBtn();
    return true;
}

// While sign-in is locked the dot is left as it is, since its button is hidden anyway. Without
// sign-in data the dot is off.
void StandByWindow::RefreshSignInRedpot() {
    if (!global || !global->IsFuncUnlock(FuncUnlock::SignUp)) return;
    const SignInData* sign = charProxy ? charProxy->SignInDataVo() : nullptr;
    if (signInRedpot) signInRedpot->SetActive(sign && sign->CanReceived());
}

// Returns the id of the gift to offer, or 0 for none. Callers rely on 0 both to hide the button
// and to refuse a click.
int StandByWindow::GetShowGift(const std::vector<int>& shopConfigDataVOs) {
    if (!charProxy || !dataProxy) return 0;
    return GiftOffer::GetShowGift(*charProxy, *dataProxy, shopConfigDataVOs);
}

// Shows the gift button only if the feature is unlocked and there is a gift to offer at this
// moment.
void StandByWindow::InitShowGift() {
    if (!giftBtn) return;
    if (!global || !global->IsFuncUnlock(FuncUnlock::AutoShowGift) || !shopProxy) {
        giftBtn->sceneObject()->SetActive(false);
        return;
    }
    giftBtn->sceneObject()->SetActive(
        GetShowGift(shopProxy->GetCommodityId(ShopType::SpecialPackage)) != 0);
}

void StandByWindow::OnGiftBtnClick() {
    // The gift is chosen again at the click, because the offer that made the button visible may
    // have ended since. If it has, the player gets a tip and the button goes away.
    const int id = shopProxy ? GetShowGift(shopProxy->GetCommodityId(ShopType::SpecialPackage)) : 0;
    if (id != 0) {
        SendNotification("OpenMainGiftWindowCommand", id);
        return;
    }
    if (dataProxy) OpenTips(dataProxy->GetLocalization(43007));
    if (giftBtn) giftBtn->sceneObject()->SetActive(false);
}

}  // namespace game
