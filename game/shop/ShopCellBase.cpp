/*
 * Binds a pooled cell to a commodity and supplies the lookups, countdown, tips and video playback
 * that concrete cells build on. Bind fetches the proxies and the row, so a cell calls it before
 * using the other helpers, and OnDelete undoes it. Both raise the generation counter, and
 * StillMine captures that counter so that late button, timer and video callbacks can tell whether
 * the cell still serves the use they were made for. Limit and chest work is handed to ShopRecords.
 */
#include "game/shop/ShopCellBase.h"

#include "engine/camera/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/TimerManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenCollectEffectCommand.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/TimeLeftText.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/CollectFlight.h"
#include "game/shop/ShopProxy.h"
#include "game/shop/ShopRecords.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kNoVideoText = 49203;

}  // namespace

// Raising the generation before anything else cuts off callbacks left from an earlier use of the
// cell. On false the id stays in commodityId but shopConfigDataVO is null, so the caller should
// stop setting itself up.
bool ShopCellBase::Bind(const char* owner, const std::any& data) {
    ++generation;
    auto& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    shopProxy = facade.RetrieveProxy<ShopProxy>(ShopProxy::NAME);
    chapterProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    // The pointer form of any_cast gives null instead of throwing when the userdata is empty or
    // holds another type, and the id then falls back to 0.
    const int* id = std::any_cast<int>(&data);
    commodityId = id ? *id : 0;
    shopConfigDataVO = shopProxy ? shopProxy->GetProperty(commodityId) : nullptr;
    if (shopConfigDataVO) return true;
    engine::Log::Error("{}: no Shop_C row for commodity {}", owner, commodityId);
    if (engine::SceneObject* o = sceneObject()) o->SetActive(false);
    return false;
}

// The countdown stops first, while the cell's fields are still set. The raised generation then
// turns down callbacks that are already waiting elsewhere, such as a video answer.
void ShopCellBase::OnDelete() {
    StopCountdown();
    ++generation;
    shopConfigDataVO = nullptr;
    commodityId = 0;
    charProxy = nullptr;
    dataProxy = nullptr;
    shopProxy = nullptr;
    chapterProxy = nullptr;
    UIComponent::OnDelete();
}

// The handle is tested first because the other two tests read members through this. If the check
// is made at generation 3, OnDelete moves the counter to 4 and the check answers false from then
// on, even after the cell is bound again.
std::function<bool()> ShopCellBase::StillMine() {
    engine::Handle<engine::Trackable> self(this);
    const int mine = generation;
    return [self, this, mine] { return self.Get() && generation == mine && shopConfigDataVO; };
}

// Call this after Bind: the generation is captured here, so a check made earlier would already be
// stale. The sound has a listener of its own without that check, so it doesn't depend on whether
// the action runs.
void ShopCellBase::ListenWithSound(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    subscriptions.Listen(button->onClick, [] { UIUtils::OnButtonSound(); });
    subscriptions.Listen(button->onClick, [mine = StillMine(), action = std::move(action)] {
        if (mine()) action();
    });
}

ShopLimitData* ShopCellBase::FindLimit() const {
    return ShopRecords::FindLimit(charProxy, commodityId);
}

// A new record is looked up again after it is added, so the caller gets the stored one. The result
// can still be null, for instance without a character proxy or a row.
ShopLimitData* ShopCellBase::LimitRecordOrNew() {
    if (ShopLimitData* found = FindLimit()) return found;
    if (!charProxy || !shopConfigDataVO) return nullptr;
    charProxy->AddShopLimitData(commodityId, shopConfigDataVO->LimitNum);
    return FindLimit();
}

ShopSpecialLimitData* ShopCellBase::FindSpecial() const {
    return ShopRecords::FindSpecial(charProxy, commodityId);
}

int ShopCellBase::NextChestItem() const {
    return shopConfigDataVO ? ShopRecords::NextChestItem(*shopConfigDataVO, FindSpecial()) : 0;
}

bool ShopCellBase::TimestampInFuture(const ShopLimitData& limit) const {
    return limit.timestamp > engine::Clock::LocalTicks();
}

// A time already past counts as 0: a timestamp of 500 against a clock of 700 gives 0, not -200.
int64_t ShopCellBase::TicksLeft(int64_t timestamp) const {
    return std::max<int64_t>(0, timestamp - engine::Clock::LocalTicks());
}

void ShopCellBase::StartCountdown(std::function<bool()> step) {
    StopCountdown();
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    auto mine = StillMine();
    // True ends the task, so a stale cell ends its countdown without step being called.
    limitCountdownTimer = timers->AddFrameExecuteTask([mine, step] { return !mine() || step(); });
}

void ShopCellBase::StopCountdown() {
    if (TimerTask* task = limitCountdownTimer.Get()) task->Stop();
    limitCountdownTimer.Reset();
}

std::string ShopCellBase::Text(int id) const {
    return dataProxy ? dataProxy->GetLocalization(id) : std::string();
}

void ShopCellBase::LoadIcon(engine::Image* image, int iconId) const {
    if (image) UIUtils::LoadIcon(*image, iconId);
}

int ShopCellBase::ItemIcon(int itemId) const {
    const auto* row =
        dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, itemId) : nullptr;
    return row ? row->IconId : 0;
}

void ShopCellBase::Show(engine::Component* c, bool on) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(on);
}

void ShopCellBase::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam::HomeTip(content));
}

void ShopCellBase::FlyIcons(engine::Component* from, CollectEffectEndPosType endPosType,
                            int iconId) {
    CollectFlight::Send(from, endPosType, iconId);
}

// Neither callback runs when there is no platform or no video ready; the caller hears nothing back
// in those cases.
void ShopCellBase::PlayRewardedVideo(int slot, std::function<void()> onDone,
                                     std::function<void()> onFail) {
    PlatformManager* platform = PlatformManager::instance();
    if (!platform) return;
    if (!platform->hasRewardVideoAD(slot)) {
        OpenTips(Text(kNoVideoText));
        platform->loadRewardVideoAD(slot);
        return;
    }
    // The answer comes frames later: by then this cell may serve another commodity or none.
    auto mine = StillMine();
    platform->showRewardVideoAD(
        slot,
        [mine, onDone](const std::string&) {
            if (mine()) onDone();
        },
        [mine, onFail] {
            if (mine()) onFail();
        });
}

void ShopCellBase::OpenChest(int chestItemId) {
    ShopRecords::OpenChest(*this, dataProxy, chestItemId);
}

void ShopCellBase::TrackShopEvent() {
    ShopRecords::TrackShopEvent(charProxy, commodityId);
}

std::string ShopCellBase::TimeLeft(int64_t ticks, bool withDays) const {
    if (!withDays) return TimeLeftText::HoursMinutesSeconds(ticks);
    return TimeLeftText::WithDays(ticks, {Text(49201), Text(49210)});
}

}  // namespace game
