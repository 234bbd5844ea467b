#pragma once

#include "framework/app/ui/UIComponent.h"
#include "framework/kit/TimerTask.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/CollectEffectEndPosType.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
class Component;
class Image;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;
class ShopProxy;
struct ShopLimitData;
struct ShopSpecialLimitData;

// What every shop cell shares: its proxies, its commodity (the boxed id of its userdata), its
// limit records, its countdown task, its tips, its flying icons and its rewarded videos. A
// cell whose id has no "Shop_C" row logs it and hides itself; the others go on.
class ShopCellBase : public UIComponent {
public:
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    ShopProxy* shopProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    int commodityId = 0;
    const ShopConfigDataVO* shopConfigDataVO = nullptr;  // null without a row
    TimerHandle limitCountdownTimer;

    void OnDelete() override;
    void OpenTips(const std::string& content);

protected:
    // Proxies and commodity; false (logged with `owner`, cell hidden) without a row.
    bool Bind(const char* owner, const std::any& data);
    // A check for callbacks that may come after this cell went back to its pool.
    std::function<bool()> StillMine();
    // A press plays the button sound, then runs `action` while the cell is still this one.
    void ListenWithSound(engine::Button* button, std::function<void()> action);

    ShopLimitData* FindLimit() const;
    // The record, made now when the cell is the first to show a limited commodity.
    ShopLimitData* LimitRecordOrNew();
    ShopSpecialLimitData* FindSpecial() const;
    // The chest the next purchase gives: the next special chest, else the first item.
    int NextChestItem() const;
    bool TimestampInFuture(const ShopLimitData& limit) const;
    int64_t TicksLeft(int64_t timestamp) const;

    // Runs `step` every frame until it returns true; a running countdown is replaced.
    void StartCountdown(std::function<bool()> step);
    void StopCountdown();

    std::string Text(int id) const;
    template <typename... Args>
    std::string Text(int id, Args&&... args) const;
    void LoadIcon(engine::Image* image, int iconId) const;
    int ItemIcon(int itemId) const;
    static void Show(engine::Component* c, bool on);

    // Flies icons from `from` to the banner figure or the bag; diamonds update the banner
    // only when they land.
    void FlyIcons(engine::Component* from, CollectEffectEndPosType endPosType, int iconId);
    // Shows the rewarded video of `slot`, or tip 49203 and a load request when none is ready.
    void PlayRewardedVideo(int slot, std::function<void()> onDone, std::function<void()> onFail);
    // Sends "OpenPackCommand" for one chest item.
    void OpenChest(int chestItemId);
    void TrackShopEvent();

    // The time left as the countdowns show it; `withDays` adds the day forms.
    std::string TimeLeft(int64_t ticks, bool withDays) const;

private:
    int generation = 0;  // counts the uses of this pooled cell
};

}  // namespace game

#include "game/data/tables/DataTableProxy.h"

template <typename... Args>
std::string game::ShopCellBase::Text(int id, Args&&... args) const {
    return dataProxy ? dataProxy->GetLocalization(id, std::forward<Args>(args)...) : std::string();
}
