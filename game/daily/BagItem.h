#pragma once

#include "framework/app/ui/UIComponent.h"
#include "framework/kit/TimerTask.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class GlobalDataProxy;
struct ChestData;
struct ItemConfigData;
struct ItemData;

// One row of the bag: a chest stack with its live timer, or an item stack. Its userdata is the
// profile's own entry (an ItemData* or a ChestData*), so a selection survives a rebuild.
class BagItem : public UIComponent {
public:
    static constexpr const char* ENABLE_ITEM_DETAIL = "ENABLE_ITEM_DETAIL";
    static constexpr const char* DISABLE_ITEM_DETAIL = "DISABLE_ITEM_DETAIL";

    engine::Toggle* selectBtn = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* nameLabel = nullptr;
    engine::Text* numLabel = nullptr;
    engine::SceneObject* timeBg = nullptr;
    engine::Text* timeLabel = nullptr;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    GlobalDataProxy* global = nullptr;
    ItemData* itemData = nullptr;    // the profile's entry
    ChestData* chestData = nullptr;  // the same entry when it is a chest
    const ItemConfigData* itemConfig = nullptr;
    TimerHandle countdownTimer;
    bool timestampSet = false;  // this row started its chest's countdown

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void Refresh();
    // True once the chest is open.
    bool CountDown();
    void OnValueChange(bool tf);
    void SetIsOn();

    // The unlock time a chest gets when first shown: its duration, less the VIP share (in
    // single precision) while VIP lasts; now for a row without a duration.
    static int64_t UnlockTicks(const ItemConfigData& row, bool vip, float vipRate, int64_t now);
    // Time left as "hh:mm:ss", the hours of the part below a day.
    static std::string TimeText(int64_t ticksLeft);
    // Draws a chest timer: the time left in amber, or text 91009 in green once open. True
    // when open.
    static bool DrawTimer(engine::Text* label, int64_t timestamp, int64_t now,
                          DataTableProxy* tables);

private:
    void StopTimer();
};

}  // namespace game
