/*
 * Turns battle notifications into calls on the HUD window or on one of its components. OnRegister
 * resolves the window and the proxies, ListNotificationInterests names what to subscribe to, and
 * HandleNotification picks a branch by name and unpacks the body to the type that branch expects.
 * A closed or missing window drops the notification. Components may be null until the window has
 * built them, so branches that reach into one test it first.
 */
#include "game/battle_ui/HUDMediator.h"

#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/Color.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/ui/UIWindow.h"
#include "game/battle/objectives/PointerCreateParam.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/BuffDataVO.h"
#include "game/battle/state/TaskProxy.h"
#include "game/battle/state/TreasureChestData.h"
#include "game/battle_ui/BossHpBarComponent.h"
#include "game/battle_ui/BuffListComponent.h"
#include "game/battle_ui/HUDWindow.h"
#include "game/battle_ui/IntegralUIComponent.h"
#include "game/battle_ui/TaskUIComponent.h"
#include "game/data/utils/ConvertUtils.h"

namespace game {

namespace {

// BodyAs gives the address of the stored pointer, or null for another type. Both that case and a
// stored null come out as null, so callers need one test.
const BattlePropertyVO* RecordOf(const engine::Notification& n) {
    const auto* vo = n.BodyAs<BattlePropertyVO*>();
    return vo ? *vo : nullptr;
}

BuffDataVO* BuffOf(const engine::Notification& n) {
    const auto* buff = n.BodyAs<BuffDataVO*>();
    return buff ? *buff : nullptr;
}

// Returns a pointer instead of a value, so that a missing body stays distinct from the number 0.
const int* IntOf(const engine::Notification& n) {
    return n.BodyAs<int>();
}

}  // namespace

HUDMediator::HUDMediator(const std::any& view) : Mediator(NAME, view) {}

void HUDMediator::OnRegister() {
    // any_cast matches the exact type, so the view must have been stored as UIWindow*; one stored
    // as HUDWindow* would not be found. The downcast is a separate step, and if either fails
    // window stays null and HandleNotification returns early.
    const auto* view = std::any_cast<UIWindow*>(&ViewComponent());
    window = view ? dynamic_cast<HUDWindow*>(*view) : nullptr;
    engine::Facade& facade = engine::Facade::Instance();
    battleProxy = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    taskProxy = facade.RetrieveProxy<TaskProxy>(TaskProxy::NAME);
}

void HUDMediator::OnRemove() {
    // A notification that still arrives after removal then stops at the null test instead of
    // reaching a window that may be gone.
    window = nullptr;
}

// A name has to be here as well as in HandleNotification: a branch whose name is missing from this
// list is not reached through the subscription.
std::vector<std::string> HUDMediator::ListNotificationInterests() const {
    return {"CHANGE_HP",
            "CHANGE_FURY",
            "MONSTER_DIE",
            "CHANGE_GOLD",
            "ADD_BUFF",
            "REMOVE_BUFF",
            TIMECOUNTDOWN,
            TIMEPROMPT,
            "BATTLEEND",
            REMAININGTIMEPROMPT,
            TREASURECHESTEFFECT,
            MIDDLEADDSCORE,
            "CREATEPOINTER",
            "DELETEPOINTER",
            DELETEALLPOINTER,
            ONPLAYERCREATE,
            MIDDLE_HINT,
            ON_RESURE_DIE,
            "MISSION_STATUSCHANGE",
            "MISSIONSTATUSCHANGE",
            "MISSIONCOMPLATE",
            "CRYSTAL_COLLECTCHANGE",
            "SET_PURSEBUTTON_ACTIVE",
            "BOSSDEBUT",
            "ZOMBIE_CRAZY_START",
            "ZOMBIE_CRAZY_END"};
}

void HUDMediator::HandleNotification(const engine::Notification& n) {
    HUDWindow* w = window;
    // The window object can exist while closed, so the pointer alone is not enough.
    if (!w || !w->IsOpen) return;
    const std::string& name = n.Name();
    TaskUIComponent* tasks = w->taskUIComponent;
    if (name == "CHANGE_HP") {
        const BattlePropertyVO* vo = RecordOf(n);
        if (!vo || !battleProxy) return;
        // The player is tested first, so the player's record goes to the hearts whatever its
        // npcType. Other records count only as hostage or boss; an ordinary monster's hit changes
        // nothing here.
        if (vo->Key() == battleProxy->PlayerUid())
            w->OnHealthChange(*vo);
        else if (vo->npcType == NpcType::Hostage)
            w->HostageOnHit(vo->uid);
        else if (vo->npcType == NpcType::Boss && w->bossHpBarComponent)
            w->bossHpBarComponent->BossHealthBar(*vo);
    } else if (name == "CHANGE_FURY") {
        if (const BattlePropertyVO* vo = RecordOf(n)) w->ChangeFury(*vo);
    } else if (name == "MONSTER_DIE") {
        const BattlePropertyVO* vo = RecordOf(n);
        if (vo && vo->npcType == NpcType::Boss && w->bossHpBarComponent)
            w->bossHpBarComponent->OnBossDeath();
    } else if (name == "CHANGE_GOLD") {
        if (const BattlePropertyVO* vo = RecordOf(n)) w->OnGoldChange(*vo);
    } else if (name == "ADD_BUFF") {
        if (BuffDataVO* buff = BuffOf(n); buff && w->buffComponent)
            w->buffComponent->AddBuffIcon(buff);
    } else if (name == "REMOVE_BUFF") {
        if (BuffDataVO* buff = BuffOf(n); buff && w->buffComponent)
            w->buffComponent->RemoveBuffIcon(buff);
    } else if (name == TIMECOUNTDOWN) {
        // Two values travel in one notification: the seconds in the body and a flag, as text, in
        // the type.
        if (const auto* seconds = n.BodyAs<float>())
            w->OpenTimeCount(*seconds, ConvertUtils::ToBoolean(n.Type()), 0);
    } else if (name == "BATTLEEND") {
        w->HideTimer();
    } else if (name == REMAININGTIMEPROMPT) {
        if (const auto* color = n.BodyAs<engine::Color>()) w->RemainingTimePrompt(*color);
    } else if (name == TREASURECHESTEFFECT) {
        // The body holds the chest index and the type holds the icon id as text.
        if (const int* index = IntOf(n); index && w->integralUIComponent)
            w->integralUIComponent->TreasureChestEffect(*index, ConvertUtils::ToInt(n.Type()));
    } else if (name == MIDDLEADDSCORE) {
        if (const auto* data = n.BodyAs<TreasureChestData>()) w->OnScoreChange(*data);
    } else if (name == "CREATEPOINTER") {
        if (const auto* param = n.BodyAs<PointerCreateParam>()) w->CreateScreenHint(*param);
    } else if (name == "DELETEPOINTER") {
        if (const auto* guid = n.BodyAs<std::string>()) w->DestroyUIPointer(*guid);
    } else if (name == DELETEALLPOINTER) {
        w->ClearPointerList();
    } else if (name == ONPLAYERCREATE) {
        const auto* entity = n.BodyAs<Entity*>();
        // Unlike most branches this one also acts on a body of another kind: it passes null, which
        // clears the window's player handle.
        w->InitPlayerEntity(entity ? *entity : nullptr);
    } else if (name == MIDDLE_HINT) {
        if (const int* textId = IntOf(n)) w->MiddleTextHint(*textId, 2);
    } else if (name == ON_RESURE_DIE) {
        if (tasks) tasks->OnResureDie();
    } else if (name == "MISSION_STATUSCHANGE") {
        if (const int* taskId = IntOf(n); taskId && tasks) tasks->OnTaskStatusChange(*taskId);
    } else if (name == "MISSIONSTATUSCHANGE") {
        // Differs from the name above by one underscore and by its condition: the task is
        // refreshed only while taskProxy reports state 1 for it.
        if (const int* taskId = IntOf(n);
            taskId && tasks && taskProxy && taskProxy->GetTaskState(*taskId) == 1)
            tasks->OnTaskStatusChange(*taskId);
    } else if (name == "MISSIONCOMPLATE") {
        if (!tasks) return;
        // An int body completes that task; a body without one hides the whole task panel.
        if (const int* taskId = IntOf(n))
            tasks->OnTaskComplete(*taskId);
        else
            tasks->HideTaskPanel();
    } else if (name == "CRYSTAL_COLLECTCHANGE") {
        if (const int* itemId = IntOf(n); itemId && tasks) tasks->OnCollectLetterChange(*itemId);
    } else if (name == "SET_PURSEBUTTON_ACTIVE") {
        if (const auto* on = n.BodyAs<bool>()) w->SetPauseButtonInterable(*on);
    } else if (name == "BOSSDEBUT") {
        if (const int* textId = IntOf(n)) w->WarningShow(*textId, 2);
    } else if (name == "ZOMBIE_CRAZY_START") {
        // The banner's text id is fixed here and the body is not read, whereas the end
        // notification brings its own hint id.
        w->WarningShow(11007, 2);
        if (tasks) tasks->ShowMessageLight(true);
        engine::Trace::Event("battle", "hud craze banner 11007 light {}", tasks ? "on" : "-");
    } else if (name == "ZOMBIE_CRAZY_END") {
        if (tasks) tasks->ShowMessageLight(false);
        // The light goes off even when no id came; the hint is then skipped and the trace records
        // 0.
        const int* textId = IntOf(n);
        if (textId) w->MiddleTextHint(*textId, 2);
        engine::Trace::Event("battle", "hud craze hint {} light {}", textId ? *textId : 0,
                             tasks ? "off" : "-");
    }
}

}  // namespace game
